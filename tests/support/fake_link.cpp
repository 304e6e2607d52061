/*
 * Holds the radio's replies as pending arrivals ordered by due time, then by scheduling order,
 * with one single-shot timer on the manual clock armed for the earliest. Send records each frame
 * and, when the port's settings reach the radio, schedules the radio's outputs. OnTimer delivers
 * what is due and rearms. Close drops everything pending.
 */
#include "fake_link.h"

#include <algorithm>

FakeLink::FakeLink(ManualClock& clock, SimRadio& radio) : clock_(clock), radio_(radio), timer_(clock.Create()) {
  timer_->SetSingleShot(true);
  timer_->SetCallback([this] { OnTimer(); });
  ports_[1] = Port{};
}

FakeLink::~FakeLink() = default;

FakeLink::Port* FakeLink::FindPort(int number) {
  auto it = ports_.find(number);
  return it == ports_.end() ? nullptr : &it->second;
}

SerialLink::OpenResult FakeLink::Open(const Settings& settings) {
  // Reopening first closes, so the radio's line is reset and pending bytes are dropped.
  Close();
  attempts_.push_back(settings);
  // Bad settings fail before the port lookup, yet are still recorded in attempts_.
  if (settings.handshaking < 0 || settings.handshaking > 3 || (settings.stopBits != 1 && settings.stopBits != 2))
    return {OpenFailure::Invalid, ""};
  const Port* port = FindPort(settings.port);
  if (!port) return {OpenFailure::Gone, ""};
  if (!port->open.Ok()) return port->open;
  settings_ = settings;
  open_ = true;
  ++opens_;
  Opened();
  return {};
}

void FakeLink::Close() {
  if (open_) radio_.ResetLine();
  open_ = false;
  flight_.clear();
  timer_->Stop();
  DropReceived();
}

bool FakeLink::Send(const Bytes& frame, int threshold) {
  if (!open_) return false;
  const Port* port = FindPort(settings_.port);
  if (!port || port->sendFails) {
    Close();
    return false;
  }
  PrepareSend(threshold);
  sent_.push_back(frame);
  if (onSend) onSend(frame);
  // An unset handshaking or stopBits lets any setting through.
  const bool heard = port->radio && (!port->handshaking || *port->handshaking == settings_.handshaking) &&
                     (!port->stopBits || *port->stopBits == settings_.stopBits);
  if (!heard) return true;
  for (SimRadio::Output& o : radio_.Receive(frame, clock_.Now())) Schedule(o.delayMs, std::move(o.bytes), o.vanish);
  return true;
}

void FakeLink::Vanish() {
  // The port leaves the table even when closed; the loss is reported only for an open link.
  ports_.erase(settings_.port);
  if (!open_) return;
  Close();
  ReportLost();
}

void FakeLink::Inject(Bytes bytes, int delayMs) { Schedule(delayMs, std::move(bytes), false); }

void FakeLink::Schedule(int delayMs, Bytes bytes, bool vanish) {
  // A negative delay counts as zero. Two arrivals due at 100 come in the order they were
  // scheduled.
  flight_.push_back({clock_.Now() + std::max(delayMs, 0), order_++, std::move(bytes), vanish});
  Rearm();
}

std::vector<FakeLink::Flight>::iterator FakeLink::NextFlight() {
  return std::min_element(flight_.begin(), flight_.end(), [](const Flight& a, const Flight& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
}

void FakeLink::Rearm() {
  const auto next = NextFlight();
  if (next == flight_.end()) {
    timer_->Stop();
    return;
  }
  timer_->Start(static_cast<int>(std::max<std::int64_t>(next->due - clock_.Now(), 0)));
}

void FakeLink::OnTimer() {
  // One arrival at a time: the receive handler may send, close or reopen in between.
  for (;;) {
    const auto next = NextFlight();
    if (next == flight_.end() || next->due > clock_.Now()) break;
    // It is taken out before delivery, because Arrived may schedule or close, changing flight_.
    Flight f = std::move(*next);
    flight_.erase(next);
    if (f.vanish) {
      Vanish();
      continue;
    }
    // Bytes arriving on a closed link are discarded.
    if (open_) Arrived(f.bytes.data(), f.bytes.size());
  }
  Rearm();
}
