#include "signalling/dialogs/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "signalling/dialogs/frm_dtmf_special.h"
#include "signalling/frm_dtmf_view.h"
#include "widgets/twip_layout.h"

namespace {

namespace Boxes = FrmDTMFBoxes;

using TwipUnits::Place;
using TwipUnits::Px;

constexpr int kClientWidth = 9555;
constexpr int kClientHeight = 8280;
constexpr int kComboLeft = 2640;
constexpr int kComboWidth = 1815;
constexpr int kWideComboWidth = 2775;  // the decode response
constexpr int kRowHeight = 315;
constexpr int kBoxHeight = 300;
using TwipUnits::kLabelGap;
// The tops of the combo column's rows: Combo1(i) for i = 2 and 5..12, the own ID box in row 1;
// the lists never shown (0, 1, 3) below the window.
constexpr int kRowTop[13] = {8040, 8160, 240, 8400, 600, 960, 1320, 1680, 2040, 2400, 2760, 3120, 3480};
constexpr int kOwnIdRow = 4;
constexpr int kCodeBoxLeft = 840;   // the PTT-ID, kill and stun boxes under their labels
constexpr int kCodeBoxWidth = 3975;
constexpr int kLowerBoxTop[4] = {5160, 5880, 6720, 7440};
constexpr int kMemoryLeft = 840;  // inside Frame1, beside their labels "M1".."M16"
constexpr int kMemoryWidth = 2775;

// Code boxes take the DTMF keys; "a".."d" arrive as "A".."D".
bool IsDtmfKey(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'D') || c == U'*' || c == U'#'; }

using ViewControls::NewControl;

// A view without the code boxes' texts.
DialogView WithoutCodes(DialogView view) {
  for (int i = 0; i < Boxes::kCount; ++i) view.At("Text2", i).text.clear();
  return view;
}
DialogView OnlyCodes(const DialogView& view) {
  DialogView codes;
  codes.caption = view.caption;
  for (int i = 0; i < Boxes::kCount; ++i) codes.At("Text2", i) = *view.Find(ControlName("Text2", i));
  return codes;
}

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmDTMF");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(kClientWidth), Px(kClientHeight));

  for (int i = 0; i < 13; ++i) {
    Label3_[i] = NewControl<QLabel>(this, "Label3", i);
    Label3_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (i == kOwnIdRow) {
      // The own ID takes the place of a list in the combo column.
      Text3_ = NewControl<QLineEdit>(this, "Text3");
      Place(Text3_, kComboLeft, kRowTop[i], kComboWidth, kBoxHeight);
      TextKeys::Install(Text3_, {.accepts = TextKeys::IsDigit, .selectOnFocus = true, .maxLength = 3, .enterMovesOn = true});
      ControlKeys::OnFocusLeft(Text3_, [this] { Text3_LostFocus(); });
      Combo1_[i] = NewControl<QComboBox>(this, "Combo1", i);  // a list of off and the keys, never touched
      Place(Combo1_[i], kComboLeft, 8280, kComboWidth, kRowHeight);
      continue;
    }
    Combo1_[i] = NewControl<QComboBox>(this, "Combo1", i);
    Place(Combo1_[i], kComboLeft, kRowTop[i], i == 7 ? kWideComboWidth : kComboWidth, kRowHeight);
    connect(Combo1_[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  }
  Check1_ = NewControl<QCheckBox>(this, "Check1");
  Place(Check1_, 1440, 3960, 3000, kRowHeight);

  auto newCodeBox = [this](QWidget* parent, int i) {
    Text2_[i] = NewControl<QLineEdit>(parent, "Text2", i);
    const int length = i == Boxes::kKill || i == Boxes::kStun ? 14 : 24;
    TextKeys::Install(Text2_[i], {.accepts = IsDtmfKey, .selectOnFocus = true, .upperCase = true, .maxLength = length,
                                  .enterMovesOn = true});
    Text2_[i]->installEventFilter(this);
  };
  // The PTT-ID, kill and stun codes, each under its label.
  for (int k = 0; k < 4; ++k) {
    const int i = Boxes::kMemories + k;
    Label1_[i] = NewControl<QLabel>(this, "Label1", i);
    Place(Label1_[i], kCodeBoxLeft, kLowerBoxTop[k] - 285, kCodeBoxWidth, 255);
    newCodeBox(this, i);
    Place(Text2_[i], kCodeBoxLeft, kLowerBoxTop[k], kCodeBoxWidth, kBoxHeight);
  }

  Frame1_ = NewControl<QGroupBox>(this, "Frame1");
  Place(Frame1_, 5520, 120, 3855, 7095);
  for (int i = 0; i < Boxes::kMemories; ++i) {
    Label1_[i] = NewControl<QLabel>(Frame1_, "Label1", i);
    Label1_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(Label1_[i], 120, 360 + 360 * i, kMemoryLeft - 120 - kLabelGap, kBoxHeight);
    newCodeBox(Frame1_, i);
    Place(Text2_[i], kMemoryLeft, 360 + 360 * i, kMemoryWidth, kBoxHeight);
  }
  CommandSpecial_ = NewControl<QPushButton>(Frame1_, "CommandSpecial");
  CommandSpecial_->setAutoDefault(false);
  Place(CommandSpecial_, kMemoryLeft, 6240, kMemoryWidth, 375);
  connect(CommandSpecial_, &QPushButton::clicked, this, [this] { CommandSpecial_Click(); });
  Label2_ = NewControl<QLabel>(Frame1_, "Label2");
  Label2_->setAlignment(Qt::AlignCenter);
  Place(Label2_, 120, 6720, 3615, 255);

  // A decode box that shows and stores nothing, never seen.
  Frame2_ = NewControl<QGroupBox>(this, "Frame2");
  Place(Frame2_, 9720, 120, 3855, 735);
  Text1_ = NewControl<QLineEdit>(Frame2_, "Text1");
  Place(Text1_, 120, 360, 3615, kBoxHeight);
  TextKeys::Install(Text1_, {.accepts = IsDtmfKey, .upperCase = true, .maxLength = 24, .enterMovesOn = true});

  // Enter moves on everywhere; only a click (or Space) on OK stores.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  Place(CommandOK_, 5040, 7560, 1215, 375);
  Place(CommandCancel_, 6600, 7560, 1215, 375);
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  ControlKeys::EnterAsTabOnListsChecksAndButtons(this);

  // Tab and Enter: the settings column, the lower code boxes, the memories, then the buttons.
  QWidget* order[] = {Combo1_[2],  Text3_,     Combo1_[5],  Combo1_[6],  Combo1_[7],  Combo1_[8],
                      Combo1_[9],  Combo1_[10], Combo1_[11], Combo1_[12], Check1_,     Text2_[16],
                      Text2_[17],  Text2_[18], Text2_[19]};
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* w) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  for (QWidget* w : order) chain(w);
  for (int i = 0; i < Boxes::kMemories; ++i) chain(Text2_[i]);
  for (QWidget* w : {static_cast<QWidget*>(CommandSpecial_), static_cast<QWidget*>(CommandOK_), static_cast<QWidget*>(CommandCancel_)})
    chain(w);

  Form_Load();
}

void FrmDTMF::Form_Load() {
  CurDTMFEditID = 0;
  ModFunLang::ApplyFormLanguage(this);
  ModPubFun::SetOkCancelCaptions(this);
  const DialogView view = FrmDTMFView(ModGlobeV::DataImage.Functions.Dtmf);
  // The separator is chosen before the code boxes are filled, so its handler finds no code to
  // rewrite; the other lists' handlers do nothing.
  ViewControls::ShowView(this, WithoutCodes(view));
  for (int i = 1; i <= 12; ++i)
    if (i != 4) Combo1_Click(i);  // the lists the load selects in; Combo1(0) and (4) it never sets
  ViewControls::ShowView(this, OnlyCodes(view));
  PlaceLabels();
}

void FrmDTMF::PlaceLabels() {
  for (int i = 0; i < 13; ++i)
    TwipUnits::PlaceLabelLeftOf(Label3_[i], i == kOwnIdRow ? static_cast<QWidget*>(Text3_) : Combo1_[i], kLabelGap);
}

void FrmDTMF::Combo1_Click(int index) {
  if (index != 5) return;
  ViewControls::ShowView(this, FrmDTMFSeparatorChanged(ViewControls::ReadControls(this)));
}

void FrmDTMF::Text3_LostFocus() { ViewControls::ShowView(this, FrmDTMFOwnIdLeft(ViewControls::ReadControls(this))); }

void FrmDTMF::Text2_GotFocus(int index) { CurDTMFEditID = static_cast<Integer>(index); }

// The codes are stored as the boxes hold them. With the focus in the own-ID box, its leave has
// rewritten them already: a click moves the focus before it arrives.
void FrmDTMF::CommandOK_Click() {
  const std::string refused = FrmDTMFStore(ViewControls::ReadControls(this), ModGlobeV::DataImage.Functions.Dtmf);
  if (refused.empty()) {
    accept();
    return;
  }
  if (auto* box = findChild<QLineEdit*>(Q(refused))) box->setFocus();
}

void FrmDTMF::CommandCancel_Click() { reject(); }

void FrmDTMF::CommandSpecial_Click() {
  if (CurDTMFEditID > Boxes::kPttIdEnd) return;  // a remote code box had the focus last
  FrmDTMFSpecial special(*this);
  special.exec();
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i < Boxes::kCount; ++i)
      if (watched == Text2_[static_cast<std::size_t>(i)]) Text2_GotFocus(i);
  return QDialog::eventFilter(watched, event);
}
