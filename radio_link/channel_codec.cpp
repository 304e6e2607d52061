#include "radio_link/channel_codec.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/defaults.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::ChannelList;
using ModGlobeV::DataImage;

// Record layout.
constexpr int kRxFreq = 0;
constexpr int kTxOffset = 4;
constexpr int kStep = 8;
constexpr int kFlags9 = 9;
constexpr int kFlags10 = 10;
constexpr int kFlags11 = 11;
constexpr int kTxCtcss = 12;
constexpr int kRxCtcss = 13;
constexpr int kTxDcsLow = 14;
constexpr int kRxDcsLow = 15;
constexpr int kFlags16 = 16;
constexpr int kRxBand = 17;  // written for the radio, never read back
constexpr int kSquelchMode = 18;
constexpr int kOptSignal = 19;
constexpr int kTwoTonePttId = 20;
constexpr int kFiveTonePttId = 21;
constexpr int kScrambler = 22;
constexpr int kName = 23;
constexpr int kNameSize = 7;
constexpr int kCustomCtcss = 30;
constexpr int kFreqDigits = 8;  // 100 Hz units; the 10 Hz digit does not travel
constexpr int kMaxDcs = 511;
constexpr int kHyperSetSlots = 6;

// A frequency text as its 8 packed digits: cut at NUL and trimmed, an empty text replaced,
// completed with "0" on the right. A character that is not a hexadecimal digit is a failure.
void PutFrequencyDigits(int address, const FixedText<9>& field, const char* emptyAs) {
  std::string text = ModShowFreFun::TrimAtNul(field.Raw());
  if (text.empty()) text = emptyAs;
  text.resize(kFreqDigits, '0');
  PutPackedDigits(address, text);
}

// The 8 digits read back, or `otherwise` when they are not all decimal.
std::string GetFrequencyDigits(int address, const char* otherwise) {
  const std::string text = GetPackedDigits(address, kFreqDigits);
  const bool decimal = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return decimal ? text : std::string(otherwise);
}

// The 10 Hz digit that the radio's 100 Hz digit stands for on the 6.25 and 8.33 kHz channel
// grids.
char TenthDigit(char hundredHz) {
  switch (hundredHz) {
    case '2': return '5';
    case '3': return '3';
    case '6': return '6';
    case '7': return '5';
    default: return '0';
  }
}

bool IsEmptyFrequency(const std::string& digits) { return digits == "FFFFFFFF"; }

int FlagByte(int slot) { return ImageMap::kChannelFlags.first + slot / 2; }
int FlagShift(int slot) { return slot % 2 == 0 ? 0 : 4; }

void PutFlagNibble(int slot, int nibble) {
  const int address = FlagByte(slot);
  const int shift = FlagShift(slot);
  PutByte(address, (Get(address) & ~(0xF << shift)) | (nibble << shift));
}

// What a record's receive frequency means to the radio: whether it can transmit there and
// which receive band holds it.
struct RxFacts {
  bool canTransmit;
  Integer band;
};
RxFacts RxFactsOf(const ChannelRecord& r) {
  const std::string shown = ModShowFreFun::StoredToFreqText(ModShowFreFun::TrimAtNul(r.RxFreq.Raw()));
  const auto mhz = NumberText::ToDouble(shown);
  return {mhz && ModHyper::IsTxFrequency(*mhz), ModHyper::FindRxBand(shown)};
}

// The hyper slots hold channels 1-6 of set 0, of set 1, then channels 7-12 of set 0, of set 1.
Integer HyperSlot(int n, int set) {
  const int half = n <= kHyperSetSlots ? 0 : 1;
  return static_cast<Integer>(kFirstHyperSlot + 2 * kHyperSetSlots * half + kHyperSetSlots * set +
                              (n - 1 - kHyperSetSlots * half));
}

}  // namespace

int ChannelRecordAddress(int slot) {
  if (slot >= 0 && slot < kFirstHyperSlot) return ImageMap::kChannelSlots.Address(slot);
  if (slot >= kFirstHyperSlot && slot <= kLastSlot) return ImageMap::kHyperChannels.Address(slot - kFirstHyperSlot);
  return -1;
}

int ChannelFlagNibble(int slot) { return (Get(FlagByte(slot)) >> FlagShift(slot)) & 0xF; }

bool SetCommDataByChannel(Integer slot, ChannelRecord& r) {
  const int a = ChannelRecordAddress(slot);
  if (a < 0) return true;
  try {
    // The frequency digits first: a text that cannot be sent fails before its value is looked
    // at for the flags.
    PutFrequencyDigits(a + kRxFreq, r.RxFreq, "FFFFFFFF");
    PutFrequencyDigits(a + kTxOffset, r.TxOffset, "00000000");
    const RxFacts rx = RxFactsOf(r);
    if (slot < kFirstHyperSlot) {
      // The fill's 0xF with the bits of this channel cleared; Used and Scan must fit their bits.
      if (r.Used != 0 && r.Used != 1) throw EncodeFailure{};
      if (r.Scan < 0 || r.Scan > kFlagScanMask) throw EncodeFailure{};
      const int nibble = (rx.canTransmit ? 0 : kFlagNoTx) | (r.Used == 1 ? 0 : kFlagEmpty) | r.Scan;
      PutFlagNibble(slot, nibble);
    }

    // A DCS code is 9 bits: its low byte and a high bit in byte 9.
    if (r.TxDcs < 0 || r.TxDcs > kMaxDcs || r.RxDcs < 0 || r.RxDcs > kMaxDcs) throw EncodeFailure{};
    r.TxDcsHigh = static_cast<Integer>(r.TxDcs / 256);
    r.RxDcsHigh = static_cast<Integer>(r.RxDcs / 256);

    PutByte(a + kStep, r.Step);
    PutByte(a + kFlags9, PackBits({{0, r.TxInhibit},
                                   {1, r.Reverse},
                                   {2, r.Bandwidth, 2},
                                   {4, r.TxDcsInvert},
                                   {5, r.RxDcsInvert},
                                   {6, r.TxDcsHigh},
                                   {7, r.RxDcsHigh}}));
    PutByte(a + kFlags10, PackBits({{0, r.OffsetDir, 2},
                                    {2, r.Power, 2},
                                    {4, r.Modulation},
                                    {5, r.AmAuto},
                                    {6, r.Compander},
                                    {7, r.Talkaround}}));
    PutByte(a + kFlags11, PackBits({{0, r.TxToneType, 2}, {2, r.RxToneType, 2}, {4, r.DtmfPttId, 4}}));
    PutByte(a + kTxCtcss, r.TxCtcss);
    PutByte(a + kRxCtcss, r.RxCtcss);
    PutByte(a + kTxDcsLow, r.TxDcs & 0xFF);
    PutByte(a + kRxDcsLow, r.RxDcs & 0xFF);
    PutByte(a + kFlags16, PackBits({{0, r.BusyLock, 4}, {4, r.PttId, 4}}));
    PutByte(a + kRxBand, rx.band);
    PutByte(a + kSquelchMode, r.SquelchMode);
    PutByte(a + kOptSignal, r.OptSignal);
    PutByte(a + kTwoTonePttId, r.TwoTonePttId);
    PutByte(a + kFiveTonePttId, r.FiveTonePttId);
    PutByte(a + kScrambler, r.Scrambler);
    PutName(a + kName, kNameSize, ImageText(r.Name));
    PutWordLowFirst(a + kCustomCtcss, r.CustomCtcss);
    return true;
  } catch (const EncodeFailure&) {
    return false;
  }
}

void GetCommDataByChannel(Integer number, Integer scan, Integer kind) {
  ChannelRecord r;
  int a;
  if (kind == ChannelKinds::kMemory) {
    if (number < 1 || number > kMaxChannels || DataImage.ChannelCount < 0 || DataImage.ChannelCount >= kMaxChannels)
      return;
    r = ChannelList[DataImage.ChannelCount];
    r.Number = number;
    a = ChannelRecordAddress(number - 1);
  } else if (kind == ChannelKinds::kLimit) {
    if (number <= kFirstLimitSlot || number > kFirstHyperSlot) return;
    r = DataImage.LimitChannels[number - kFirstLimitSlot - 1];
    r.Number = static_cast<Integer>(number - kFirstLimitSlot);
    a = ChannelRecordAddress(number - 1);
  } else if (ChannelKinds::IsHyper(kind)) {
    const Integer set = ChannelKinds::HyperSet(kind);
    if (!ModHyperChannel::IsHyperChannelNumber(number, set)) return;
    r = ModHyperChannel::GetHyperChannel(number, set);
    r.Number = number;
    a = ModHyperChannel::HyperChannelAddress(number, set);
  } else {
    return;
  }

  const auto store = [&] {
    if (kind == ChannelKinds::kMemory) ChannelList[DataImage.ChannelCount++] = r;
    else if (kind == ChannelKinds::kLimit) DataImage.LimitChannels[number - kFirstLimitSlot - 1] = r;
    else ModHyperChannel::PutHyperChannel(number, ChannelKinds::HyperSet(kind), r);
  };

  const std::string rx = GetFrequencyDigits(a + kRxFreq, "FFFFFFFF");
  if (IsEmptyFrequency(rx)) {
    r.Used = 0;
    if (kind != ChannelKinds::kMemory) store();  // a memory slot without frequency yields no channel
    return;
  }
  r.Scan = scan;
  r.Used = 1;
  const std::string offset = GetFrequencyDigits(a + kTxOffset, "00000000");
  r.RxFreq.SetRaw(rx + TenthDigit(rx.back()));
  r.TxOffset.SetRaw(offset + TenthDigit(offset.back()));

  r.Step = Get(a + kStep);
  r.TxInhibit = BitsOf(a + kFlags9, 0, 1);
  r.Reverse = BitsOf(a + kFlags9, 1, 1);
  r.Bandwidth = BitsOf(a + kFlags9, 2, 2);
  r.TxDcsInvert = BitsOf(a + kFlags9, 4, 1);
  r.RxDcsInvert = BitsOf(a + kFlags9, 5, 1);
  r.TxDcsHigh = BitsOf(a + kFlags9, 6, 1);
  r.RxDcsHigh = BitsOf(a + kFlags9, 7, 1);
  r.OffsetDir = BitsOf(a + kFlags10, 0, 2);
  r.Power = BitsOf(a + kFlags10, 2, 2);
  r.Modulation = BitsOf(a + kFlags10, 4, 1);
  r.AmAuto = BitsOf(a + kFlags10, 5, 1);
  r.Compander = BitsOf(a + kFlags10, 6, 1);
  r.Talkaround = BitsOf(a + kFlags10, 7, 1);
  r.TxToneType = BitsOf(a + kFlags11, 0, 2);
  r.RxToneType = BitsOf(a + kFlags11, 2, 2);
  r.DtmfPttId = BitsOf(a + kFlags11, 4, 4);
  r.TxCtcss = Get(a + kTxCtcss);
  r.RxCtcss = Get(a + kRxCtcss);
  r.TxDcs = static_cast<Integer>(r.TxDcsHigh * 256 + Get(a + kTxDcsLow));
  r.RxDcs = static_cast<Integer>(r.RxDcsHigh * 256 + Get(a + kRxDcsLow));
  r.BusyLock = BitsOf(a + kFlags16, 0, 4);
  r.PttId = BitsOf(a + kFlags16, 4, 4);
  r.SquelchMode = Get(a + kSquelchMode);
  r.OptSignal = Get(a + kOptSignal);
  r.TwoTonePttId = Get(a + kTwoTonePttId);
  r.FiveTonePttId = Get(a + kFiveTonePttId);
  r.Scrambler = Get(a + kScrambler);
  StoreImageText(r.Name, a + kName, kNameSize);
  r.CustomCtcss = GetWordLowFirst(a + kCustomCtcss);
  store();
}

void SetCommDataByFrequency() {
  RunEncoder("SetCommDataByFrequencyError", [] {
    const int count = std::clamp<int>(DataImage.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < count; ++i) {
      ChannelRecord& c = ChannelList[i];
      if (c.Number > kMaxChannels) continue;
      if (!SetCommDataByChannel(static_cast<Integer>(c.Number - 1), c)) throw EncodeFailure{};
    }
    for (int i = 0; i < kLimitChannels; ++i) {
      ChannelRecord& c = DataImage.LimitChannels[i];
      if (c.Used == 1 && !SetCommDataByChannel(static_cast<Integer>(kFirstLimitSlot + i), c)) throw EncodeFailure{};
    }
    // Channels 1-6 of both sets, then 7-12 of both sets: the radio's order of the hyper records.
    // A hyper record has no flag nibble: an unused one is marked by its receive bytes, as the
    // radio marks it, so that it is not taken for a channel on 0 MHz.
    for (int first : {1, 7}) {
      for (int s = 0; s < 2; ++s) {
        for (int n = first; n < first + kHyperSetSlots; ++n) {
          ChannelRecord& c = DataImage.HyperSets[s].Channel(n);
          const Integer slot = HyperSlot(n, s);
          if (c.Used != 1) {
            for (int k = 0; k < 4; ++k) PutByte(ChannelRecordAddress(slot) + kRxFreq + k, 0xFF);
          } else if (!SetCommDataByChannel(slot, c)) {
            throw EncodeFailure{};
          }
        }
      }
    }
  });
}

void GetCommDataByFrequency() {
  // Group has no place in the image: each channel keeps the group its number had.
  std::array<Integer, kMaxChannels + 1> groupOf{};
  std::array<bool, kMaxChannels + 1> seen{};
  const int oldCount = std::clamp<int>(DataImage.ChannelCount, 0, kMaxChannels);
  for (int i = 0; i < oldCount; ++i) {
    const ChannelRecord& c = ChannelList[i];
    if (c.Number >= 1 && c.Number <= kMaxChannels && !seen[c.Number]) {
      seen[c.Number] = true;
      groupOf[c.Number] = c.Group;
    }
  }

  DataImage.ChannelCount = 0;
  for (int slot = 0; slot < kFirstLimitSlot; ++slot) {
    const int nibble = ChannelFlagNibble(slot);
    if (nibble & kFlagEmpty) continue;
    const Integer before = DataImage.ChannelCount;
    GetCommDataByChannel(static_cast<Integer>(slot + 1), static_cast<Integer>(nibble & kFlagScanMask), ChannelKinds::kMemory);
    if (DataImage.ChannelCount != before) ChannelList[before].Group = groupOf[slot + 1];
  }
  for (int slot = kFirstLimitSlot; slot < kFirstHyperSlot; ++slot) {
    const int nibble = ChannelFlagNibble(slot);
    if (nibble & kFlagEmpty)
      DataImage.LimitChannels[slot - kFirstLimitSlot].Used = 0;
    else
      GetCommDataByChannel(static_cast<Integer>(slot + 1), static_cast<Integer>(nibble & kFlagScanMask),
                           ChannelKinds::kLimit);
  }
  // Hyper records have no nibble: only their receive bytes say whether they are empty, and
  // every hyper channel read back scans.
  const auto readHyper = [](int first) {
    for (Integer set = 0; set < 2; ++set)
      for (int n = first; n < first + kHyperSetSlots; ++n)
        GetCommDataByChannel(static_cast<Integer>(n), 1, static_cast<Integer>(ChannelKinds::kHyper1 + set));
  };
  readHyper(1);
  // A radio of the first version has no hyper channels 7-12.
  if (ModMain::VersionId == "V100")
    ModDataDefine::InitHyperChannels7To12();
  else
    readHyper(7);
}

}  // namespace ModComm
