// In-place editing of the grids. The channel grid has one floating editor at a time, laid over the
// cell it edits: text editors (receive and transmit frequency, name) store when they are
// committed; list editors (step, bandwidth, power, tones, optional signalling) store the moment a
// choice is made. The tone columns take two editors in turn: the tone type, then the CTCSS or DCS
// list in its place. The TV/VFO list has one text editor, opened on the cell entered and committed
// when another cell is entered (CellEditing).
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <array>

#include "core/channel_store.h"
#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/text_keys.h"
#include "core/globals.h"
#include "core/reference_repair.h"
#include "main_window/command_table.h"
#include "main_window/frm_main.h"
#include "main_window/grid_edit.h"
#include "main_window/grid_rows.h"
#include "widgets/cell_editing.h"
#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"

namespace {

using namespace GridRows;

constexpr int kChannelGrid = 0;
constexpr int kFrequencyGrid = 2;
constexpr int kDroppedItems = 16;

QLineEdit* TextEditor(QWidget* parent, const char* name, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  box->setAlignment(Qt::AlignCenter);
  box->hide();
  return box;
}

// The item at a stored list position; the first item when the position is outside the list.
int ItemIndex(const QComboBox* combo, int position) {
  return position >= 0 && position < combo->count() ? position : 0;
}

// Whether the list of a list editor is dropped down at this moment.
bool IsDroppedDown(const QComboBox* combo) { return combo->view() && combo->view()->isVisible(); }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
// The keys that step through a list's items.
bool IsListKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

// What each list editor stores: the channel grid's column and, in a tone column, which part.
struct ChoiceEditorDef {
  QComboBox* combo;
  Column column;
  int part;   // tone part: 0 type, 1 CTCSS index, 2 DCS item (invert x 512 + code)
  bool tone;  // a tone editor: quiet while the program selects its value
};

}  // namespace

void frmMain::CreateGridEditors() {
  TextFreRx_ = TextEditor(area_, "TextFreRx", GridEdit::kFreqTextLength);
  TextFreTx_ = TextEditor(area_, "TextFreTx", GridEdit::kFreqTextLength);
  TextName_ = TextEditor(area_, "TextName", GridEdit::kNameTextLength);
  for (QLineEdit* text : {TextFreRx_, TextFreTx_, TextName_})
    new CellEditor(text, MSFlexGrid1_[kChannelGrid], CellEditor::Height::Cell);
  // Enter works as Tab and commits: the focus goes on to the grid.
  const auto enter = [this] {
    MSFlexGrid1_[kChannelGrid]->setFocus();
    SaveOldData();
  };
  TextKeys::Install(TextFreRx_, {GridEdit::IsFrequencyChar, enter, true});
  TextKeys::Install(TextFreTx_, {GridEdit::IsFrequencyChar, enter, true});
  TextKeys::Install(TextName_, {GridEdit::IsNameChar, enter, true});

  for (QComboBox* combo : {ComboStep_, ComboWN_, ComboPower_, ComboDe_CTC_Type_, ComboDe_CTCSS_, ComboDe_CDCSS_,
                           ComboEn_CTC_Type_, ComboEn_CTCSS_, ComboEn_CDCSS_, ComboOptSig_}) {
    // The list drops down below its cell, a screenful at most (the tone lists are long).
    combo->setStyleSheet("QComboBox { combobox-popup: 0; }");
    combo->setMaxVisibleItems(kDroppedItems);
    // activated: a choice of the user, never a selection the program makes.
    connect(combo, &QComboBox::activated, this, [this, combo] { ChoiceEditor_Click(combo); });
    combo->installEventFilter(this);
    // Lists keep their own height.
    new CellEditor(combo, MSFlexGrid1_[kChannelGrid], CellEditor::Height::Own);
  }

  for (int index : {kChannelGrid, kFrequencyGrid}) {
    FlexGrid* grid = MSFlexGrid1_[index];
    connect(grid, &QTableWidget::currentCellChanged, this, [this, index] { MSFlexGrid1_EnterCell(index); });
    connect(grid, &QTableWidget::cellClicked, this, [this, index] { MSFlexGrid1_Click(index); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, index] { MSFlexGrid1_DblClick(index); });
    grid->installEventFilter(this);
  }

  TextKeys::Install(Text2_, {GridEdit::IsFrequencyChar, [this] { Text2_Enter(); }, false});
  Text2_->setMaxLength(GridEdit::kFreqListTextLength);
  // The TV/VFO list: one text editor, opened on every cell entered; it stays over its cell while
  // the list scrolls.
  CellEditing::Rules rules;
  rules.editorOf = [this](int, int) { return Text2_; };
  rules.fill = [this](QWidget*, int row, int col) {
    TextKeys::SetText(Text2_, MSFlexGrid1_[kFrequencyGrid]->TextMatrix(row, col));
  };
  rules.commit = [this](int row, int col) { SaveOldGridData(row, col); };
  new CellEditing(MSFlexGrid1_[kFrequencyGrid], {Text2_}, std::move(rules), {.scroll = CellEditing::OnScroll::Follow});
}

// ---- Opening an editor ----

void frmMain::MSFlexGrid1_DblClick(int index) {
  FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
  if (index != kChannelGrid || grid->Row() < 1 || grid->Col() < 1) return;
  SaveOldData();
  ModGlobeV::GridRow = static_cast<Integer>(grid->Row());
  ModGlobeV::GridCol = static_cast<Integer>(grid->Col());
  ModGlobeV::CurrentChannelId = ModGlobeV::GridRow;
  const Integer id = ModGlobeV::CurrentChannelId;
  const int col = ModGlobeV::GridCol;

  if (col == kDialogCol) {
    MainCommands::Run(*this, "FrmCHEdit");
    return;
  }
  if (col < kRxCol || col > kOptSignalCol || col == kUnusedCol) return;
  if (col != kRxCol && !RequireRxFrequency(id)) return;

  const QString cellText = grid->TextMatrix(id, col);
  grid->ScrollToCell(id, col);
  QLineEdit* text = col == kRxCol ? TextFreRx_ : col == kTxCol ? TextFreTx_ : col == kNameCol ? TextName_ : nullptr;
  if (text) {
    PlaceEditor(text, id, col);
    TextKeys::SetText(text, cellText);
    text->show();
    text->raise();
    text->setFocus();
    if (!cellText.isEmpty()) text->selectAll();
    return;
  }

  QComboBox* combo = nullptr;
  switch (col) {
    case kStepCol: combo = ComboStep_; break;
    case kBandwidthCol: combo = ComboWN_; break;
    case kPowerCol: combo = ComboPower_; break;
    case kDecodeCol: combo = ComboDe_CTC_Type_; break;
    case kEncodeCol: combo = ComboEn_CTC_Type_; break;
    default: combo = ComboOptSig_; break;
  }
  PlaceEditor(combo, id, col);
  combo->show();
  combo->raise();
  if (col == kOptSignalCol) {
    // The cell carries the code number too and matches no item: the channel's own value.
    const ChannelRecord* r = RecordOfRow(ModGlobeV::ChannelKind, id);
    combo->setCurrentIndex(ItemIndex(combo, r ? r->OptSignal : 0));
  } else if (col == kDecodeCol || col == kEncodeCol) {
    // The tones of the channel shown, whichever kind it is.
    QScopedValueRollback updating(EditorUpdating, true);
    const Integer type = ModFreDataFun::GetChannelToneField(id, col == kDecodeCol ? "De_CTC_Type" : "En_CTC_Type");
    combo->setCurrentIndex(ItemIndex(combo, type));
  } else {
    ModPubFun::SelectComboText(combo, cellText);
  }
  combo->setFocus();
}

bool frmMain::RequireRxFrequency(Integer row) {
  FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
  if (!grid->TextMatrix(row, kRxCol).isEmpty()) return true;
  grid->SetCurrentCell(row, kRxCol);
  MSFlexGrid1_DblClick(kChannelGrid);
  EditorUpdating = false;
  return false;
}

void frmMain::ShowDecodeToneEditor(int step) {
  if (step == 1) ShowToneValueEditor(true);
}

void frmMain::ShowEncodeToneEditor(int step) {
  if (step == 1) ShowToneValueEditor(false);
}

void frmMain::ShowToneValueEditor(bool decode) {
  QComboBox* type = decode ? ComboDe_CTC_Type_ : ComboEn_CTC_Type_;
  QComboBox* value = nullptr;
  const char* key = nullptr;
  switch (type->currentIndex()) {
    case 1:
      value = decode ? ComboDe_CTCSS_ : ComboEn_CTCSS_;
      key = decode ? "De_CTCSS" : "En_CTCSS";
      break;
    case 2:
      value = decode ? ComboDe_CDCSS_ : ComboEn_CDCSS_;
      key = decode ? "De_CDCSS" : "En_CDCSS";
      break;
    default:
      return;  // no tone: nothing to choose
  }
  type->hide();
  PlaceEditor(value, ModGlobeV::GridRow, ModGlobeV::GridCol);
  value->show();
  {
    QScopedValueRollback updating(EditorUpdating, true);
    value->setCurrentIndex(ItemIndex(value, ModFreDataFun::GetChannelToneField(ModGlobeV::CurrentChannelId, key)));
  }
  value->setFocus();
}

// ---- Storing a choice, committing ----

void frmMain::ChoiceEditor_Click(QComboBox* combo) {
  const std::array<ChoiceEditorDef, 10> editors = {{
      {ComboStep_, kStepCol, 0, false},
      {ComboWN_, kBandwidthCol, 0, false},
      {ComboPower_, kPowerCol, 0, false},
      {ComboOptSig_, kOptSignalCol, 0, false},
      {ComboDe_CTC_Type_, kDecodeCol, 0, true},
      {ComboEn_CTC_Type_, kEncodeCol, 0, true},
      {ComboDe_CTCSS_, kDecodeCol, 1, true},
      {ComboEn_CTCSS_, kEncodeCol, 1, true},
      {ComboDe_CDCSS_, kDecodeCol, 2, true},
      {ComboEn_CDCSS_, kEncodeCol, 2, true},
  }};
  for (const ChoiceEditorDef& e : editors) {
    if (e.combo != combo) continue;
    if (e.tone && EditorUpdating) return;
    const Integer id = ModGlobeV::CurrentChannelId;
    std::string value = std::to_string(combo->currentIndex());
    ModFreDataFun::SetChannelColumn(id, value, e.column, e.part);
    // A type picked goes on to its value at once (the list has closed by then); one stored while
    // the list is still dropped down waits for Enter.
    if (combo == ComboDe_CTC_Type_ && !IsDroppedDown(combo)) ShowDecodeToneEditor(1);
    if (combo == ComboEn_CTC_Type_ && !IsDroppedDown(combo)) ShowEncodeToneEditor(1);
    ReShowGrid(kChannelGrid, id, 0);
    return;
  }
}

void frmMain::SaveOldData() {
  if (committing_) return;
  QScopedValueRollback guard(committing_, true);
  const Integer id = ModGlobeV::CurrentChannelId;
  const int col = ModGlobeV::GridCol;
  // Each editor is hidden before its text is stored, so a message shown while storing cannot
  // lead to a second commit of the same text. A text the user did not touch stores nothing:
  // looking at a cell leaves the channel (and the references to it) as they were.
  const struct {
    QLineEdit* box;
    Column column;
  } texts[] = {{TextFreRx_, kRxCol}, {TextFreTx_, kTxCol}, {TextName_, kNameCol}};
  for (const auto& t : texts) {
    if (t.box->isHidden()) continue;
    std::string text = t.box->text().toStdString();
    t.box->hide();
    if (col == t.column && t.box->isModified()) {
      if (t.column == kRxCol) GridEdit::CommitRxText(id, text);
      else ModFreDataFun::SetChannelColumn(id, text, t.column, 0);
      ReShowGrid(kChannelGrid, id, 0);
    }
    return;
  }
  if (QWidget* open = OpenGridEditor()) open->hide();  // a list choice was stored when it was made
}

QWidget* frmMain::OpenGridEditor() const {
  for (QWidget* w : std::initializer_list<QWidget*>{TextFreRx_, TextFreTx_, TextName_, ComboStep_, ComboWN_, ComboPower_,
                                                    ComboDe_CTC_Type_, ComboDe_CTCSS_, ComboDe_CDCSS_, ComboEn_CTC_Type_,
                                                    ComboEn_CTCSS_, ComboEn_CDCSS_, ComboOptSig_})
    if (!w->isHidden()) return w;
  return nullptr;
}

void frmMain::CommitOpenEditors() {
  SaveOldData();
  // The TV/VFO editor is closed too: its cell is forgotten, so the next cell entered opens a
  // fresh editor and no earlier text reaches data that were loaded meanwhile.
  CellEditing::Of(MSFlexGrid1_[kFrequencyGrid])->Close();
}

// ---- Grid events ----

void frmMain::MSFlexGrid1_Click(int index) {
  if (!ListBusy) MSFlexGrid1_EnterCell(index);
}

void frmMain::MSFlexGrid1_EnterCell(int index) {
  if (ListBusy || GridInitialising || !FormLoaded) return;
  if (index == kChannelGrid) {
    // Opening the receive-frequency editor of a row moves the grid to that cell; that move
    // must not commit the editor it opens.
    FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
    if (!(grid->Col() == kRxCol && grid->Row() == ModGlobeV::CurrentChannelId && !TextFreRx_->isHidden())) SaveOldData();
  } else if (index == kFrequencyGrid) {
    if (movingListEditor_) return;
    QScopedValueRollback guard(movingListEditor_, true);
    FlexGrid* grid = MSFlexGrid1_[kFrequencyGrid];
    if (grid->Col() < 1 || grid->Row() < 1) return;
    ModGlobeV::ListRow = static_cast<Integer>(grid->Row());
    ModGlobeV::ListCol = static_cast<Integer>(grid->Col());
    CellEditing::Of(grid)->Enter();
  }
}

void frmMain::MSFlexGrid1_KeyPress(int index, int key) {
  if (index == kChannelGrid && IsEnter(key)) MSFlexGrid1_DblClick(kChannelGrid);
}

void frmMain::MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers shift) {
  if (index != kChannelGrid || (shift & ~Qt::KeypadModifier) != Qt::ControlModifier) return;
  const Integer row = static_cast<Integer>(MSFlexGrid1_[kChannelGrid]->Row());
  // The clipboard holds memory channels: the keys act only while those are shown.
  if (row >= 1 && ModGlobeV::ChannelKind == ChannelKinds::kMemory) {
    switch (key) {
      case Qt::Key_C:
        ModGlobeV::ClipboardFull[kChannelGrid] = -1;
        ModShowFreFun::CopyChannel(kChannelGrid, row);
        break;
      case Qt::Key_V:
        if (ModGlobeV::ClipboardFull[kChannelGrid]) {
          ModShowFreFun::PasteChannel(kChannelGrid, row);
          ReShowGrid(kChannelGrid, row, 1);
        }
        break;
      case Qt::Key_X:
        ModGlobeV::ClipboardFull[kChannelGrid] = -1;
        ModShowFreFun::CutChannel(kChannelGrid, row);
        ReShowGrid(kChannelGrid, row, 1);
        break;
      default:
        break;
    }
  }
  ModShowFreFun::FixChannelReferences();
}

bool frmMain::ChoiceEditor_KeyPress(QComboBox* combo, int key) {
  const bool type = combo == ComboDe_CTC_Type_ || combo == ComboEn_CTC_Type_;
  const bool value = combo == ComboDe_CTCSS_ || combo == ComboDe_CDCSS_ || combo == ComboEn_CTCSS_ ||
                     combo == ComboEn_CDCSS_;
  if (IsListKey(key)) {
    // The list and the box never disagree: a key that steps through the items opens the closed
    // list on the stored item and stores nothing. In the open list the keys move the highlight;
    // Enter or a click stores the highlighted item, Escape closes the list and stores nothing.
    if (!IsDroppedDown(combo)) combo->showPopup();
    return true;
  }
  if (!IsEnter(key)) return false;
  if (type) {
    SaveOldData();
    MSFlexGrid1_[kChannelGrid]->setFocus();
    if (combo == ComboDe_CTC_Type_) ShowDecodeToneEditor(1);
    else ShowEncodeToneEditor(1);
  } else if (value) {
    SaveOldData();
    MSFlexGrid1_[kChannelGrid]->setFocus();
  } else {
    // Enter works as Tab and commits.
    MSFlexGrid1_[kChannelGrid]->setFocus();
    SaveOldData();
  }
  return true;
}

// ---- Placement ----

void frmMain::PlaceEditor(QWidget* editor, int row, int col) {
  if (CellEditor* cell = CellEditor::Of(editor)) cell->Place(row, col);
}

// ---- The TV/VFO editor ----

void frmMain::SaveOldGridData(int row, int col) {
  // Passing through a cell without typing stores nothing.
  if (!Text2_->isModified()) return;
  const auto shown = GridEdit::CommitFrequencyEntry(static_cast<Integer>(row), Text2_->text().toStdString());
  if (shown) MSFlexGrid1_[kFrequencyGrid]->SetTextMatrix(row, col, QString::fromStdString(*shown));
}

void frmMain::Text2_Enter() {
  // Down the list, from the VFO entry back to entry 1; entering the cell commits and moves on.
  FlexGrid* grid = MSFlexGrid1_[kFrequencyGrid];
  const int last = grid->Rows() - 1;
  const int row = ModGlobeV::ListRow >= last ? 1 : ModGlobeV::ListRow + 1;
  grid->SetCurrentCell(row, grid->Col());
}
