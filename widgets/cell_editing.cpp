#include "widgets/cell_editing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"

CellEditing::CellEditing(FlexGrid* grid, std::vector<QWidget*> editors, Rules rules, Options options)
    : QObject(grid), grid_(grid), editors_(std::move(editors)), rules_(std::move(rules)), options_(options) {
  for (QWidget* editor : editors_) {
    const bool list = qobject_cast<QComboBox*>(editor) != nullptr;
    new CellEditor(editor, grid, list ? CellEditor::Height::Own : CellEditor::Height::Cell);
    editor->hide();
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
  if (row == row_ && col == col_ && !options_.reopenSameCell) return;
  Commit();
  if (rules_.opens && !rules_.opens(row, col)) return;
  row_ = row;
  col_ = col;
  HideEditors(options_.focusGridOnHide);
  QWidget* editor = rules_.editorOf ? rules_.editorOf(row, col) : nullptr;
  if (!editor) return;
  if (rules_.fill) rules_.fill(editor, row, col);
  ScrollTo(row, col);
  if (CellEditor* cell = CellEditor::Of(editor)) cell->Place(row, col);
  editor->show();
  editor->raise();
  editor->setFocus();
  if (auto* box = qobject_cast<QLineEdit*>(editor); box && options_.selectOnOpen) box->selectAll();
}

void CellEditing::Commit() {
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
  if (ownScroll_ || options_.scroll != OnScroll::CommitAndHide) return;
  Commit();
  HideEditors(options_.focusGridOnHide);
}
