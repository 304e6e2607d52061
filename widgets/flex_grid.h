#pragma once
// A grid with one fixed header row and one fixed label column, addressed by the numbers the
// program uses everywhere: row 0 is the header row, column 0 the label column, and the data cells
// start at row 1, column 1 (so a channel's row is its channel number).
//
// The header row is the table's horizontal header, the label column its vertical header and the
// top-left cell a header section of its own; the data cells are the table's items. Every
// conversion between the program's numbers and the table's lies in this class.
//
// Widths and heights are in twips (15 to a pixel).
#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // Rows and columns, the header row and the label column included.
  int Rows() const { return rowCount() + 1; }
  int Cols() const { return columnCount() + 1; }
  // New data cells are created empty and centre-aligned.
  void SetRows(int rows);
  void SetCols(int cols);

  QString TextMatrix(int row, int col) const;
  // Writes a cell's text; this neither moves the current cell nor raises a cell event. Cells
  // outside the grid are ignored.
  void SetTextMatrix(int row, int col, const QString& text);

  // A width of 0 hides the column.
  void SetColWidth(int col, double twips);
  double ColWidth(int col) const;
  // Row 0 is the header row.
  void SetRowHeight(int row, double twips);
  double RowHeight(int row) const;

  void SetCellForeColor(int row, int col, const QColor& color);
  // The program's grids write their header row in dark blue and their label column in blue.
  void ColourHeadings();
  void SetCellBackColor(int row, int col, const QColor& color);
  // An invalid colour where the cell keeps the grid's own.
  QColor CellForeColor(int row, int col) const;
  QColor CellBackColor(int row, int col) const;

  // The current cell; 0 for none. A grid with data cells starts on the first one (row 1,
  // column 1), so there is always a cell for the keyboard and the commands to act on.
  int Row() const { return currentRow() + 1; }
  int Col() const { return currentColumn() + 1; }
  void SetCurrentCell(int row, int col);
  // A cell's rectangle in the grid's own coordinates (as a floating editor is placed over it).
  QRect CellRect(int row, int col) const;
  // Scrolls the grid so that a data cell is in view.
  void ScrollToCell(int row, int col);
  // Whether a data cell lies in the visible part of the grid.
  bool IsCellInView(int row, int col) const;

 signals:
  // The cells have moved on the grid's parent: the grid scrolled, was resized or moved, or its
  // headers changed size. Editors laid over a cell follow it.
  void CellsMoved();

 protected:
  void updateGeometries() override;
  void moveEvent(QMoveEvent* event) override;

 private:
  class Corner;
  QTableWidgetItem* Cell(int row, int col) const;
  QTableWidgetItem* HeaderItem(int row, int col) const;
  void StartOnFirstCell();
  Corner* corner_;
};
