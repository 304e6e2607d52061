#pragma once
// The communication-book dialog: the 100 call IDs and names of a working copy of the book
// (ModGlobeV::CommBookEdit) in a grid, edited in one text box laid over the current cell;
// import and export of book files. OK stores the copy into the live book; every closing (OK,
// Cancel, Escape, the close box) sorts the live book. What it shows is its view
// (signalling/frm_commu_book_view.h).
#include <QDialog>
#include <string>

class CellEditing;
class FlexGrid;
class QLineEdit;
class QPushButton;

class FrmCommuBook : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCommuBook(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  void InitBookGrid();
  // The live book into the working copy and back.
  void GetBookData();
  void SetBookData();
  // The working copy's view: the captions and the grid, header row and rows 1-100; the cell
  // editor stays as it is.
  void ShowBookData();
  // Import: the file named by CommBookFileName into the working copy and the grid; the open
  // editor closes without committing. A file that is no book file changes nothing.
  void FreLoadBookFile();
  // Export: commits the open cell, then writes the working copy to CommBookFileName.
  void FreSaveBookFile();

  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_Click();
  void CommandInput_Click();
  void CommandOutput_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // The cell the editor holds; 0 while none has been opened.
  int CurBookEditRow() const;
  int CurBookEditCol() const;

 protected:
  // Form_Unload: the live book is sorted whichever way the dialog closes.
  void done(int result) override;

 private:
  // The grid's rules for its cell editing: one editor for both columns, with each column's keys;
  // a commit goes through BookFile::CommitCell into the entry and the cell.
  void InitCellEditing();
  // The editor's text into the working copy's entry row - 1 and the grid cell; nothing for a
  // row or column 0.
  void SaveGridCell(int row, int col);
  // Commits the cell the editor was on and opens it over the grid's current cell.
  void MoveCellEditor();

  bool loaded_ = false;
  CellEditing* editing_;
  // The name last chosen in either file dialog since the dialog opened; the import starts with it.
  std::string lastChosen_;

  FlexGrid* MSFlexGrid1_;
  QLineEdit* Text1_;
  QPushButton* CommandInput_;
  QPushButton* CommandOutput_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
