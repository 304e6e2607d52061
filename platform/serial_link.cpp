#include "platform/serial_link.h"

void SerialLink::Opened() {
  received_.clear();
  threshold_ = 1;
  lostReported_ = false;
}

void SerialLink::PrepareSend(int threshold) {
  received_.clear();
  threshold_ = threshold < 1 ? 1 : threshold;
}

void SerialLink::Arrived(const std::uint8_t* data, std::size_t size) {
  received_.insert(received_.end(), data, data + size);
  if (received_.size() < static_cast<std::size_t>(threshold_)) return;
  // The handler may send, close or reopen: hand over a buffer of its own.
  Bytes reply;
  reply.swap(received_);
  if (onReceive_) onReceive_(reply);
}

void SerialLink::ReportLost() {
  if (lostReported_) return;
  lostReported_ = true;
  received_.clear();
  if (onLost_) onLost_();
}
