/*
 * Small text conversions: hexadecimal and octal digits, number parsing with a default, file names
 * from paths, and the "E"/"F" storage letters for DTMF "*"/"#". It also does five-tone repeat
 * coding, where a tone equal to the last one sent becomes "E". IsCallWithSelfId decides which of
 * the two repeat coders EncodeRepeatTones applies to a call.
 */
#include "core/pub_fun.h"

#include "core/trim_at_nul.h"
#include "platform/number_text.h"

namespace ModPubFun {

std::string ByteToHex2(std::uint8_t value) {
  static const char kHex[] = "0123456789ABCDEF";
  // The high nibble comes first, then the low one: 0xA5 gives "A5".
  return {kHex[value >> 4], kHex[value & 0x0F]};
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::int32_t ParseLongOrDefault(std::string_view text, std::int32_t defaultValue) {
  if (text.empty()) return defaultValue;
  return NumberText::CLng(text).value_or(defaultValue);
}

std::string ToOctalPadded(std::int32_t number, int width) {
  auto n = static_cast<std::uint32_t>(number);
  std::string digits;
  // The do-while makes 0 still yield "0"; the digits are built from low to high by putting each
  // one in front.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (n & 7u)));
    n >>= 3;
  } while (n != 0);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string FileNameOfPath(std::string_view path) {
  const auto cut = path.find_last_of("\\/");
  // A path that ends in a separator gives "".
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

namespace {

// The text with every a replaced by toA and every b by toB.
std::string ReplaceTwo(std::string_view text, char a, char toA, char b, char toB) {
  std::string s(text);
  for (char& c : s) {
    if (c == a) c = toA;
    else if (c == b) c = toB;
  }
  return s;
}

}  // namespace

std::string DtmfCodeToText(std::string_view code) { return ReplaceTwo(code, 'E', '*', 'F', '#'); }

std::string DtmfTextToCode(std::string_view text) { return ReplaceTwo(text, '*', 'E', '#', 'F'); }

namespace {

constexpr std::string_view kSelfId = "SelfID";

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The separator between the called ID and the own ID: a hexadecimal digit of value 10 to 15.
bool IsSeparator(char c) { return HexDigitValue(c) >= 10; }

}  // namespace

bool IsCallWithSelfId(std::string_view call, std::string_view ownId) {
  // Ten characters is the shortest length accepted; lengths 11 and 12 allow for a separator at
  // index 5.
  if (call.size() <= 9) return false;
  if (EndsWith(call, kSelfId)) {
    if (call.size() == 11) return true;
    return call.size() == 12 && IsSeparator(call[5]);
  }
  if (ownId.size() != 5) return false;
  const std::string_view tail = call.substr(call.size() - 5);
  // The character just before the last five is the tone sent before the own ID, so the own ID is
  // also tried repeat-coded after it. Own ID "11223" after "1" codes to "E12E3"; with no tone
  // before it, it codes to "1E2E3".
  const std::string_view before = call.substr(call.size() - 6, 1);
  if (tail != ownId && tail != EncodeRepeatDigits(ownId, "X") && tail != EncodeRepeatDigits(ownId, before))
    return false;
  if (call.size() == 10) return true;
  return call.size() == 11 && IsSeparator(call[5]);
}

std::string EncodeRepeatTones(std::string_view call, std::string_view ownId) {
  return IsCallWithSelfId(call, ownId) ? EncodeRepeatSelfIdCall(call) : EncodeRepeatDigits(call, "X");
}

std::string EncodeRepeatSelfIdCall(std::string_view call) {
  std::string r(call.substr(0, 1));
  for (std::size_t i = 1; i < call.size(); ++i) {  // i is the 0-based position
    // In an 11-character call, indexes 5 and 6 are copied as they are; the character at index 7 is
    // then compared with the one at index 6.
    if (call.size() == 11 && (i == 5 || i == 6)) r += call[i];
    else r += call[i] == r.back() ? 'E' : call[i];
  }
  return r;
}

std::string EncodeRepeatDigits(std::string_view digits, std::string_view preceding) {
  if (digits.empty()) return {};
  const bool hasPreceding = preceding != "X";
  std::string s = ModShowFreFun::TrimAtNul(digits);
  if (hasPreceding) s.insert(0, preceding);
  // The test runs after preceding is put in front, so with a preceding tone both this test and the
  // i >= 8 limit count that tone.
  const bool dataCall = s.starts_with("E1");
  std::string r = s.substr(0, 1);
  for (std::size_t i = 1; i < s.size(); ++i) {  // i is the 0-based position
    if (dataCall && i >= 8) r += s[i];
    else r += s[i] == r.back() ? 'E' : s[i];
  }
  // The preceding tone only seeds the first comparison and is dropped from the result.
  if (hasPreceding && !r.empty()) r.erase(0, 1);
  return r;
}

}  // namespace ModPubFun
