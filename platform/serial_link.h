#pragma once
// The serial port the radio is programmed through: 9600 baud, 8 data bits, no parity, 1 or 2
// stop bits. A send carries the number of bytes expected back (the cable's echo of the frame
// included); the received bytes are delivered in one piece once at least that many are waiting.
// The program implements it on QSerialPort (QtSerialLink); tests join it to a simulated radio
// (FakeLink).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SerialLink {
 public:
  using Bytes = std::vector<std::uint8_t>;

  struct Settings {
    int port = 1;         // port number of the PortTable
    int handshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS with XON/XOFF
    int stopBits = 1;     // 1 or 2
    friend bool operator==(const Settings&, const Settings&) = default;
  };

  // Why an open failed, so that the user can be told what to do about it.
  enum class OpenFailure {
    None,        // opened
    Gone,        // no device under that number (unplugged, or never there)
    Permission,  // the device exists but may not be read and written by this user
    Busy,        // the device exists and is accessible, so another program holds it
    Invalid,     // handshaking or stop bits out of range
  };
  struct OpenResult {
    OpenFailure failure = OpenFailure::None;
    // With Permission: the device file's group whose membership would grant access ("dialout");
    // empty when no group grants it.
    std::string group;
    bool Ok() const { return failure == OpenFailure::None; }
  };

  virtual ~SerialLink() = default;

  // Closes the port if it is open, then opens it with the settings. The receive threshold is 1
  // after an open, so any byte that arrives before the first send is delivered.
  virtual OpenResult Open(const Settings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Empties both buffers, then sends the frame; the next delivery comes once `threshold` bytes
  // are waiting. False when the port is closed or the send failed; a failed send closes the port
  // and is reported only by this result, not by the lost-port handler.
  virtual bool Send(const Bytes& frame, int threshold) = 0;

  // Called with every byte waiting once their number reaches the threshold (echo included).
  void SetReceiveHandler(std::function<void(const Bytes&)> handler) { onReceive_ = std::move(handler); }
  // Called once when the open port is lost (unplugged, I/O error); the port is closed by then.
  void SetLostHandler(std::function<void()> handler) { onLost_ = std::move(handler); }

  int Threshold() const { return threshold_; }
  // Bytes received and not yet delivered.
  std::size_t Waiting() const { return received_.size(); }

 protected:
  // For implementations: an open succeeded (threshold 1, nothing waiting, lost not yet reported).
  void Opened();
  // Empties the receive buffer and sets the threshold of the next delivery.
  void PrepareSend(int threshold);
  // Bytes came in: keep them, and deliver everything once the threshold is reached.
  void Arrived(const std::uint8_t* data, std::size_t size);
  // Drops what was received and not delivered.
  void DropReceived() { received_.clear(); }
  // Reports the loss of the port, once per open.
  void ReportLost();

 private:
  std::function<void(const Bytes&)> onReceive_;
  std::function<void()> onLost_;
  Bytes received_;
  int threshold_ = 1;
  bool lostReported_ = false;
};
