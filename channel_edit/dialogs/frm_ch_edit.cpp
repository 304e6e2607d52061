#include "channel_edit/dialogs/frm_ch_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/defaults.h"
#include "core/globals.h"

namespace {

// The layout is reckoned in twips, 15 to a pixel.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
void Place(QWidget* w, int x, int y, int width, int height) { w->setGeometry(Px(x), Px(y), Px(width), Px(height)); }

constexpr int kClientWidth = 7590;
constexpr int kClientHeight = 5820;
constexpr int kColumn = 2160;       // the column of the rows
constexpr int kValueColumn = 3600;  // tone values and signalling codes
constexpr int kInvertColumn = 4800;
constexpr int kSecondColumn = 5000;
constexpr int kRowHeight = 330;
constexpr int kBoxWidth = 1335;
constexpr int kValueWidth = 1095;
constexpr int kLabelGap = 100;
constexpr int kNameBoxes = 7;

// The row of each visible Combo1 list.
constexpr std::pair<int, int> kComboRows[] = {{0, 1440}, {1, 1800}, {2, 2160}, {5, 2520}, {10, 2880}, {4, 3240},
                                              {9, 3600}, {7, 3960}, {6, 4320}, {13, 4680}, {15, 5040}, {16, 5400}};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

void Fill(QComboBox* combo, const ChEdit::Items& items) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const auto& item : items) combo->addItem(Q(item));
  combo->setCurrentIndex(-1);  // a list starts without a selection
}

bool IsDigitOrPoint(char32_t c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsNameChar(char32_t c) { return c != '\\' && c != '~'; }

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmCHEdit");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(Px(kClientWidth), Px(kClientHeight));

  auto newBox = [this](const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    return box;
  };
  auto newCombo = [this](const QString& name) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    return combo;
  };
  auto newCheck = [this](const QString& name) {
    auto* check = new QCheckBox(this);
    check->setObjectName(name);
    return check;
  };
  auto newLabel = [this](const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
  };

  for (int i = 0; i < 11; ++i) Text1_[i] = newBox(QString("Text1(%1)").arg(i));
  Text2_ = newBox("Text2");
  Text3_ = newBox("Text3");
  for (int i = 0; i < 18; ++i) Combo1_[i] = newCombo(QString("Combo1(%1)").arg(i));
  Combo2_ = newCombo("Combo2");
  for (int i = 0; i < 4; ++i) Combo3_[i] = newCombo(QString("Combo3(%1)").arg(i));
  for (int i = 0; i < 3; ++i) Combo4_[i] = newCombo(QString("Combo4(%1)").arg(i));
  Check1_ = newCheck("Check1");
  for (int i = 0; i < 2; ++i) Check2_[i] = newCheck(QString("Check2(%1)").arg(i));
  Check3_ = newCheck("Check3");
  Check5_ = newCheck("Check5");
  Check6_ = newCheck("Check6");
  Check7_ = newCheck("Check7");
  for (int i = 0; i < 4; ++i) Label1_[i] = newLabel(QString("Label1(%1)").arg(i));
  for (int i = 0; i < 18; ++i) Label2_[i] = newLabel(QString("Label2(%1)").arg(i));
  Label3_ = newLabel("Label3");
  Label4_ = newLabel("Label4");
  Label4_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Frame1_ = new QGroupBox(this);
  Frame1_->setObjectName("Frame1");
  for (int i = 0; i < 2; ++i) {
    Check4_[i] = new QCheckBox(Frame1_);
    Check4_[i]->setObjectName(QString("Check4(%1)").arg(i));
  }

  // OK and Cancel side by side; neither is a default button, so Enter never presses OK.
  auto* buttons = new QWidget(this);
  auto* row = MakeOkCancelRow(buttons, CommandOK_, CommandCancel_);
  row->setContentsMargins(0, 0, 0, 0);
  buttons->setLayout(row);
  for (QPushButton* b : {CommandOK_, CommandCancel_}) {
    b->setDefault(false);
    b->setAutoDefault(false);
  }

  // Geometry: one column of rows, a second column of boxes, OK and Cancel.
  Place(Text1_[0], kColumn, 240, kBoxWidth, kRowHeight);
  Place(Text1_[10], kColumn, 600, kBoxWidth, kRowHeight);
  for (int k = 0; k < kNameBoxes; ++k) Place(Text1_[2 + k], kColumn + 240 * k, 1080, 240, kRowHeight);
  Place(Text1_[9], kColumn + 240 * kNameBoxes, 1080, 240, kRowHeight);
  Place(Text1_[1], kColumn, 720, kBoxWidth, kRowHeight);
  Place(Combo2_, kColumn, 720, kBoxWidth, kRowHeight);
  for (const auto& [i, y] : kComboRows) Place(Combo1_[i], kColumn, y, kBoxWidth, kRowHeight);
  for (int i : {3, 8, 11, 12, 14, 17}) Place(Combo1_[i], kColumn, 5400, kBoxWidth, kRowHeight);
  for (int i = 0; i < 4; ++i) Place(Combo3_[i], kValueColumn, i % 2 == 0 ? 2520 : 2880, kValueWidth, kRowHeight);
  for (int i = 0; i < 2; ++i) Place(Check2_[i], kInvertColumn, i == 0 ? 2520 : 2880, 1200, kRowHeight);
  for (auto* c : Combo4_) Place(c, kValueColumn, 3240, kValueWidth, kRowHeight);
  Place(Check1_, kSecondColumn, 240, 2400, kRowHeight);
  Place(Check5_, kSecondColumn, 600, 2400, kRowHeight);
  Place(Frame1_, kSecondColumn, 1320, 2400, 900);
  Place(Check4_[0], 120, 180, 2160, kRowHeight);
  Place(Check4_[1], 120, 520, 2160, kRowHeight);
  Place(Label4_, kSecondColumn, 4200, 2400, 240);
  Place(Text3_, kSecondColumn, 4440, kValueWidth, kRowHeight);
  Place(buttons, kSecondColumn, 5160, 2515, 375);
  Place(Check3_, kSecondColumn, 3600, 1200, kRowHeight);
  Place(Check6_, kSecondColumn, 3600, 1200, kRowHeight);
  Place(Check7_, kSecondColumn, 3960, 1800, kRowHeight);
  Place(Text2_, kSecondColumn, 3960, kValueWidth, kRowHeight);

  // Never shown: the offset and its direction, the eighth name box, the design's spare controls.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Text1_[1], Text1_[9], Combo2_, Label1_[1], Combo1_[3], Label2_[3], Combo1_[8], Label2_[8], Combo1_[11],
           Label2_[11], Combo1_[12], Label2_[12], Combo1_[14], Label2_[14], Combo1_[17], Label2_[17], Check3_,
           Check6_, Check7_, Text2_, Label3_})
    w->hide();

  // Lengths the user can type; the program's own texts fit them.
  for (int i : {0, 1, 10}) Text1_[i]->setMaxLength(9);
  for (int i = 2; i <= 9; ++i) Text1_[i]->setMaxLength(1);
  Text2_->setMaxLength(5);

  // Key rules: Enter moves on in every box; the boxes take only their own characters.
  auto next = [this] { focusNextChild(); };
  for (int i : {0, 1}) TextKeys::Install(Text1_[i], {IsDigitOrPoint, next, true});
  for (int i = 2; i <= 9; ++i) TextKeys::Install(Text1_[i], {IsNameChar, next, true});
  TextKeys::Install(Text1_[10], {nullptr, next, true});
  TextKeys::Install(Text2_, {nullptr, next, false});
  TextKeys::Install(Text3_, {IsDigitOrPoint, next, true});
  // A name box moves on once its character is in.
  for (int i = 2; i <= 8; ++i)
    connect(Text1_[i], &QLineEdit::textEdited, this, [this](const QString& t) {
      if (!t.isEmpty()) focusNextChild();
    });
  // Enter on a list, a check box or a button moves on as well.
  for (QWidget* w : findChildren<QWidget*>())
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w))
      w->installEventFilter(this);

  connect(Text1_[0], &QLineEdit::textChanged, this, [this] { Text1_Change(0); });
  Text1_[0]->installEventFilter(this);
  Text3_->installEventFilter(this);
  for (int i = 0; i < 18; ++i)
    connect(Combo1_[i], &QComboBox::currentIndexChanged, this, [this, i] {
      if (!loading_) Combo1_Click(i);
    });
  for (int i = 0; i < 2; ++i)
    connect(Check4_[i], &QCheckBox::toggled, this, [this, i] {
      if (!loading_) Check4_Click(i);
    });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  SetTabOrder();
  Form_Load();
}

FrmCHEdit::~FrmCHEdit() { Form_Unload(); }

void FrmCHEdit::SetTabOrder() {
  std::vector<QWidget*> order = {Text1_[0], Text1_[10]};
  for (int k = 0; k < kNameBoxes; ++k) order.push_back(Text1_[2 + k]);
  order.insert(order.end(), {Combo1_[0], Combo1_[1], Combo1_[2], Combo1_[5], Combo3_[0], Combo3_[2], Check2_[0],
                             Combo1_[10], Combo3_[1], Combo3_[3], Check2_[1], Combo1_[4], Combo4_[0], Combo4_[1],
                             Combo4_[2], Combo1_[9], Combo1_[7], Combo1_[6], Combo1_[13], Combo1_[15], Combo1_[16],
                             Check1_, Check5_, Check4_[1], Text3_, CommandOK_, CommandCancel_, Check4_[0]});
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == Text1_[0]) Text1_LostFocus(0);
    if (watched == Text3_) Text3_LostFocus();
    return false;
  }
  if (IsEnter(event) && watched != Text1_[0] && watched != Text3_) {
    focusNextChild();
    return true;
  }
  return false;
}

void FrmCHEdit::Form_Load() {
  for (int i : {0, 1, 2}) ModRidTextMenu::HookTextMenu(Text1_[i]);
  hooked_ = true;
  ChangShowByLanguage();
  InitEditLists();
  LoadCurrentChannel();
}

void FrmCHEdit::Form_Unload() {
  if (!hooked_) return;
  for (int i : {0, 1, 2}) ModRidTextMenu::UnhookTextMenu(Text1_[i]);
  hooked_ = false;
}

void FrmCHEdit::ChangShowByLanguage() {
  texts_ = ChEdit::MakeTexts();
  setWindowTitle(Q(texts_.caption));
  for (int i = 0; i < 4; ++i) Label1_[i]->setText(Q(texts_.label1[i]));
  for (int i = 0; i < 18; ++i)
    if (i != 11 && i != 14) Label2_[i]->setText(Q(texts_.label2[i]));
  Check1_->setText(Q(texts_.check1));
  for (auto* c : Check2_) c->setText(Q(texts_.check2));
  Check3_->setText(Q(texts_.check3));
  Check4_[0]->setText(Q(texts_.check4Reverse));
  Check4_[1]->setText(Q(texts_.check4Talkaround));
  Check5_->setText(Q(texts_.check5));
  Check7_->setText(Q(texts_.check7));
  Label4_->setText(Q(texts_.label4));
  ModPubFun::SetOkCancelCaptions(this);
  PlaceLabels();
}

// Each label ends 100 twips left of its control.
void FrmCHEdit::PlaceLabels() {
  auto place = [](QLabel* label, QWidget* control) {
    label->adjustSize();
    const QRect c = control->geometry();
    const int width = label->sizeHint().width();
    label->setGeometry(c.left() - width - Px(kLabelGap), c.top(), width, c.height());
  };
  place(Label1_[0], Text1_[0]);
  place(Label1_[1], Combo2_);
  place(Label1_[2], Text1_[2]);
  place(Label1_[3], Text1_[10]);
  for (int i = 0; i < 18; ++i) place(Label2_[i], Combo1_[i]);
}

void FrmCHEdit::InitEditLists() {
  Fill(Combo2_, texts_.offsetDir);
  Fill(Combo1_[0], texts_.step);
  Fill(Combo1_[1], texts_.bandwidth);
  Fill(Combo1_[2], texts_.power);
  Fill(Combo1_[3], texts_.talkaround);
  Fill(Combo1_[4], texts_.optSignal);
  Fill(Combo1_[5], texts_.toneType);
  Fill(Combo1_[10], texts_.toneType);
  Fill(Combo1_[6], texts_.scrambler);
  Fill(Combo1_[7], texts_.pttId);
  Fill(Combo1_[8], texts_.pttId);
  Fill(Combo1_[9], texts_.squelch);
  Fill(Combo1_[11], texts_.squelch);
  Fill(Combo1_[12], texts_.shift);
  Fill(Combo1_[13], texts_.busyLock);
  Fill(Combo1_[14], {});
  Fill(Combo1_[15], texts_.modulation);
  Fill(Combo1_[16], texts_.scan);
  Fill(Combo1_[17], texts_.group);
  for (int i : {0, 1}) Fill(Combo3_[i], texts_.ctcss);
  for (int i : {2, 3}) Fill(Combo3_[i], texts_.dcs);
  Fill(Combo4_[0], texts_.dtmfCodes);
  Fill(Combo4_[1], texts_.twoToneCodes);
  Fill(Combo4_[2], texts_.fiveToneCodes);
}

void FrmCHEdit::LoadCurrentChannel() {
  using namespace ModGlobeV;
  const Integer kind = ChannelKind;
  CurrentChannelRecord = ChEdit::LoadCurrentChannel(kind, CurrentChannelId, CurrentChannelRecord);
  if (kind >= 0 && kind <= 3) ShowNameBoxes(kind < 2);
  ShowByChannelKind(kind);
  ShowChannelData();
}

void FrmCHEdit::ShowNameBoxes(bool visible) {
  Label1_[2]->setVisible(visible);
  for (int k = 0; k < kNameBoxes; ++k) Text1_[2 + k]->setVisible(visible);
}

void FrmCHEdit::ShowByChannelKind(Integer kind) {
  Label2_[16]->setVisible(kind < 2);
  Combo1_[16]->setVisible(kind < 2);
}

void FrmCHEdit::ShowChannelData() {
  ChannelRecord& record = ModGlobeV::CurrentChannelRecord;
  const ChEdit::Shown s = ChEdit::ShowChannel(record, ModGlobeV::ChannelKind, texts_);
  if (record.Power > 3) record.Power = 0;
  const ChEdit::Positions& p = s.pos;

  loading_ = true;
  for (QWidget* w : std::initializer_list<QWidget*>{Combo3_[0], Combo3_[1], Combo3_[2], Combo3_[3], Combo4_[0],
                                                    Combo4_[1], Combo4_[2], Check2_[0], Check2_[1], Check3_})
    w->hide();
  TextKeys::SetText(Text1_[0], Q(s.rx));
  Combo2_->setCurrentIndex(p.offsetDir);
  TextKeys::SetText(Text1_[1], Q(s.offset));
  TextKeys::SetText(Text1_[10], Q(s.tx));
  for (int k = 0; k < kNameBoxes; ++k) TextKeys::SetText(Text1_[2 + k], Q(s.name[k]));
  Combo1_[0]->setCurrentIndex(p.step);
  Combo1_[1]->setCurrentIndex(p.bandwidth);
  Combo1_[2]->setCurrentIndex(p.power);
  Combo1_[4]->setCurrentIndex(p.optSignal);
  Combo1_[5]->setCurrentIndex(p.rxToneType);
  Combo1_[10]->setCurrentIndex(p.txToneType);
  Combo1_[6]->setCurrentIndex(p.scrambler);
  Combo1_[7]->setCurrentIndex(p.pttId);
  Combo1_[13]->setCurrentIndex(p.busyLock);
  Check1_->setChecked(p.txInhibit);
  Check4_[0]->setChecked(p.reverse);
  Check4_[1]->setChecked(p.talkaround);
  Fill(Combo1_[9], s.squelchOffered);
  Combo1_[9]->setCurrentIndex(s.squelchOfferedPos);
  Combo1_[11]->setCurrentIndex(p.squelch);
  Check5_->setChecked(p.compander);
  Combo1_[16]->setCurrentIndex(p.scan);
  Combo1_[17]->setCurrentIndex(p.group);
  const int code = p.optSignal == 1 ? p.dtmfCode : p.optSignal == 2 ? p.twoToneCode : p.fiveToneCode;
  if (p.optSignal >= 1) {
    Combo4_[p.optSignal - 1]->show();
    Combo4_[p.optSignal - 1]->setCurrentIndex(code);
  }
  const std::array<int, 2> toneType = {p.rxToneType, p.txToneType};
  const std::array<int, 2> ctcss = {p.rxCtcss, p.txCtcss};
  const std::array<int, 2> dcs = {p.rxDcs, p.txDcs};
  const std::array<bool, 2> invert = {p.rxDcsInvert, p.txDcsInvert};
  for (int side = 0; side < 2; ++side) {
    if (toneType[side] == 1) {
      Combo3_[side]->show();
      Combo3_[side]->setCurrentIndex(ctcss[side]);
    } else if (toneType[side] == 2) {
      Combo3_[2 + side]->show();
      Combo3_[2 + side]->setCurrentIndex(dcs[side]);
      Check2_[side]->show();
      Check2_[side]->setChecked(invert[side]);
    }
  }
  Combo1_[15]->setCurrentIndex(p.modulation);
  Check7_->setChecked(p.amAuto);
  TextKeys::SetText(Text3_, Q(s.customCtcss));
  loading_ = false;

  if (s.fieldsEnabled)
    EnableChannelFields();
  else
    DisableChannelFields();
}

void FrmCHEdit::FillSquelchModeList() {
  QComboBox* offered = Combo1_[9];
  QComboBox* full = Combo1_[11];
  const QSignalBlocker blockOffered(offered), blockFull(full);
  full->setCurrentIndex(offered->currentIndex() >= 0 ? std::max(full->findText(offered->currentText()), 0) : 0);

  const int governing = Check4_[0]->isChecked() ? Combo1_[10]->currentIndex() : Combo1_[5]->currentIndex();
  offered->clear();
  for (int mode : ChEdit::OfferedSquelchModes(governing, Combo1_[4]->currentIndex() > 0))
    offered->addItem(full->itemText(mode));
  const int keep = offered->findText(full->currentText());
  offered->setCurrentIndex(keep < 0 ? 0 : keep);
}

void FrmCHEdit::SetChannelFieldsEnabled(bool enabled) {
  Text1_[10]->setEnabled(enabled);
  for (int i = 1; i <= 8; ++i) Text1_[i]->setEnabled(enabled);
  for (int i = 0; i <= 10; ++i) Combo1_[i]->setEnabled(enabled);
  for (int i : {12, 13, 15, 16}) Combo1_[i]->setEnabled(enabled);
  for (QWidget* w : std::initializer_list<QWidget*>{Check1_, Check4_[0], Check4_[1], Check5_, Check7_, Combo2_, Text3_})
    w->setEnabled(enabled);
  // The tone values, codes and inverted boxes only while they show.
  for (QWidget* w : std::initializer_list<QWidget*>{Combo3_[0], Combo3_[1], Combo3_[2], Combo3_[3], Combo4_[0],
                                                    Combo4_[1], Combo4_[2], Check2_[0], Check2_[1]})
    if (!w->isHidden()) w->setEnabled(enabled);
}

void FrmCHEdit::DisableChannelFields() { SetChannelFieldsEnabled(false); }

void FrmCHEdit::EnableChannelFields() {
  SetChannelFieldsEnabled(true);
  Text1_[0]->setEnabled(true);
  Check7_->setEnabled(Combo1_[15]->currentIndex() == 0);
  EnableAMByFre(Text1_[0]->text());
}

void FrmCHEdit::EnableAMByFre(const QString& rx) {
  if (ChEdit::AllowsAm(S(rx))) {
    Combo1_[15]->setEnabled(true);
  } else {
    Combo1_[15]->setEnabled(false);
    SelectCombo1(15, 0);
  }
}

void FrmCHEdit::SelectCombo1(int index, int position) {
  {
    const QSignalBlocker block(Combo1_[index]);
    Combo1_[index]->setCurrentIndex(position);
  }
  Combo1_Click(index);
}

void FrmCHEdit::Text1_Change(int index) {
  if (index != 0 || loading_) return;
  if (Text1_[0]->text().isEmpty())
    DisableChannelFields();
  else
    EnableChannelFields();
}

void FrmCHEdit::Text1_LostFocus(int index) {
  if (index == 0) EnableAMByFre(Text1_[0]->text());
}

void FrmCHEdit::Text3_LostFocus() {
  TextKeys::SetText(Text3_, Q(ModDataDefine::NormalizeCustomCtcss(S(Text3_->text()))));
}

void FrmCHEdit::Combo1_Click(int index) {
  switch (index) {
    case 4: {
      for (auto* c : Combo4_) c->hide();
      Check3_->hide();
      const int position = Combo1_[index]->currentIndex();
      if (position >= 1 && position <= 3) {
        QComboBox* codes = Combo4_[position - 1];
        codes->show();
        codes->setEnabled(true);
        codes->setCurrentIndex(codes->count() > 0 ? 0 : -1);
      }
      FillSquelchModeList();
      break;
    }
    case 5:
    case 10: {
      const int side = index == 5 ? 0 : 1;
      if (side == 0) {
        Combo3_[0]->hide();
        Combo3_[2]->hide();
        Check2_[0]->hide();
      }
      FillSquelchModeList();
      if (side == 1 && !Combo2_->isEnabled()) break;
      if (side == 1) {
        Combo3_[1]->hide();
        Combo3_[3]->hide();
        Check2_[1]->hide();
      }
      const int position = Combo1_[index]->currentIndex();
      if (position == 1) {
        Combo3_[side]->show();
        Combo3_[side]->setCurrentIndex(0);
      } else if (position == 2) {
        Combo3_[2 + side]->show();
        Combo3_[2 + side]->setCurrentIndex(0);
        Check2_[side]->show();
        Check2_[side]->setEnabled(true);
        Check2_[side]->setChecked(false);
      }
      break;
    }
    case 7:
    case 8: {
      const int other = index == 7 ? 8 : 7;
      if (Combo1_[index]->currentIndex() > 0) SelectCombo1(other, 0);
      break;
    }
    case 15: Check7_->setEnabled(Combo1_[15]->currentIndex() == 0); break;
    default: break;
  }
}

void FrmCHEdit::Check4_Click(int index) {
  if (Check4_[index]->isChecked()) Check4_[1 - index]->setChecked(false);
  FillSquelchModeList();
}

ChEdit::Controls FrmCHEdit::ReadControls() const {
  ChEdit::Controls c;
  c.rx = S(Text1_[0]->text());
  c.tx = S(Text1_[10]->text());
  for (int k = 0; k < kNameBoxes; ++k) c.name[k] = S(Text1_[2 + k]->text());
  c.customCtcss = S(Text3_->text());
  c.step = Combo1_[0]->currentIndex();
  c.bandwidth = Combo1_[1]->currentIndex();
  c.power = Combo1_[2]->currentIndex();
  c.optSignal = S(Combo1_[4]->currentText());
  c.rxToneType = Combo1_[5]->currentIndex();
  c.txToneType = Combo1_[10]->currentIndex();
  c.scrambler = Combo1_[6]->currentIndex();
  c.pttId = Combo1_[7]->currentIndex();
  c.squelch = S(Combo1_[9]->currentText());
  c.busyLock = Combo1_[13]->currentIndex();
  c.modulation = Combo1_[15]->currentIndex();
  c.scan = Combo1_[16]->currentIndex();
  c.group = Combo1_[17]->currentIndex();
  c.rxCtcss = Combo3_[0]->currentIndex();
  c.txCtcss = Combo3_[1]->currentIndex();
  c.rxDcs = Combo3_[2]->currentIndex();
  c.txDcs = Combo3_[3]->currentIndex();
  c.dtmfCode = Combo4_[0]->currentIndex();
  c.twoToneCode = S(Combo4_[1]->currentText());
  c.fiveToneCode = S(Combo4_[2]->currentText());
  c.txInhibit = Check1_->isChecked();
  c.rxDcsInvert = Check2_[0]->isChecked();
  c.txDcsInvert = Check2_[1]->isChecked();
  c.reverse = Check4_[0]->isChecked();
  c.talkaround = Check4_[1]->isChecked();
  c.compander = Check5_->isChecked();
  c.amAuto = Check7_->isChecked();
  return c;
}

void FrmCHEdit::CommandOK_Click() {
  ChEdit::Controls c = ReadControls();
  const ChEdit::OkResult result = ChEdit::CommandOK(c, ModGlobeV::CurrentChannelId);
  TextKeys::SetText(Text3_, Q(c.customCtcss));
  if (result == ChEdit::OkResult::IdError) {
    Text1_[0]->setFocus();
    return;
  }
  done(QDialog::Accepted);
}

void FrmCHEdit::CommandCancel_Click() { done(QDialog::Rejected); }

void FrmCHEdit::reject() { CommandCancel_Click(); }

void FrmCHEdit::ModifyUFreData(Integer& n) {
  ChEdit::Controls c = ReadControls();
  ChEdit::ModifyUFreData(n, c);
}

void FrmCHEdit::AddNewUFreData(Integer& n) {
  ChEdit::Controls c = ReadControls();
  ChEdit::AddNewUFreData(n, c);
}
