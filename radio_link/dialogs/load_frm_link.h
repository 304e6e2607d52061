#pragma once
// The first-run link test ("Initial Setup"): before the program opens for the first time, the
// user shows that the cable and a radio work. The dialog explains the set-up, offers the serial
// ports, and on OK sends the handshake over a port of its own; only the radio's answer (the
// cable's echo of "PROGRAM", then "VZ" 06) clears ModGlobeV::IsFirstRun, and the dialog closes
// 100 ms later. Closing it any other way leaves the flag set, and start-up then ends the program.
#include <QDialog>
#include <memory>
#include <vector>

#include "platform/serial_link.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Timer;

class LoadFrmLink : public QDialog {
  Q_OBJECT
 public:
  using Bytes = SerialLink::Bytes;
  static constexpr int kReplyTimeoutMs = 300;
  static constexpr int kCloseDelayMs = 100;
  static constexpr int kRefreshMs = 1000;

  // `link` is the dialog's own serial port (the program's QSerialPort when null); the dialog
  // takes over its receive and lost handlers.
  explicit LoadFrmLink(SerialLink* link = nullptr, QWidget* parent = nullptr);
  ~LoadFrmLink() override;

  void Form_Load();
  void ShowHelpText();
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void ReShowComPortTimer_Timer();
  void Form_Unload();

  // Opens the dialog's port with ComPort and the saved handshaking and stop bits; says "Cannot
  // Open Communication Port." and gives false when it does not open.
  bool initComm2();
  // Sends "PROGRAM" and starts waiting for the answer.
  void WriteLink2();
  // The handshake answer: exactly 10 bytes, the echo (not compared), then "VZ" and 06.
  static bool IsLink2(const Bytes& bytes);
  void MSComm1_OnComm(const Bytes& bytes);
  void LinkWaitTimer_Timer();
  void EndTimer_Timer();

 public slots:
  void done(int result) override;

 private:
  SerialLink* link_;
  std::unique_ptr<SerialLink> ownLink_;
  QPlainTextEdit* Text1_;
  QLabel* Label1_;
  QComboBox* Combo1_;
  QPushButton* Command1_;
  QPushButton* Command2_;
  std::unique_ptr<Timer> LinkWaitTimer_;
  std::unique_ptr<Timer> EndTimer_;
  std::unique_ptr<Timer> ReShowComPortTimer_;
};

namespace RadioLinkQt {
// Start-up's first-run test: shows LoadFrmLink modally on the program's serial port. Afterwards
// ModGlobeV::IsFirstRun is false exactly when a radio answered, and ComPort holds the port used.
void ShowLoadFrmLink();
}  // namespace RadioLinkQt
