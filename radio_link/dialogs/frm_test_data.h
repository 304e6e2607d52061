#pragma once
// The factory test-data editor: bytes 2 to 31 of the calibration data as two hexadecimal digits
// each, loaded from and saved to test-data files. It works on a copy of its own; only OK puts
// the copy into ModTestData::TestData. Bytes 0 and 1 belong to the radio: their boxes are never
// shown and carry the values through unchanged. What it shows and takes at OK are its view and
// store (radio_link/frm_test_data_view.h).
#include <QDialog>
#include <array>

#include "core/test_data.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  explicit FrmTestData(QWidget* parent = nullptr);

  void Form_Load();
  // The window's font and the OK / Cancel captions in the current language.
  void ChangShowByLanguage();
  // Every control from the view of the working copy: the captions and each box's byte.
  void ShowTestData();
  // Every box's text into the working copy; false (and the copy unchanged, the first empty box
  // focused) when a box is empty.
  bool TakeTestData();
  void Command1_Click(int index);  // 0 load, 1 save
  void CommandOK_Click();
  void CommandCancel_Click();

  const ModTestData::TestBytes& WorkingCopy() const { return working_; }

 private:
  ModTestData::TestBytes working_{};
  std::array<QLineEdit*, ModTestData::kTestDataSize> Text1_{};
  std::array<QLabel*, ModTestData::kTestDataSize> Label1_{};
  QGroupBox* Frame1_;
  std::array<QPushButton*, 2> Command1_{};
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
