/*
 * Builds the print dialog's widgets at fixed twip positions, connects each button to its handler,
 * then fills in captions, visibility and enabled states from FrmPrintListView. Each box is stored
 * in Check1_ at its position in the print run, not in creation order, and the view and the OK
 * check refer to the boxes by that same index. OK turns the widgets back into a view with
 * ViewControls::ReadControls and accepts only when FrmPrintListOK returns true.
 */
#include "printing/dialogs/frm_print_list.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/view_controls.h"
#include "printing/frm_print_list_view.h"
#include "printing/mod_print.h"
#include "printing/print_device.h"
#include "printing/print_texts.h"
#include "widgets/twips.h"

namespace {

using TwipUnits::Px;

struct Place {
  int index;
  QRect rect;
};

}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmPrintList");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Each entry pairs a run position with its rectangle. Positions 0 to 9 each appear exactly once,
  // so every slot of Check1_ is filled before ChangShowByLanguage and CommandClrAll_Click
  // dereference all ten.
  const Place boxes[] = {
      {0, TwipUnits::Rect(480, 480, 3975, 225)},  {3, TwipUnits::Rect(480, 840, 1935, 225)},
      {4, TwipUnits::Rect(480, 1200, 1935, 225)}, {5, TwipUnits::Rect(480, 1560, 1935, 225)},
      {6, TwipUnits::Rect(480, 1920, 1935, 225)}, {7, TwipUnits::Rect(480, 2280, 1935, 225)},
      {8, TwipUnits::Rect(480, 2640, 1935, 225)}, {9, TwipUnits::Rect(480, 3000, 3255, 225)},
      {1, TwipUnits::Rect(480, 3720, 1935, 225)}, {2, TwipUnits::Rect(480, 4080, 1935, 225)},
  };
  for (const Place& b : boxes) {
    auto* box = ViewControls::NewControl<QCheckBox>(this, "Check1", b.index);
    box->setGeometry(b.rect);
    Check1_[static_cast<std::size_t>(b.index)] = box;
  }
  const auto button = [this](const char* name, QRect rect) {
    auto* b = ViewControls::NewControl<QPushButton>(this, name);
    b->setGeometry(rect);
    return b;
  };
  CommandSelAll_ = button("CommandSelAll", TwipUnits::Rect(4800, 960, 1575, 345));
  CommandClrAll_ = button("CommandClrAll", TwipUnits::Rect(4800, 1320, 1575, 345));
  CommandSet_ = button("CommandSet", TwipUnits::Rect(4800, 1680, 1575, 345));
  Command1_ = button("Command1", TwipUnits::Rect(4080, 2640, 1095, 375));
  Command2_ = button("Command2", TwipUnits::Rect(5400, 2640, 975, 375));
  EscapePresses(this, Command2_);
  // The hidden boxes lie below the visible ones; the window ends below "Emergency Alarm".
  setFixedSize(Px(4800 + 1575 + 240), Px(3000 + 225 + 480));

  // Tab order: the set-up button first (it has the focus at open), then Cancel, OK, the list
  // buttons and the boxes.
  const std::array<QWidget*, 15> order = {CommandSet_, Command2_,   Command1_,   CommandClrAll_, CommandSelAll_,
                                          Check1_[4],  Check1_[3],  Check1_[2],  Check1_[1],     Check1_[0],
                                          Check1_[5],  Check1_[6],  Check1_[7],  Check1_[8],     Check1_[9]};
  // Links each widget to the next one, so 15 widgets take 14 calls and the chain starts at
  // CommandSet_.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(CommandSelAll_, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
  connect(CommandClrAll_, &QPushButton::clicked, this, [this] { CommandClrAll_Click(); });
  connect(CommandSet_, &QPushButton::clicked, this, [this] { CommandSet_Click(); });
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Called last because ChangShowByLanguage uses every box and finds Command1 and Command2 by
  // object name, so all of them must exist first.
  Form_Load();
}

void FrmPrintList::Form_Load() {
  ChangShowByLanguage();
  CommandSet_->setFocus();
}

// Order matters: the form's language is applied first, then the view's texts and states, and then
// the OK and Cancel captions, which the view does not set.
void FrmPrintList::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ViewControls::ShowView(this, FrmPrintListView());
  ModPrintEnglish::SetOKCancelCaption(this);
  // A caption longer than its box in this font widens the box (there is room up to the buttons).
  for (QCheckBox* box : Check1_) box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
}

void FrmPrintList::Command1_Click() {
  // The controls' current ticks are read at click time. If the check or the run fails, the dialog
  // stays open.
  if (FrmPrintListOK(ViewControls::ReadControls(this))) accept();
}

void FrmPrintList::Command2_Click() { reject(); }

void FrmPrintList::CommandSelAll_Click() {
  // Only printable boxes are ticked; hidden boxes and boxes without a section keep their state.
  for (int i = 0; i < ModPrint::kChoices; ++i)
    if (IsPrintableChoice(i)) Check1_[static_cast<std::size_t>(i)]->setChecked(true);
}

void FrmPrintList::CommandClrAll_Click() {
  // Unlike Select all, this clears every box, including hidden and disabled ones.
  for (QCheckBox* box : Check1_) box->setChecked(false);
}

void FrmPrintList::CommandSet_Click() { PrintDevice::ShowPageSetup(); }

namespace ModPrintEnglish {
// Looks the buttons up by object name, so it works on any form that has them. A form missing
// either button keeps that button's caption unchanged.
void SetOKCancelCaption(QWidget* form) {
  if (auto* ok = form->findChild<QPushButton*>("Command1")) ok->setText(QString::fromStdString(ModPrint::PrintText(OkText)));
  if (auto* cancel = form->findChild<QPushButton*>("Command2"))
    cancel->setText(QString::fromStdString(ModPrint::PrintText(CancelText)));
}
}  // namespace ModPrintEnglish
