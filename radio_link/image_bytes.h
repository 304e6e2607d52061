#pragma once
// Byte-level helpers shared by the area codecs of the radio image: range-checked stores, 16-bit
// values by their bit pattern, digits, texts with their one-byte check, and the failure
// protocol of an area encoder.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/records.h"

namespace ImageBytes {

// Raised inside an area encoder by a value that cannot be stored; the encoder stops there.
struct EncodeFailure {};

std::uint8_t Get(int address);

// Stores a value of 0..255; any other value is a failure.
void PutByte(int address, long value);
// Stores a 16-bit value by its bit pattern, low byte first.
void PutWordLowFirst(int address, Integer value);
// Two bytes, low byte first, read as a signed 16-bit value.
Integer GetWordLowFirst(int address);

// Fields packed into a byte, each from its lowest bit over its width (one bit unless given):
// a value that does not fit its bits is a failure, never a carry into the neighbouring field.
struct BitField {
  int bit;
  long value;
  int width = 1;
};
std::uint8_t PackBits(std::initializer_list<BitField> fields);
inline Integer BitOf(int address, int bit) { return static_cast<Integer>((Get(address) >> bit) & 1); }
// The field of `width` bits from bit `bit` of the byte at an address.
inline Integer BitsOf(int address, int bit, int width) {
  return static_cast<Integer>((Get(address) >> bit) & ((1 << width) - 1));
}

// An empty-entry bitmap bit starts at 1 (the fill) and is cleared for an entry that holds a
// code; an Empty flag other than 0 or 1 is a failure.
void MarkEntryInBitmap(int bitmapFirst, int entry, Integer emptyFlag);
Integer EntryEmptyInBitmap(int bitmapFirst, int entry);

// The value of a hexadecimal or decimal digit character; any other character is a failure.
int HexDigit(char c);
int DecimalDigit(char c);

// Digits packed two to a byte, the first in the high nibble: the characters of `digits` (an
// even number of them) into the bytes from an address, and `count` digits back out, upper-case.
void PutPackedDigits(int address, const std::string& digits);
std::string GetPackedDigits(int address, int count);

// The bytes of a fixed text as they go into the image: cut at its first NUL and trimmed. A
// character that does not fit one byte of the code page is a failure.
std::string ImageText(std::string_view raw);
template <std::size_t N>
std::string ImageText(const FixedText<N>& field) {
  return ImageText(field.Raw());
}

// Stores text bytes into a field of `size` bytes: the rest filled with `fill`.
void PutText(int address, int size, const std::string& text, std::uint8_t fill = 0x00);
// Stores a name into a field of `size` bytes: the rest filled with spaces; an empty name is
// all 0x00.
void PutName(int address, int size, const std::string& name);

// A text read from the image: the bytes from an address, at most maxBytes of them, ending
// before the first byte for which stopsAt is true.
struct ImageTextRead {
  std::string bytes;
  bool endedAtStop = false;
};
ImageTextRead ReadImageText(int address, int maxBytes, bool (*stopsAt)(std::uint8_t));
inline bool IsNulOrFF(std::uint8_t b) { return b == 0x00 || b == 0xFF; }
// Decodes a text into a field: the bytes up to where stopsAt says (0x00 or 0xFF unless given
// otherwise), then a NUL when it stopped there.
template <std::size_t N>
void StoreImageText(FixedText<N>& field, int address, int maxBytes, bool (*stopsAt)(std::uint8_t) = IsNulOrFF) {
  auto read = ReadImageText(address, maxBytes, stopsAt);
  if (read.endedAtStop) read.bytes.push_back('\0');
  field.SetRaw(read.bytes);
}

// Runs an area encoder: a failure inside it clears WriteDataOk and shows errorText with an OK
// button and no icon. Returns false after a failure.
bool RunEncoder(const char* errorText, const std::function<void()>& body);

}  // namespace ImageBytes
