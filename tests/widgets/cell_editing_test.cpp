// The cell-editing controller on a grid of its own: a 101-row grid whose column 1 takes a text
// editor, column 2 a list editor and column 3 none; its commit rule records what it is handed and
// writes the editor's text into the cell, as the program's grids do.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "widgets/cell_editing.h"
#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"

namespace {

struct Commit {
  int row, col;
  QString text;
  bool operator==(const Commit&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Commit& c) {
  return os << "(" << c.row << "," << c.col << ",\"" << c.text.toStdString() << "\")";
}

using Commits = std::vector<Commit>;

class CellEditingTest : public ::testing::Test {
 protected:
  // A fresh window with the grid, its editors and a controller with these options. With onDemand
  // the grid is edited as the main window's channel grid: a cell entry only leaves the open cell,
  // cells open through Open, and the list's picks are recorded as they are made.
  void Make(CellEditing::Options options, std::function<bool(int, int)> opens = nullptr, bool onDemand = false) {
    commits.clear();
    picks.clear();
    shownAtCommit.clear();
    onCommit = nullptr;
    host = std::make_unique<QWidget>();
    host->resize(500, 400);
    grid = new FlexGrid(host.get());
    grid->setObjectName("Grid");
    grid->SetRows(101);
    grid->SetCols(4);
    grid->setGeometry(10, 20, 300, 200);
    grid->setAutoScroll(false);
    for (int r = 1; r <= 100; ++r) {
      grid->SetTextMatrix(r, 1, QString("T%1").arg(r));
      grid->SetTextMatrix(r, 2, r % 2 ? "B" : "A");
    }
    text = new QLineEdit(host.get());
    list = new QComboBox(host.get());
    list->addItems({"A", "B", "C"});
    // The control after the editors in the tab order, where a hidden editor's focus would go.
    next = new QLineEdit(host.get());
    next->setGeometry(10, 300, 100, 20);

    CellEditing::Rules rules;
    rules.editorOf = [this](int, int col) -> QWidget* {
      if (col == 1) return text;
      return col == 2 ? list : nullptr;
    };
    rules.fill = [this](QWidget* editor, int row, int col) {
      if (editor == text) text->setText(grid->TextMatrix(row, col));
      else list->setCurrentIndex(list->findText(grid->TextMatrix(row, col)));
    };
    rules.commit = [this](int row, int col) {
      const QString held = col == 1 ? text->text() : col == 2 ? list->currentText() : QString();
      commits.push_back({row, col, held});
      shownAtCommit.push_back(editing->ShownEditor());
      grid->SetTextMatrix(row, col, held);
      if (onCommit) onCommit();
    };
    rules.opens = std::move(opens);
    if (onDemand)
      rules.picked = [this](QComboBox* combo, int row, int col) { picks.push_back({row, col, combo->currentText()}); };
    editing = new CellEditing(grid, {text, list}, std::move(rules), options);
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [this, onDemand] {
      if (onDemand) editing->Leave();
      else editing->Enter();
    });
    host->show();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
  }

  void EnterCell(int row, int col) {
    grid->SetCurrentCell(row, col);
    QApplication::processEvents();
  }
  // Scrolls as the user does, with the scroll bar.
  void ScrollBy(int rows) { grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + rows); }
  QWidget* Shown() const { return editing->ShownEditor(); }
  bool Over(QWidget* editor, int row, int col) const {
    const CellEditor* cell = CellEditor::Of(editor);
    return cell && cell->Row() == row && cell->Col() == col &&
           editor->geometry().topLeft() == grid->pos() + grid->CellRect(row, col).topLeft();
  }
  std::pair<int, int> Open() const { return {editing->Row(), editing->Col()}; }

  std::unique_ptr<QWidget> host;
  FlexGrid* grid = nullptr;
  QLineEdit* text = nullptr;
  QComboBox* list = nullptr;
  QLineEdit* next = nullptr;
  CellEditing* editing = nullptr;
  Commits commits;
  Commits picks;
  // The editor shown as each commit ran.
  std::vector<QWidget*> shownAtCommit;
  // Run by the commit rule after it stored, as a message box's events may.
  std::function<void()> onCommit;
};

using Cell = std::pair<int, int>;

}  // namespace

TEST_F(CellEditingTest, EnteringACellCommitsTheOpenOneAndOpensItsEditor) {
  Make({});
  EXPECT_EQ(CellEditing::Of(grid), editing);
  EXPECT_EQ(Shown(), nullptr) << "no editor before a cell is entered";

  EnterCell(3, 1);
  EXPECT_TRUE(commits.empty()) << "nothing was open";
  EXPECT_EQ(Shown(), text);
  EXPECT_TRUE(Over(text, 3, 1));
  EXPECT_EQ(text->text(), "T3");
  EXPECT_TRUE(text->hasFocus());

  text->setText("typed");
  EnterCell(60, 2);
  EXPECT_EQ(commits, (Commits{{3, 1, "typed"}}));
  EXPECT_EQ(grid->TextMatrix(3, 1), "typed");
  EXPECT_EQ(Shown(), list) << "one editor at a time";
  EXPECT_TRUE(Over(list, 60, 2));
  EXPECT_EQ(list->currentText(), "A");
  EXPECT_TRUE(list->hasFocus());
  EXPECT_TRUE(grid->IsCellInView(60, 2)) << "the opened cell is scrolled into view";

  // A cell without an editor is the open cell all the same, with every editor hidden.
  list->setCurrentIndex(2);
  EnterCell(60, 3);
  EXPECT_EQ(commits.back(), (Commit{60, 2, "C"}));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{60, 3}));
}

// Entering the open cell again (a click on it) does nothing, or commits it and opens it afresh.
TEST_F(CellEditingTest, EnteringTheOpenCellAgain) {
  for (bool reopen : {false, true}) {
    SCOPED_TRACE(reopen);
    Make({.reopenSameCell = reopen});
    EnterCell(4, 1);
    text->setText("typed");
    editing->Enter();
    if (reopen) {
      EXPECT_EQ(commits, (Commits{{4, 1, "typed"}}));
      EXPECT_EQ(text->text(), "typed") << "filled again from the committed cell";
    } else {
      EXPECT_TRUE(commits.empty());
    }
    EXPECT_EQ(Shown(), text);
    EXPECT_TRUE(Over(text, 4, 1));
  }
}

// A grid whose rules refuse to open a cell keeps the open one: committed, still shown.
TEST_F(CellEditingTest, ACellTheRulesDoNotOpenLeavesTheOpenOne) {
  Make({}, [](int row, int) { return row != 7; });
  EnterCell(3, 1);
  text->setText("typed");
  EnterCell(7, 1);
  EXPECT_EQ(commits, (Commits{{3, 1, "typed"}}));
  EXPECT_EQ(Open(), (Cell{3, 1}));
  EXPECT_EQ(Shown(), text);
  EXPECT_TRUE(Over(text, 3, 1));
}

// A scroll of the user's: the editor follows its cell, or is committed and hidden with its cell
// still open; the controller's own scrolling is no scroll of the user's.
TEST_F(CellEditingTest, AScrollFollowsOrCommitsAndHides) {
  Make({.scroll = CellEditing::OnScroll::Follow});
  EnterCell(3, 1);
  text->setText("typed");
  ScrollBy(40);
  EXPECT_TRUE(commits.empty());
  EXPECT_EQ(Shown(), text) << "open beneath the grid";
  EXPECT_TRUE(Over(text, 3, 1));

  Make({.scroll = CellEditing::OnScroll::CommitAndHide});
  EnterCell(3, 1);
  editing->ScrollTo(90, 1);
  EXPECT_EQ(Shown(), text) << "the controller's own scroll";
  editing->ScrollTo(3, 1);
  text->setText("typed");
  ScrollBy(1);
  EXPECT_EQ(commits, (Commits{{3, 1, "typed"}}));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{3, 1}));
  EXPECT_TRUE(next->hasFocus()) << "the focus goes on along the tab order";

  editing->Enter();
  EXPECT_EQ(Shown(), nullptr) << "its cell is still the open one";
  EXPECT_EQ(commits.size(), 1u);
}

// With focusGridOnHide the grid takes the focus of an editor hidden by a scroll or by another
// cell opening, so it never passes through the controls after the editors.
TEST_F(CellEditingTest, TheGridKeepsTheFocusOfAHiddenEditor) {
  Make({.scroll = CellEditing::OnScroll::CommitAndHide, .focusGridOnHide = true});
  QWidget* focused = nullptr;
  QObject::connect(qApp, &QApplication::focusChanged, next, [&](QWidget*, QWidget* now) {
    if (now == next) focused = next;
  });
  EnterCell(3, 1);
  EnterCell(3, 2);
  EXPECT_TRUE(list->hasFocus());
  ScrollBy(1);
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_EQ(focused, nullptr) << "the next control never had the focus";
}

// OK commits the open cell, also one whose editor a scroll has hidden; before a rewrite the open
// editor is committed and closed, or dropped, and its cell forgotten.
TEST_F(CellEditingTest, OkCloseAndDiscard) {
  Make({.scroll = CellEditing::OnScroll::CommitAndHide});
  editing->Commit();
  editing->Close();
  EXPECT_TRUE(commits.empty()) << "no cell open";

  EnterCell(5, 1);
  text->setText("ok");
  editing->Commit();
  EXPECT_EQ(commits, (Commits{{5, 1, "ok"}}));
  EXPECT_EQ(Shown(), text) << "OK leaves the editor";
  ScrollBy(1);
  editing->Commit();
  EXPECT_EQ(commits.size(), 3u) << "the scroll, then OK over the hidden editor";

  // An editor hidden by a scroll is not committed by Close, only forgotten: the next cell entry
  // commits nothing over what a rewrite put there.
  commits.clear();
  editing->Close();
  EXPECT_EQ(Open(), (Cell{0, 0}));
  grid->SetTextMatrix(5, 1, "rewritten");
  EnterCell(6, 1);
  EXPECT_TRUE(commits.empty());
  EXPECT_EQ(grid->TextMatrix(5, 1), "rewritten");

  // A shown editor is committed and closed.
  text->setText("closing");
  editing->Close();
  EXPECT_EQ(commits, (Commits{{6, 1, "closing"}}));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{0, 0}));

  // Discard drops what the editor holds; the grid's current cell opens again when entered.
  commits.clear();
  editing->Enter();
  EXPECT_EQ(Shown(), text);
  text->setText("dropped");
  editing->Discard();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{0, 0}));
  editing->Enter();
  EXPECT_TRUE(commits.empty());
  EXPECT_EQ(text->text(), "closing") << "filled from the cell";
}

TEST_F(CellEditingTest, SelectOnOpen) {
  for (bool select : {false, true}) {
    SCOPED_TRACE(select);
    Make({.selectOnOpen = select});
    EnterCell(8, 1);
    EXPECT_EQ(text->selectedText(), select ? "T8" : "");
  }
}

// A grid whose cells open at the user's asking: entering a cell leaves the open one, its editor
// hidden before it is committed and its cell kept; Open opens the current cell, also the open one.
TEST_F(CellEditingTest, CellsThatOpenAtTheUsersAsking) {
  Make({.selectOnOpen = true}, nullptr, true);
  EnterCell(3, 1);
  EXPECT_EQ(Shown(), nullptr) << "entering opens nothing";
  EXPECT_EQ(Open(), (Cell{0, 0}));

  editing->Open();
  EXPECT_EQ(Shown(), text);
  EXPECT_TRUE(Over(text, 3, 1));
  EXPECT_EQ(text->selectedText(), "T3");
  EXPECT_TRUE(text->hasFocus());

  // A commit that leaves again (a message's events) finds the editor hidden: one commit.
  onCommit = [this] { editing->Leave(); };
  text->setText("typed");
  editing->Open();
  EXPECT_EQ(commits, (Commits{{3, 1, "typed"}}));
  EXPECT_EQ(shownAtCommit, std::vector<QWidget*>{nullptr}) << "hidden before the commit";
  EXPECT_EQ(Shown(), text) << "the open cell opened afresh";
  EXPECT_EQ(text->text(), "typed");

  text->setText("left");
  EnterCell(60, 2);
  EXPECT_EQ(commits.back(), (Commit{3, 1, "left"}));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{3, 1})) << "the left cell stays the open one";
  editing->Leave();
  EXPECT_EQ(commits.size(), 2u) << "nothing shown, nothing committed";

  editing->Open();
  EXPECT_EQ(Shown(), list);
  EXPECT_TRUE(Over(list, 60, 2));
  EnterCell(60, 3);
  editing->Open();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Open(), (Cell{60, 3})) << "a cell without an editor is the open cell all the same";
}

// With a pick rule a list stores each pick of the user's at once and nothing when it is left; a
// second editor takes the shown one's place over the open cell, wherever the grid is scrolled.
TEST_F(CellEditingTest, PicksAtOnceAndASecondEditorInPlace) {
  Make({}, nullptr, true);
  EnterCell(5, 2);
  editing->Open();
  list->setCurrentIndex(2);
  EXPECT_TRUE(picks.empty()) << "a selection of the program's";
  emit list->activated(2);
  EXPECT_EQ(picks, (Commits{{5, 2, "C"}}));
  EXPECT_EQ(Shown(), list);
  editing->Leave();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(commits.empty()) << "a list left commits nothing";

  EnterCell(4, 1);
  editing->Open();
  editing->ShowInstead(list);
  EXPECT_EQ(Shown(), list);
  EXPECT_TRUE(Over(list, 4, 1));
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(Open(), (Cell{4, 1}));

  ScrollBy(40);
  const int scrolled = grid->verticalScrollBar()->value();
  editing->ShowInstead(text);
  EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled) << "the cell is not scrolled back";
  EXPECT_TRUE(Over(text, 4, 1));
  EXPECT_LT(host->children().indexOf(text), host->children().indexOf(grid)) << "beneath the grid";
  text->setText("second");
  editing->Leave();
  EXPECT_EQ(commits, (Commits{{4, 1, "second"}}));
}
