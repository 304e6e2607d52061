#pragma once
// The address map of the radio memory image: which range holds which setting, the fill every
// exchange starts from and what travels. The area codecs, the skip lists and the exchange
// engine all name addresses through these constants.
#include <cstdint>

namespace ImageMap {

// An inclusive address range.
struct Range {
  int first;
  int last;
  constexpr int Size() const { return last - first + 1; }
};

// A range made of equal entries, entry i at base + i x entrySize.
struct Table {
  int base;
  int entrySize;
  int count;
  constexpr int Address(int i) const { return base + i * entrySize; }
  constexpr Range Whole() const { return {base, base + entrySize * count - 1}; }
};

inline constexpr int kImageSize = 0x8000;
inline constexpr int kBlockSize = 16;

// ---- What travels ----
inline constexpr int kReadStart = 0x0020;   // a read requests 0x0020-0x7FFF
inline constexpr int kWriteStart = 0x0100;  // a write sends 0x0100-0x7FFF
inline constexpr int kImageLast = 0x7FFF;
inline constexpr int kLastBlock = kImageLast + 1 - kBlockSize;  // the highest block an exchange reaches
inline constexpr Range kEmbeddedRead{0x0020, 0x00FF};

// ---- The areas ----
// Factory test data: exchanged by their own frames, never through the image.
inline constexpr Range kTestData{0x0000, 0x001F};
// The production and dealer record; read only.
inline constexpr Range kEmbeddedInfo{0x0020, 0x00FF};
// The block holding the radio password (its last four bytes).
inline constexpr Range kPasswordBlock{0x0060, 0x006F};
inline constexpr Range kRadioPassword{0x006C, 0x006F};

// One flag nibble per memory or limit slot 0-767, at byte 0x0100 + slot / 2.
inline constexpr Range kChannelFlags{0x0100, 0x027F};

// Function settings, DTMF send time and pre-send delay, beep tone, external speaker.
inline constexpr Range kFunctionSettings{0x0280, 0x029F};
// Hyper set options with the hyper speaker and the newest-note index, one block per set.
inline constexpr Range kHyperOptions[2] = {{0x02B0, 0x02BF}, {0x02C0, 0x02CF}};
inline constexpr Range kPowerOnPassword{0x02D0, 0x02D6};
inline constexpr Range kDtmfSettings{0x02E0, 0x02EF};  // with the own ID
inline constexpr Range kDtmfKillCode{0x02F0, 0x02F7};  // 7 digit bytes, then the length
inline constexpr Range kDtmfStunCode{0x02F8, 0x02FF};
inline constexpr Range kTwoToneSettings{0x0300, 0x0317};
inline constexpr Range kFiveToneSettings{0x0320, 0x0335};  // 0x0334: the decode time
inline constexpr Range kDtmfPttIdBegin{0x0340, 0x034F};
inline constexpr Range kDtmfPttIdEnd{0x0350, 0x035F};
inline constexpr Range kFiveTonePttIdBegin{0x0360, 0x036F};
inline constexpr Range kFiveTonePttIdEnd{0x0370, 0x037F};
// Empty-entry bitmaps: entry i is bit i mod 8 of byte first + i / 8; 1 = empty.
inline constexpr Range kFiveToneBitmap{0x0380, 0x038C};  // 100 codes
inline constexpr Range kTwoToneBitmap{0x038D, 0x038F};   // 24 codes
inline constexpr Range kAlarm{0x03A0, 0x03AC};           // only while the alarm switch is on
inline constexpr Range kScan{0x03B0, 0x03BD};            // only while the scan switch is on
inline constexpr Range kFiveToneUserTones{0x03C0, 0x03DF};
inline constexpr Range kPowerOnText{0x03E0, 0x03ED};

inline constexpr Table kDtmfCodes{0x0400, 16, 16};
inline constexpr Table kHyperChannels{0x0540, 32, 24};
inline constexpr Table kFiveToneInfoCodes{0x0900, 32, 16};
inline constexpr Table kTwoToneCodes{0x0B00, 16, 24};
inline constexpr Table kNotes{0x0C80, 8, 16};
inline constexpr Table kFiveToneCodes{0x0D00, 32, 100};
inline constexpr Table kBookCallIds{0x1980, 8, 100};
inline constexpr Table kBookNames{0x1CA0, 8, 100};
// Memory slots 0-757 (slot = channel number - 1) followed by the limit slots 758-767: one run
// of 32-byte records.
inline constexpr Table kChannelSlots{0x2000, 32, 768};
inline constexpr Table kMemoryChannels{0x2000, 32, 758};
inline constexpr Table kLimitChannels{0x7EC0, 32, 10};

// ---- The fill applied before every exchange (0x0000-0x000F is left as it is) ----
struct Fill {
  Range range;
  std::uint8_t value;
};
inline constexpr Fill kFillPattern[] = {
    {{0x0010, 0x00FF}, 0x00}, {{0x0100, 0x027F}, 0xFF}, {{0x0280, 0x037F}, 0x00},
    {{0x0380, 0x039F}, 0xFF}, {{0x03A0, 0x7FFF}, 0x00},
};

}  // namespace ImageMap
