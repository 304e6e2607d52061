/*
 * Builds the special-call composer as a modal child of the 5-Tone dialog. A top frame holds the
 * position and call-type lists with OK and Cancel; below it, two frames share one place: the
 * data-call frame with an ID and a message, and the ANI frame with an ID and the separator list.
 * Load fills the controls through FrmSpecialView from the mode, the grid's current row and the
 * working copy's separator, then selects the data call, which shows its frame. OK passes the read
 * controls, the mode and the owner's own ID to FrmSpecialStore; with a result it writes the grid
 * row or a PTT-ID box and closes, with none it stays open.
 */
#include "five_tone/dialogs/frm_special.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "five_tone/frm_5tone_view.h"
#include "five_tone/frm_special_view.h"
#include "widgets/flex_grid.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Place;
using TwipUnits::Px;

using TwipUnits::kLabelGap;
constexpr int kControlHeight = 315;
constexpr int kButtonHeight = 375;

// ID boxes: digits and "A" ("a" arrives upper-cased); the message: digits and letters.
bool IsIdChar(char32_t c) { return TextKeys::IsDigit(c) || c == U'A'; }
bool IsMessageChar(char32_t c) { return TextKeys::IsDigit(c) || (c >= U'A' && c <= U'Z'); }

}  // namespace

FrmSpecial::FrmSpecial(Frm5Tone& owner)
    : QDialog(&owner), owner_(owner), mode_(ModGlobeV::SpecialCallMode) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("FrmSpecial");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(7095), Px(3255));
  auto named = [](auto* w, const QString& name) {
    w->setObjectName(name);
    return w;
  };

  // The target and call type with the buttons; below them the frame of the chosen call.
  Frame1_ = named(new QGroupBox(this), "Frame1");
  Place(Frame1_, 0, 120, 6975, 1815);
  for (int i = 0; i < 2; ++i) {
    Label1_[i] = named(new QLabel(Frame1_), ControlName("Label1", i).c_str());
    Combo1_[i] = named(new QComboBox(Frame1_), ControlName("Combo1", i).c_str());
    Combo1_[i]->setMaxVisibleItems(12);
  }
  Place(Combo1_[0], 3480, 240, 1095, kControlHeight);
  Place(Combo1_[1], 3480, 720, 3375, kControlHeight);
  // No default button: Enter never presses OK; Escape presses Cancel.
  MakeOkCancelButtons(Frame1_, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  EscapePresses(this, CommandCancel_);
  Place(CommandOK_, 3480, 1320, 975, kButtonHeight);
  Place(CommandCancel_, 4560, 1320, 975, kButtonHeight);

  Frame2_ = named(new QGroupBox(this), "Frame2");
  Frame4_ = named(new QGroupBox(this), "Frame4");
  // Both call frames take the same rectangle; Combo1_Click shows at most one of them at a time.
  for (QGroupBox* frame : {Frame2_, Frame4_}) Place(frame, 0, 2040, 6975, 1095);
  Label2_[0] = named(new QLabel(Frame2_), "Label2(0)");
  Text1_[0] = named(new QLineEdit(Frame2_), "Text1(0)");
  Label3_ = named(new QLabel(Frame2_), "Label3");
  Text2_ = named(new QLineEdit(Frame2_), "Text2");
  Label2_[1] = named(new QLabel(Frame4_), "Label2(1)");
  Text1_[1] = named(new QLineEdit(Frame4_), "Text1(1)");
  Label5_ = named(new QLabel(Frame4_), "Label5");
  Combo3_ = named(new QComboBox(Frame4_), "Combo3");
  for (QLineEdit* id : Text1_) Place(id, 1800, 360, 735, kControlHeight);
  Place(Text2_, 4200, 360, 1815, kControlHeight);
  Place(Combo3_, 5160, 360, 1575, kControlHeight);

  for (int i = 0; i < 2; ++i) {
    QLineEdit* box = Text1_[i];
    TextKeys::Install(box, {.accepts = IsIdChar, .onEnter = [box] { ControlKeys::MoveFocusOn(box); },
                            .selectOnFocus = true, .upperCase = true, .maxLength = FrmSpecialData::kIdLength});
  }
  // The message limit depends on mode_, so it differs with the target that opened the composer.
  TextKeys::Install(Text2_, {.accepts = IsMessageChar, .onEnter = [this] { ControlKeys::MoveFocusOn(Text2_); },
                             .selectOnFocus = true, .upperCase = true,
                             .maxLength = FrmSpecialData::MessageLength(mode_)});
  for (QPushButton* b : {CommandOK_, CommandCancel_}) ControlKeys::EnterPresses(b);
  // The tab chain runs through the controls of both frames; Qt skips the hidden frame's controls,
  // so Tab only visits what is shown.
  const QWidget* order[] = {Combo1_[0], Combo1_[1], Text1_[0], Text2_, Text1_[1], Combo3_, CommandOK_, CommandCancel_};
  for (std::size_t i = 1; i < std::size(order); ++i)
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

  // activated fires only on a user choice, not on setCurrentIndex, so filling the lists from the
  // view or resetting Combo3 never runs Combo1_Click by itself.
  for (int i = 0; i < 2; ++i) connect(Combo1_[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  Form_Load();
}

void FrmSpecial::Form_Load() {
  ModFunLang::ApplyFormLanguage(this);
  // Captions, the position list at the grid's current row, the call types, the ID boxes.
  ViewControls::ShowView(this, FrmSpecialView(mode_, owner_.MSHFlexGrid1()->Row(),
                                                    ModGlobeV::FunctionEdit.FiveTone.Separator()));
  TwipUnits::PlaceLabelLeftOf(Label1_[0], Combo1_[0], kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label1_[1], Combo1_[1], kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label2_[0], Text1_[0], kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label3_, Text2_, kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label2_[1], Text1_[1], kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label5_, Combo3_, kLabelGap);
  HideCallFrames();
  // The handler is run explicitly because selecting from code raises no activated signal; this way
  // the composer opens with the data-call frame shown.
  ModPubFun::SelectAndRun(Combo1_[1], FrmSpecialData::kDataCall, [this] { Combo1_Click(1); });
}

void FrmSpecial::HideCallFrames() {
  Frame2_->hide();
  Frame4_->hide();
  // Each switch of call type resets the separator list to the stored separator, so a choice made
  // in the ANI frame is dropped when another type is picked.
  Combo3_->setCurrentIndex(FrmSpecialData::SeparatorPosition(ModGlobeV::FunctionEdit.FiveTone.Separator()));
}

void FrmSpecial::Combo1_Click(int index) {
  if (index != 1) return;
  HideCallFrames();
  // Any call type other than data or ANI leaves both frames hidden.
  switch (Combo1_[1]->currentIndex()) {
    case FrmSpecialData::kDataCall: Frame2_->show(); break;
    case FrmSpecialData::kAniCall:
      // The ANI frame takes the chosen type's list text as its title.
      Frame4_->setTitle(Combo1_[1]->currentText());
      Frame4_->show();
      break;
    default: break;
  }
}

// An ID box left for another control of the composer: OK checks the ID itself, Cancel needs none.
void FrmSpecial::FocusLeft(QWidget* left, QWidget* now) {
  if (now == CommandOK_ || now == CommandCancel_) return;
  for (int i = 0; i < 2; ++i)
    if (left == Text1_[i]) Text1_LostFocus(i);
}

void FrmSpecial::Text1_LostFocus(int index) {
  // Only an ID shorter than kIdLength is checked; the result of CheckOwnId is not used here, so
  // the box keeps its text whatever the check reports.
  if (Text1_[index]->text().size() < FrmSpecialData::kIdLength) Frm5ToneData::CheckOwnId(Text1_[index]->text().toStdString());
}

void FrmSpecial::CommandOK_Click() {
  const auto written = FrmSpecialStore(ViewControls::ReadControls(this), mode_,
                                             owner_.Text2()->text().toStdString(), ModGlobeV::FunctionEdit.FiveTone);
  // With no result the owner is left unchanged and the composer stays open for correction.
  if (!written) return;
  // Mode 0 puts the type into column 1 and the code into column 2 of the returned row. Modes 1 and
  // 2 select the owner's box by mode_ - 1, e.g. mode 2 writes Text4(1), the end box.
  if (mode_ == FrmSpecialData::kIntoList) {
    owner_.MSHFlexGrid1()->SetTextMatrix(written->row, 1, QString::fromStdString(written->typeCell));
    owner_.MSHFlexGrid1()->SetTextMatrix(written->row, 2, QString::fromStdString(written->codeCell));
  } else {
    TextKeys::SetText(owner_.Text4(mode_ - 1), QString::fromStdString(written->pttIdText));
  }
  accept();
}

void FrmSpecial::CommandCancel_Click() { reject(); }

void FrmSpecial::done(int result) {
  focusWatch_.Stop();  // closing checks nothing
  QDialog::done(result);
}
