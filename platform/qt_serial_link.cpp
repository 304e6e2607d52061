/*
 * Implements SerialLink on a QSerialPort. Open checks the settings, looks up the path through
 * PortTable, and sets 9600 baud, 8 data bits, no parity, the chosen stop bits and flow control. If
 * any step fails, the failure is classified. session_ rises on every open and close, so a queued
 * loss handler can tell whether the port it saw is still current. opening_ and inSend_ send error
 * signals raised during Open or Send back to that running call. failed_ marks a port whose queued
 * close is pending.
 */
#include "platform/qt_serial_link.h"

#include <termios.h>

#include <QMetaObject>

#include "platform/port_table.h"

QtSerialLink::QtSerialLink(QObject* parent) : QObject(parent) {
  // Both signals are delivered to member slots for the whole life of the object.
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialLink::OnReadyRead);
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLink::OnError);
}

QtSerialLink::~QtSerialLink() {
  // Disconnecting first keeps the close from calling back into an object that is being destroyed.
  port_.disconnect(this);
  port_.close();
}

SerialLink::OpenResult QtSerialLink::Open(const Settings& settings) {
  // Close raises session_, which voids any queued loss report for a previously open port.
  Close();
  // handshaking later indexes kFlow, so it must be 0 to 3.
  if (settings.handshaking < 0 || settings.handshaking > 3 || (settings.stopBits != 1 && settings.stopBits != 2))
    return {OpenFailure::Invalid, ""};
  const std::string path = PortTable::DevicePath(settings.port);
  if (path.empty()) return {OpenFailure::Gone, ""};

  handshaking_ = settings.handshaking;
  port_.setPortName(QString::fromStdString(path));
  // While opening_ is set, OnError ignores errors from the open and from the setters.
  opening_ = true;
  bool ok = port_.open(QIODevice::ReadWrite);
  // Each setter rewrites the terminal settings of the open handle.
  auto set = [this, &ok](bool result) { ok = ok && result && ApplySoftwareFlowFlags(); };
  if (ok) {
    set(port_.setBaudRate(QSerialPort::Baud9600));
    set(port_.setDataBits(QSerialPort::Data8));
    set(port_.setParity(QSerialPort::NoParity));
    set(port_.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop));
    // Handshaking 3 uses hardware flow; ApplySoftwareFlowFlags adds IXON|IXOFF on top.
    static constexpr QSerialPort::FlowControl kFlow[] = {QSerialPort::NoFlowControl, QSerialPort::SoftwareControl,
                                                         QSerialPort::HardwareControl, QSerialPort::HardwareControl};
    set(port_.setFlowControl(kFlow[settings.handshaking]));
  }
  opening_ = false;
  if (!ok) {
    const bool notFound = port_.error() == QSerialPort::DeviceNotFoundError;
    port_.close();
    if (notFound) return {OpenFailure::Gone, ""};
    OpenResult why = PortTable::ExplainOpenFailure(path);
    // The device is there and may be used, yet did not open or take the settings: held elsewhere.
    if (why.Ok()) why.failure = OpenFailure::Busy;
    return why;
  }
  // Bytes left from before the open are dropped in both directions.
  port_.clear(QSerialPort::AllDirections);
  failed_ = false;
  // The new session makes handlers queued for the old port return without acting.
  ++session_;
  Opened();
  return {};
}

bool QtSerialLink::ApplySoftwareFlowFlags() {
  if (handshaking_ != 3) return true;
  termios tio{};
  const int fd = static_cast<int>(port_.handle());
  if (::tcgetattr(fd, &tio) != 0) return false;
  tio.c_iflag |= IXON | IXOFF;
  return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

void QtSerialLink::Close() {
  // Raising session_ first keeps a handler already queued from closing or reporting again.
  ++session_;
  failed_ = false;
  DropReceived();
  if (port_.isOpen()) port_.close();
}

bool QtSerialLink::IsOpen() const { return port_.isOpen() && !failed_; }

bool QtSerialLink::Send(const Bytes& frame, int threshold) {
  if (!IsOpen()) return false;
  PrepareSend(threshold);
  // Any unread input is discarded before every frame.
  port_.clear(QSerialPort::AllDirections);
  inSend_ = true;
  sendFailed_ = false;
  const qint64 written = port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
  // The port is flushed only when the whole frame was queued.
  if (written == static_cast<qint64>(frame.size())) port_.flush();
  inSend_ = false;
  // A short write, or an error seen during the write or flush, closes the port and returns false.
  if (written != static_cast<qint64>(frame.size()) || sendFailed_) {
    Close();
    return false;
  }
  return true;
}

void QtSerialLink::OnReadyRead() {
  // After failed_ is set, arriving data is ignored until the queued close runs.
  if (!IsOpen()) return;
  const QByteArray data = port_.readAll();
  Arrived(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size()));
}

void QtSerialLink::OnError(QSerialPort::SerialPortError error) {
  // Timeouts are not treated as a lost port.
  if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
  if (opening_) return;  // Open() reports its own failure
  if (inSend_) {
    sendFailed_ = true;  // Send() closes and reports by its result
    return;
  }
  if (!port_.isOpen() || failed_) return;
  // The port is unusable from now on; it is closed from the event loop, as QSerialPort may still
  // be inside its own notification here.
  failed_ = true;
  // The current session is captured so the queued close can detect a close or reopen in between.
  const unsigned session = session_;
  QMetaObject::invokeMethod(
      this,
      [this, session] {
        if (session != session_) return;  // closed or reopened meanwhile
        Close();
        ReportLost();
      },
      Qt::QueuedConnection);
}
