/*
 * Keeps an editor widget laid over one FlexGrid cell. Place records the cell and sets the editor's
 * geometry, and each CellsMoved signal from the grid places a shown editor over that recorded cell
 * again.
 */
#include "widgets/cell_editor.h"

#include <QWidget>

#include "widgets/flex_grid.h"

CellEditor::CellEditor(QWidget* editor, FlexGrid* grid, Height height)
    : QObject(editor), editor_(editor), grid_(grid), height_(height) {
  connect(grid, &FlexGrid::CellsMoved, this, [this] { Follow(); });
}

CellEditor* CellEditor::Of(const QWidget* editor) {
  // The constructor parents the cell editor to the widget, so only direct children are searched.
  return editor ? editor->findChild<CellEditor*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CellEditor::Place(int row, int col) {
  const QRect cell = grid_->CellRect(row, col);
  if (!cell.isValid()) return;
  row_ = row;
  col_ = col;
  const QPoint at = grid_->mapTo(editor_->parentWidget(), cell.topLeft());
  editor_->setGeometry(at.x(), at.y(), cell.width(), height_ == Height::Cell ? cell.height() : editor_->sizeHint().height());
  // A cell scrolled out of view takes its editor along beneath the grid.
  if (grid_->IsCellInView(row, col)) editor_->raise();
  else editor_->stackUnder(grid_);
}

void CellEditor::PlaceOverCurrentCell() { Place(grid_->Row(), grid_->Col()); }

void CellEditor::Follow() {
  // Row and column stay 0 until a Place succeeds, so nothing follows before then.
  if (!editor_->isHidden() && row_ > 0 && col_ > 0) Place(row_, col_);
}
