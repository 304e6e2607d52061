/*
 * Every store and load goes through the image buffer CommData. The Put helpers throw EncodeFailure
 * for a value that does not fit, and RunEncoder turns that throw into a cleared WriteDataOk and a
 * message box. An encoder therefore stops at its first bad value, and the bytes it stored before
 * that stay in the image. The Get side does no value checks, since every byte read back already
 * fits.
 */
#include "radio_link/image_bytes.h"

#include "core/globals.h"
#include "core/pub_fun.h"
#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "radio_link/comm_image.h"

namespace ImageBytes {

std::uint8_t Get(int address) { return ModComm::CommData.at(static_cast<std::size_t>(address)); }

void PutByte(int address, long value) {
  if (value < 0 || value > 255) throw EncodeFailure{};
  ModComm::CommData.at(static_cast<std::size_t>(address)) = static_cast<std::uint8_t>(value);
}

void PutWordLowFirst(int address, Integer value) {
  // Example: -2 becomes 0xFFFE and is stored as FE then FF; reading those two bytes back gives
  // 0xFFFE, which is -2 again.
  const auto bits = static_cast<std::uint16_t>(value);
  PutByte(address, bits & 0xFF);
  PutByte(address + 1, bits >> 8);
}

Integer GetWordLowFirst(int address) {
  return static_cast<Integer>(static_cast<std::uint16_t>(Get(address) | (Get(address + 1) << 8)));
}

std::uint8_t PackBits(std::initializer_list<BitField> fields) {
  std::uint8_t byte = 0;
  for (const auto& f : fields) {
    // Example: {4, 1} and {0, 3, 2} pack to 0x13; a value of 4 in a 2-bit field fails instead of
    // spilling into bit 2.
    if (f.value < 0 || f.value >= (1L << f.width)) throw EncodeFailure{};
    byte = static_cast<std::uint8_t>(byte | (f.value << f.bit));
  }
  return byte;
}

void MarkEntryInBitmap(int bitmapFirst, int entry, Integer emptyFlag) {
  if (emptyFlag != 0 && emptyFlag != 1) throw EncodeFailure{};
  // Only ever clears: a bit already cleared stays cleared and borrows nothing from its
  // neighbours.
  if (emptyFlag == 0) {
    // Example: entry 11 lies in byte bitmapFirst + 1, bit 3.
    auto& byte = ModComm::CommData.at(static_cast<std::size_t>(bitmapFirst + entry / 8));
    byte = static_cast<std::uint8_t>(byte & ~(1u << (entry % 8)));
  }
}

Integer EntryEmptyInBitmap(int bitmapFirst, int entry) { return BitOf(bitmapFirst + entry / 8, entry % 8); }

int HexDigit(char c) {
  const int value = ModPubFun::HexDigitValue(c);
  if (value < 0) throw EncodeFailure{};
  return value;
}

int DecimalDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  throw EncodeFailure{};
}

void PutPackedDigits(int address, const std::string& digits) {
  // Characters go in pairs, so a last unpaired character is never stored; "1A2B" stores 0x1A then
  // 0x2B.
  for (std::size_t k = 0; k + 1 < digits.size(); k += 2)
    PutByte(address + static_cast<int>(k / 2), HexDigit(digits[k]) * 16 + HexDigit(digits[k + 1]));
}

std::string GetPackedDigits(int address, int count) {
  std::string text;
  // Whole bytes are read, then the text is cut: count 3 reads two bytes as "1A2B" and keeps "1A2".
  for (int k = 0; k < (count + 1) / 2; ++k) text += ModPubFun::ByteToHex2(Get(address + k));
  text.resize(static_cast<std::size_t>(count));
  return text;
}

std::string ImageText(std::string_view raw) {
  std::string text = ModShowFreFun::TrimAtNul(raw);
  // The one-byte check runs on the decoded text, but the undecoded bytes are what is returned and
  // stored.
  if (!AnsiCodec::FitsOneByteEach(AnsiCodec::Decode(text))) throw EncodeFailure{};
  return text;
}

void PutText(int address, int size, const std::string& text, std::uint8_t fill) {
  // Exactly size bytes are written: a longer text is cut to the field, a shorter one padded.
  for (int i = 0; i < size; ++i)
    PutByte(address + i, i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : fill);
}

void PutName(int address, int size, const std::string& name) {
  // Example: "AB" in 5 bytes gives 'A', 'B' and three spaces.
  PutText(address, size, name, name.empty() ? 0x00 : 0x20);
}

ImageTextRead ReadImageText(int address, int maxBytes, bool (*stopsAt)(std::uint8_t)) {
  ImageTextRead read;
  for (int i = 0; i < maxBytes; ++i) {
    const std::uint8_t b = Get(address + i);
    if (stopsAt(b)) {
      read.endedAtStop = true;
      break;
    }
    read.bytes.push_back(static_cast<char>(b));
  }
  return read;
}

bool RunEncoder(const char* errorText, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const EncodeFailure&) {
    ModGlobeV::WriteDataOk = false;
    Prompter::MsgBox(errorText, Prompter::Buttons::Ok, Prompter::Icon::None);
    return false;
  }
}

}  // namespace ImageBytes
