#pragma once
// The main window: the settings tree on the left, the grids on the right of a draggable
// splitter bar, the menus, the toolbar and the status bar. Closing it ends the program.
//
// Positions and sizes of the layout are reckoned in twips (15 to a pixel), as the program's
// stored window placement is.
#include <QMainWindow>
#include <QString>

#include <string>
#include <string_view>

#include "core/records.h"
#include "main_window/grid_rows.h"
#include "platform/main_window_hooks.h"

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRect;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmMain : public QMainWindow, public MainWindowHooks {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The window's load; runs once, when the window is created.
  void Form_Load();
  // After a language change: relabels the window, rebuilds the tree, redraws the grid.
  void Form_ReLoad() override;

  // Grid refresh of the current channel kind (set up for the kind and filled from the data).
  void ShowListByData();
  // MainWindowHooks: fills the grids again from the data (and the window caption); redraws one
  // row of the channel grid from the data, or blanks it when its channel does not exist.
  void ReShowListByData() override;
  void ReShowGrid(int gridIndex, int row, int col) override;
  // Set-up of the grids and the hyper options panel for the current channel kind: rows, labels,
  // colours, header texts and every choice list.
  void InitShowListContent();
  void LoadShowList();
  // Writes RowRecord into a row of the channel grid (columns 1-5 and 7-10).
  void ShowCHInfoByList(Integer row);
  // Empties columns 1-10 of a row of the channel grid.
  void ClearGridRow(Integer row);
  // The hyper options panel: the user's pick or tick is stored into the hyper set shown.
  void Combo2_Click(int index);
  void Check1_Click(int index);
  // MainWindowHooks: the radio commands are disabled while an exchange with the radio runs.
  void RadioBusyChanged(bool busy) override;

  // Lays out tree, splitter bar and grids around the splitter position x (twips).
  void SizeControls(double x);
  // The splitter bar's current left edge, in twips.
  double SplitterPosition() const;

  // The menu item of a name (a menu, an item or a separator); nullptr for an unknown name.
  QAction* MenuItem(std::string_view name) const;
  // A menu item's click: runs its command.
  void MenuItem_Click(std::string_view name);
  // A toolbar button's click: runs the command of the menu item its key names.
  void tbToolBar_ButtonClick(const QString& key);

  // In-place editing of the channel grid (its CellEditing): one editor at a time over a cell. A
  // list choice is stored when it is made, a text when the editor is committed.
  // Opens the editor of the grid's current cell (grid 0 only); column 11 opens the channel dialog.
  void MSFlexGrid1_DblClick(int index);
  // Commits and hides the editor that is shown, if any; its cell stays the open one.
  void SaveOldData();
  // True when the row has a receive frequency; otherwise opens the receive-frequency editor on
  // the row instead and returns false.
  bool RequireRxFrequency(Integer row);
  // Step 1 opens the tone-value editor (CTCSS or DCS) that the tone type editor shows, in its place.
  void ShowDecodeToneEditor(int step);
  void ShowEncodeToneEditor(int step);
  // Grid events: a click or a new current cell commits the channel grid's editor and moves the
  // TV/VFO grid's; Enter opens the channel grid's editor; Ctrl+C/V/X copy, paste and cut whole
  // memory channels.
  void MSFlexGrid1_Click(int index);
  void MSFlexGrid1_EnterCell(int index);
  void MSFlexGrid1_KeyPress(int index, int key);
  void MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers shift);
  // Commits the TV/VFO editor into the entry of its cell, when its text was typed.
  void SaveOldGridData(int row, int col);
  // Commits whichever editor is open and closes it: before every command and before the close,
  // so that typed text lands in the data it was typed for and never in data loaded later.
  void CommitOpenEditors();

  // The settings tree: rebuilt from nothing, in the current language.
  void LoadShowTree();
  void tvTreeView_NodeClick(const QString& key);

  // The filter of the open and save dialogs: "Data File (*.dat)" in the current language.
  const QString& DataFileFilter() const { return dataFileFilter_; }

  // Commands of this window (the command table names them).
  // File commands: New, Open, Save (also MainWindowHooks: the read command offers it), Save As
  // and Initialise, with their questions.
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click() override;
  void mnuFileSaveAs_Click();
  void MnuSetInit_Click();
  void mnuFileExit_Click();
  void mnuEditCH_Normal_Click();
  void mnuEditCH_Limit_Click();
  void mnuEditCH_Hyper1_Click();
  void mnuEditCH_Hyper2_Click();
  void MnuViewRadio_Click();
  void MnuViewToolBar_Click();
  void MnuViewStatusBar_Click();
  void MnuHelpContent_Click();
  void MnuHelpAbout_Click();

  // Form flags: FormLoaded is false during the load; ListBusy is true while the load runs and
  // while the grids are rebuilt; SplitterMoving while the splitter bar is dragged.
  bool FormLoaded = false;
  bool ListBusy = false;
  bool SplitterMoving = false;
  // True while the grids are set up (their cells are coloured through the current cell).
  bool GridInitialising = false;
  // The record ShowCHInfoByList draws.
  ChannelRecord RowRecord;
  // True while the program itself selects the value shown in a tone editor: the tone editors'
  // change handlers then store nothing and open nothing.
  bool EditorUpdating = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The grids, the choice lists of their editors and the hyper options panel.
  void CreateGridControls();
  void CreateHyperPanel();
  // The panel from the hyper set shown, and its place below the hyper channels.
  void LoadHyperPanel(int set);
  void FillChannelNumberLists();
  void PlaceHyperPanel();
  void FillFrequencyGrid();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void ApplyMenuVisibility();
  void LoadPlacement();
  // Moves and shrinks the window so that all of it, title bar included, lies in the area.
  void FitToScreen(const QRect& available);
  void SavePlacement();
  void FillHiddenLists();
  // The look of the grids (header height, alignment, column widths); the grid sets it up.
  void SetGridLook();

  // Asks to save modified data before anything is unloaded; false keeps the window open.
  bool Form_QueryUnload();
  void Form_Unload();

  // Save and Save As; true when the data were written.
  bool FileSave();
  bool FileSaveAs();
  bool SaveDataFile(const std::string& path);
  void OpenDataFile();

  void ShowGridPage(int page);
  void SelectChannelKind(Integer kind);

  // The in-place editors: created with the grids, wired to the grids' events.
  void CreateGridEditors();
  // The channel grid's rules for its CellEditing. What a list editor stores and shows; empty (no
  // combo) for a widget that is none.
  struct ChoiceEditorDef;
  ChoiceEditorDef ChoiceEditorOf(const QComboBox* combo) const;
  // The editor a column opens; nullptr for the dialog column and the unused one.
  QWidget* ColumnEditor(int col) const;
  // Puts what the cell (or, for the lists that cannot match its text, the channel) holds into its
  // editor as it opens.
  void FillGridEditor(QWidget* editor, int row, int col);
  // Stores a text editor's text into the row's channel, when it was typed.
  void SaveGridText(int row, int col);
  // A pick in one of the ten list editors, stored at once into the row's channel.
  void ChoiceEditor_Click(QComboBox* combo, int row);
  // Enter and the arrow keys in a list editor; true when the key is used up.
  bool ChoiceEditor_KeyPress(QComboBox* combo, int key);
  void ShowToneValueEditor(bool decode);
  void Text2_Enter();

  void imgSplitter_MouseDown(int x);
  void imgSplitter_MouseMove(int x);
  void imgSplitter_MouseUp();
  void UpdateStatusClock();

  QWidget* area_ = nullptr;  // the client area below the toolbar and above the status bar
  QTreeWidget* tvTreeView_ = nullptr;
  QWidget* imgSplitter_ = nullptr;
  QWidget* picSplitter_ = nullptr;
  FlexGrid* MSFlexGrid1_[3] = {};
  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QFrame* Frame1_ = nullptr;
  QComboBox* ComboCTCSS_ = nullptr;
  QComboBox* ComboDCS_ = nullptr;
  QComboBox* ComboDTMF_ = nullptr;
  // Choice lists of the channel grid's in-place editors.
  QComboBox* ComboStep_ = nullptr;
  QComboBox* ComboWN_ = nullptr;
  QComboBox* ComboPower_ = nullptr;
  QComboBox* ComboDe_CTC_Type_ = nullptr;
  QComboBox* ComboEn_CTC_Type_ = nullptr;
  QComboBox* ComboDe_CTCSS_ = nullptr;
  QComboBox* ComboEn_CTCSS_ = nullptr;
  QComboBox* ComboDe_CDCSS_ = nullptr;
  QComboBox* ComboEn_CDCSS_ = nullptr;
  QComboBox* ComboOptSig_ = nullptr;
  // Text editors of the channel grid.
  QLineEdit* TextFreRx_ = nullptr;
  QLineEdit* TextFreTx_ = nullptr;
  QLineEdit* TextName_ = nullptr;
  bool movingListEditor_ = false;
  // The hyper options panel's controls (inside Frame1).
  QLabel* Label1_[10] = {};
  QLabel* Label2_[2] = {};
  QLabel* Label3_ = nullptr;
  QComboBox* Combo2_[19] = {};
  QCheckBox* Check1_[19] = {};
  // The language texts of the rows, read at each set-up.
  GridRows::RowTexts rowTexts_;
  QToolBar* tbToolBar_ = nullptr;
  QLabel* statusPanels_[3] = {};
  QString dataFileFilter_;
  std::string dlgFileName_;  // the file dialogs' file name, kept from one dialog to the next
  bool placementChecked_ = false;
};

// The main window while it exists; nullptr before and after.
frmMain* MainForm();
