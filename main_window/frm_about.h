#pragma once
// The About box: the program's title, version and two descriptive texts, and a button that
// starts the system's information tool.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* owner = nullptr);
  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();
  // Starts the information tool, or says that it is not available.
  void StartSysInfo();

 private:
  QLabel* picIcon_;
  QLabel* lblTitle_;
  QLabel* lblVersion_;
  QLabel* lblDisclaimer_;
  QLabel* lblDescription_;
  QPushButton* cmdOK_;
  QPushButton* cmdSysInfo_;
};
