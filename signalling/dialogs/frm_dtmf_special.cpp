/*
 * Composes a DTMF special-call code and writes it into the owning FrmDTMF's code box
 * Text2(CurDTMFEditID). The call-type list chooses between ANI, which shows the party-code frame,
 * and PTT-ID, which hides it. At OK, FrmDTMFSpecialCode combines this dialog's controls with the
 * owner's separator list Combo1(5) and own-ID box Text3.
 */
#include "signalling/dialogs/frm_dtmf_special.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "signalling/dialogs/frm_dtmf.h"
#include "signalling/dtmf_rules.h"
#include "signalling/frm_dtmf_special_view.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Place;
using ViewControls::NewControl;
using TwipUnits::Px;

using TwipUnits::kLabelGap;


}  // namespace

// The owner is both the Qt parent and a held reference, so the owner must outlive this dialog.
FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& owner) : QDialog(&owner), owner_(owner) {
  setObjectName("FrmDTMFSpecial");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(3930), Px(2625));

  Label1_ = NewControl<QLabel>(this, "Label1");
  Combo1_ = NewControl<QComboBox>(this, "Combo1", 0);
  Place(Combo1_, 2040, 240, 1575, 315);
  connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });

  // NoDefault: Enter moves focus instead of pressing OK.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  Place(CommandOK_, 720, 960, 1215, 375);
  Place(CommandCancel_, 2280, 960, 1215, 375);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  Frame1_ = NewControl<QGroupBox>(this, "Frame1");
  Place(Frame1_, 120, 1440, 3735, 1095);
  Label2_ = NewControl<QLabel>(Frame1_, "Label2");
  Text1_ = NewControl<QLineEdit>(Frame1_, "Text1");
  Place(Text1_, 1920, 360, 975, 270);
  TextKeys::Install(Text1_, {.accepts = TextKeys::IsDigit, .selectOnFocus = true, .maxLength = 3, .enterMovesOn = true});
  ControlKeys::OnFocusLeft(Text1_, [this] { Text1_LostFocus(); });
  ControlKeys::EnterAsTabOnListsChecksAndButtons(this);
  setTabOrder(Combo1_, Text1_);
  setTabOrder(Text1_, CommandOK_);
  setTabOrder(CommandOK_, CommandCancel_);

  Form_Load();
}

void FrmDTMFSpecial::Form_Load() {
  ModFunLang::ApplyFormLanguage(this);
  const DialogView view = FrmDTMFSpecialView();
  ViewControls::ShowView(this, view);
  TwipUnits::PlaceLabelLeftOf(Label1_, Combo1_, kLabelGap);
  TwipUnits::PlaceLabelLeftOf(Label2_, Text1_, kLabelGap);
  // The view's index is selected and the handler run, so the frame's visibility matches the call
  // type shown when the dialog opens.
  ModPubFun::SelectAndRun(Combo1_, view.Index("Combo1(0)"), [this] { Combo1_Click(); });
  ModPubFun::SetOkCancelCaptions(this);
}

void FrmDTMFSpecial::Combo1_Click() {
  const int type = Combo1_->currentIndex();
  // Any other index leaves the frame as it was.
  if (type == DtmfRules::kCallAni) Frame1_->show();
  else if (type == DtmfRules::kCallPttId) Frame1_->hide();
}

void FrmDTMFSpecial::Text1_LostFocus() { TextKeys::SetText(Text1_, Q(DtmfRules::FillOnRight(S(Text1_->text())))); }

void FrmDTMFSpecial::CommandOK_Click() {
  // The owner's separator and own ID are read at this moment, so whatever the settings show now
  // goes into the code.
  const std::optional<std::string> code =
      FrmDTMFSpecialCode(ViewControls::ReadControls(this), S(owner_.Combo1(5)->currentText()),
                         S(owner_.Text3()->text()));
  // With no code returned, the owner's box keeps its text, but the dialog still closes accepted.
  if (code) TextKeys::SetText(owner_.Text2(owner_.CurDTMFEditID), Q(*code));
  accept();
}

void FrmDTMFSpecial::CommandCancel_Click() { reject(); }
