#pragma once
// SerialLink on QSerialPort. Handshaking 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS together with
// XON/XOFF, which Qt has no value for: hardware flow control plus IXON|IXOFF set on the handle.
#include <QObject>
#include <QSerialPort>

#include "platform/serial_link.h"

class QtSerialLink : public QObject, public SerialLink {
  Q_OBJECT

 public:
  explicit QtSerialLink(QObject* parent = nullptr);
  ~QtSerialLink() override;

  OpenResult Open(const Settings& settings) override;
  void Close() override;
  bool IsOpen() const override;
  bool Send(const Bytes& frame, int threshold) override;

 private:
  void OnReadyRead();
  void OnError(QSerialPort::SerialPortError error);
  // Handshaking 3: sets IXON|IXOFF on the open handle; QSerialPort clears them with every
  // flow-control change, so this runs after each setter.
  bool ApplySoftwareFlowFlags();

  QSerialPort port_;
  int handshaking_ = 0;
  bool opening_ = false;
  bool inSend_ = false;
  bool sendFailed_ = false;
  bool failed_ = false;  // an error was seen; the close and the report follow from the event loop
  unsigned session_ = 0;
};
