/*
 * Maps the program's row and column numbers onto a QTableWidget. Row 0 and column 0 go to the
 * horizontal and vertical headers, the top-left cell to a painted Corner widget, and data cells to
 * items offset by one. Text and colour calls choose among these three by whether the row or the
 * column is 0. Sizes are converted from twips to pixels when set and back when read, so a width
 * read back is always a multiple of 15. Scrolling, geometry updates and moves all emit CellsMoved.
 */
#include "widgets/flex_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "widgets/twips.h"

using TwipUnits::Px;
using TwipUnits::Twips;

// The top-left cell: drawn as a header section, with its own text and text colour.
class FlexGrid::Corner : public QWidget {
 public:
  // Mouse events pass through the corner to the table beneath it.
  explicit Corner(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QString text;
  QColor color;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionHeader opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.text = text;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    if (color.isValid()) opt.palette.setColor(QPalette::ButtonText, color);
    QPainter p(this);
    style()->drawControl(QStyle::CE_Header, &opt, &p, this);
  }
};

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent), corner_(new Corner(this)) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Row height follows the font; for example, a font height of 16 pixels gives rows of 22 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // Scrolling moves every cell relative to the parent, so both scroll bars are forwarded as
  // CellsMoved.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::CellsMoved);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::CellsMoved);
}

void FlexGrid::SetRows(int rows) {
  const int oldCount = rowCount();
  // The count includes the header row, so SetRows(5) makes 4 table rows, and SetRows(1) or
  // SetRows(0) makes none.
  const int newCount = std::max(0, rows - 1);
  setRowCount(newCount);
  for (int r = 0; r < newCount; ++r) {
    // Each row gets a header item so that label text and colour have somewhere to go; existing
    // header items are kept.
    if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem);
    // Rows already present keep their items; only new rows are filled across the current columns.
    if (r < oldCount) continue;
    for (int c = 0; c < columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
  StartOnFirstCell();
}

void FlexGrid::SetCols(int cols) {
  const int oldCount = columnCount();
  const int newCount = std::max(0, cols - 1);
  setColumnCount(newCount);
  for (int c = 0; c < newCount; ++c) {
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem);
    if (c < oldCount) continue;
    for (int r = 0; r < rowCount(); ++r) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
  StartOnFirstCell();
}

void FlexGrid::StartOnFirstCell() {
  // Acts only when no cell is current, so resizing a grid that already has a current cell leaves
  // it where it is.
  if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0) setCurrentCell(0, 0);
}

QTableWidgetItem* FlexGrid::Cell(int row, int col) const {
  // Row 0 and column 0 are headers or the corner, not items; for example, Cell(1, 1) is item(0,
  // 0).
  if (row < 1 || col < 1) return nullptr;
  return item(row - 1, col - 1);
}

QTableWidgetItem* FlexGrid::HeaderItem(int row, int col) const {
  // The corner (0, 0) is handled by the callers, so both branches exclude it.
  if (row == 0 && col >= 1) return horizontalHeaderItem(col - 1);
  if (col == 0 && row >= 1) return verticalHeaderItem(row - 1);
  return nullptr;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  if (row == 0 && col == 0) return corner_->text;
  if (QTableWidgetItem* it = row == 0 || col == 0 ? HeaderItem(row, col) : Cell(row, col)) return it->text();
  return {};
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row == 0 && col == 0) {
    corner_->text = text;
    corner_->update();
  } else if (QTableWidgetItem* it = row == 0 || col == 0 ? HeaderItem(row, col) : Cell(row, col)) {
    it->setText(text);
  }
}

void FlexGrid::SetColWidth(int col, double twips) {
  if (col == 0) {
    // Column 0 is the vertical header, fixed at the converted width; for example, 1500 twips gives
    // 100 pixels.
    verticalHeader()->setFixedWidth(Px(twips));
    return;
  }
  if (col < 1 || col > columnCount()) return;
  // Zero or negative twips hide the column, and a positive width shows it again.
  setColumnHidden(col - 1, twips <= 0);
  if (twips > 0) setColumnWidth(col - 1, Px(twips));
}

double FlexGrid::ColWidth(int col) const {
  if (col == 0) return Twips(verticalHeader()->width());
  if (col < 1 || col > columnCount() || isColumnHidden(col - 1)) return 0;
  return Twips(columnWidth(col - 1));
}

void FlexGrid::SetRowHeight(int row, double twips) {
  if (row == 0) horizontalHeader()->setFixedHeight(Px(twips));
  else if (row <= rowCount()) setRowHeight(row - 1, Px(twips));
}

double FlexGrid::RowHeight(int row) const {
  if (row == 0) return Twips(horizontalHeader()->height());
  return row <= rowCount() ? Twips(rowHeight(row - 1)) : 0;
}

void FlexGrid::ColourHeadings() {
  static const QColor kHeaderText(0, 0, 155);
  static const QColor kLabelText(0, 0, 255);
  // Column 0 is included so the corner takes the header colour, while the rows start at 1 to leave
  // the corner alone.
  for (int c = 0; c < Cols(); ++c) SetCellForeColor(0, c, kHeaderText);
  for (int r = 1; r < Rows(); ++r) SetCellForeColor(r, 0, kLabelText);
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
  if (row == 0 && col == 0) {
    corner_->color = color;
    corner_->update();
  } else if (QTableWidgetItem* it = row == 0 || col == 0 ? HeaderItem(row, col) : Cell(row, col)) {
    it->setForeground(color);
  }
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
  // Only data cells take a background; calls for headers or the corner are ignored.
  if (QTableWidgetItem* it = Cell(row, col)) it->setBackground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  if (row == 0 && col == 0) return corner_->color;
  const QTableWidgetItem* it = row == 0 || col == 0 ? HeaderItem(row, col) : Cell(row, col);
  // A NoBrush foreground means no colour was set, which is reported as an invalid QColor.
  return it && it->foreground().style() != Qt::NoBrush ? it->foreground().color() : QColor();
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  const QTableWidgetItem* it = Cell(row, col);
  return it && it->background().style() != Qt::NoBrush ? it->background().color() : QColor();
}

void FlexGrid::SetCurrentCell(int row, int col) { setCurrentCell(row - 1, col - 1); }

QRect FlexGrid::CellRect(int row, int col) const {
  const QTableWidgetItem* it = Cell(row, col);
  if (!it) return {};
  const QRect r = visualItemRect(it);
  // visualItemRect is in viewport coordinates; mapping adds the header and frame offsets.
  return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

void FlexGrid::ScrollToCell(int row, int col) {
  if (const QTableWidgetItem* it = Cell(row, col)) scrollToItem(it);
}

bool FlexGrid::IsCellInView(int row, int col) const {
  const QTableWidgetItem* it = Cell(row, col);
  // A cell counts as in view when its centre lies inside the viewport, so a cell that is partly
  // hidden can still count.
  return it && viewport()->rect().contains(visualItemRect(it).center());
}

void FlexGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  const int frame = frameWidth();
  // The corner covers the place where the two headers meet, inside the frame; it is raised above
  // the table's other children.
  corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
  // A header resize or any other geometry update can shift the cells.
  emit CellsMoved();
}

void FlexGrid::moveEvent(QMoveEvent* event) {
  QTableWidget::moveEvent(event);
  emit CellsMoved();
}
