/*
 * Simulates the radio behind its echoing cable as a byte-in, outputs-out state machine. Receive
 * gathers bytes into pending_ and cuts whole frames from it with FrameLength, then logs each
 * frame. For each frame, Respond asks AnswerFor for the first scripted rule that matches, takes
 * the radio's own reply from OwnReply, and applies the rule's overrides, mangling, splitting and
 * delays. The memory, the identification bytes and the programming-mode flag are the radio's
 * state: a handshake sets the flag and "END" clears it. Every other frame is answered only while
 * the flag is set.
 */
#include "sim_radio.h"

#include <algorithm>
#include <cstring>

namespace {

// Acknowledge byte: it ends every reply and write frame, and it is the accepted-write answer.
constexpr std::uint8_t kAck = 0x06;
// Answer asking the program to send a write frame again.
constexpr std::uint8_t kRepeat = 0x0A;

struct TextFrame {
  const char* text;
  SimRadio::FrameKind kind;
};
// Text frames are matched on their spelling before the single-byte frame starts are checked.
constexpr TextFrame kTextFrames[] = {
    {"PROGRAM", SimRadio::FrameKind::Link},
    {"FALTORY", SimRadio::FrameKind::FactoryLink},
    {"END", SimRadio::FrameKind::End},
};

// Sum modulo 256, kept by truncation: 0x80 + 0x90 = 0x110 gives 0x10.
std::uint8_t Sum(const std::uint8_t* p, std::size_t n) {
  unsigned s = 0;
  for (std::size_t i = 0; i < n; ++i) s += p[i];
  return static_cast<std::uint8_t>(s);
}

}  // namespace

SimRadio::SimRadio() {
  // Unwritten memory and unset identification bytes read as FF.
  memory_.fill(0xFF);
  identification_.fill(0xFF);
  identification_[0] = 'I';
  SetModel("VZ714KR");
  SetBand(0);
  SetVersion("V101");
  // Feature bits and the killed/stunned flags start cleared, and the identification reply ends
  // with ACK.
  identification_[13] = 0x00;
  identification_[14] = 0x00;
  identification_[15] = kAck;
}

void SimRadio::SetModel(const std::string& model) {
  for (int i = 0; i < 7; ++i)
    identification_[1 + i] = i < static_cast<int>(model.size()) ? static_cast<std::uint8_t>(model[i]) : 0xFF;
}

void SimRadio::SetVersion(const std::string& version) {
  for (int i = 0; i < 4; ++i)
    identification_[9 + i] = i < static_cast<int>(version.size()) ? static_cast<std::uint8_t>(version[i]) : 0xFF;
}

// Bit 0 of byte 14 is the killed flag and bit 1 the stunned flag; each setter keeps the other
// bits.
void SimRadio::SetKilled(bool on) { identification_[14] = static_cast<std::uint8_t>((identification_[14] & ~1) | (on ? 1 : 0)); }
void SimRadio::SetStunned(bool on) { identification_[14] = static_cast<std::uint8_t>((identification_[14] & ~2) | (on ? 2 : 0)); }

void SimRadio::SetPassword(const std::string& password) {
  for (int i = 0; i < 4; ++i)
    memory_[kPasswordAddress + i] = i < static_cast<int>(password.size()) ? static_cast<std::uint8_t>(password[i]) : 0xFF;
}

int SimRadio::Count(FrameKind kind, std::optional<int> address) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const LoggedFrame& f) {
    // Frames other than reads and writes are logged with address -1, so a non-negative address
    // filter counts only reads and writes.
    return (kind == FrameKind::Any || f.kind == kind) && (!address || f.address == *address);
  }));
}

// ---- Scripts ----

void SimRadio::Script(FrameKind kind, std::optional<int> address, Answer answer, int times) {
  // A rule with no uses would never fire. Negative counts are kept for good, because AnswerFor
  // counts down only positive ones.
  if (times == 0) return;
  // Rules are appended, so the rules scripted earlier take precedence over later ones for the same
  // frame.
  rules_.push_back({kind, address, std::move(answer), times});
}

void SimRadio::Silence(FrameKind kind, int times) {
  Answer a;
  a.silent = true;
  Script(kind, {}, a, times);
}

void SimRadio::NoEcho(FrameKind kind, int times) {
  Answer a;
  a.echo = false;
  Script(kind, {}, a, times);
}

void SimRadio::Garbage(FrameKind kind, int times) {
  Answer a;
  a.mangle = Answer::Mangle::Garbage;
  Script(kind, {}, a, times);
}

void SimRadio::ShortReply(FrameKind kind, int times) {
  Answer a;
  a.mangle = Answer::Mangle::Short;
  Script(kind, {}, a, times);
}

void SimRadio::LongReply(FrameKind kind, int times) {
  Answer a;
  a.mangle = Answer::Mangle::Long;
  Script(kind, {}, a, times);
}

void SimRadio::DuplicateReply(FrameKind kind, int times) {
  Answer a;
  a.mangle = Answer::Mangle::Duplicate;
  Script(kind, {}, a, times);
}

void SimRadio::Split(FrameKind kind, std::size_t at, int gapMs, int times) {
  Answer a;
  a.splitAt = {at};
  a.splitGapMs = gapMs;
  Script(kind, {}, a, times);
}

void SimRadio::Late(FrameKind kind, int delayMs, int times) {
  Answer a;
  a.delayMs = delayMs;
  Script(kind, {}, a, times);
}

void SimRadio::Unsolicited(FrameKind kind, Bytes bytes, int delayMs, int times) {
  Answer a;
  a.unsolicited = std::move(bytes);
  a.unsolicitedDelayMs = delayMs;
  Script(kind, {}, a, times);
}

void SimRadio::ResendRequests(int address, int n) {
  Answer a;
  a.reply = Bytes{kRepeat};
  a.store = false;
  // After `n` resend answers the rule is used up and the write is stored normally.
  Script(FrameKind::Write, address, a, n);
}

void SimRadio::ReplyForOtherBlock(int address, int otherAddress, int otherLength, int times) {
  Answer a;
  a.replyAddress = otherAddress;
  a.replyLength = otherLength;
  Script(FrameKind::Read, address, a, times);
}

void SimRadio::VanishAt(FrameKind kind, std::optional<int> address) {
  Answer a;
  a.vanish = true;
  Script(kind, address, a, 1);
}

SimRadio::Answer SimRadio::AnswerFor(FrameKind kind, int address) {
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (it->kind != FrameKind::Any && it->kind != kind) continue;
    if (it->address && *it->address != address) continue;
    Answer a = it->answer;
    // A rule with uses left is counted down and removed on its last use. The iterator is not
    // touched after the erase because the function returns at once.
    if (it->times > 0 && --it->times == 0) rules_.erase(it);
    return a;
  }
  // No rule matched: the default Answer gives the radio's own reply at once, with echo.
  return Answer{};
}

// ---- Frames ----

int SimRadio::FrameLength(FrameKind& kind) const {
  // The caller only calls this with pending_ non-empty, so reading pending_[0] below is valid.
  const std::size_t have = pending_.size();
  for (const TextFrame& t : kTextFrames) {
    const std::size_t len = std::strlen(t.text);
    const std::size_t n = std::min(have, len);
    // Only as many bytes as have arrived are compared, so "PRO" matches "PROGRAM" as an incomplete
    // frame.
    if (std::memcmp(pending_.data(), t.text, n) != 0) continue;
    kind = t.kind;
    // A matching but incomplete text frame returns 0 to wait for more bytes.
    return n == len ? static_cast<int>(len) : 0;
  }
  switch (pending_[0]) {
    case 0x02:
      kind = FrameKind::Identify;
      return 1;
    case 'R':
      kind = FrameKind::Read;
      return have >= 4 ? 4 : 0;
    case 'W': {
      kind = FrameKind::Write;
      if (have < 4) return 0;
      // The frame is the 4-byte header, the data, the checksum and ACK. A length byte of 16 gives
      // 22 bytes.
      const std::size_t len = 4 + pending_[3] + 2;
      return have >= len ? static_cast<int>(len) : 0;
    }
    default:
      return -1;
  }
}

SimRadio::Bytes SimRadio::ReadReply(int address, int length) const {
  // The block must lie inside memory: address 0x7FF0 with length 16 ends at 0x8000 and passes,
  // while length 17 returns empty.
  if (address < 0 || length < 0 || address + length > kMemorySize) return {};
  Bytes r{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
          static_cast<std::uint8_t>(length)};
  r.insert(r.end(), memory_.begin() + address, memory_.begin() + address + length);
  // The checksum covers everything after the 'W': the two address bytes, the length byte and the
  // data.
  r.push_back(Sum(r.data() + 1, r.size() - 1));
  r.push_back(kAck);
  return r;
}

SimRadio::Bytes SimRadio::OwnReply(FrameKind kind, const Bytes& f, bool store) {
  switch (kind) {
    case FrameKind::Link:
    case FrameKind::FactoryLink:
      programMode_ = true;
      // A handshake is answered in any mode and switches programming mode on.
      return {'V', 'Z', kAck};
    default:
      break;
  }
  // Out of programming mode the radio listens only for a handshake.
  if (!programMode_) return {};
  switch (kind) {
    case FrameKind::Identify:
      return Bytes(identification_.begin(), identification_.end());
    case FrameKind::Read:
      return ReadReply((f[1] << 8) | f[2], f[3]);
    case FrameKind::Write: {
      const int address = (f[1] << 8) | f[2];
      const int length = f[3];
      // Sum(f+1, size-3) covers the address, the length and the data, and excludes the checksum
      // and ACK bytes at the end.
      const bool intact = f.back() == kAck && f[f.size() - 2] == Sum(f.data() + 1, f.size() - 3) &&
                          address + length <= kMemorySize;
      // A damaged or out-of-range write asks for a resend and stores nothing.
      if (!intact) return {kRepeat};
      if (store) std::copy_n(f.begin() + 4, length, memory_.begin() + address);
      return {kAck};
    }
    case FrameKind::End:
      programMode_ = false;
      return {kAck};
    default:
      return {};
  }
}

void SimRadio::Respond(const LoggedFrame& frame, std::vector<Output>& out) {
  Answer a = AnswerFor(frame.kind, frame.address);
  if (a.vanish) {
    out.push_back({0, {}, true});
    return;
  }
  Bytes reply = OwnReply(frame.kind, frame.bytes, a.store);
  // Scripted replies replace the radio's reply only where it would answer. Out of programming mode
  // an unanswered frame stays unanswered.
  if (!reply.empty() || programMode_) {
    if (a.reply) reply = *a.reply;
    if (frame.kind == FrameKind::Read && (a.replyAddress || a.replyLength))
      reply = ReadReply(a.replyAddress.value_or(frame.address), a.replyLength.value_or(frame.bytes[3]));
  }
  // Silence applies after any override, so it also suppresses a scripted reply.
  if (a.silent) reply.clear();
  if (!reply.empty()) {
    switch (a.mangle) {
      case Answer::Mangle::Garbage:
        for (auto& b : reply) b = static_cast<std::uint8_t>(~b);
        break;
      case Answer::Mangle::Short:
        reply.pop_back();
        break;
      case Answer::Mangle::Long:
        reply.push_back(0x00);
        break;
      case Answer::Mangle::Duplicate: {
        const Bytes once = reply;
        reply.insert(reply.end(), once.begin(), once.end());
        break;
      }
      case Answer::Mangle::None:
        break;
    }
  }

  // The reply in its parts, then the cable's echo in front of the first part that comes at once.
  std::vector<Output> parts;
  // The cut offsets are sorted, and the reply's end is added as a final cut so the tail becomes
  // the last part.
  std::vector<std::size_t> cuts = a.splitAt;
  std::sort(cuts.begin(), cuts.end());
  cuts.push_back(reply.size());
  std::size_t from = 0;
  int delay = a.delayMs;
  for (std::size_t cut : cuts) {
    const std::size_t to = std::min(cut, reply.size());
    // Offsets past the end or repeated ones yield empty parts, which are skipped without advancing
    // the delay. For a 22-byte reply with cut {5}, delay 0 and gap 30, the parts are 5 bytes at 0
    // ms and 17 bytes at 30 ms.
    if (to <= from) continue;
    parts.push_back({delay, Bytes(reply.begin() + static_cast<std::ptrdiff_t>(from),
                                  reply.begin() + static_cast<std::ptrdiff_t>(to)), false});
    from = to;
    delay += a.splitGapMs;
  }
  Output echo{0, a.echo ? frame.bytes : Bytes{}, false};
  // A part due at once joins the echo in one output, as the bytes would arrive together.
  if (!parts.empty() && parts.front().delayMs == 0) {
    echo.bytes.insert(echo.bytes.end(), parts.front().bytes.begin(), parts.front().bytes.end());
    parts.erase(parts.begin());
  }
  if (!echo.bytes.empty()) out.push_back(std::move(echo));
  // Unsolicited bytes are timed from the last part. When there is no reply they are timed from the
  // scripted delay.
  const int last = parts.empty() ? a.delayMs : parts.back().delayMs;
  out.insert(out.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
  if (!a.unsolicited.empty()) out.push_back({last + a.unsolicitedDelayMs, a.unsolicited, false});
}

std::vector<SimRadio::Output> SimRadio::Receive(const std::uint8_t* data, std::size_t size, std::int64_t nowMs) {
  std::vector<Output> out;
  // The gap is measured from the last byte received. A call with no data can still expire a stale
  // partial frame.
  if (!pending_.empty() && nowMs - lastByteMs_ > kFrameGapMs) pending_.clear();
  if (size == 0) return out;
  lastByteMs_ = nowMs;
  pending_.insert(pending_.end(), data, data + size);
  Bytes dropped;
  // Consecutive bytes that start no frame are gathered into one Unknown log entry and echoed. They
  // are flushed before the next frame so that the outputs stay in arrival order.
  auto flushDropped = [&] {
    if (dropped.empty()) return;
    log_.push_back({FrameKind::Unknown, -1, dropped, nowMs});
    out.push_back({0, dropped, false});  // the cable echoes noise like anything else
    dropped.clear();
  };
  while (!pending_.empty()) {
    FrameKind kind = FrameKind::Unknown;
    const int len = FrameLength(kind);
    // The frame is incomplete: its bytes stay pending for the next call.
    if (len == 0) break;
    if (len < 0) {
      dropped.push_back(pending_.front());
      pending_.erase(pending_.begin());
      continue;
    }
    flushDropped();
    LoggedFrame frame{kind, -1, Bytes(pending_.begin(), pending_.begin() + len), nowMs};
    pending_.erase(pending_.begin(), pending_.begin() + len);
    // Reads and writes carry a big-endian block address in bytes 1 and 2.
    if (kind == FrameKind::Read || kind == FrameKind::Write) frame.address = (frame.bytes[1] << 8) | frame.bytes[2];
    log_.push_back(frame);
    std::vector<Output> answer;
    Respond(frame, answer);
    // A vanishing answer is the only output Respond gives.
    const bool vanished = !answer.empty() && answer.front().vanish;
    out.insert(out.end(), std::make_move_iterator(answer.begin()), std::make_move_iterator(answer.end()));
    if (vanished) {
      // Once the port is gone, the remaining bytes are discarded and no further frames are
      // answered.
      pending_.clear();
      return out;
    }
  }
  flushDropped();
  return out;
}
