#pragma once
// A simulated radio with its programming cable, which echoes every byte the program sends. It has
// the radio's 32 KB memory, answers the handshakes, the identification request, read and write
// frames and "END", keeps a log of the frames it received, and can be scripted per frame kind and
// address to answer otherwise: late, split, short, long, garbled, not at all, for another block,
// with resend requests, or by letting the port vanish.
//
// It keeps no time of its own: Receive() takes the bytes that arrived and the time, and returns
// what comes back with delays from then. FakeLink plays these on the manual clock; the virtual
// radio tool plays them on a pseudo-terminal.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SimRadio {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr int kMemorySize = 0x8000;
  static constexpr int kPasswordAddress = 0x006C;  // 4 bytes
  // A frame left incomplete for longer than this is dropped.
  static constexpr std::int64_t kFrameGapMs = 100;

  enum class FrameKind { Any, Link, FactoryLink, Identify, Read, Write, End, Unknown };

  // How the radio (and cable) answer one frame. The default is the radio's own answer at once.
  struct Answer {
    enum class Mangle { None, Garbage, Short, Long, Duplicate };
    bool echo = true;                   // false: the cable echoes nothing
    bool silent = false;                // no reply (the echo still comes)
    std::optional<Bytes> reply;         // in place of the radio's own reply (after the echo)
    std::optional<int> replyAddress;    // a read reply for this block instead, checksum right
    std::optional<int> replyLength;     // ... or with this many data bytes
    Mangle mangle = Mangle::None;       // Garbage: every byte inverted; Short: last byte missing;
                                        // Long: one byte more; Duplicate: the reply twice
    int delayMs = 0;                    // from the frame's arrival to the reply
    std::vector<std::size_t> splitAt;   // the reply is cut at these offsets ...
    int splitGapMs = 0;                 // ... and its parts come this far apart
    bool store = true;                  // a write frame is taken into memory
    Bytes unsolicited;                  // sent on the radio's own after the reply ...
    int unsolicitedDelayMs = 0;         // ... this long after it
    bool vanish = false;                // the port disappears when this frame arrives
  };

  // What comes back: bytes, or the port vanishing, `delayMs` after the frame arrived.
  struct Output {
    int delayMs = 0;
    Bytes bytes;
    bool vanish = false;
  };

  struct LoggedFrame {
    FrameKind kind = FrameKind::Unknown;
    int address = -1;  // reads and writes
    Bytes bytes;
    std::int64_t timeMs = 0;
  };

  SimRadio();

  // The bytes the program sent, arriving at `nowMs`. Complete frames are answered.
  std::vector<Output> Receive(const std::uint8_t* data, std::size_t size, std::int64_t nowMs);
  std::vector<Output> Receive(const Bytes& data, std::int64_t nowMs) { return Receive(data.data(), data.size(), nowMs); }
  // Forgets a partly received frame (the program closed the port).
  void ResetLine() { pending_.clear(); }

  // ---- Scripts: the first rule that matches a frame and has uses left decides its answer. ----
  // `address` narrows a rule to reads and writes of that block; `times` -1 means every time.
  void Script(FrameKind kind, std::optional<int> address, Answer answer, int times = 1);
  void ClearScripts() { rules_.clear(); }

  // ---- Fault switches (scripts of their own) ----
  void Silence(FrameKind kind = FrameKind::Any, int times = -1);
  void NoEcho(FrameKind kind = FrameKind::Any, int times = -1);
  void Garbage(FrameKind kind = FrameKind::Any, int times = -1);
  void ShortReply(FrameKind kind = FrameKind::Any, int times = -1);
  void LongReply(FrameKind kind = FrameKind::Any, int times = -1);
  void DuplicateReply(FrameKind kind = FrameKind::Any, int times = -1);
  // The reply comes in two parts, the second `gapMs` after the first.
  void Split(FrameKind kind, std::size_t at, int gapMs, int times = -1);
  void Late(FrameKind kind, int delayMs, int times = -1);
  // After each answer the radio sends `bytes` on its own, `delayMs` later.
  void Unsolicited(FrameKind kind, Bytes bytes, int delayMs, int times = -1);
  // The write frame of `address` is answered `n` times with 0A (send again), then accepted.
  void ResendRequests(int address, int n);
  // The read request of `address` is answered with the block `otherAddress` of `otherLength`
  // data bytes, checksum right.
  void ReplyForOtherBlock(int address, int otherAddress, int otherLength = 16, int times = 1);
  // The port disappears when such a frame arrives.
  void VanishAt(FrameKind kind, std::optional<int> address = {});

  // Switched off and on: out of programming mode, it answers only a handshake.
  void PowerCycle() { programMode_ = false; pending_.clear(); }
  bool InProgramMode() const { return programMode_; }

  // ---- The radio's own data ----
  std::array<std::uint8_t, kMemorySize>& Memory() { return memory_; }
  const std::array<std::uint8_t, kMemorySize>& Memory() const { return memory_; }
  // The 16-byte identification reply, byte by byte.
  std::array<std::uint8_t, 16>& Identification() { return identification_; }
  void SetModel(const std::string& model);      // bytes 1-7, padded with FF
  void SetBand(int band) { identification_[8] = static_cast<std::uint8_t>(band); }
  void SetVersion(const std::string& version);  // bytes 9-12, padded with FF
  void SetFeatureBits(std::uint8_t bits) { identification_[13] = bits; }
  void SetKilled(bool on);
  void SetStunned(bool on);
  // Up to 4 characters at 0x006C-0x006F, padded with FF; empty: not protected.
  void SetPassword(const std::string& password);

  const std::vector<LoggedFrame>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  int Count(FrameKind kind, std::optional<int> address = {}) const;

  // The read reply of a block (after the echo), checksum right; empty past the memory's end.
  Bytes ReadReply(int address, int length) const;

 private:
  struct Rule {
    FrameKind kind;
    std::optional<int> address;
    Answer answer;
    int times;
  };

  // The length of the frame at the start of pending_: 0 when more bytes are needed, -1 when the
  // first byte starts no frame.
  int FrameLength(FrameKind& kind) const;
  Answer AnswerFor(FrameKind kind, int address);
  Bytes OwnReply(FrameKind kind, const Bytes& frame, bool store);
  void Respond(const LoggedFrame& frame, std::vector<Output>& out);

  std::array<std::uint8_t, kMemorySize> memory_{};
  std::array<std::uint8_t, 16> identification_{};
  std::vector<Rule> rules_;
  std::vector<LoggedFrame> log_;
  Bytes pending_;
  std::int64_t lastByteMs_ = 0;
  bool programMode_ = false;
};
