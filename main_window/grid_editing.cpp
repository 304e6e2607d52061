// In-place editing of the grids, through CellEditing. The channel grid opens a cell's editor on a
// double click or Enter, one at a time over the cell: text editors (receive and transmit frequency,
// name) store when they are committed; list editors (step, bandwidth, power, tones, optional
// signalling) store the moment a choice is made. The tone columns take two editors in turn: the
// tone type, then the CTCSS or DCS list in its place. The TV/VFO list has one text editor, opened
// on the cell entered and committed when another cell is entered. This file holds the grids' rules:
// which editor a column takes, what it shows, what it stores.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <vector>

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

}  // namespace

// What each list editor stores and shows: the channel grid's column and, in a tone column, which
// part and the channel field the list opens on.
struct frmMain::ChoiceEditorDef {
  QComboBox* combo;
  Column column;
  int part;         // tone part: 0 type, 1 CTCSS index, 2 DCS item (invert x 512 + code)
  const char* key;  // the tone field; nullptr for a list that is not a tone
};

void frmMain::CreateGridEditors() {
  TextFreRx_ = TextEditor(area_, "TextFreRx", GridEdit::kFreqTextLength);
  TextFreTx_ = TextEditor(area_, "TextFreTx", GridEdit::kFreqTextLength);
  TextName_ = TextEditor(area_, "TextName", GridEdit::kNameTextLength);
  // Enter works as Tab and commits: the focus goes on to the grid.
  const auto enter = [this] {
    MSFlexGrid1_[kChannelGrid]->setFocus();
    SaveOldData();
  };
  TextKeys::Install(TextFreRx_, {GridEdit::IsFrequencyChar, enter, true});
  TextKeys::Install(TextFreTx_, {GridEdit::IsFrequencyChar, enter, true});
  TextKeys::Install(TextName_, {GridEdit::IsNameChar, enter, true});

  std::vector<QWidget*> editors = {TextFreRx_, TextFreTx_, TextName_};
  for (QComboBox* combo : {ComboStep_, ComboWN_, ComboPower_, ComboDe_CTC_Type_, ComboDe_CTCSS_, ComboDe_CDCSS_,
                           ComboEn_CTC_Type_, ComboEn_CTCSS_, ComboEn_CDCSS_, ComboOptSig_}) {
    // The list drops down below its cell, a screenful at most (the tone lists are long).
    combo->setStyleSheet("QComboBox { combobox-popup: 0; }");
    combo->setMaxVisibleItems(kDroppedItems);
    combo->installEventFilter(this);
    editors.push_back(combo);
  }
  // The channel grid: a cell opens on a double click or Enter, the one editor of its column; a list
  // pick is stored at once, a text when the editor is left. The editor stays over its cell while
  // the grid scrolls.
  CellEditing::Rules channelRules;
  channelRules.editorOf = [this](int, int col) { return ColumnEditor(col); };
  channelRules.fill = [this](QWidget* editor, int row, int col) { FillGridEditor(editor, row, col); };
  channelRules.commit = [this](int row, int col) { SaveGridText(row, col); };
  channelRules.picked = [this](QComboBox* combo, int row, int) { ChoiceEditor_Click(combo, row); };
  new CellEditing(MSFlexGrid1_[kChannelGrid], std::move(editors), std::move(channelRules),
                  {.scroll = CellEditing::OnScroll::Follow, .selectOnOpen = true});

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

// ---- The channel grid's columns ----

frmMain::ChoiceEditorDef frmMain::ChoiceEditorOf(const QComboBox* combo) const {
  const ChoiceEditorDef editors[] = {
      {ComboStep_, kStepCol, 0, nullptr},
      {ComboWN_, kBandwidthCol, 0, nullptr},
      {ComboPower_, kPowerCol, 0, nullptr},
      {ComboOptSig_, kOptSignalCol, 0, nullptr},
      {ComboDe_CTC_Type_, kDecodeCol, 0, "De_CTC_Type"},
      {ComboEn_CTC_Type_, kEncodeCol, 0, "En_CTC_Type"},
      {ComboDe_CTCSS_, kDecodeCol, 1, "De_CTCSS"},
      {ComboEn_CTCSS_, kEncodeCol, 1, "En_CTCSS"},
      {ComboDe_CDCSS_, kDecodeCol, 2, "De_CDCSS"},
      {ComboEn_CDCSS_, kEncodeCol, 2, "En_CDCSS"},
  };
  for (const ChoiceEditorDef& e : editors)
    if (e.combo == combo) return e;
  return {};
}

QWidget* frmMain::ColumnEditor(int col) const {
  switch (col) {
    case kRxCol: return TextFreRx_;
    case kTxCol: return TextFreTx_;
    case kNameCol: return TextName_;
    case kStepCol: return ComboStep_;
    case kBandwidthCol: return ComboWN_;
    case kPowerCol: return ComboPower_;
    case kDecodeCol: return ComboDe_CTC_Type_;
    case kEncodeCol: return ComboEn_CTC_Type_;
    case kOptSignalCol: return ComboOptSig_;
    default: return nullptr;  // the dialog column and the unused one
  }
}

void frmMain::FillGridEditor(QWidget* editor, int row, int col) {
  const QString cellText = MSFlexGrid1_[kChannelGrid]->TextMatrix(row, col);
  if (auto* text = qobject_cast<QLineEdit*>(editor)) {
    TextKeys::SetText(text, cellText);
    return;
  }
  auto* combo = static_cast<QComboBox*>(editor);
  if (combo == ComboOptSig_) {
    // The cell carries the code number too and matches no item: the channel's own value.
    const ChannelRecord* r = RecordOfRow(ModGlobeV::ChannelKind, static_cast<Integer>(row));
    combo->setCurrentIndex(ItemIndex(combo, r ? r->OptSignal : 0));
    return;
  }
  if (const char* key = ChoiceEditorOf(combo).key) {
    // The tones of the channel shown, whichever kind it is.
    QScopedValueRollback updating(EditorUpdating, true);
    combo->setCurrentIndex(ItemIndex(combo, ModFreDataFun::GetChannelToneField(static_cast<Integer>(row), key)));
    return;
  }
  ModPubFun::SelectComboText(combo, cellText);
}

void frmMain::SaveGridText(int row, int col) {
  auto* text = qobject_cast<QLineEdit*>(ColumnEditor(col));
  // A text the user did not touch stores nothing: looking at a cell leaves the channel (and the
  // references to it) as they were.
  if (!text || !text->isModified()) return;
  std::string value = text->text().toStdString();
  const auto id = static_cast<Integer>(row);
  if (col == kRxCol) GridEdit::CommitRxText(id, value);
  else ModFreDataFun::SetChannelColumn(id, value, static_cast<Column>(col), 0);
  ReShowGrid(kChannelGrid, row, 0);
}

// ---- Opening an editor ----

void frmMain::MSFlexGrid1_DblClick(int index) {
  FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
  if (index != kChannelGrid || grid->Row() < 1 || grid->Col() < 1) return;
  CellEditing* editing = CellEditing::Of(grid);
  editing->Leave();
  const int row = grid->Row();
  const int col = grid->Col();
  ModGlobeV::CurrentChannelId = static_cast<Integer>(row);
  if (col != kRxCol && ColumnEditor(col) && !RequireRxFrequency(static_cast<Integer>(row))) return;
  editing->Open();
  if (col == kDialogCol) MainCommands::Run(*this, "FrmCHEdit");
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
  QComboBox* value = nullptr;
  switch ((decode ? ComboDe_CTC_Type_ : ComboEn_CTC_Type_)->currentIndex()) {
    case 1: value = decode ? ComboDe_CTCSS_ : ComboEn_CTCSS_; break;
    case 2: value = decode ? ComboDe_CDCSS_ : ComboEn_CDCSS_; break;
    default: return;  // no tone: nothing to choose
  }
  CellEditing::Of(MSFlexGrid1_[kChannelGrid])->ShowInstead(value);
}

// ---- Storing a choice, committing ----

void frmMain::ChoiceEditor_Click(QComboBox* combo, int row) {
  const ChoiceEditorDef e = ChoiceEditorOf(combo);
  if (!e.combo || (e.key && EditorUpdating)) return;
  const auto id = static_cast<Integer>(row);
  std::string value = std::to_string(combo->currentIndex());
  ModFreDataFun::SetChannelColumn(id, value, e.column, e.part);
  // A type picked goes on to its value at once (the list has closed by then); one stored while
  // the list is still dropped down waits for Enter.
  if (combo == ComboDe_CTC_Type_ && !IsDroppedDown(combo)) ShowDecodeToneEditor(1);
  if (combo == ComboEn_CTC_Type_ && !IsDroppedDown(combo)) ShowEncodeToneEditor(1);
  ReShowGrid(kChannelGrid, id, 0);
}

void frmMain::SaveOldData() { CellEditing::Of(MSFlexGrid1_[kChannelGrid])->Leave(); }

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
    CellEditing* editing = CellEditing::Of(grid);
    if (!(grid->Col() == kRxCol && grid->Row() == editing->Row() && editing->ShownEditor() == TextFreRx_)) editing->Leave();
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
