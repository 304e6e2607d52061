/*
 * Builds the list of image address ranges that a read or write transfer skips, counts the blocks
 * left to transfer, and turns progress counts into whole percentages for a display callback.
 * InitReadSpeed and InitWriteSpeed clear the shared list, fill it either from the image's empty
 * bitmaps or from the data in memory, and set ProgressTotal. ShowCommProgress then counts one
 * block per call. Adjoining ranges merge only when they are added in ascending order.
 */
#include "radio_link/block_skip.h"

#include <algorithm>

#include "core/globals.h"
#include "radio_link/channel_codec.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModCommSpeed {

// Each range holds inclusive start and end addresses; SkipCount of them are in use.
std::array<SkipRange, kMaxSkipRanges> SkipRanges{};
Integer SkipCount = 0;
Integer ProgressCount = 0;
Integer ProgressTotal = 0;

namespace {

using ModGlobeV::DataImage;

void AddEntry(const ImageMap::Table& table, int i) { AddSkipRange(table.Address(i), table.entrySize); }

// Adds the ranges of one table's entries that `empty` says are empty, in ascending order.
template <typename IsEmpty>
void AddEmptyEntries(const ImageMap::Table& table, int first, int count, IsEmpty empty) {
  for (int i = first; i < first + count; ++i)
    if (empty(i)) AddEntry(table, i);
}

bool SlotEmptyInImage(int slot) { return (ModComm::ChannelFlagNibble(slot) & ModComm::kFlagEmpty) != 0; }

}  // namespace

void ClearSkipList() { SkipCount = 0; }

void AddSkipRange(Long start, Long length) {
  // A range that starts right after the last one extends it. For example, 0x100..0x13F plus 0x140
  // with length 0x40 becomes 0x100..0x17F.
  if (SkipCount > 0 && start == SkipRanges[SkipCount - 1].End + 1) {
    SkipRanges[SkipCount - 1].End = start + length - 1;
    return;
  }
  // A range that does not adjoin the last one is dropped once the list is full, so its bytes are
  // transferred.
  if (SkipCount < 0 || SkipCount >= kMaxSkipRanges) return;
  SkipRanges[SkipCount] = {start, start + length - 1};
  ++SkipCount;
}

Long SkipAddress(Long address) {
  for (int i = 0; i < SkipCount; ++i)
    if (address >= SkipRanges[i].Start && address <= SkipRanges[i].End) return SkipRanges[i].End + 1;
  return address;
}

void InitReadSkipList() {
  using ImageBytes::EntryEmptyInBitmap;
  AddEmptyEntries(ImageMap::kTwoToneCodes, 0, ImageMap::kTwoToneCodes.count,
                  [](int i) { return EntryEmptyInBitmap(ImageMap::kTwoToneBitmap.first, i) != 0; });
  AddEmptyEntries(ImageMap::kFiveToneCodes, 0, ImageMap::kFiveToneCodes.count,
                  [](int k) { return EntryEmptyInBitmap(ImageMap::kFiveToneBitmap.first, k) != 0; });
  AddEmptyEntries(ImageMap::kChannelSlots, 0, ImageMap::kChannelSlots.count, SlotEmptyInImage);
}

void InitWriteSkipList() {
  const auto& f = DataImage.Functions;
  AddEmptyEntries(ImageMap::kTwoToneCodes, 0, ImageMap::kTwoToneCodes.count,
                  [&](int i) { return f.TwoTone.Entries[i].Empty != 0; });
  AddEmptyEntries(ImageMap::kFiveToneCodes, 0, ImageMap::kFiveToneCodes.count,
                  [&](int k) { return f.FiveTone.Codes[k].Empty != 0; });

  // Marks the slots whose 1-based channel numbers appear in the first ChannelCount list entries;
  // every unmarked slot is skipped.
  std::array<bool, kMaxChannels> inList{};
  const int count = std::clamp<int>(DataImage.ChannelCount, 0, kMaxChannels);
  for (int i = 0; i < count; ++i) {
    const Integer n = ModGlobeV::ChannelList[i].Number;
    if (n >= 1 && n <= kMaxChannels) inList[n - 1] = true;
  }
  AddEmptyEntries(ImageMap::kChannelSlots, 0, kMaxChannels, [&](int slot) { return !inList[slot]; });
  // A second pass skips the limit slots that are not in use, indexing LimitChannels by the slot
  // minus kFirstLimitSlot.
  AddEmptyEntries(ImageMap::kChannelSlots, ModComm::kFirstLimitSlot, kLimitChannels, [](int slot) {
    return DataImage.LimitChannels[slot - ModComm::kFirstLimitSlot].Used == 0;
  });
}

Integer CountCommBlocks(Long start, Long end) {
  Long blocks = (end - start) / ImageMap::kBlockSize + 1;
  // Each range removes only its whole blocks. With a block size of 64, ranges of 64 and 100 bytes
  // each remove 1.
  for (int i = 0; i < SkipCount; ++i) blocks -= (SkipRanges[i].End - SkipRanges[i].Start + 1) / ImageMap::kBlockSize;
  return static_cast<Integer>(blocks);
}

void InitReadSpeed(Integer phase) {
  ClearSkipList();
  ProgressCount = 0;
  if (phase == 0) {
    ProgressTotal = static_cast<Integer>((kReadPhase0Last - ImageMap::kReadStart) / ImageMap::kBlockSize + 1);
    return;
  }
  InitReadSkipList();
  ProgressTotal = CountCommBlocks(kReadPhase1First, kLastBlock);
}

void InitWriteSpeed() {
  ProgressCount = 0;
  ClearSkipList();
  InitWriteSkipList();
  ProgressTotal = CountCommBlocks(ImageMap::kWriteStart, kLastBlock);
}

}  // namespace ModCommSpeed

namespace ModCommFun {

Integer LastPercent = 0;
std::function<void(Long percent)> ProgressDisplay;

Integer ProgressPercent(Integer count, Integer total) {
  // Whole numbers throughout: count x 100 would not fit 16 bits, and a double could land a
  // half a hair off.
  const long numerator = long{count} * 100;
  // The +1 and the floor of 1 keep the divisor positive; for example, count 5 with total 9 gives
  // 500/10 = 50.
  const long denominator = std::max(long{total} + 1, 1L);
  const long magnitude = numerator < 0 ? -numerator : numerator;
  long percent = magnitude / denominator;
  const long twiceRest = 2 * (magnitude % denominator);
  // Rounds half to even. For count 1 and total 7, 100/8 gives 12 with rest 4; twice the rest
  // equals 8 and 12 is even, so the result stays 12. For count 3, 300/8 = 37 with rest 4 becomes
  // 38.
  if (twiceRest > denominator || (twiceRest == denominator && percent % 2 != 0)) ++percent;
  return static_cast<Integer>(numerator < 0 ? -percent : percent);
}

void ShowCommProgress() {
  ++ModCommSpeed::ProgressCount;
  const Integer percent = ProgressPercent(ModCommSpeed::ProgressCount, ModCommSpeed::ProgressTotal);
  // The display is called only when the rounded percentage differs from the last one shown.
  if (percent == LastPercent) return;
  LastPercent = percent;
  if (ProgressDisplay) ProgressDisplay(percent);
}

}  // namespace ModCommFun
