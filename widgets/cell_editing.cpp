/*
 * Keeps one open cell (row_, col_) per grid and decides when an editor laid over it is filled,
 * shown, hidden and committed. Enter, Open, Leave, Close and Discard each hide, commit and show in
 * their own order, and the grid's Rules callbacks supply the editor, its text, the commit and the
 * picks. Both scroll bars call Scrolled, while ownScroll_ marks a scroll the controller makes
 * itself, so that scroll commits nothing.
 */
#include "widgets/cell_editing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"

// Parented to the grid, the controller is deleted with it and Of finds it as a direct child.
CellEditing::CellEditing(FlexGrid* grid, std::vector<QWidget*> editors, Rules rules, Options options)
    : QObject(grid), grid_(grid), editors_(std::move(editors)), rules_(std::move(rules)), options_(options) {
  for (QWidget* editor : editors_) {
    const bool list = qobject_cast<QComboBox*>(editor) != nullptr;
    new CellEditor(editor, grid, list ? CellEditor::Height::Own : CellEditor::Height::Cell);
    editor->hide();
    // activated: a pick of the user's, never a selection the program makes.
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && rules_.picked)
      connect(combo, &QComboBox::activated, this, [this, combo] { rules_.picked(combo, row_, col_); });
  }
  for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
}

CellEditing* CellEditing::Of(const FlexGrid* grid) {
  return grid ? grid->findChild<CellEditing*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CellEditing::Enter() {
  const int row = grid_->Row();
  const int col = grid_->Col();
  // Entering the open cell again, without reopenSameCell, commits nothing and leaves the shown
  // editor as it is.
  if (row == row_ && col == col_ && !options_.reopenSameCell) return;
  Commit();
  // The commit has already happened, so a refused cell keeps row_ and col_ and its editor still
  // open.
  if (rules_.opens && !rules_.opens(row, col)) return;
  row_ = row;
  col_ = col;
  HideEditors(options_.focusGridOnHide);
  if (QWidget* editor = rules_.editorOf ? rules_.editorOf(row, col) : nullptr) Show(editor, true);
}

void CellEditing::Open() {
  const int row = grid_->Row();
  const int col = grid_->Col();
  Leave();
  row_ = row;
  col_ = col;
  if (QWidget* editor = rules_.editorOf ? rules_.editorOf(row, col) : nullptr) Show(editor, true);
}

void CellEditing::Leave() {
  QWidget* shown = ShownEditor();
  if (!shown) return;
  HideEditors(options_.focusGridOnHide);
  if (!(rules_.picked && qobject_cast<QComboBox*>(shown))) Commit();
}

void CellEditing::ShowInstead(QWidget* editor) {
  HideEditors(options_.focusGridOnHide);
  Show(editor, false);
}

void CellEditing::Show(QWidget* editor, bool intoView) {
  if (rules_.fill) rules_.fill(editor, row_, col_);
  // The grid is scrolled first, so Place sees the cell at its final position.
  if (intoView) ScrollTo(row_, col_);
  // Placing raises the editor over the grid, or lays it beneath while its cell is out of view.
  if (CellEditor* cell = CellEditor::Of(editor)) cell->Place(row_, col_);
  editor->show();
  if (intoView) editor->raise();
  editor->setFocus();
  if (auto* box = qobject_cast<QLineEdit*>(editor); box && options_.selectOnOpen) box->selectAll();
}

void CellEditing::Commit() {
  // Row or column 0 is the header, the label column or no open cell, and none of these commits.
  if (row_ > 0 && col_ > 0 && rules_.commit) rules_.commit(row_, col_);
}

void CellEditing::Close() {
  if (ShownEditor()) Commit();
  Discard();
}

void CellEditing::Discard() {
  HideEditors(false);
  row_ = col_ = 0;
}

void CellEditing::ScrollTo(int row, int col) {
  // The rollback restores the flag's earlier value however ScrollToCell returns.
  const QScopedValueRollback quiet(ownScroll_, true);
  grid_->ScrollToCell(row, col);
}

QWidget* CellEditing::ShownEditor() const {
  for (QWidget* editor : editors_)
    if (!editor->isHidden()) return editor;
  return nullptr;
}

void CellEditing::HideEditors(bool focusGrid) {
  for (QWidget* editor : editors_) {
    // Taken from the editor first, the focus does not wander along the tab order.
    if (focusGrid && editor->hasFocus()) grid_->setFocus();
    editor->hide();
  }
}

void CellEditing::Scrolled() {
  // Under Follow, and for the controller's own scrolls, the editor stays; CommitAndHide keeps row_
  // and col_, so the cell stays the open one.
  if (ownScroll_ || options_.scroll != OnScroll::CommitAndHide) return;
  Commit();
  HideEditors(options_.focusGridOnHide);
}
