#pragma once
// The embedded-information viewer: the radio's production and dealer record as the last read
// left it. It shows the record only; nothing typed into its boxes is kept. Its load fills every
// control, so the printed report can load it hidden and read its captions and values.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEMG(QWidget* parent = nullptr);

  void Form_Load();
  // Captions in the language of ModGlobeV::Language (1 English, any other value Chinese).
  void ChangShowByLanguage();
  // Fills the value controls from the embedded-information variables.
  void ShowByData();
  void CommandClose_Click();

 private:
  QLabel* Label2_;
  std::array<QLabel*, 14> Label1_{};
  // Text1(4), the maintenance reason, takes several lines; the others are one line each.
  std::array<QLineEdit*, 12> Text1_{};
  QPlainTextEdit* reason_;
  std::array<QComboBox*, 2> Combo1_{};
  QGroupBox* Frame1_;
  QPushButton* CommandClose_;
  QPushButton* CommandHelp_;
};

namespace ModComm {
// The end of a successful embedded-information read: decodes the record and shows FrmEMG
// modally; closing it ends the exchange.
void ShowEmbeddedInfo();
}  // namespace ModComm
