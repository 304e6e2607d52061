#include "channel_edit/dialogs/frm_ch_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "channel_edit/frm_ch_edit_store.h"
#include "channel_edit/frm_ch_edit_view.h"
#include "core/defaults.h"
#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "widgets/twip_layout.h"

namespace {

using TwipUnits::Place;
using TwipUnits::Px;

// The layout in twips: one column of rows with their labels to the left, the tone values and
// signalling codes beside their type, a second column of boxes, OK and Cancel.
constexpr int kClientWidth = 7590;
constexpr int kClientHeight = 5820;
constexpr int kColumn = 2160;
constexpr int kValueColumn = 3600;
constexpr int kInvertColumn = 4800;
constexpr int kSecondColumn = 5000;
constexpr int kRowHeight = 330;
constexpr int kBoxWidth = 1335;
constexpr int kValueWidth = 1095;
// Lists with nothing beside them take the width up to the second column: their items are long.
constexpr int kWideWidth = 2640;
constexpr int kNameBoxes = 7;
constexpr int kNameBoxWidth = 240;

// The controls by what they hold (their objectNames keep the indices, "Combo1(15)").
// Text1(i): the receive and transmit frequencies, the offset (never shown) and the name, one
// character per box (Text1(9), an eighth, never shown).
constexpr int kRxBox = 0;
constexpr int kOffsetBox = 1;
constexpr int kFirstNameBox = 2;
constexpr int kSpareNameBox = 9;
constexpr int kTxBox = 10;
// Label1(i), the labels of the rows of the receive box, the offset, the name and the transmit box.
constexpr int kRxLabel = 0;
constexpr int kOffsetLabel = 1;
constexpr int kNameLabel = 2;
constexpr int kTxLabel = 3;
// Combo1(i), each with its label Label2(i).
constexpr int kComboLists = 18;
constexpr int kSignallingList = 4;
constexpr int kRxToneTypeList = 5;
constexpr int kPttIdList = 7;
constexpr int kPttIdTwinList = 8;  // never shown
constexpr int kSquelchModeList = 9;  // the modes the tones and signalling offer
constexpr int kTxToneTypeList = 10;
constexpr int kAllSquelchModesList = 11;  // never shown: its position is the stored mode
constexpr int kModulationList = 15;
constexpr int kScanList = 16;
constexpr int kHiddenLists[] = {3, kPttIdTwinList, kAllSquelchModesList, 12, 14, 17};
// Per side (0 receive, 1 transmit): the tone type list, Combo3(kCtcssList + side) and
// Combo3(kDcsList + side) its values, Check2(side) the inverted DCS box.
constexpr int kReceive = 0;
constexpr int kTransmit = 1;
constexpr int kToneTypeList[] = {kRxToneTypeList, kTxToneTypeList};
constexpr int kCtcssList = 0;
constexpr int kDcsList = 2;
// Check4(i): reverse and talkaround, which exclude each other.
constexpr int kReverseBox = 0;
constexpr int kTalkaroundBox = 1;
// Combo4(signalling - 1): the codes of the optional signalling chosen (DTMF, 2-Tone, 5-Tone).
constexpr int kCodeLists = 3;

// The row of each Combo1 list that shows; the others sit at the foot, never shown.
// Step, bandwidth, power, the tone types, signalling.
constexpr std::pair<int, int> kComboRows[] = {{0, 1440}, {1, 1800}, {2, 2160}, {kRxToneTypeList, 2520}, {kTxToneTypeList, 2880}, {kSignallingList, 3240}};
// Squelch mode, PTT ID, scrambler, busy lock, modulation, scan.
constexpr std::pair<int, int> kWideComboRows[] = {{kSquelchModeList, 3600}, {kPttIdList, 3960}, {6, 4320}, {13, 4680}, {kModulationList, 5040}, {kScanList, 5400}};

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmCHEdit");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(kClientWidth), Px(kClientHeight));

  using ViewControls::NewControl;
  for (int i = 0; i < 11; ++i) Text1_[i] = NewControl<QLineEdit>(this, "Text1", i);
  Text2_ = NewControl<QLineEdit>(this, "Text2");
  Text3_ = NewControl<QLineEdit>(this, "Text3");
  for (int i = 0; i < kComboLists; ++i) Combo1_[i] = NewControl<QComboBox>(this, "Combo1", i);
  Combo2_ = NewControl<QComboBox>(this, "Combo2");
  for (int i = 0; i < 4; ++i) Combo3_[i] = NewControl<QComboBox>(this, "Combo3", i);
  for (int i = 0; i < kCodeLists; ++i) Combo4_[i] = NewControl<QComboBox>(this, "Combo4", i);
  Check1_ = NewControl<QCheckBox>(this, "Check1");
  for (int i = 0; i < 2; ++i) Check2_[i] = NewControl<QCheckBox>(this, "Check2", i);
  Check3_ = NewControl<QCheckBox>(this, "Check3");
  Check5_ = NewControl<QCheckBox>(this, "Check5");
  Check6_ = NewControl<QCheckBox>(this, "Check6");
  Check7_ = NewControl<QCheckBox>(this, "Check7");
  for (int i = 0; i < 4; ++i) Label1_[i] = NewControl<QLabel>(this, "Label1", i);
  for (int i = 0; i < kComboLists; ++i) Label2_[i] = NewControl<QLabel>(this, "Label2", i);
  Label3_ = NewControl<QLabel>(this, "Label3");
  Label4_ = NewControl<QLabel>(this, "Label4");
  for (QLabel* label : Label1_) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* label : Label2_) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Frame1_ = NewControl<QGroupBox>(this, "Frame1");
  for (int i = 0; i < 2; ++i) Check4_[i] = NewControl<QCheckBox>(Frame1_, "Check4", i);

  // Enter never presses OK; Escape runs Cancel.
  auto* buttons = new QWidget(this);
  QHBoxLayout* row = MakeOkCancelRow(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  row->setContentsMargins(0, 0, 0, 0);
  buttons->setLayout(row);

  Place(Text1_[kRxBox], kColumn, 240, kBoxWidth, kRowHeight);
  Place(Text1_[kTxBox], kColumn, 600, kBoxWidth, kRowHeight);
  for (int k = 0; k <= kNameBoxes; ++k) Place(Text1_[kFirstNameBox + k], kColumn + kNameBoxWidth * k, 1080, kNameBoxWidth, kRowHeight);
  Place(Text1_[kOffsetBox], kColumn, 720, kBoxWidth, kRowHeight);
  Place(Combo2_, kColumn, 720, kBoxWidth, kRowHeight);
  for (const auto& [i, y] : kComboRows) Place(Combo1_[i], kColumn, y, kBoxWidth, kRowHeight);
  for (const auto& [i, y] : kWideComboRows) Place(Combo1_[i], kColumn, y, kWideWidth, kRowHeight);
  for (int i : kHiddenLists) Place(Combo1_[i], kColumn, kClientHeight, kBoxWidth, kRowHeight);
  // Each side's values on the row of its tone type.
  for (int side : {kReceive, kTransmit}) {
    const int y = side == kReceive ? 2520 : 2880;
    Place(Combo3_[kCtcssList + side], kValueColumn, y, kValueWidth, kRowHeight);
    Place(Combo3_[kDcsList + side], kValueColumn, y, kValueWidth, kRowHeight);
    Place(Check2_[side], kInvertColumn, y, 1400, kRowHeight);
  }
  for (QComboBox* codes : Combo4_) Place(codes, kValueColumn, 3240, kValueWidth, kRowHeight);
  Place(Check1_, kSecondColumn, 240, 2400, kRowHeight);
  Place(Check5_, kSecondColumn, 600, 2400, kRowHeight);
  Place(Frame1_, kSecondColumn, 1320, 2400, 900);
  Place(Check4_[kReverseBox], 120, 180, 2160, kRowHeight);
  Place(Check4_[kTalkaroundBox], 120, 520, 2160, kRowHeight);
  Place(Label4_, kSecondColumn, 4200, 2400, 240);
  Place(Text3_, kSecondColumn, 4440, kValueWidth, kRowHeight);
  Place(buttons, kSecondColumn, 5160, 2515, 375);
  for (QWidget* w : std::initializer_list<QWidget*>{Check3_, Check6_, Check7_, Text2_, Label3_})
    Place(w, kSecondColumn, kClientHeight, 1200, kRowHeight);

  // Never shown: the offset and its direction, the eighth name box and the spare controls.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1_[kOffsetBox], Text1_[kSpareNameBox], Combo2_,
                                                    Label1_[kOffsetLabel], Check3_, Check6_, Check7_, Text2_, Label3_})
    w->hide();
  for (int i : kHiddenLists) {
    Combo1_[i]->hide();
    Label2_[i]->hide();
  }

  // Keys: Enter moves on everywhere; each box takes its own characters and length.
  auto install = [](QLineEdit* box, TextKeys::Options options) {
    options.onEnter = [box] { ControlKeys::MoveFocusOn(box); };
    options.selectOnFocus = true;
    TextKeys::Install(box, std::move(options));
  };
  install(Text1_[kRxBox], {.accepts = TextKeys::IsDigitOrPoint, .wholeText = TextKeys::AtMostOnePoint, .maxLength = 9});
  install(Text1_[kOffsetBox], {.accepts = TextKeys::IsDigitOrPoint, .maxLength = 9});
  for (int i = kFirstNameBox; i <= kSpareNameBox; ++i)
    install(Text1_[i], {.accepts = TextKeys::IsRadioTextChar, .maxLength = 1, .moveOnAfterChar = true});
  install(Text1_[kTxBox], {.maxLength = 9});
  install(Text2_, {.maxLength = 5});
  install(Text3_, {.accepts = TextKeys::IsDigitOrPoint, .maxLength = 5});
  ControlKeys::EnterAsTabOnListsChecksAndButtons(this);

  connect(Text1_[kRxBox], &QLineEdit::textChanged, this, [this] { Text1_Change(kRxBox); });
  Text1_[kRxBox]->installEventFilter(this);
  Text3_->installEventFilter(this);
  for (int i = 0; i < kComboLists; ++i) connect(Combo1_[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  for (int i = 0; i < 2; ++i) connect(Check4_[i], &QCheckBox::toggled, this, [this, i] { Check4_Click(i); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  SetTabOrder();
  Form_Load();
}

FrmCHEdit::~FrmCHEdit() { Form_Unload(); }

// Rows top to bottom (the name boxes left to right), then the second column; reverse last.
void FrmCHEdit::SetTabOrder() {
  std::vector<QWidget*> order = {Text1_[kRxBox], Text1_[kTxBox]};
  for (int k = 0; k < kNameBoxes; ++k) order.push_back(Text1_[kFirstNameBox + k]);
  for (const auto& [list, y] : kComboRows) {
    order.push_back(Combo1_[list]);
    for (int side : {kReceive, kTransmit})
      if (list == kToneTypeList[side])
        order.insert(order.end(), {Combo3_[kCtcssList + side], Combo3_[kDcsList + side], Check2_[side]});
    if (list == kSignallingList)
      for (QComboBox* codes : Combo4_) order.push_back(codes);
  }
  for (const auto& [list, y] : kWideComboRows) order.push_back(Combo1_[list]);
  order.insert(order.end(), {Check1_, Check5_, Check4_[kTalkaroundBox], Text3_, CommandOK_, CommandCancel_,
                             Check4_[kReverseBox]});
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == Text1_[kRxBox]) Text1_LostFocus(kRxBox);
    if (watched == Text3_) Text3_LostFocus();
  }
  return false;
}

void FrmCHEdit::Form_Load() {
  for (int i : {kRxBox, kOffsetBox, kFirstNameBox}) ModRidTextMenu::HookTextMenu(Text1_[i]);
  hooked_ = true;
  ModFunLang::ApplyFormLanguage(this);
  ChangShowByLanguage();
  InitEditLists();
  LoadCurrentChannel();
}

void FrmCHEdit::Form_Unload() {
  if (!hooked_) return;
  for (int i : {kRxBox, kOffsetBox, kFirstNameBox}) ModRidTextMenu::UnhookTextMenu(Text1_[i]);
  hooked_ = false;
}

void FrmCHEdit::ChangShowByLanguage() {
  ViewControls::ShowView(this, FrmCHEditCaptions());
  ModPubFun::SetOkCancelCaptions(this);
  // Each label, sized to its caption, ends the label gap left of its control.
  const auto place = [](QLabel* label, const QWidget* control) {
    TwipUnits::PlaceLabelLeftOf(label, control, TwipUnits::kLabelGap);
  };
  place(Label1_[kRxLabel], Text1_[kRxBox]);
  place(Label1_[kOffsetLabel], Combo2_);
  place(Label1_[kNameLabel], Text1_[kFirstNameBox]);
  place(Label1_[kTxLabel], Text1_[kTxBox]);
  for (int i = 0; i < kComboLists; ++i) place(Label2_[i], Combo1_[i]);
}

void FrmCHEdit::InitEditLists() {
  ViewControls::ShowView(this, FrmCHEditLists());
}

void FrmCHEdit::LoadCurrentChannel() {
  using namespace ModGlobeV;
  const Integer kind = ChannelKind;
  CurrentChannelRecord = FrmCHEditChannel(kind, CurrentChannelId, CurrentChannelRecord);
  if (kind >= ChannelKinds::kMemory && kind <= ChannelKinds::kHyper2) ShowNameBoxes(kind < ChannelKinds::kHyper1);
  ShowByChannelKind(kind);
  ShowChannelData();
}

void FrmCHEdit::ShowNameBoxes(bool visible) {
  Label1_[kNameLabel]->setVisible(visible);
  for (int k = 0; k < kNameBoxes; ++k) Text1_[kFirstNameBox + k]->setVisible(visible);
}

void FrmCHEdit::ShowByChannelKind(Integer kind) {
  Label2_[kScanList]->setVisible(kind < ChannelKinds::kHyper1);
  Combo1_[kScanList]->setVisible(kind < ChannelKinds::kHyper1);
}

// The view holds what the load's selections, ticks and enabling rules end with.
void FrmCHEdit::ShowChannelData() {
  ViewControls::ShowView(this, FrmCHEditView(ModGlobeV::CurrentChannelRecord, ModGlobeV::ChannelKind));
}

void FrmCHEdit::FillSquelchModeList() {
  QComboBox* offered = Combo1_[kSquelchModeList];
  QComboBox* full = Combo1_[kAllSquelchModesList];
  const QSignalBlocker quietOffered(offered), quietFull(full);
  full->setCurrentIndex(offered->currentIndex() >= 0 ? std::max(full->findText(offered->currentText()), 0) : 0);
  const int governing = Combo1_[kToneTypeList[Check4_[kReverseBox]->isChecked() ? kTransmit : kReceive]]->currentIndex();
  offered->clear();
  for (int mode : OfferedSquelchModes(governing, Combo1_[kSignallingList]->currentIndex() > 0))
    offered->addItem(full->itemText(mode));
  offered->setCurrentIndex(std::max(offered->findText(full->currentText()), 0));
}

void FrmCHEdit::SetChannelFieldsEnabled(bool enabled) {
  for (const std::string& name : ChannelFieldControls())
    if (auto* w = findChild<QWidget*>(Q(name))) w->setEnabled(enabled);
  for (const std::string& name : ChannelValueControls())
    if (auto* w = findChild<QWidget*>(Q(name)); w && !w->isHidden()) w->setEnabled(enabled);
}

void FrmCHEdit::DisableChannelFields() { SetChannelFieldsEnabled(false); }

void FrmCHEdit::EnableChannelFields() {
  SetChannelFieldsEnabled(true);
  Text1_[kRxBox]->setEnabled(true);
  Check7_->setEnabled(Combo1_[kModulationList]->currentIndex() == 0);
  EnableAMByFre(Text1_[kRxBox]->text());
}

void FrmCHEdit::EnableAMByFre(const QString& rx) {
  const bool am = AllowsAm(rx.toStdString());
  Combo1_[kModulationList]->setEnabled(am);
  if (!am) SelectCombo1(kModulationList, 0);
}

void FrmCHEdit::SelectCombo1(int index, int position) {
  ModPubFun::SelectAndRun(Combo1_[index], position, [this, index] { Combo1_Click(index); });
}

void FrmCHEdit::Text1_Change(int index) {
  if (index != kRxBox) return;
  if (Text1_[kRxBox]->text().isEmpty())
    DisableChannelFields();
  else
    EnableChannelFields();
}

void FrmCHEdit::Text1_LostFocus(int index) {
  if (index == kRxBox) EnableAMByFre(Text1_[kRxBox]->text());
}

void FrmCHEdit::Text3_LostFocus() {
  TextKeys::SetText(Text3_, Q(ModDataDefine::NormalizeCustomCtcss(Text3_->text().toStdString())));
}

void FrmCHEdit::Combo1_Click(int index) {
  switch (index) {
    case kSignallingList: {
      for (QComboBox* codes : Combo4_) codes->hide();
      Check3_->hide();
      const int position = Combo1_[kSignallingList]->currentIndex();
      if (position >= 1 && position <= kCodeLists) {
        QComboBox* codes = Combo4_[position - 1];
        codes->show();
        codes->setEnabled(true);
        codes->setCurrentIndex(codes->count() > 0 ? 0 : -1);
      }
      FillSquelchModeList();
      break;
    }
    case kRxToneTypeList:
    case kTxToneTypeList: {
      const int side = index == kRxToneTypeList ? kReceive : kTransmit;
      if (side == kTransmit) {
        FillSquelchModeList();
        // The transmit side's values follow only while there is a receive frequency.
        if (!Combo2_->isEnabled()) break;
      }
      QComboBox* ctcss = Combo3_[kCtcssList + side];
      QComboBox* dcs = Combo3_[kDcsList + side];
      ctcss->hide();
      dcs->hide();
      Check2_[side]->hide();
      if (side == kReceive) FillSquelchModeList();
      const int position = Combo1_[index]->currentIndex();
      if (position == 1) {
        ctcss->show();
        ctcss->setCurrentIndex(0);
      } else if (position == 2) {
        dcs->show();
        dcs->setCurrentIndex(0);
        Check2_[side]->show();
        Check2_[side]->setEnabled(true);
        Check2_[side]->setChecked(false);
      }
      break;
    }
    case kPttIdList:
    case kPttIdTwinList:
      // Only one of the twin PTT-ID lists has a choice; the twin is never shown.
      if (Combo1_[index]->currentIndex() > 0) SelectCombo1(index == kPttIdList ? kPttIdTwinList : kPttIdList, 0);
      break;
    case kModulationList: Check7_->setEnabled(Combo1_[kModulationList]->currentIndex() == 0); break;
    default: break;
  }
}

void FrmCHEdit::Check4_Click(int index) {
  // Reverse and talkaround exclude each other; unticking the other runs its own handler.
  if (Check4_[index]->isChecked()) Check4_[1 - index]->setChecked(false);
  FillSquelchModeList();
}

void FrmCHEdit::CommandOK_Click() {
  DialogView shown = ViewControls::ReadControls(this);
  const ChEditOk result = FrmCHEditStore(shown, ModGlobeV::CurrentChannelId);
  // What the store wrote into the boxes: the tone's repair, the corrected frequencies.
  DialogView written;
  for (const char* name : {"Text3", "Text1(0)", "Text1(10)", "Text1(1)", "Combo2"}) written[name] = *shown.Find(name);
  ViewControls::ShowView(this, written);
  if (result == ChEditOk::IdError) {
    Text1_[kRxBox]->setFocus();
    return;
  }
  done(QDialog::Accepted);
}

void FrmCHEdit::CommandCancel_Click() { done(QDialog::Rejected); }

void FrmCHEdit::reject() { CommandCancel_Click(); }
