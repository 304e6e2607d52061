#pragma once
// The 5-Tone dialog: own ID, tone standard and period, decode response, timing and pause
// settings, side tone, decode time, the PTT-ID begin and end codes and the 100 calls, edited in
// place in the grid beside the chosen standard's tone table. It works on a working copy
// (FunctionEdit, and a decode time of its own); OK stores it and repairs the references to the
// calls, Cancel, Escape and the close box store nothing.
#include <QDialog>
#include <array>
#include <string>

#include "core/records.h"
#include "five_tone/dialogs/focus_leave_watch.h"

class CellEditing;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm5Tone : public QDialog {
  Q_OBJECT
 public:
  explicit Frm5Tone(QWidget* parent = nullptr);

  void Form_Load();
  void InitComboLists();
  // The working copy in the controls and the grid, after the load's repairs of it.
  void ShowFormData();
  // The controls and the grid's rows into the working copy.
  void SaveFormData();
  void CommandOK_Click();
  void CommandCancel_Click();
  void Form_Unload();

  // The tone table of a standard's list text in Text1.
  void ShowStandardInfo(const QString& name);
  void Combo1_Click(int index);
  void Combo2_Click();
  void Combo4_Click(int index);

  // The call grid and its editors.
  void InitCodeGrid();
  void MSHFlexGrid1_EnterCell();
  void MSHFlexGrid1_Click();
  void MSHFlexGrid1_DblClick();

  // The decode info codes: the selector stores the shown code and shows the chosen one; the
  // function list applies its rule to the response list and the name box.
  void Combo6_Click();
  void ShowInfoCode();
  void Combo7_Click(int index);
  // The editor into info code rIDIndex (1..16) of the working copy.
  void SaveInfoCode(int rIDIndex);
  // The kill, stun and wake-up rules over the working copy's info codes; false after their
  // messages.
  bool IsInfoKillStunWakenOK();

  // The special-call composer into the call list (Command1), the PTT-ID begin box (Command2) or
  // the end box (Command3); the user-defined standard (Command4).
  void CloseCodeCell();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

  // What the composer reads and writes: the grid, the own-ID box, the PTT-ID code boxes.
  FlexGrid* MSHFlexGrid1() const { return MSHFlexGrid1_; }
  QLineEdit* Text2() const { return Text2_; }
  QLineEdit* Text4(int index) const { return Text4_[index]; }

  // The open cell (its editor was placed last and is committed next); row 0: none.
  int CurTone5Row() const;
  // The info code the editor shows (1..16); 0 before the first.
  int CurInfoCodeID() const { return CurInfoCodeID_; }

  void done(int result) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void AlignLabels();
  void ConnectHandlers();
  void InstallKeys();
  // The focus moved from one control of the dialog to another.
  void FocusLeft(QWidget* left, QWidget* now);
  // The own-ID box left for another control of the dialog.
  void Text2_LostFocus(QWidget* next);
  void Text4_LostFocus(int index);
  // Whether the own-ID box holds the focus with an ID too short to leave it.
  bool OwnIdHoldsFocus() const;
  // Opens the composer for a target (ModGlobeV::SpecialCallMode).
  void OpenSpecialCall(int mode);

  // The call grid's rules for its cell editing: the code, standard, period and name columns take
  // their editors; a commit goes through FiveToneCalls::SaveGridCell into the call and the row.
  void InitCellEditing();
  // Commits the editor of a cell into its entry and its row; nothing unless row is 1..100 and col
  // 2..5.
  void SaveGridCell(int row, int col);
  // Moves the grid's current cell (it is entered by the rules) and keeps it in view.
  void MoveToCell(int row, int col);
  QWidget* EditorOf(int col) const;
  void Text3_Enter();
  void Combo2_Enter();
  void Combo3_Enter();
  void Text6_Enter();
  QString Cell(int row, int col) const;
  // A call row's six cells, for the plain rules that change them; written back where they differ.
  std::array<std::string, 6> RowCells(int row) const;
  void SetRowCells(int row, const std::array<std::string, 6>& cells);

  // Settings column: Label1(0..12), Text2, Combo1(1..12) (Combo1(0) does not exist), Check1.
  std::array<QLabel*, 13> Label1_{};
  QLineEdit* Text2_ = nullptr;
  std::array<QComboBox*, 13> Combo1_{};
  QCheckBox* Check1_ = nullptr;
  // Info-code area.
  QGroupBox* Frame2_ = nullptr;
  QLabel* Label3_ = nullptr;
  QComboBox* Combo6_ = nullptr;
  QGroupBox* Frame3_ = nullptr;
  std::array<QLabel*, 4> Label4_{};
  std::array<QComboBox*, 2> Combo7_{};
  QLineEdit* Text5_ = nullptr;
  QLineEdit* Text7_ = nullptr;
  // Tone table, call grid and its editors.
  QPlainTextEdit* Text1_ = nullptr;
  FlexGrid* MSHFlexGrid1_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QComboBox* Combo3_ = nullptr;
  QLineEdit* Text6_ = nullptr;
  // Buttons and the PTT-ID frames.
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* CommandOK_ = nullptr;
  QPushButton* CommandCancel_ = nullptr;
  std::array<QGroupBox*, 2> Frame1_{};
  std::array<QLabel*, 2> Label2_{};
  std::array<QLineEdit*, 2> Text4_{};
  std::array<QComboBox*, 2> Combo4_{};
  std::array<QComboBox*, 2> Combo5_{};

  CellEditing* editing_ = nullptr;
  int CurInfoCodeID_ = 0;
  bool IsLoaded_ = false;
  std::string PreviousOwnId_;
  Byte decodeTime_ = 0;
  // Leaving the own-ID or a PTT-ID box; stopped when the dialog closes.
  FocusLeaveWatch focusWatch_{this, [this](QWidget* left, QWidget* now) { FocusLeft(left, now); }};
};
