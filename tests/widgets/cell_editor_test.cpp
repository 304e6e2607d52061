// Editors laid over the cells of a grid, in a window of their own (as a dialog holds them): a
// 101-row book with a text editor and a list editor, without the main window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"

namespace {

class CellEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(500, 400);
    grid = new FlexGrid(&host);
    grid->SetRows(101);
    grid->SetCols(3);
    grid->setGeometry(10, 20, 300, 200);
    text = new QLineEdit(&host);
    text->setObjectName("Text1");
    text->hide();
    new CellEditor(text, grid, CellEditor::Height::Cell);
    list = new QComboBox(&host);
    list->setObjectName("Combo2");
    list->addItems({"A", "B"});
    list->hide();
    new CellEditor(list, grid, CellEditor::Height::Own);
    host.show();
    QApplication::processEvents();
  }

  // Where the editor belongs: the grid's place plus the cell's, the cell's width, and the cell's
  // height or the list's own.
  QRect Over(int row, int col, bool cellHeight) const {
    const QRect cell = grid->CellRect(row, col);
    return QRect(grid->pos() + cell.topLeft(),
                 QSize(cell.width(), cellHeight ? cell.height() : list->sizeHint().height()));
  }
  bool Above(QWidget* w) const { return host.children().indexOf(w) > host.children().indexOf(grid); }
  void Open(QWidget* editor, int row, int col) {
    CellEditor::Of(editor)->Place(row, col);
    editor->show();
  }

  QWidget host;
  FlexGrid* grid = nullptr;
  QLineEdit* text = nullptr;
  QComboBox* list = nullptr;
};

}  // namespace

TEST_F(CellEditorTest, AnEditorLiesExactlyOverItsCell) {
  const struct {
    int row, col;
  } cells[] = {{1, 1}, {2, 2}, {5, 1}, {3, 2}};
  for (const auto& c : cells) {
    Open(text, c.row, c.col);
    EXPECT_EQ(text->geometry(), Over(c.row, c.col, true)) << c.row << "," << c.col;
    Open(list, c.row, c.col);
    EXPECT_EQ(list->geometry(), Over(c.row, c.col, false)) << c.row << "," << c.col;
    EXPECT_EQ(CellEditor::Of(list)->Row(), c.row);
    EXPECT_EQ(CellEditor::Of(list)->Col(), c.col);
  }

  // The header row, the label column and cells past the grid place nothing.
  const QRect before = text->geometry();
  for (auto [row, col] : {std::pair{0, 1}, {1, 0}, {101, 1}, {1, 3}}) {
    CellEditor::Of(text)->Place(row, col);
    EXPECT_EQ(text->geometry(), before) << row << "," << col;
  }

  grid->SetCurrentCell(4, 2);
  CellEditor::Of(text)->PlaceOverCurrentCell();
  EXPECT_EQ(text->geometry(), Over(4, 2, true));
  EXPECT_EQ(CellEditor::Of(new QLineEdit(&host)), nullptr);
}

// A shown editor keeps to its cell while the grid scrolls, is resized or moves, and goes beneath
// the grid while its cell is out of view; a hidden one stays where it was.
TEST_F(CellEditorTest, AShownEditorFollowsItsCell) {
  Open(text, 3, 1);
  Open(list, 3, 2);
  list->hide();
  const QRect hiddenAt = list->geometry();
  QScrollBar* bar = grid->verticalScrollBar();

  bar->setValue(2);
  EXPECT_EQ(text->geometry(), Over(3, 1, true));
  EXPECT_TRUE(Above(text));

  bar->setValue(60);
  EXPECT_EQ(text->geometry(), Over(3, 1, true));
  EXPECT_FALSE(Above(text)) << "beneath the grid";
  EXPECT_FALSE(text->isHidden()) << "still open";

  bar->setValue(0);
  EXPECT_TRUE(Above(text));

  grid->move(40, 60);
  EXPECT_EQ(text->geometry(), Over(3, 1, true));
  grid->resize(260, 120);
  EXPECT_EQ(text->geometry(), Over(3, 1, true));
  grid->SetColWidth(0, 1500);  // a wider label column moves the cells right
  QApplication::processEvents();
  EXPECT_EQ(text->geometry(), Over(3, 1, true));

  EXPECT_EQ(list->geometry(), hiddenAt);
}
