/*
 * Converts the 5-Tone record of DataImage to and from the image. Encoding writes the settings, own
 * ID, timing bytes, user tones, PTT-ID codes and information codes. It then writes each code
 * together with its bit in the empty-entry bitmap. An entry function returning false raises
 * EncodeFailure inside RunEncoder, leaving the bytes already written. Decoding fills a copy,
 * clamps lengths and repairs periods, then assigns it back once; only the decode time goes
 * straight to DataImage.FiveToneDecodeTime.
 */
#include "radio_link/five_tone_codec.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/globals.h"
#include "core/trim_at_nul.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

constexpr int kSettings = ImageMap::kFiveToneSettings.first;  // Settings[0..4]
constexpr int kOwnId = kSettings + 5;
constexpr int kOwnIdDigits = 5;
// kTimingOrder has 11 places, one image byte each, starting here.
constexpr int kTiming = kSettings + 0x0B;  // timing bytes and words, 0x032B-0x0335

// Code entry layout.
constexpr int kEntryStandard = 1;
constexpr int kEntryLength = 2;
constexpr int kEntryPeriod = 3;
constexpr int kEntryDigits = 4;
constexpr int kEntryName = 24;
constexpr int kNameSize = 7;
constexpr int kMaxDigitsWithName = 40;
constexpr int kMaxDigitsPttId = 24;
constexpr char kPadDigit = 'E';  // the repeat tone
constexpr Byte kDefaultPeriod = 70;

// Information code layout.
constexpr int kInfoLength = 2;
constexpr int kInfoDigits = 3;
constexpr int kInfoMaxDigits = 12;
constexpr int kInfoText = 16;
constexpr int kInfoTextSize = 7;

// Any period outside 30-100 becomes 70: 25 gives 70, while 30 and 100 stay.
Byte RepairedPeriod(int period) { return period < 30 || period > 100 ? kDefaultPeriod : static_cast<Byte>(period); }

// The code text cut at NUL and trimmed, completed with the repeat tone and cut to its length.
std::string CompletedDigits(std::string_view raw, int length) {
  std::string text = ModShowFreFun::TrimAtNul(raw);
  // Example: raw "123" with length 5 gives "123EE"; raw "123456" with length 4 gives "1234".
  if (static_cast<int>(text.size()) < length) text.append(length - text.size(), kPadDigit);
  text.resize(length);
  return text;
}

// The bytes of 0x032B-0x0335 in image order.
struct TimingPlace {
  bool word;  // TimingWords, else Timing
  int index;  // -1: the decode time
};
// Image byte i holds the field named by kTimingOrder[i]: byte 0 is Timing[1], byte 3 Timing[0],
// byte 4 TimingWords[0], byte 9 the decode time.
constexpr TimingPlace kTimingOrder[] = {{false, 1}, {false, 2}, {false, 3}, {false, 0}, {true, 0}, {true, 4},
                                        {true, 5},  {true, 2},  {true, 1},  {false, -1}, {true, 3}};

long TimingValue(const FiveToneSet& f, const TimingPlace& p) {
  if (p.index < 0) return DataImage.FiveToneDecodeTime;
  return p.word ? long{f.TimingWords[p.index]} : long{f.Timing[p.index]};
}

}  // namespace

bool SetCommDataByCodeEntry(const FiveToneCode& code, int a, bool withName) {
  try {
    const int maxDigits = withName ? kMaxDigitsWithName : kMaxDigitsPttId;
    // Over-long codes fail here rather than being zeroed as DTMF slots are, before any byte of the
    // entry is written.
    if (code.Length > maxDigits) throw EncodeFailure{};
    PutByte(a + kEntryStandard, code.Standard);
    PutByte(a + kEntryLength, code.Length);
    PutByte(a + kEntryPeriod, RepairedPeriod(code.Period));
    std::string text = CompletedDigits(code.Code.Raw(), code.Length);
    // An odd digit count gets one more repeat tone to fill the last byte: "123" with length 3
    // packs as "123E".
    if (text.size() % 2 != 0) text.push_back(kPadDigit);
    PutPackedDigits(a + kEntryDigits, text);
    if (withName) PutName(a + kEntryName, kNameSize, ImageText(code.Name));
    return true;
  } catch (const EncodeFailure&) {
    return false;
  }
}

void GetCommDataByCodeEntry(FiveToneCode& code, int a, bool withName) {
  code.Standard = Get(a + kEntryStandard);
  const int maxDigits = withName ? kMaxDigitsWithName : kMaxDigitsPttId;
  // Over-limit lengths are clamped, not zeroed: a length byte of 50 in a named entry reads 40
  // digits.
  const int length = std::min<int>(Get(a + kEntryLength), maxDigits);
  code.Length = static_cast<Byte>(length);
  code.Period = RepairedPeriod(Get(a + kEntryPeriod));
  code.Code.SetRaw(GetPackedDigits(a + kEntryDigits, length));
  if (withName) StoreImageText(code.Name, a + kEntryName, kNameSize);
}

bool SetCommDataByInfoCode(const FiveToneInfoCode& code, int a) {
  try {
    // An over-long code writes nothing, but an EncodeFailure raised further on leaves the
    // function, response and length bytes already written.
    if (code.Length > kInfoMaxDigits) throw EncodeFailure{};
    PutByte(a + 0, code.Function);
    PutByte(a + 1, code.Response);
    PutByte(a + kInfoLength, code.Length);
    const std::string text = CompletedDigits(code.Code.Raw(), code.Length);
    // Each digit takes a whole byte here, unlike the packed code entries: "1A" is stored as 01,
    // 0A.
    for (int i = 0; i < code.Length; ++i) PutByte(a + kInfoDigits + i, HexDigit(text[i]));
    PutText(a + kInfoText, kInfoTextSize, ImageText(code.Text));
    return true;
  } catch (const EncodeFailure&) {
    return false;
  }
}

void GetCommDataByInfoCode(FiveToneInfoCode& code, int a) {
  // FF reads as 0 for the function, response and length bytes.
  const auto byteOrZero = [a](int offset) -> Byte { return Get(a + offset) == 0xFF ? 0 : Get(a + offset); };
  code.Function = byteOrZero(0);
  code.Response = byteOrZero(1);
  code.Length = std::min<Byte>(byteOrZero(kInfoLength), kInfoMaxDigits);
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (int i = 0; i < code.Length; ++i) {
    const std::uint8_t digit = Get(a + kInfoDigits + i);
    // A digit byte of 16 or more yields two characters, high nibble first, and the resize below
    // cuts the text back to Length. Example: bytes 1F, 02 with length 2 give "1F2", then "1F".
    if (digit >= 16) text.push_back(kHex[digit >> 4]);
    text.push_back(kHex[digit & 0x0F]);
  }
  text.resize(code.Length);
  code.Code.SetRaw(text);
  StoreImageText(code.Text, a + kInfoText, kInfoTextSize);
}

void SetCommDataBy5Tone() {
  RunEncoder("SetCommDataBy5ToneError", [] {
    const FiveToneSet f = DataImage.Functions.FiveTone;
    for (int i = 0; i < 5; ++i) PutByte(kSettings + i, f.Settings[i]);

    // The own ID has Settings[3] digits; a length beyond the 5 bytes or an ID shorter than its
    // length cannot be sent.
    const std::string ownId = ModShowFreFun::TrimAtNul(f.OwnId.Raw());
    const int idLength = f.OwnIdLength();
    if (idLength > kOwnIdDigits || static_cast<int>(ownId.size()) < idLength) throw EncodeFailure{};
    // Digits past the length are stored as 0: ID "123" with length 3 writes 1, 2, 3, 0, 0.
    for (int i = 0; i < kOwnIdDigits; ++i) PutByte(kOwnId + i, i < idLength ? DecimalDigit(ownId[i]) : 0);

    for (int i = 0; i < static_cast<int>(std::size(kTimingOrder)); ++i) PutByte(kTiming + i, TimingValue(f, kTimingOrder[i]));
    for (int i = 0; i < 16; ++i) PutWordLowFirst(ImageMap::kFiveToneUserTones.first + 2 * i, f.UserTones[i]);

    if (!SetCommDataByCodeEntry(f.PttIdBegin, ImageMap::kFiveTonePttIdBegin.first, false)) throw EncodeFailure{};
    if (!SetCommDataByCodeEntry(f.PttIdEnd, ImageMap::kFiveTonePttIdEnd.first, false)) throw EncodeFailure{};
    for (int j = 0; j < ImageMap::kFiveToneInfoCodes.count; ++j)
      if (!SetCommDataByInfoCode(f.InfoCodes[j], ImageMap::kFiveToneInfoCodes.Address(j))) throw EncodeFailure{};
    for (int k = 0; k < ImageMap::kFiveToneCodes.count; ++k) {
      // The bitmap bit is written before the entry, so an entry that then fails still leaves its
      // bit set.
      MarkEntryInBitmap(ImageMap::kFiveToneBitmap.first, k, f.Codes[k].Empty);
      if (!SetCommDataByCodeEntry(f.Codes[k], ImageMap::kFiveToneCodes.Address(k), true)) throw EncodeFailure{};
    }
  });
}

void GetCommDataBy5Tone() {
  FiveToneSet f = DataImage.Functions.FiveTone;
  for (int i = 0; i < 5; ++i) f.Settings[i] = Get(kSettings + i);

  // Each digit byte is written as a decimal number, unchecked; the length stays within the
  // five bytes.
  if (f.OwnIdLength() > kOwnIdDigits) f.OwnIdLength() = kOwnIdDigits;
  std::string ownId;
  // A byte of 12 appends "12", so the decoded ID can hold more characters than its length.
  for (int i = 0; i < f.OwnIdLength(); ++i) ownId += std::to_string(Get(kOwnId + i));
  f.OwnId.SetRaw(ownId + '\0');

  for (int i = 0; i < static_cast<int>(std::size(kTimingOrder)); ++i) {
    const TimingPlace& p = kTimingOrder[i];
    const Byte value = Get(kTiming + i);
    if (p.index < 0) DataImage.FiveToneDecodeTime = value;
    else if (p.word) f.TimingWords[p.index] = value;
    else f.Timing[p.index] = value;
  }
  for (int i = 0; i < 16; ++i) f.UserTones[i] = GetWordLowFirst(ImageMap::kFiveToneUserTones.first + 2 * i);

  GetCommDataByCodeEntry(f.PttIdBegin, ImageMap::kFiveTonePttIdBegin.first, false);
  GetCommDataByCodeEntry(f.PttIdEnd, ImageMap::kFiveTonePttIdEnd.first, false);
  for (int j = 0; j < ImageMap::kFiveToneInfoCodes.count; ++j)
    GetCommDataByInfoCode(f.InfoCodes[j], ImageMap::kFiveToneInfoCodes.Address(j));
  for (int k = 0; k < ImageMap::kFiveToneCodes.count; ++k) {
    f.Codes[k].Empty = EntryEmptyInBitmap(ImageMap::kFiveToneBitmap.first, k);
    GetCommDataByCodeEntry(f.Codes[k], ImageMap::kFiveToneCodes.Address(k), true);
  }
  DataImage.Functions.FiveTone = f;
}

}  // namespace ModComm
