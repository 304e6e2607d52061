#pragma once
// The language dialog: English or Chinese until the program ends (nothing is saved).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace ModFunLang {
// Qt's own texts (message-box buttons, the file dialog) in the current language.
void UseQtTexts();
}  // namespace ModFunLang

class FrmLanguage : public QDialog {
  Q_OBJECT
 public:
  explicit FrmLanguage(QWidget* parent = nullptr);
  void Form_Load();
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  QLabel* Label1_;
  QComboBox* Combo1_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};
