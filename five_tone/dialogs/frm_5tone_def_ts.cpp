/*
 * Builds the dialog for the user-defined standard: sixteen labelled boxes in two columns, one per
 * tone digit, plus OK and Cancel. Load applies the language, sets the title and button captions,
 * and fills the boxes from the 5-Tone working copy's FiveTone through Frm5ToneDefTSView. It then
 * puts the focus on OK. When a box loses the focus, its text is replaced with
 * Frm5ToneDefTSData::CheckedText wherever that differs. OK runs the same check on the box still
 * holding the focus, then writes the read controls into the working copy through
 * Frm5ToneDefTSStore.
 */
#include "five_tone/dialogs/frm_5tone_def_ts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialog_view.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "core/language.h"
#include "five_tone/frm_5tone_def_ts_view.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Place;
using TwipUnits::Px;

}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent) : QDialog(parent) {
  setObjectName("Frm5ToneDefTS");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(4215), Px(4335));

  // Two columns of eight: digits 0..7, then 8..F.
  for (int k = 0; k < Frm5ToneDefTSData::kTones; ++k) {
    // Worked example: k = 10 gives left 2400 and top 360 + 360 * 2 = 1080, the third row of the
    // second column; rows step 360 twips while boxes are 285 high, leaving a 75-twip gap.
    const int left = k < 8 ? 480 : 2400;
    const int top = 360 + 360 * (k % 8);
    Label1_[k] = new QLabel(this);
    Label1_[k]->setObjectName(QString::fromStdString(ControlName("Label1", k)));
    Place(Label1_[k], left, top + 30, 225, 225);
    Text1_[k] = new QLineEdit(this);
    Text1_[k]->setObjectName(QString::fromStdString(ControlName("Text1", k)));
    Place(Text1_[k], left + 240, top, 1095, 285);
    QLineEdit* box = Text1_[k];
    // Only digits and the point reach a box, and each box is capped at kBoxLength characters;
    // Enter moves the focus to the next control, which triggers that box's check through the focus
    // watch.
    TextKeys::Install(box, {.accepts = TextKeys::IsDigitOrPoint, .onEnter = [box] { ControlKeys::MoveFocusOn(box); },
                            .selectOnFocus = true, .maxLength = Frm5ToneDefTSData::kBoxLength});
  }
  // No default button: Enter never presses OK; Escape presses Cancel.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  Place(CommandOK_, 600, 3720, 1335, 375);
  Place(CommandCancel_, 2160, 3720, 1335, 375);
  for (QPushButton* b : {CommandOK_, CommandCancel_}) ControlKeys::EnterPresses(b);
  // OK first: it has the focus when the dialog opens.
  setTabOrder(CommandOK_, CommandCancel_);
  setTabOrder(CommandCancel_, Text1_[0]);
  for (int k = 1; k < Frm5ToneDefTSData::kTones; ++k) setTabOrder(Text1_[k - 1], Text1_[k]);

  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  // Runs last, once every control and both button connections exist, because loading fills the
  // boxes and sets the focus on OK.
  Form_Load();
}

void Frm5ToneDefTS::Form_Load() {
  ModFunLang::ApplyFormLanguage(this);
  ChangShowByLanguage();
  ShowUserTones();
  CommandOK_->setFocus();
}

void Frm5ToneDefTS::ChangShowByLanguage() {
  setWindowTitle(QString::fromStdString(ModFunLang::GetLangText(3103)));
  ModPubFun::SetOkCancelCaptions(this);
}

void Frm5ToneDefTS::ShowUserTones() {
  ViewControls::ShowView(this, Frm5ToneDefTSView(ModGlobeV::FunctionEdit.FiveTone));
}

void Frm5ToneDefTS::FocusLeft(QWidget* left) {
  for (int k = 0; k < Frm5ToneDefTSData::kTones; ++k)
    if (left == Text1_[k]) Text1_LostFocus(k);
}

void Frm5ToneDefTS::Text1_LostFocus(int index) {
  // The box is rewritten only when the check changed its text, so a valid entry keeps its text and
  // cursor untouched.
  const std::string checked = Frm5ToneDefTSData::CheckedText(Text1_[index]->text().toStdString());
  if (checked != Text1_[index]->text().toStdString()) TextKeys::SetText(Text1_[index], QString::fromStdString(checked));
}

void Frm5ToneDefTS::CommandOK_Click() {
  // OK reached without the box losing the focus: its check first.
  for (int k = 0; k < Frm5ToneDefTSData::kTones; ++k)
    if (focusWidget() == Text1_[k]) Text1_LostFocus(k);
  // Reads the controls after the check above, so a corrected value is what goes into
  // FunctionEdit.FiveTone rather than the raw text.
  Frm5ToneDefTSStore(ViewControls::ReadControls(this), ModGlobeV::FunctionEdit.FiveTone);
  accept();
}

void Frm5ToneDefTS::CommandCancel_Click() { reject(); }

void Frm5ToneDefTS::done(int result) {
  focusWatch_.Stop();  // closing checks nothing
  QDialog::done(result);
}
