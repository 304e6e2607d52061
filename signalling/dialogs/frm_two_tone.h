#pragma once
// The 2-Tone dialog: on the encode page the three times, the delay, the reset time, the side tone
// and the table of the 24 codes (tone A, optional tone B, name) edited in place; on the decode
// page the decode format, the response and the four tones A-D. It works on the working copy
// FunctionEdit, filled from the live configuration at its load; OK writes the header from the
// controls, commits the open cell, copies the working copy back and re-points the channels'
// 2-Tone and 5-Tone codes. Cancel and the close box store nothing.
//
// What it shows and stores are its view and store (signalling/frm_two_tone_view.h); the code
// table's cells are committed by TwoToneRules::CommitCell.
#include <QDialog>
#include <array>

class CellEditing;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm2Tone : public QDialog {
  Q_OBJECT
 public:
  explicit Frm2Tone(QWidget* parent = nullptr);

  void Form_Load();
  // The format's tone boxes enabled, the others disabled; only Combo2(0) reacts.
  void Combo2_Click(int index);
  // A tone box left: its text repaired (TwoToneRules::ToneTextOnLeave).
  void Text2_LostFocus(int index);
  void SSTab1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // The code table.
  void MSHFlexGrid1_EnterCell();
  void MSHFlexGrid1_Click();

  // The cell whose editor is open (0 for none yet).
  int CurTone2Row() const;
  int CurTone2Col() const;

 private:
  void InitCodeGrid();
  // The code table's rules for its cell editing: tone A and B take the tone editor, the name its
  // own; a commit goes through TwoToneRules::CommitCell into the entry and the row.
  void InitCellEditing();
  void SaveGridCell(int row, int col);
  void ShowByData();
  void SaveFormData();
  // Each label ends 100 twips before its control.
  void AlignLabels();
  // The code table's current cell moves; its cell entry runs.
  void MoveToCell(int row, int col);
  void Text1_Enter();
  void Text3_Enter();

  QTabWidget* SSTab1_;
  std::array<QLabel*, 5> Label1_{};
  std::array<QComboBox*, 5> Combo1_{};
  QCheckBox* Check1_;
  FlexGrid* MSHFlexGrid1_;
  QLineEdit* Text1_;  // tone editor, columns 1 and 2
  QLineEdit* Text3_;  // name editor, column 3
  std::array<QLabel*, 2> Label2_{};
  std::array<QComboBox*, 2> Combo2_{};
  std::array<QLabel*, 4> Label3_{};
  std::array<QLineEdit*, 4> Text2_{};
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;

  CellEditing* editing_;
  bool loaded_ = false;
};
