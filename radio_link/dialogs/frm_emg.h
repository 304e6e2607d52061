#pragma once
// The embedded-information viewer: the radio's production and dealer record as the last read
// left it. It shows the record only; nothing typed into its boxes is kept. What it shows comes
// from its view, FrmEMGView (radio_link/frm_emg_view.h), which the printed report reads too.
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
  // The window's font and the common captions (Close, Help) in the current language.
  void ChangShowByLanguage();
  // Every control from the view: its caption in the language of ModGlobeV::Language and its
  // value from the embedded-information variables.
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
