/*
 * A modal dialog that edits the alarm settings of the data image. The constructor builds two
 * columns, the Combo1 lists with their Label1 labels and a group box holding Check1 and the Combo2
 * lists, and then calls Form_Load. Form_Load copies the alarm record into alarm_ and shows it
 * through FrmAlertView. List selections and the check box change enable states through AlertRules.
 * OK reads every control back into alarm_ and stores it into the data image.
 */
#include "signalling/dialogs/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "signalling/frm_alert_view.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Px;

// Each label ends kLabelGap left of its list.
using TwipUnits::kLabelGap;
constexpr int kListWidth = 2400;
constexpr int kGroupIndex = 7;  // the emergency group: never shown

// A label and its list on one row of a grid: the label's text ends the gap left of the list.
void AddRow(QGridLayout* grid, int row, QLabel* label, QComboBox* list) {
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  list->setMinimumWidth(Px(kListWidth));
  grid->addWidget(label, row, 0);
  grid->addWidget(list, row, 1);
}

}  // namespace

FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmAlert");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* alarm = new QGridLayout;
  alarm->setHorizontalSpacing(Px(kLabelGap));
  // The control at the group index is still created, so every array index holds a control, but it
  // is hidden and left out of the grid and of the click connections.
  for (int i = 0; i < static_cast<int>(Combo1_.size()); ++i) {
    Label1_[i] = ViewControls::NewControl<QLabel>(this, "Label1", i);
    Combo1_[i] = ViewControls::NewControl<QComboBox>(this, "Combo1", i);
    if (i == kGroupIndex) {
      Label1_[i]->hide();
      Combo1_[i]->hide();
      continue;
    }
    AddRow(alarm, i, Label1_[i], Combo1_[i]);
    // activated fires only when the user makes a selection, so ShowByData calls these handlers
    // itself after filling the lists.
    connect(Combo1_[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  }

  Frame1_ = ViewControls::NewControl<QGroupBox>(this, "Frame1");
  auto* lone = new QGridLayout(Frame1_);
  lone->setHorizontalSpacing(Px(kLabelGap));
  Check1_ = ViewControls::NewControl<QCheckBox>(Frame1_, "Check1");
  // The check box spans both columns of row 0, so the label and list rows start at row 1.
  lone->addWidget(Check1_, 0, 0, 1, 2);
  connect(Check1_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  for (int i = 0; i < 2; ++i) {
    Label2_[i] = ViewControls::NewControl<QLabel>(Frame1_, "Label2", i);
    Combo2_[i] = ViewControls::NewControl<QComboBox>(Frame1_, "Combo2", i);
    AddRow(lone, i + 1, Label2_[i], Combo2_[i]);
  }
  // Row 3, below the two list rows, takes the spare height, which keeps those rows at the top of
  // the box.
  lone->setRowStretch(3, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(Frame1_);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(alarm);
  columns->addSpacing(Px(360));
  columns->addLayout(right);

  // Enter never presses OK; Escape is Cancel.
  auto* buttons = MakeOkCancelRow(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addSpacing(Px(120));
  layout->addLayout(buttons);
  // The dialog takes the size its layout asks for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Runs in the constructor, so the dialog already shows the data when it is first displayed.
  Form_Load();
}

void FrmAlert::Form_Load() {
  ChangShowByLanguage();
  // A copy: edits stay in alarm_ until OK, so Cancel has nothing to undo.
  alarm_ = ModGlobeV::DataImage.Functions.Alarm;
  ShowByData();
}

void FrmAlert::ChangShowByLanguage() {
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmAlert::ShowByData() {
  ViewControls::ShowView(this, FrmAlertView(alarm_));
  // The handlers each selection of the load runs; the view already holds what they give.
  for (int i : {0, 1, 6}) Combo1_Click(i);
  Check1_Click();
}

void FrmAlert::Combo1_Click(int index) {
  const int position = Combo1_[index]->currentIndex();
  switch (index) {
    case 0: ViewControls::ApplyEnables(AlertRules::AlarmModeEnables(position), this); break;
    case 1:
      // The code stored in the copy as loaded: switching the type back returns to it.
      ViewControls::ShowControl(Combo1_[2], AlertRules::IdCodeList(position, alarm_.IdCode));
      break;
    case 6: ViewControls::ApplyEnables(AlertRules::ChannelSelectEnables(position), this); break;
    // Only the lists at indexes 0, 1 and 6 drive other controls; selections in the rest change
    // nothing here.
    default: break;
  }
}

void FrmAlert::Check1_Click() {
  ViewControls::ApplyEnables(AlertRules::AutoDetectEnables(Check1_->isChecked() ? 1 : 0), this);
}

void FrmAlert::CommandOK_Click() {
  // Reads all controls back at once rather than on each change, so the whole record is stored in
  // one step.
  FrmAlertStore(ViewControls::ReadControls(this), alarm_);
  ModGlobeV::DataImage.Functions.Alarm = alarm_;
  accept();
}

void FrmAlert::CommandCancel_Click() { reject(); }
