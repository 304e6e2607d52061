#include "five_tone/dialogs/frm_5tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/dialog_view.h"
#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/dialogs/view_controls.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "core/trim_at_nul.h"
#include "five_tone/dialogs/frm_5tone_def_ts.h"
#include "five_tone/dialogs/frm_special.h"
#include "five_tone/five_tone_calls.h"
#include "five_tone/frm_5tone_view.h"
#include "five_tone/frm_special_view.h"
#include "five_tone/info_codes.h"
#include "five_tone/tone_standards.h"
#include "platform/prompter.h"
#include "widgets/cell_editing.h"
#include "widgets/flex_grid.h"
#include "widgets/twip_layout.h"

using TwipUnits::Px;

namespace {

constexpr int kRows = Frm5ToneData::kGridRows;  // header row and calls 1..100
constexpr int kLastRow = kRows - 1;
constexpr int kControlHeight = 315;  // twips, a text box's or list's height
constexpr int kButtonHeight = 375;
using TwipUnits::kLabelGap;

// A control at its twips; a text box's or list's height unless given.
void Place(QWidget* w, int left, int top, int width, int height = kControlHeight) {
  TwipUnits::Place(w, left, top, width, height);
}

// The row after row r, the first after the last.
int NextRow(int r) { return r >= kLastRow ? 1 : r + 1; }

// Letters arrive in upper case (TextKeys' upperCase).
bool IsToneDigit(char32_t c) { return TextKeys::IsDigit(c) || (c >= U'A' && c <= U'F'); }

// Column 1 (the special-call type) is a fixed column: the mouse does not reach its cells.
class FixedColumnMouse : public QObject {
 public:
  explicit FixedColumnMouse(FlexGrid* grid) : QObject(grid), grid_(grid) { grid->viewport()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).column() == 0;
      default:
        return false;
    }
  }

 private:
  FlexGrid* grid_;
};

}  // namespace

Frm5Tone::Frm5Tone(QWidget* parent) : QDialog(parent) {
  ModFunLang::UseLanguageFont(this);
  setObjectName("Frm5Tone");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  BuildControls();
  SetTabOrder();
  InstallKeys();
  ConnectHandlers();
  Form_Load();
}

void Frm5Tone::BuildControls() {
  auto named = [](auto* w, const QString& name) {
    w->setObjectName(name);
    return w;
  };
  auto label = [&](QWidget* parent, const QString& name) {
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  auto list = [&](QWidget* parent, const QString& name) {
    auto* c = named(new QComboBox(parent), name);
    c->setMaxVisibleItems(12);
    return c;
  };
  auto button = [&](const QString& name) {
    auto* b = named(new QPushButton(this), name);
    b->setAutoDefault(false);
    return b;
  };

  // The own ID and the settings lists: Text2 and Combo1(1..8) 360 twips apart, then the pause
  // code above the pause time; the second column holds the decode time and the first-code delay.
  Text2_ = named(new QLineEdit(this), "Text2");
  Place(Text2_, 2760, 120, 1695);
  for (int n = 0; n <= 12; ++n) Label1_[n] = label(this, ControlName("Label1", n).c_str());
  for (int n = 1; n <= 12; ++n) Combo1_[n] = list(this, ControlName("Combo1", n).c_str());
  for (int n = 1; n <= 8; ++n) Place(Combo1_[n], 2760, 480 + (n - 1) * 360, n == 2 ? 2295 : 1695);
  Place(Combo1_[10], 2760, 3360, 1695);
  Place(Combo1_[9], 2760, 3720, 1695);
  Place(Combo1_[11], 7200, 3000, 1695);
  Place(Combo1_[12], 7200, 3360, 1695);
  Check1_ = named(new QCheckBox(this), "Check1");
  Place(Check1_, 5400, 3840, 2655, 240);  // ends where the grid begins

  // The info-code area; its editor is not active yet.
  Frame2_ = named(new QGroupBox(this), "Frame2");
  Place(Frame2_, 5400, 0, 5175, 2895);
  Label3_ = label(Frame2_, "Label3");
  Combo6_ = list(Frame2_, "Combo6");
  Place(Combo6_, 2040, 360, 1695);
  Frame3_ = named(new QGroupBox(Frame2_), "Frame3");
  Place(Frame3_, 120, 840, 4935, 1935);
  for (int i = 0; i < 4; ++i) Label4_[i] = label(Frame3_, ControlName("Label4", i).c_str());
  for (int i = 0; i < 2; ++i) {
    Combo7_[i] = list(Frame3_, ControlName("Combo7", i).c_str());
    Place(Combo7_[i], 2400, 360 + i * 360, 2415);
  }
  Text5_ = named(new QLineEdit(Frame3_), "Text5");
  Place(Text5_, 2400, 1080, 2415);
  Text7_ = named(new QLineEdit(Frame3_), "Text7");
  Place(Text7_, 2400, 1440, 2415);

  // The tone table at the right edge.
  Text1_ = named(new QPlainTextEdit(this), "Text1");
  Place(Text1_, 11040, 120, 2655, 9015);
  Text1_->setReadOnly(true);
  Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);

  // The call grid and the editors laid over its cells.
  MSHFlexGrid1_ = named(new FlexGrid(this), "MSHFlexGrid1");
  Place(MSHFlexGrid1_, 120, 4080, 10695, 3540);
  Text3_ = named(new QLineEdit(this), "Text3");
  Combo2_ = list(this, "Combo2");
  Combo3_ = list(this, "Combo3");
  Text6_ = named(new QLineEdit(this), "Text6");
  InitCellEditing();

  // The button row.
  Command1_ = button("Command1");
  Place(Command1_, 360, 7680, 2055, kButtonHeight);
  Command4_ = button("Command4");
  Place(Command4_, 2640, 7680, 1935, kButtonHeight);
  // No default button: Enter never presses OK; Escape presses Cancel.
  MakeOkCancelButtons(this, CommandOK_, CommandCancel_, OkCancel::NoDefault);
  Place(CommandOK_, 4920, 7680, 975, kButtonHeight);
  Place(CommandCancel_, 6000, 7680, 975, kButtonHeight);

  // The PTT-ID frames: the code on the first row, standard, period and the special-call button
  // on the second.
  const int frameLeft[2] = {360, 5880};
  const int frameWidth[2] = {4935, 4815};
  for (int i = 0; i < 2; ++i) {
    Frame1_[i] = named(new QGroupBox(this), ControlName("Frame1", i).c_str());
    Place(Frame1_[i], frameLeft[i], 8160, frameWidth[i], 1335);
    Label2_[i] = label(Frame1_[i], ControlName("Label2", i).c_str());
    Text4_[i] = named(new QLineEdit(Frame1_[i]), ControlName("Text4", i).c_str());
    Place(Text4_[i], 1560, 480, frameWidth[i] - 1680);
    Combo4_[i] = list(Frame1_[i], ControlName("Combo4", i).c_str());
    Place(Combo4_[i], 120, 960, 1695);
    Combo5_[i] = list(Frame1_[i], ControlName("Combo5", i).c_str());
    Place(Combo5_[i], 1935, 960, 975);
  }
  Command2_ = named(new QPushButton(Frame1_[0]), "Command2");
  Command3_ = named(new QPushButton(Frame1_[1]), "Command3");
  for (int i = 0; i < 2; ++i) {
    QPushButton* special = i == 0 ? Command2_ : Command3_;
    special->setAutoDefault(false);
    Place(special, 3030, 930, frameWidth[i] - 3150, kButtonHeight);
  }
  setFixedSize(Px(13815), Px(9615));
}

void Frm5Tone::SetTabOrder() {
  std::vector<QWidget*> order = {Text2_};
  for (int n = 1; n <= 8; ++n) order.push_back(Combo1_[n]);
  for (int n : {10, 9, 11, 12}) order.push_back(Combo1_[n]);
  for (QWidget* w : std::initializer_list<QWidget*>{
           Check1_, Combo6_, Combo7_[0], Combo7_[1], Text5_, Text7_, MSHFlexGrid1_, Text3_, Combo2_, Combo3_,
           Text4_[0], Combo4_[0], Combo5_[0], Command2_, Text4_[1], Combo4_[1], Combo5_[1], Command3_, Command1_,
           CommandOK_, CommandCancel_, Text1_, Text6_, Command4_})
    order.push_back(w);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Frm5Tone::InstallKeys() {
  // Enter in a box moves on or runs the grid editor's rule; it never presses a button.
  auto moveOn = [](QLineEdit* box) { return [box] { ControlKeys::MoveFocusOn(box); }; };
  TextKeys::Install(Text2_, {.accepts = TextKeys::IsDigit, .onEnter = moveOn(Text2_), .selectOnFocus = true,
                             .maxLength = Frm5ToneData::kOwnIdLength});
  for (QLineEdit* box : Text4_)
    TextKeys::Install(box, {.accepts = IsToneDigit, .onEnter = moveOn(box), .selectOnFocus = true,
                            .upperCase = true, .maxLength = FiveToneCalls::kMaxPttIdLength});
  TextKeys::Install(Text3_, {.accepts = IsToneDigit, .onEnter = [this] { Text3_Enter(); }, .selectOnFocus = true,
                             .upperCase = true, .maxLength = FiveToneCalls::kMaxCodeLength});
  TextKeys::Install(Text6_, {.accepts = TextKeys::IsRadioTextChar, .onEnter = [this] { Text6_Enter(); }, .selectOnFocus = true,
                             .maxLength = decltype(FiveToneCode::Name)::Size});
  TextKeys::Install(Text5_, {.accepts = IsToneDigit, .onEnter = moveOn(Text5_), .selectOnFocus = true,
                             .upperCase = true, .maxLength = FiveToneInfoCodes::kMaxCodeLength});
  // The name box takes any character of 7-bit ASCII; the clipboard keys and Enter pass (Enter
  // presses nothing: no button is the default).
  TextKeys::Install(Text7_, {.selectOnFocus = true, .clipboardKeys = true,
                             .maxLength = FiveToneInfoCodes::kMaxNameLength});
  ControlKeys::OnEnter(Combo2_, [this] { Combo2_Enter(); });
  ControlKeys::OnEnter(Combo3_, [this] { Combo3_Enter(); });
  for (QPushButton* b : {Command1_, Command2_, Command3_, Command4_, CommandOK_, CommandCancel_})
    ControlKeys::EnterPresses(b);
  new FixedColumnMouse(MSHFlexGrid1_);
}

void Frm5Tone::ConnectHandlers() {
  connect(Combo1_[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
  connect(Combo1_[10], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(10); });
  connect(Combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
  for (int i = 0; i < 2; ++i) connect(Combo4_[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo4_Click(i); });
  // The user's choices; the dialog's own selections call the handlers themselves.
  connect(Combo6_, &QComboBox::activated, this, [this] { Combo6_Click(); });
  for (int i = 0; i < 2; ++i) connect(Combo7_[i], &QComboBox::activated, this, [this, i] { Combo7_Click(i); });

  connect(MSHFlexGrid1_, &QTableWidget::currentCellChanged, this, [this] { MSHFlexGrid1_EnterCell(); });
  connect(MSHFlexGrid1_, &QTableWidget::cellClicked, this, [this] { MSHFlexGrid1_Click(); });
  connect(MSHFlexGrid1_, &QTableWidget::cellDoubleClicked, this, [this] { MSHFlexGrid1_DblClick(); });

  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(CommandOK_, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel_, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void Frm5Tone::Form_Load() {
  for (QLineEdit* box : {Text2_, Text3_, Text4_[0], Text4_[1]}) ModRidTextMenu::HookTextMenu(box);
  IsLoaded_ = false;
  CurInfoCodeID_ = 0;
  editing_->Discard();

  ModFunLang::ApplyFormLanguage(this);
  InitComboLists();
  InitCodeGrid();
  // The view shows a repaired copy of the live settings, which becomes the working copy.
  const auto loaded = Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime);
  ModGlobeV::FunctionEdit = loaded.functions;
  decodeTime_ = loaded.decodeTime;
  ViewControls::ShowView(this, loaded.view);
  AlignLabels();
  // The info-code editor on code 1.
  ModPubFun::SelectAndRun(Combo6_, 0, [this] { Combo6_Click(); });
  Text2_->setFocus();
  IsLoaded_ = true;
}

void Frm5Tone::InitComboLists() { ViewControls::ShowView(this, Frm5ToneLists()); }

void Frm5Tone::AlignLabels() {
  auto align = [](QLabel* label, const QWidget* control) { TwipUnits::PlaceLabelLeftOf(label, control, kLabelGap); };
  align(Label1_[0], Text2_);
  for (int n = 1; n <= 12; ++n) align(Label1_[n], Combo1_[n]);
  align(Label3_, Combo6_);
  align(Label4_[0], Combo7_[0]);
  align(Label4_[1], Combo7_[1]);
  align(Label4_[2], Text5_);
  align(Label4_[3], Text7_);
  for (int i = 0; i < 2; ++i) align(Label2_[i], Text4_[i]);
}

void Frm5Tone::ShowFormData() {
  Frm5ToneData::RepairFiveTone(ModGlobeV::FunctionEdit.FiveTone);
  const DialogView view = Frm5ToneFormView(ModGlobeV::FunctionEdit.FiveTone, decodeTime_);
  ViewControls::ShowView(this, view);
  // The editor stores the code it shows, then shows code 1.
  ModPubFun::SelectAndRun(Combo6_, 0, [this] { Combo6_Click(); });
}

void Frm5Tone::SaveFormData() {
  DialogView shown = ViewControls::ReadControls(this);
  auto& cells = shown["MSHFlexGrid1"].cells;
  cells.assign(kRows, std::vector<std::string>(Frm5ToneData::kGridCols));
  for (int r = 1; r < kRows; ++r)
    for (int c = 0; c < Frm5ToneData::kGridCols; ++c) cells[r][c] = S(Cell(r, c));
  Frm5ToneFormStore(shown, ModGlobeV::FunctionEdit.FiveTone, decodeTime_);
}

void Frm5Tone::CommandOK_Click() {
  if (!Frm5ToneData::CheckOwnId(S(Text2_->text()))) {
    Text2_->setFocus();
    return;
  }
  editing_->Commit();
  SaveFormData();
  if (CurInfoCodeID_ > 0) SaveInfoCode(CurInfoCodeID_);
  // Refused, the dialog stays open with the edits in the working copy.
  if (!IsInfoKillStunWakenOK()) return;
  Frm5ToneStore(ModGlobeV::FunctionEdit, decodeTime_);
  accept();
}

void Frm5Tone::CommandCancel_Click() { reject(); }

void Frm5Tone::done(int result) {
  focusWatch_.Stop();  // closing checks nothing
  Form_Unload();
  QDialog::done(result);
}

void Frm5Tone::Form_Unload() {
  for (QLineEdit* box : {Text2_, Text3_, Text4_[0], Text4_[1]}) ModRidTextMenu::UnhookTextMenu(box);
}

// ---- Own ID and PTT-ID boxes ----

void Frm5Tone::FocusLeft(QWidget* left, QWidget* now) {
  if (left == Text2_) Text2_LostFocus(now);
  for (int i = 0; i < 2; ++i)
    if (left == Text4_[i]) Text4_LostFocus(i);
}

void Frm5Tone::Text2_LostFocus(QWidget* next) {
  const std::string ownId = S(Text2_->text());
  if (!Frm5ToneData::IsOwnIdComplete(ownId)) {
    // OK makes the same check itself; Cancel closes without one.
    if (next == CommandOK_ || next == CommandCancel_) return;
    Frm5ToneData::CheckOwnId(ownId);
    Text2_->setFocus();
    return;
  }
  auto& set = ModGlobeV::FunctionEdit.FiveTone;
  PreviousOwnId_ = ModShowFreFun::TrimAtNul(set.OwnId.Value());
  set.OwnId.Assign(ownId);
  CloseCodeCell();
  SaveFormData();
  FiveToneCalls::ReplaceSelfIDInCodes(set, PreviousOwnId_, ownId);
  ShowFormData();
}

void Frm5Tone::Text4_LostFocus(int index) {
  TextKeys::SetText(Text4_[index], Q(ModPubFun::EncodeRepeatTones(S(Text4_[index]->text()), S(Text2_->text()))));
}

bool Frm5Tone::OwnIdHoldsFocus() const {
  return Text2_->hasFocus() && !Frm5ToneData::IsOwnIdComplete(S(Text2_->text()));
}

// ---- Decode info codes ----

void Frm5Tone::Combo6_Click() {
  if (CurInfoCodeID_ > 0) SaveInfoCode(CurInfoCodeID_);
  if (Combo6_->currentIndex() < 0) return;
  CurInfoCodeID_ = Combo6_->currentIndex() + 1;
  Frame3_->setTitle(Q(ModFunLang::GetLangText(3005)) + Combo6_->currentText());
  ShowInfoCode();
}

void Frm5Tone::ShowInfoCode() {
  const int n = Combo6_->currentIndex() + 1;
  if (n < 1 || n > FiveToneInfoCodes::kCount) return;
  DialogView editor = FiveToneInfoCodes::EditorView(ModGlobeV::FunctionEdit.FiveTone.InfoCodes[n - 1], n);
  editor.caption = S(windowTitle());  // the view names the editor's controls only
  ViewControls::ShowView(this, editor);
}

void Frm5Tone::Combo7_Click(int index) {
  if (index != 0) return;
  const FiveToneInfoCodes::FunctionRule rule = FiveToneInfoCodes::RuleOf(Combo7_[0]->currentIndex());
  ControlView responses;
  responses.items = FiveToneInfoCodes::OfferedResponses(rule);
  responses.index = FiveToneInfoCodes::ResponseAfter(rule, Combo7_[1]->currentIndex());
  responses.enabled = rule.responseEnabled;
  ViewControls::ShowControl(Combo7_[1], responses);
  if (!rule.nameEnabled) TextKeys::SetText(Text7_, {});
  Text7_->setEnabled(rule.nameEnabled);
}

void Frm5Tone::SaveInfoCode(int rIDIndex) {
  if (rIDIndex < 1 || rIDIndex > FiveToneInfoCodes::kCount) return;
  FiveToneInfoCodes::SaveInfoCode(ModGlobeV::FunctionEdit.FiveTone.InfoCodes[rIDIndex - 1], Combo7_[0]->currentIndex(),
                                  Combo7_[1]->currentIndex(), S(Text5_->text()), S(Text7_->text()));
}

bool Frm5Tone::IsInfoKillStunWakenOK() {
  const std::vector<int> messages = FiveToneInfoCodes::KillStunWakeMessages(ModGlobeV::FunctionEdit.FiveTone);
  for (int key : messages) Prompter::MsgBox(ModFunLang::GetOptionText(key), Prompter::Buttons::Ok, Prompter::Icon::None);
  return messages.empty();
}

// ---- Special calls and the user-defined standard ----

// The code editor's cell is stored and closed before something else rewrites the calls (a new
// own ID, a composed call). A scroll has stored and hidden it already; its cell is still
// forgotten, or the next cell entry would commit the editor's old text over what was written.
void Frm5Tone::CloseCodeCell() {
  if (editing_->Col() == 2) editing_->Close();
}

void Frm5Tone::Command1_Click() {
  CloseCodeCell();
  OpenSpecialCall(FrmSpecialData::kIntoList);
}

void Frm5Tone::Command2_Click() { OpenSpecialCall(FrmSpecialData::kIntoPttIdBegin); }
void Frm5Tone::Command3_Click() { OpenSpecialCall(FrmSpecialData::kIntoPttIdEnd); }

void Frm5Tone::OpenSpecialCall(int mode) {
  ModGlobeV::SpecialCallMode = static_cast<Integer>(mode);
  FrmSpecial composer(*this);
  composer.exec();
}

void Frm5Tone::Command4_Click() {
  {
    Frm5ToneDefTS userStandard(this);
    userStandard.exec();
  }
  // However it closed, the own standard's table (with the user table as it now stands).
  ShowStandardInfo(Combo1_[1]->currentText());
}

// ---- Standards ----

void Frm5Tone::ShowStandardInfo(const QString& name) {
  Text1_->setPlainText(Q(Frm5ToneData::StandardInfoText(S(name), ModGlobeV::FunctionEdit.FiveTone)));
}

void Frm5Tone::Combo1_Click(int index) {
  if (index == 1) {
    ShowStandardInfo(Combo1_[1]->currentText());
    ModPubFun::SelectComboText(Combo1_[3], QString::number(ToneStandards::DefaultPeriod(S(Combo1_[1]->currentText()))));
  } else if (index == 10) {
    Combo1_[9]->setEnabled(Combo1_[10]->currentIndex() != 0);
  }
}

void Frm5Tone::Combo2_Click() {
  const int row = CurTone5Row();
  if (row < 1) return;
  ShowStandardInfo(Combo2_->currentText());
  std::array<std::string, 6> cells = RowCells(row);
  FiveToneCalls::ChooseStandard(ModGlobeV::FunctionEdit.FiveTone.Codes[row - 1], cells, S(Combo2_->currentText()));
  SetRowCells(row, cells);
}

void Frm5Tone::Combo4_Click(int index) {
  ModPubFun::SelectComboText(Combo5_[index], QString::number(ToneStandards::DefaultPeriod(S(Combo4_[index]->currentText()))));
  ShowStandardInfo(Combo4_[index]->currentText());
}

// ---- The call grid ----

void Frm5Tone::InitCodeGrid() {
  FlexGrid* g = MSHFlexGrid1_;
  g->setAutoScroll(false);  // the grid scrolls to a cell it enters itself (MoveToCell)
  g->SetCols(Frm5ToneData::kGridCols);
  g->SetRows(kRows);
  g->SetRowHeight(0, 500);
  const double widths[] = {400, 1200, 4300, 1600, 1800, 1050};
  for (int c = 0; c < Frm5ToneData::kGridCols; ++c) g->SetColWidth(c, widths[c]);
  for (int r = 1; r < kRows; ++r) g->SetTextMatrix(r, 0, QString::number(r - 1));
  g->ColourHeadings();
  for (int r = 1; r < kRows; ++r) {
    // Column 1 is fixed: shown as the header is, never selected.
    QTableWidgetItem* type = g->item(r - 1, 0);
    type->setFlags(Qt::ItemIsEnabled);
    type->setBackground(palette().button());
    type->setForeground(palette().buttonText());
  }
}

QString Frm5Tone::Cell(int row, int col) const { return MSHFlexGrid1_->TextMatrix(row, col); }

std::array<std::string, 6> Frm5Tone::RowCells(int row) const {
  std::array<std::string, 6> cells;
  for (int c = 0; c < 6; ++c) cells[c] = S(Cell(row, c));
  return cells;
}

void Frm5Tone::SetRowCells(int row, const std::array<std::string, 6>& cells) {
  for (int c = 1; c < 6; ++c)
    if (Q(cells[c]) != Cell(row, c)) MSHFlexGrid1_->SetTextMatrix(row, c, Q(cells[c]));
}

void Frm5Tone::InitCellEditing() {
  CellEditing::Rules rules;
  rules.editorOf = [this](int, int col) { return EditorOf(col); };
  rules.fill = [this](QWidget* editor, int row, int col) {
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
      TextKeys::SetText(box, Cell(row, col));
      return;
    }
    auto* list = static_cast<QComboBox*>(editor);
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(Cell(row, col).isEmpty()
                              ? 0
                              : ModPubFun::SelectComboTextPosition(ModPubFun::ItemTexts(list), S(Cell(row, col))));
    // Placing the standard editor shows its table; only a choice of the user changes the period.
    if (list == Combo2_) ShowStandardInfo(Combo2_->currentText());
  };
  rules.commit = [this](int row, int col) { SaveGridCell(row, col); };
  // Standard, period and name belong to a call: a row without one (a PTT-ID row has none shown)
  // opens no editor there, and the cell left stays the open one.
  rules.opens = [this](int row, int col) {
    return !(col >= 3 && col <= 5 && Cell(row, 2).isEmpty() && Cell(row, 1) != "PTTID");
  };
  // A scroll of the user's commits and hides the editor; the grid keeps the focus an editor had,
  // so it does not reach the PTT-ID boxes that follow in the tab order.
  editing_ = new CellEditing(MSHFlexGrid1_, {Text3_, Combo2_, Combo3_, Text6_}, std::move(rules),
                             {.scroll = CellEditing::OnScroll::CommitAndHide,
                              .focusGridOnHide = true,
                              .selectOnOpen = true});
}

int Frm5Tone::CurTone5Row() const { return editing_->Row(); }

QWidget* Frm5Tone::EditorOf(int col) const {
  switch (col) {
    case 2: return Text3_;
    case 3: return Combo2_;
    case 4: return Combo3_;
    case 5: return Text6_;
    default: return nullptr;
  }
}

void Frm5Tone::SaveGridCell(int row, int col) {
  if (row < 1 || row > kLastRow || col < 2 || col > 5) return;
  std::array<std::string, 6> cells = RowCells(row);
  std::string text;
  int position = -1;
  switch (col) {
    case 2: text = S(Text3_->text()); break;
    case 3: text = S(Combo2_->currentText()); position = Combo2_->currentIndex(); break;
    case 4: text = S(Combo3_->currentText()); break;
    case 5: text = S(Text6_->text()); break;
  }
  FiveToneCalls::SaveGridCell(ModGlobeV::FunctionEdit.FiveTone.Codes[row - 1], cells, col, text, position,
                              S(Text2_->text()));
  for (int c = 2; c < 6; ++c) MSHFlexGrid1_->SetTextMatrix(row, c, Q(cells[c]));
}

void Frm5Tone::MSHFlexGrid1_EnterCell() {
  if (!IsLoaded_ || OwnIdHoldsFocus()) return;
  const int r = MSHFlexGrid1_->Row(), k = MSHFlexGrid1_->Col();
  if (r < 1) return;
  editing_->ScrollTo(r, k);
  // A special call's code is composed, not typed: its cell opens nothing.
  if (k == 2 && !Cell(r, 1).isEmpty()) return;
  editing_->Enter();
}

void Frm5Tone::MSHFlexGrid1_Click() { MSHFlexGrid1_EnterCell(); }

void Frm5Tone::MSHFlexGrid1_DblClick() {
  const int r = MSHFlexGrid1_->Row();
  if (r < 1 || MSHFlexGrid1_->Col() != 2 || Cell(r, 1).isEmpty()) return;
  if (Prompter::MsgBox("Reset Special Call of this channel,OK or Not?", Prompter::Buttons::OkCancel) != Prompter::Answer::Ok)
    return;
  std::array<std::string, 6> row = RowCells(r);
  FiveToneCalls::ClearSpecialCall(ModGlobeV::FunctionEdit.FiveTone.Codes[r - 1], row);
  SetRowCells(r, row);
  MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MoveToCell(int row, int col) { MSHFlexGrid1_->SetCurrentCell(row, col); }

void Frm5Tone::Text3_Enter() {
  const int r = MSHFlexGrid1_->Row(), k = MSHFlexGrid1_->Col();
  if (!Text3_->text().isEmpty()) MoveToCell(r, k + 1);
  else MoveToCell(NextRow(r), k);
}

void Frm5Tone::Combo2_Enter() { MoveToCell(MSHFlexGrid1_->Row(), MSHFlexGrid1_->Col() + 1); }

void Frm5Tone::Combo3_Enter() {
  const int r = MSHFlexGrid1_->Row();
  MoveToCell(r, 2);
  MoveToCell(NextRow(r), 2);
}

void Frm5Tone::Text6_Enter() {
  const int r = NextRow(MSHFlexGrid1_->Row());
  MoveToCell(r, MSHFlexGrid1_->Col());
  MoveToCell(r, 1);
}
