/*
 * Maps the DTMF record of ModGlobeV::DataImage to and from its image bytes. SetCommDataByDTMF
 * encodes from a copy, repairing out-of-range settings in that copy only. Any EncodeFailure thrown
 * by a step ends the encode inside RunEncoder. GetCommDataByDTMF reads into a copy of the live
 * record and assigns it back in one step, repairing two bytes in the image itself. Every digit
 * code goes through a DigitSlot naming its packed-digit address, its length byte and its digit
 * limit.
 */
#include "radio_link/dtmf_codec.h"

#include <string>

#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

constexpr int kSettings = ImageMap::kDtmfSettings.first;
constexpr int kSeparator = kSettings + 0x0;
constexpr int kGroupCode = kSettings + 0x1;
constexpr int kDecodeResponse = kSettings + 0x2;
constexpr int kFirstDigitDelay = kSettings + 0x4;
constexpr int kResetTime = kSettings + 0x5;
constexpr int kOwnId = kSettings + 0x7;  // three bytes, one digit value each
constexpr int kSidetone = kSettings + 0xD;
constexpr int kPostSendDelay = kSettings + 0xE;
constexpr int kPauseTime = kSettings + 0xF;
// The group-code byte for any value outside 10-15, both when encoding and when decoding.
constexpr int kGroupCodeOff = 255;

// Where a digit string goes: its packed digits, its length byte and its largest length. Codes
// of 24 digits are completed with "0" up to their length; kill and stun codes are not.
struct DigitSlot {
  int digits;
  int lengthByte;
  int maxDigits;
  bool completed;
};
// Kill and stun codes keep their length byte at the last address of their area; PTT-ID and memory
// codes keep it 12 bytes after their first address.
constexpr DigitSlot kKillSlot{ImageMap::kDtmfKillCode.first, ImageMap::kDtmfKillCode.last, 14, false};
constexpr DigitSlot kStunSlot{ImageMap::kDtmfStunCode.first, ImageMap::kDtmfStunCode.last, 14, false};
constexpr DigitSlot kPttIdBeginSlot{ImageMap::kDtmfPttIdBegin.first, ImageMap::kDtmfPttIdBegin.first + 12, 24, true};
constexpr DigitSlot kPttIdEndSlot{ImageMap::kDtmfPttIdEnd.first, ImageMap::kDtmfPttIdEnd.first + 12, 24, true};
constexpr DigitSlot CodeSlot(int j) {
  return {ImageMap::kDtmfCodes.Address(j), ImageMap::kDtmfCodes.Address(j) + 12, 24, true};
}

bool InRange(Integer v, int low, int high) { return v >= low && v <= high; }

template <std::size_t N>
void PackDigits(const DigitSlot& slot, const FixedText<N>& code, Integer length) {
  // A length above the slot's limit is stored as 0 digits rather than failing; only a negative
  // length fails. Example: length 30 in a 24-digit slot writes length byte 0 and no digits.
  const int digits = length > slot.maxDigits ? 0 : length;
  if (digits < 0) throw EncodeFailure{};
  std::string text = ModShowFreFun::TrimAtNul(code.Raw());
  if (static_cast<int>(text.size()) < digits) {
    // A kill or stun code shorter than its length fails the whole encode: "12" with length 4
    // throws, while a memory code "12" with length 4 becomes "1200".
    if (!slot.completed) throw EncodeFailure{};
    text.append(digits - text.size(), '0');
  }
  // Only the first `digits` characters travel; an odd count ends on the pad digit 0.
  text.resize(digits);
  // Example: "123" with length 3 packs as "1230" while the length byte stays 3.
  if (text.size() % 2 != 0) text.push_back('0');
  PutByte(slot.lengthByte, digits);
  PutPackedDigits(slot.digits, text);
}

template <std::size_t N>
void UnpackDigits(const DigitSlot& slot, FixedText<N>& code, Integer& length) {
  int digits = Get(slot.lengthByte);
  // Same rule as packing: an over-limit length byte reads back as an empty code.
  if (digits > slot.maxDigits) digits = 0;
  length = static_cast<Integer>(digits);
  std::string text = GetPackedDigits(slot.digits, digits);
  // The terminating NUL is added only when the fixed text has room; a code filling all N
  // characters has none.
  if (text.size() < N) text.push_back('\0');
  code.SetRaw(text);
}

}  // namespace

void SetCommDataByDTMF() {
  RunEncoder("SetCommDataByDTMFError", [] {
    DtmfSet d = DataImage.Functions.Dtmf;
    // These repairs change only the copy d, so the live record keeps its out-of-range values while
    // the image gets the defaults.
    if (!InRange(d.Separator, 10, 15)) d.Separator = 14;
    if (!InRange(d.GroupCode, 10, 15)) d.GroupCode = kGroupCodeOff;
    if (d.DecodeResponse > 2) d.DecodeResponse = 0;
    if (d.FirstDigitDelay > 250) d.FirstDigitDelay = 0;
    PutByte(kSeparator, d.Separator);
    PutByte(kGroupCode, d.GroupCode);
    PutByte(kDecodeResponse, d.DecodeResponse);
    PutByte(kFirstDigitDelay, d.FirstDigitDelay);
    PutByte(kResetTime, d.ResetTime);

    // The own ID is completed on the right: "7" becomes "700"; a text that is not a number
    // becomes "000". The completed ID is what the data model keeps.
    std::string ownId = ModShowFreFun::TrimAtNul(d.OwnId.Raw());
    if (NumberText::IsNumeric(ownId)) {
      while (ownId.size() < 3) ownId.push_back('0');
    } else {
      ownId = "000";
    }
    DataImage.Functions.Dtmf.OwnId.SetRaw(ownId);
    // Only the first three characters are sent, so a numeric ID such as "12345" is stored as 1, 2,
    // 3.
    for (int i = 0; i < 3; ++i) PutByte(kOwnId + i, DecimalDigit(ownId[i]));

    PutByte(kSidetone, d.Sidetone);
    PutByte(kPostSendDelay, d.PostSendDelay);
    PutByte(kPauseTime, d.PauseTime);
    PackDigits(kKillSlot, d.KillCode.Code, d.KillCode.Length);
    PackDigits(kStunSlot, d.StunCode.Code, d.StunCode.Length);
    PackDigits(kPttIdBeginSlot, d.PttIdBegin.Code, d.PttIdBegin.Length);
    PackDigits(kPttIdEndSlot, d.PttIdEnd.Code, d.PttIdEnd.Length);
    for (int j = 0; j < ImageMap::kDtmfCodes.count; ++j) PackDigits(CodeSlot(j), d.Codes[j].Code, d.Codes[j].Length);
  });
}

void GetCommDataByDTMF() {
  DtmfSet d = DataImage.Functions.Dtmf;
  const std::uint8_t separator = Get(kSeparator);
  // Separator and group code are repaired in the record only; their image bytes stay as read.
  d.Separator = InRange(separator, 10, 15) ? separator : 14;
  const std::uint8_t group = Get(kGroupCode);
  d.GroupCode = InRange(group, 10, 15) ? group : kGroupCodeOff;
  // The two repairs are made in the image as well, so a later write sends the repaired value.
  if (Get(kDecodeResponse) > 2) PutByte(kDecodeResponse, 0);
  d.DecodeResponse = Get(kDecodeResponse);
  if (Get(kFirstDigitDelay) > 250) PutByte(kFirstDigitDelay, 0);
  d.FirstDigitDelay = Get(kFirstDigitDelay);
  d.ResetTime = Get(kResetTime);

  std::string ownId;
  for (int i = 0; i < 3; ++i) {
    const std::uint8_t digit = Get(kOwnId + i);
    // Any digit byte above 9 discards the whole ID, including digits already collected: bytes 1,
    // 2, 0A read as "000".
    if (digit > 9) {
      ownId = "000";
      break;
    }
    ownId.push_back(static_cast<char>('0' + digit));
  }
  d.OwnId.SetRaw(ownId);

  d.Sidetone = Get(kSidetone);
  d.PostSendDelay = Get(kPostSendDelay);
  d.PauseTime = Get(kPauseTime);
  UnpackDigits(kKillSlot, d.KillCode.Code, d.KillCode.Length);
  UnpackDigits(kStunSlot, d.StunCode.Code, d.StunCode.Length);
  UnpackDigits(kPttIdBeginSlot, d.PttIdBegin.Code, d.PttIdBegin.Length);
  UnpackDigits(kPttIdEndSlot, d.PttIdEnd.Code, d.PttIdEnd.Length);
  for (int j = 0; j < ImageMap::kDtmfCodes.count; ++j) UnpackDigits(CodeSlot(j), d.Codes[j].Code, d.Codes[j].Length);
  // Assigned once at the end, so the fields this function does not decode keep their live values.
  DataImage.Functions.Dtmf = d;
}

}  // namespace ModComm
