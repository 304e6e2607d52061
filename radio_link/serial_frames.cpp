/*
 * Builds the frames sent to the radio and checks the replies that come back. Each reply starts
 * with the echo of the frame just sent, so SendFrame records that frame's length in EchoLength,
 * and every check starts EchoSize() bytes in. Read replies are matched against CurrentAddress and
 * ReadBlockLen, and SaveReadData copies an accepted block into CommData at CurrentAddress. The
 * identification reply also sets the model, band, version, feature and lock globals that
 * IsModelMatch then checks.
 */
#include "radio_link/serial_frames.h"

#include <algorithm>

#include "core/language.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "radio_link/comm_image.h"

namespace ModCommFun {

Long CurrentAddress = 0;

namespace {

Frame TextFrame(const char* text, int replyLength) {
  Frame f;
  // Only the text's bytes are sent, without its terminating NUL.
  for (const char* p = text; *p; ++p) f.bytes.push_back(static_cast<std::uint8_t>(*p));
  f.replyLength = replyLength;
  return f;
}

// A single byte after the echo.
bool IsSingle(const Bytes& reply, std::uint8_t value) {
  return reply.size() == EchoSize() + 1 && reply[EchoSize()] == value;
}

}  // namespace

Frame LinkFrame() { return TextFrame("PROGRAM", kLinkReplyLength); }
Frame FactoryLinkFrame() { return TextFrame("FALTORY", kLinkReplyLength); }
Frame EndFrame() { return TextFrame("END", kAckReplyLength); }

Frame ModelCommandFrame() { return Frame{{kModelCommand}, kModelReplyLength}; }

Frame ReadCommandFrame(Long address) {
  // Example: address 0x0060 with a 16-byte block sends the command, 0x00, 0x60, 0x10 and awaits 22
  // bytes: four header bytes, 16 data bytes, the checksum and the ack.
  return Frame{{kReadCommand, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                static_cast<std::uint8_t>(ReadBlockLen)},
               ReadBlockLen + 6};
}

Frame WriteCommandFrame(Long address, const std::uint8_t* data) {
  const std::size_t length = WriteBlockLen > 0 ? static_cast<std::size_t>(WriteBlockLen) : 0;
  Frame f;
  // Four header bytes, the data, then the checksum and the ack: a 16-byte block makes a 22-byte
  // frame with its checksum at index 20.
  f.bytes.assign(4 + length + 2, 0);
  f.bytes[0] = kDataFrame;
  f.bytes[1] = static_cast<std::uint8_t>(address >> 8);
  f.bytes[2] = static_cast<std::uint8_t>(address);
  f.bytes[3] = static_cast<std::uint8_t>(length);
  std::copy_n(data, length, f.bytes.begin() + 4);
  f.bytes.back() = kAck;
  // The sum starts at byte 1, so it covers the address, length and data but not the command byte.
  SetCheckSum(f.bytes, 1);
  f.replyLength = kAckReplyLength;
  return f;
}

Frame WriteCommandFrame(Long address) {
  if (address < 0 || address > kLastBlockAddress || address + WriteBlockLen > ModComm::kCommDataSize) return {};
  return WriteCommandFrame(address, ModComm::CommData.data() + address);
}

bool SendFrame(SerialLink& link, const Frame& frame) {
  EchoLength = static_cast<Integer>(frame.bytes.size());
  return link.Send(frame.bytes, frame.Threshold());
}

std::uint8_t CheckSum(const Bytes& frame, std::size_t first) {
  unsigned sum = 0;
  // Sums from first up to the byte before the checksum, modulo 256: 0x80 + 0x90 = 0x110 gives
  // 0x10.
  for (std::size_t i = first; i + 2 < frame.size(); ++i) sum += frame[i];
  return static_cast<std::uint8_t>(sum);
}

void SetCheckSum(Bytes& frame, std::size_t first) {
  if (frame.size() >= 2) frame[frame.size() - 2] = CheckSum(frame, first);
}

bool IsCheckSumOK(const Bytes& frame, std::size_t first) {
  return frame.size() >= 2 && frame[frame.size() - 2] == CheckSum(frame, first);
}

IdentificationReply DecodeIdentification(const std::uint8_t* r) {
  IdentificationReply id;
  std::string raw;
  // The model text stops at its first 00 or FF. The version bytes below are instead skipped one by
  // one, so a 00 among them does not end the version.
  for (int i = 1; i <= 7 && r[i] != 0x00 && r[i] != 0xFF; ++i) raw.push_back(static_cast<char>(r[i]));
  id.model = AnsiCodec::Decode(raw);
  id.band = r[8];
  raw.clear();
  for (int i = 9; i <= 12; ++i)
    if (r[i] != 0x00 && r[i] != 0xFF) raw.push_back(static_cast<char>(r[i]));
  id.version = AnsiCodec::Decode(raw);
  id.featureBits = r[13] & 0xF0;
  id.killed = (r[14] & 0x01) != 0;
  id.stunned = (r[14] & 0x02) != 0;
  return id;
}

std::size_t EchoSize() { return EchoLength < 0 ? 0 : static_cast<std::size_t>(EchoLength); }

bool IsDataReply(const Bytes& reply) {
  const std::size_t e = EchoSize();
  // The minimum length is that of a reply carrying 16 data bytes.
  if (reply.size() < e + 22 || reply[e] != kDataFrame) return false;
  // The reply's own length byte must account for its size exactly: length plus six.
  if (reply.size() != e + reply[e + 3] + 6) return false;
  return reply.back() == kAck && IsCheckSumOK(reply, e + 1);
}

Long DataReplyAddress(const Bytes& reply) {
  const std::size_t e = EchoSize();
  return (Long{reply[e + 1]} << 8) | reply[e + 2];
}

Long DataReplyLength(const Bytes& reply) { return reply[EchoSize() + 3]; }

bool IsLink(const Bytes& reply) {
  const std::size_t e = EchoSize();
  return reply.size() == e + kLinkReplyLength && reply[e] == 'V' && reply[e + 1] == 'Z' && reply[e + 2] == kAck;
}

bool IsAck(const Bytes& reply) { return IsSingle(reply, kAck); }
bool IsRepeat(const Bytes& reply) { return IsSingle(reply, kRepeat); }

bool IsCurrentBlock(Long address, Long length) { return address == CurrentAddress && length == ReadBlockLen; }

bool IsReadData(const Bytes& reply) {
  return IsDataReply(reply) && IsCurrentBlock(DataReplyAddress(reply), DataReplyLength(reply));
}

bool IsModelInfo(const Bytes& reply) {
  const std::size_t e = EchoSize();
  if (reply.size() != e + kModelReplyLength || reply[e] != kModelReply || reply.back() != kAck) return false;
  const IdentificationReply id = DecodeIdentification(reply.data() + e);
  ModMain::ModelId = id.model;
  ModMain::RadioBandVariant = id.band;
  ModMain::VersionId = id.version;
  // Bits 7, 6, 5, 4 switch the first to fourth flag on; a flag already on stays on.
  for (int i = 0; i < 4; ++i) {
    Integer& flag = ModGlobeV::SettingFlags.Flags[i];
    // Example: featureBits 0xA0 turns on the first and third flags, provided they were 0.
    if (flag == 0) flag = (id.featureBits >> (7 - i)) & 1;
  }
  ModGlobeV::RadioKilled = id.killed;
  ModGlobeV::RadioStunned = id.stunned;
  // Any reply with the right length, code and end byte is accepted; the globals above are set as a
  // side effect.
  return true;
}

bool IsVersionMatch(const std::string& programVersion, const std::string& radioVersion) {
  // Apart from an exact match, only a V101 program accepts a V100 radio.
  return programVersion == radioVersion || (programVersion == "V101" && radioVersion == "V100");
}

bool IsModelMatch(bool writeMode) {
  using ModFunLang::Current;
  bool ok = true;
  if (!(ModMain::ModelId == kProgramModelId && IsVersionMatch(kProgramVersionId, ModMain::VersionId))) {
    ok = false;
    // A wrong model is reported in preference to a wrong version.
    if (ModMain::ModelId != kProgramModelId) {
      Prompter::MsgBox(Current(ModFunLang::ModelWrongText) + "\r\nPC is " + kProgramModelId + "\r\nRadio is " +
                       ModMain::ModelId);
    } else {
      Prompter::MsgBox(Current(ModFunLang::VersionWrongText) + "\r\nPC is " + kProgramVersionId + "\r\nRadio is " +
                       ModMain::VersionId);
    }
  }
  // On writes the band is compared even after a model mismatch, so two messages may appear.
  if (writeMode && ModMain::RadioBandVariant != ModMain::BandVariant) {
    Prompter::MsgBox(Current(ModFunLang::BandWrongText), Prompter::Buttons::Ok, Prompter::Icon::Exclamation);
    ok = false;
  }
  // Killed and stunned are reported only when everything else matched, killed first, with one
  // message at most.
  if (ok && writeMode) {
    if (ModGlobeV::RadioKilled) {
      Prompter::MsgBox(Current(ModFunLang::RadioKilledText));
      ok = false;
    } else if (ModGlobeV::RadioStunned) {
      Prompter::MsgBox(Current(ModFunLang::RadioStunnedText));
      ok = false;
    }
  }
  return ok;
}

void SaveReadData(const Bytes& reply) {
  const std::size_t from = EchoSize() + 4;
  // A short reply, or a block that would run past the image, is dropped without any message.
  if (ReadBlockLen <= 0 || reply.size() < from + static_cast<std::size_t>(ReadBlockLen)) return;
  if (CurrentAddress < 0 || CurrentAddress + ReadBlockLen > ModComm::kCommDataSize) return;
  std::copy_n(reply.begin() + static_cast<std::ptrdiff_t>(from), ReadBlockLen, ModComm::CommData.begin() + CurrentAddress);
}

}  // namespace ModCommFun
