#pragma once
// The function settings dialog: the option words of OptionSet in lists and check boxes, the power-on
// password and text, the RF squelch levels, the two custom scrambler frequencies, and the beep tone
// and external speaker kept beside OptionSet in the configuration. It edits the working copy
// ModGlobeV::OptionEdit: list and check-box choices go into it at once, the boxes, Check2,
// Combo1(28) and Check1(8) are read at OK, which writes it all back; Cancel writes nothing.
// What it shows and stores is its view and store (signalling/frm_option_view.h).
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmOption : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLists = 29;      // Combo1(0..28)
  static constexpr int kChecks = 9;      // Check1(0..8)
  static constexpr int kTextBoxes = 32;  // Text1(0..31): 0..13 the power-on text, 14..31 unused

  explicit FrmOption(QWidget* parent = nullptr);

  void Form_Load();
  // The window's font and the OK / Cancel captions in the current language.
  void ChangShowByLanguage();
  // The working copy from the configuration, and every control from the view.
  void ShowByData();
  // 1 shows the password and its label; any other value hides them.
  void EnablePassWord(int value);
  void Combo1_Click(int index);
  void Check1_Click(int index);
  void Check2_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  bool loaded_ = false;
  std::array<QComboBox*, kLists> Combo1_{};
  std::array<QLabel*, kLists> Label1_{};
  std::array<QCheckBox*, kChecks> Check1_{};
  QCheckBox* Check2_;
  std::array<QLineEdit*, kTextBoxes> Text1_{};
  QLineEdit* Text2_;
  QLineEdit* Text3_;
  std::array<QLineEdit*, 2> Text4_{};
  QLabel* Label2_;
  QLabel* Label3_;
  QLabel* Label4_;
  std::array<QLabel*, 2> Label5_{};
  QGroupBox* Frame1_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
