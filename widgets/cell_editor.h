#pragma once
// An editor laid exactly over one cell of a FlexGrid: left = grid left + cell left, top = grid
// top + cell top, the cell's width, and either the cell's height (text boxes) or the editor's own
// (drop-down lists). While it is shown it stays over its cell when the grid scrolls, is resized or
// is moved; a cell scrolled out of view takes the editor along beneath the grid.
//
// The editor and the grid are siblings (children of one widget). The cell editor belongs to the
// editor widget and goes with it.
#include <QObject>

class FlexGrid;
class QWidget;

class CellEditor : public QObject {
  Q_OBJECT
 public:
  enum class Height { Cell, Own };

  CellEditor(QWidget* editor, FlexGrid* grid, Height height);

  // The cell editor of an editor widget; nullptr when it has none.
  static CellEditor* Of(const QWidget* editor);

  // Lays the editor over a data cell (the program's row and column numbers) and keeps it there;
  // nothing when the grid has no such cell. Showing the editor is the caller's.
  void Place(int row, int col);
  // Over the grid's current cell.
  void PlaceOverCurrentCell();

  QWidget* Editor() const { return editor_; }
  FlexGrid* Grid() const { return grid_; }
  // The cell it was last placed over; 0 before the first placing.
  int Row() const { return row_; }
  int Col() const { return col_; }

 private:
  void Follow();

  QWidget* editor_;
  FlexGrid* grid_;
  Height height_;
  int row_ = 0;
  int col_ = 0;
};
