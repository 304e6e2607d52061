#pragma once
// The port dialog: the user picks the serial port the radio is on from a list that follows the
// system's ports every second (a cable plugged in appears, one pulled out goes). OK keeps the
// port for this run and in mysetup.ini; the next exchange opens it. Handshaking and stop bits
// are not changed here: only the settings search finds and saves them.
#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class Timer;

class FrmComSet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRefreshMs = 1000;

  explicit FrmComSet(QWidget* parent = nullptr);
  ~FrmComSet() override;

  void Form_Load();
  void ReShowComPortTimer_Timer();
  void Combo1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();
  void Form_Unload();

  // The port of the item chosen now (0 when none); what a refresh keeps selected.
  int PortID() const { return portId_; }

 public slots:
  void done(int result) override;

 private:
  QLabel* Label1_;
  QComboBox* Combo1_;
  QPushButton* CommandOK_;
  QPushButton* CommandCancel_;
  std::unique_ptr<Timer> ReShowComPortTimer_;
  int portId_ = 0;
};
