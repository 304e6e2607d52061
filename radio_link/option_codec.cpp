/*
 * Encodes the function-settings block at 0x0280 and the two hyper-option blocks into the radio
 * image and back. It also carries a few values kept outside OptionSet: the DTMF times, the beep
 * tone, the external speaker, the hyper speakers and the newest-note index. Each Set function runs
 * inside RunEncoder, so its first out-of-range value stops it and clears WriteDataOk. The Get
 * functions read the bytes without checks. GetCommDataByHyper reads DisplayStyle, so it relies on
 * GetCommDataByOption having run first.
 */
#include "radio_link/option_codec.h"

#include "core/globals.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

constexpr int kOptions = ImageMap::kFunctionSettings.first;
constexpr int kLongPressTime = kOptions + 14;
constexpr int kSubChannelMute = kOptions + 15;
constexpr int kLockBits = kOptions + 0x10;
constexpr int kKeyBits = kOptions + 0x11;
constexpr int kPreSendDelay = kOptions + 0x12;
constexpr int kSendTime = kOptions + 0x13;
// Option words 29 to 34 occupy 0x0294 to 0x0299, right after the send time.
constexpr int kTailElimMode = kOptions + 0x14;  // words 29..34 follow
constexpr int kRfSquelchLeft = kOptions + 0x1A;
constexpr int kRfSquelchRight = kOptions + 0x1B;
constexpr int kScrambler1 = kOptions + 0x1C;
constexpr int kScrambler2 = kOptions + 0x1E;
constexpr int kBeepToneBit = 4;
constexpr int kExternalSpeakerBit = 4;

// Option word packed into each bit; bit 4 holds a value outside OptionSet, bit 6 is always 0.
struct WordBit {
  int bit;
  int word;
};
// Words 21 down to 16 fill the bits from 0 upward, skipping bit 4 (beep tone) and bit 6.
constexpr WordBit kLockWordBits[] = {{0, 21}, {1, 20}, {2, 19}, {3, 18}, {5, 17}, {7, 16}};
// Words 28 down to 22, except 24, fill the bits from 0 upward, skipping bit 4 (external speaker)
// and bit 6.
constexpr WordBit kKeyWordBits[] = {{0, 28}, {1, 27}, {2, 26}, {3, 25}, {5, 23}, {7, 22}};

// Hyper block offsets.
constexpr int kHyperNormalIdLeft = 4;
constexpr int kHyperNormalIdRight = 6;
constexpr int kHyperNewestNote = 8;
constexpr int kHyperSpeaker = 9;
constexpr int kHyperVfoLeft = 10;
constexpr int kHyperVfoRight = 11;
constexpr int kHyperCheckBits = 13;
constexpr int kHyperTvBits = 14;
// The check byte uses bits 1 to 6 only; bits 0 and 7 stay 0.
constexpr WordBit kHyperCheckWordBits[] = {{1, 15}, {2, 14}, {3, 13}, {4, 12}, {5, 11}, {6, 10}};
// The TV byte uses bits 0 to 4, with word 19 placed after word 16; bits 5 to 7 stay 0.
constexpr WordBit kHyperTvWordBits[] = {{0, 18}, {1, 17}, {2, 16}, {3, 19}, {4, 20}};

template <std::size_t K, typename Words>
std::uint8_t PackWordBits(const WordBit (&map)[K], const Words& words, int extraBit, long extraValue) {
  // An extraBit of -1 means there is no extra field. Each word goes through a 1-bit PackBits, so a
  // word other than 0 or 1 is a failure.
  std::uint8_t byte = extraBit >= 0 ? PackBits({{extraBit, extraValue}}) : 0;
  for (const auto& m : map) byte = static_cast<std::uint8_t>(byte | PackBits({{m.bit, words.Word(m.word)}}));
  return byte;
}

template <std::size_t K, typename Words>
void UnpackWordBits(const WordBit (&map)[K], int address, Words& words) {
  // Each word gets back only 0 or 1.
  for (const auto& m : map) words.Word(m.word) = BitOf(address, m.bit);
}

// Scramblers are unsigned 16-bit values: 0..65535, low byte first.
void PutScrambler(int address, Long value) {
  if (value < 0 || value > 0xFFFF) throw EncodeFailure{};
  PutWordLowFirst(address, static_cast<Integer>(static_cast<std::uint16_t>(value)));
}
// The signed word is taken back to its bit pattern: bytes FF FF read as -1 and return 65535.
Long GetScrambler(int address) { return static_cast<std::uint16_t>(GetWordLowFirst(address)); }

}  // namespace

void SetCommDataByOption() {
  RunEncoder("SetCommDataByOptionError", [] {
    const OptionSet option = DataImage.Functions.Option;
    const DtmfSet dtmf = DataImage.Functions.Dtmf;
    for (int k = 0; k <= 13; ++k) PutByte(kOptions + k, option.Word(k));
    // Stored in tenths: a LongPressTime of 12 is stored as 120, and 26 would give 260 and fail.
    PutByte(kLongPressTime, long{option.LongPressTime} * 10);
    PutByte(kSubChannelMute, option.SubChannelMute);
    PutByte(kLockBits, PackWordBits(kLockWordBits, option, kBeepToneBit, DataImage.BeepTone));
    PutByte(kKeyBits, PackWordBits(kKeyWordBits, option, kExternalSpeakerBit, DataImage.ExternalSpeaker));
    PutByte(kPreSendDelay, dtmf.PreSendDelay);
    PutByte(kSendTime, dtmf.SendTime);
    for (int k = 29; k <= 34; ++k) PutByte(kTailElimMode + k - 29, option.Word(k));
    PutByte(kRfSquelchLeft, option.RfSquelchLeft);
    PutByte(kRfSquelchRight, option.RfSquelchRight);
    PutScrambler(kScrambler1, option.Scrambler1);
    PutScrambler(kScrambler2, option.Scrambler2);
    // A text longer than its field is cut to the field's size; a shorter one is padded with 0x00.
    PutText(ImageMap::kPowerOnText.first, ImageMap::kPowerOnText.Size(), ImageText(option.PowerOnText));
    PutText(ImageMap::kPowerOnPassword.first, ImageMap::kPowerOnPassword.Size(), ImageText(option.PowerOnPassword));
  });
}

void GetCommDataByOption() {
  OptionSet& option = DataImage.Functions.Option;
  DtmfSet& dtmf = DataImage.Functions.Dtmf;
  for (int k = 0; k <= 13; ++k) option.Word(k) = Get(kOptions + k);
  // The division truncates: a stored 125 reads back as 12.
  option.LongPressTime = static_cast<Integer>(Get(kLongPressTime) / 10);
  option.SubChannelMute = Get(kSubChannelMute);
  UnpackWordBits(kLockWordBits, kLockBits, option);
  DataImage.BeepTone = BitOf(kLockBits, kBeepToneBit);
  UnpackWordBits(kKeyWordBits, kKeyBits, option);
  DataImage.ExternalSpeaker = BitOf(kKeyBits, kExternalSpeakerBit);
  dtmf.PreSendDelay = Get(kPreSendDelay);
  dtmf.SendTime = Get(kSendTime);
  for (int k = 29; k <= 34; ++k) option.Word(k) = Get(kTailElimMode + k - 29);
  option.RfSquelchLeft = Get(kRfSquelchLeft);
  option.RfSquelchRight = Get(kRfSquelchRight);
  option.Scrambler1 = GetScrambler(kScrambler1);
  option.Scrambler2 = GetScrambler(kScrambler2);
  // Reading stops at the first 00 or FF byte, or after the field's full size.
  StoreImageText(option.PowerOnPassword, ImageMap::kPowerOnPassword.first, ImageMap::kPowerOnPassword.Size());
  StoreImageText(option.PowerOnText, ImageMap::kPowerOnText.first, ImageMap::kPowerOnText.Size());
}

void SetCommDataByHyper(Integer n) {
  // Any other n leaves both the image and WriteDataOk untouched.
  if (n != 1 && n != 2) return;
  RunEncoder("SetCommDataByHyperError", [n] {
    const HyperOptions h = DataImage.HyperSets[n - 1].Options;
    const int b = ImageMap::kHyperOptions[n - 1].first;
    PutByte(b + 0, h.DisplayMode);
    PutByte(b + 1, h.ModeLeft);
    PutByte(b + 2, h.ModeRight);
    PutByte(b + 3, h.SubDisplay);
    PutWordLowFirst(b + kHyperNormalIdLeft, h.NormalIdLeft);
    PutWordLowFirst(b + kHyperNormalIdRight, h.NormalIdRight);
    // DisplayStyle 0 selects the block of set 1, and 1 that of set 2. With any other style neither
    // block gets the index, and its byte keeps what the image held.
    if (DataImage.Functions.Option.DisplayStyle == n - 1) PutByte(b + kHyperNewestNote, DataImage.Notes.Newest);
    PutByte(b + kHyperSpeaker, DataImage.HyperSpeaker[n - 1]);
    PutByte(b + kHyperVfoLeft, h.VfoLeft);
    PutByte(b + kHyperVfoRight, h.VfoRight);
    PutByte(b + kHyperCheckBits, PackWordBits(kHyperCheckWordBits, h, -1, 0));
    PutByte(b + kHyperTvBits, PackWordBits(kHyperTvWordBits, h, -1, 0));
  });
}

void GetCommDataByHyper(Integer n) {
  if (n != 1 && n != 2) return;
  // The decode works on a copy of the options and writes it back whole at the end.
  HyperOptions h = DataImage.HyperSets[n - 1].Options;
  const int b = ImageMap::kHyperOptions[n - 1].first;
  h.DisplayMode = Get(b + 0);
  h.ModeLeft = Get(b + 1);
  h.ModeRight = Get(b + 2);
  h.SubDisplay = Get(b + 3);
  h.NormalIdLeft = GetWordLowFirst(b + kHyperNormalIdLeft);
  h.NormalIdRight = GetWordLowFirst(b + kHyperNormalIdRight);
  // The block of the other set leaves Newest unchanged.
  if (DataImage.Functions.Option.DisplayStyle == n - 1) DataImage.Notes.Newest = Get(b + kHyperNewestNote);
  DataImage.HyperSpeaker[n - 1] = Get(b + kHyperSpeaker);
  h.VfoLeft = Get(b + kHyperVfoLeft);
  h.VfoRight = Get(b + kHyperVfoRight);
  UnpackWordBits(kHyperCheckWordBits, b + kHyperCheckBits, h);
  UnpackWordBits(kHyperTvWordBits, b + kHyperTvBits, h);
  DataImage.HyperSets[n - 1].Options = h;
}

}  // namespace ModComm
