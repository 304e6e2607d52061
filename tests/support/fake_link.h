#pragma once
// A SerialLink joined to a SimRadio, on the manual clock: what the radio sends back arrives when
// the clock reaches it. The ports are a table: a port opens or fails with a given reason, may fail
// its sends, may vanish, and may reach the radio only with some handshaking or stop bits.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/manual_clock.h"
#include "platform/serial_link.h"
#include "sim_radio.h"

class FakeLink : public SerialLink {
 public:
  struct Port {
    OpenResult open;                 // what an open gives (Ok by default)
    bool sendFails = false;          // every send fails (and closes the port)
    bool radio = true;               // false: no radio on this port, nothing answers
    std::optional<int> handshaking;  // the radio hears the port only with this handshaking ...
    std::optional<int> stopBits;     // ... and these stop bits
  };

  // Port 1 is present from the start.
  FakeLink(ManualClock& clock, SimRadio& radio);
  ~FakeLink() override;

  void SetPort(int number, Port port) { ports_[number] = std::move(port); }
  void SetPort(int number) { ports_[number] = Port(); }
  void RemovePort(int number) { ports_.erase(number); }
  Port* FindPort(int number);

  // The open port disappears now: it is closed, the loss reported, and it is gone from the table.
  void Vanish();
  // Bytes from the radio's side that nobody asked for, arriving `delayMs` from now.
  void Inject(Bytes bytes, int delayMs = 0);

  OpenResult Open(const Settings& settings) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  bool Send(const Bytes& frame, int threshold) override;

  // What the program did.
  int Opens() const { return opens_; }
  // Every open asked for, whether it succeeded or not.
  const std::vector<Settings>& Attempts() const { return attempts_; }
  const Settings& LastSettings() const { return settings_; }
  const std::vector<Bytes>& Sent() const { return sent_; }
  // Bytes on their way from the radio.
  bool InFlight() const { return !flight_.empty(); }

  // Called with every frame sent on an open port, before the radio hears it (the fuzz target
  // scripts the radio's answer to each frame here).
  std::function<void(const Bytes&)> onSend;

 private:
  struct Flight {
    std::int64_t due;
    std::uint64_t order;
    Bytes bytes;
    bool vanish;
  };
  void Schedule(int delayMs, Bytes bytes, bool vanish);
  // The arrival due first (among equals the one scheduled first); end() when none is on its way.
  std::vector<Flight>::iterator NextFlight();
  void Rearm();
  void OnTimer();

  ManualClock& clock_;
  SimRadio& radio_;
  std::unique_ptr<Timer> timer_;
  std::map<int, Port> ports_;
  std::vector<Flight> flight_;
  std::vector<Bytes> sent_;
  std::vector<Settings> attempts_;
  Settings settings_;
  std::uint64_t order_ = 0;
  int opens_ = 0;
  bool open_ = false;
};
