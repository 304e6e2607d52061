#pragma once
// The radio password dialog: up to four characters, shown as asterisks, pre-filled with the
// password typed last. OK keeps what was typed for the rest of the run.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPassWord(QWidget* parent = nullptr);

  void Form_Load();
  void ChangShowByLanguage();
  void ShowByData();
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  QLabel* Label1_;
  QLineEdit* Text1_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
};

namespace ModPassWord {
// Shows FrmPassWord modally (the exchange's password step and the menu item): true when it was
// closed with OK.
bool ShowPasswordDialog();
}  // namespace ModPassWord
