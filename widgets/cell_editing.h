#pragma once
// The editing of a grid's cells through editors laid over them, kept in one place for every grid:
// which cell is open, which editor a cell takes, and when what the editor holds is committed:
// when another cell is entered, when the user scrolls the cell away (where the grid says so), at
// OK and before the grid is rewritten or the window closes. A grid rewritten under an open editor
// forgets its cell, so no earlier text reaches the new contents.
//
// The grid's own rules are handed in: which editor a cell takes, how a cell's text goes into it,
// what a commit stores, and which cells open at all. The grid's handlers decide when a cell entry
// counts (the window is loaded, no box holds the focus) and call Enter. A grid whose cells open only
// at the user's asking (a double click, Enter on the grid) calls Leave on a cell entry and Open when
// asked; its lists may store each pick at once, and a cell may take a second editor in place of the
// first (a type, then its value).
//
// The controller belongs to the grid and goes with it; it lays each editor over its cells with a
// CellEditor (a list keeps its own height).
#include <QObject>

#include <functional>
#include <vector>

class FlexGrid;
class QComboBox;
class QWidget;

class CellEditing : public QObject {
  Q_OBJECT
 public:
  struct Rules {
    // The editor of a cell; nullptr for a cell that opens none (it is still the open cell).
    std::function<QWidget*(int row, int col)> editorOf;
    // Puts the cell's text into its editor as it opens.
    std::function<void(QWidget* editor, int row, int col)> fill;
    // Stores what the editor of the open cell holds; called only for a cell with row and column
    // from 1, also when its editor was hidden by a scroll.
    std::function<void(int row, int col)> commit;
    // Asked once the open cell is committed, before the entered one opens: false leaves the open
    // cell and its editor as they are. Without it every cell opens.
    std::function<bool(int row, int col)> opens;
    // A list editor's item picked by the user, stored at once. With it, leaving a list commits
    // nothing: its choices were stored as they were made.
    std::function<void(QComboBox* list, int row, int col)> picked;
  };

  enum class OnScroll {
    // The editor stays open over its cell, beneath the grid while the cell is out of view.
    Follow,
    // The editor is committed and hidden; its cell stays the open one, so entering it again
    // opens nothing (unless reopenSameCell).
    CommitAndHide,
  };

  struct Options {
    // What a scroll of the user's does to the open editor (the controller's own ScrollTo is none).
    OnScroll scroll = OnScroll::Follow;
    // Entering the open cell again commits it and opens it afresh; otherwise nothing happens.
    bool reopenSameCell = false;
    // An editor hidden as another cell opens or by a scroll passes the focus to the grid, not to
    // the next control in the tab order.
    bool focusGridOnHide = false;
    // A text editor's whole text is selected at once as it opens.
    bool selectOnOpen = false;
  };

  // The editors are siblings of the grid (children of one widget); each starts hidden.
  CellEditing(FlexGrid* grid, std::vector<QWidget*> editors, Rules rules, Options options);

  // The controller of a grid; nullptr when it has none.
  static CellEditing* Of(const FlexGrid* grid);

  // The grid's current cell was entered (or clicked): the open cell is committed and the entered
  // one opens its editor, filled, over the cell, in view and with the focus.
  void Enter();
  // The grid's current cell opens at the user's asking (a double click, Enter on the grid), also
  // when it is the open cell: the shown editor is left, then the cell becomes the open one and its
  // editor, if any, opens as on Enter. The grid's handler decides beforehand whether the cell
  // opens (opens is not asked).
  void Open();
  // A cell entry of a grid whose cells open through Open, and any commit of the window's: the
  // shown editor is hidden, then committed (so a message its commit shows cannot lead to a second
  // commit), and its cell stays the open one. Nothing when no editor is shown.
  void Leave();
  // A second editor of the open cell in place of the shown one (a tone's value list after its
  // type): filled, laid over the cell and given the focus, the cell left where it is in the grid.
  void ShowInstead(QWidget* editor);
  // Commits the open cell (at OK, before the data are written elsewhere); the editor stays.
  void Commit();
  // Before the grid is rewritten and at close: a shown editor is committed; the editors are
  // hidden and the cell is forgotten.
  void Close();
  // The editors hidden and the cell forgotten, nothing committed: what the editor holds belongs
  // to contents that are gone (a load).
  void Discard();
  // Scrolls the grid to a data cell; no scroll of the user's.
  void ScrollTo(int row, int col);

  // The open cell; 0 while none is.
  int Row() const { return row_; }
  int Col() const { return col_; }
  // The editor shown, nullptr when none is.
  QWidget* ShownEditor() const;

 private:
  // Fills the editor and shows it over the open cell; intoView scrolls the cell into view first.
  void Show(QWidget* editor, bool intoView);
  void HideEditors(bool focusGrid);
  void Scrolled();

  FlexGrid* grid_;
  std::vector<QWidget*> editors_;
  Rules rules_;
  Options options_;
  int row_ = 0;
  int col_ = 0;
  bool ownScroll_ = false;
};
