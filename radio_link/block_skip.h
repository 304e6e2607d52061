#pragma once
// Block skipping and the progress count of a whole-radio exchange (ModCommSpeed, and the
// progress percentage of ModCommFun).
//
// The blocks of empty 2-Tone entries, empty 5-Tone codes and empty channel slots are left out
// of a read (decided from the image read so far) and of a write (decided from the data model).
// The skip list holds ascending, non-overlapping address ranges; a range that touches the one
// before it is merged into it.
#include <array>
#include <cstdint>
#include <functional>

#include "core/records.h"
#include "radio_link/image_map.h"

namespace ModCommSpeed {

struct SkipRange {
  Long Start = 0;  // both inclusive
  Long End = 0;
};

// The list never needs more than 446 ranges (every other entry and slot empty).
constexpr int kMaxSkipRanges = 501;
extern std::array<SkipRange, kMaxSkipRanges> SkipRanges;
extern Integer SkipCount;  // ranges in use

// Blocks counted and blocks expected in the current progress phase.
extern Integer ProgressCount;
extern Integer ProgressTotal;

// Blocks of the first read phase, 0x0020-0x0390: the channel flags and the 2-Tone and 5-Tone
// bitmaps, which decide the skip list of the second phase.
constexpr Long kReadPhase1First = ImageMap::kAlarm.first;
constexpr Long kReadPhase0Last = kReadPhase1First - ImageMap::kBlockSize;
constexpr Long kLastBlock = ImageMap::kLastBlock;

// Appends the range start .. start + length - 1, or extends the last range when it ends right
// before start. A range that finds the list full is not stored: its blocks are then sent, not
// skipped.
void AddSkipRange(Long start, Long length);
// The address right after the range that holds `address`; the address itself when no range
// holds it.
Long SkipAddress(Long address);
// Empties the skip list.
void ClearSkipList();

// Adds the ranges of the empty entries and slots, in the order 2-Tone codes, 5-Tone codes,
// memory slots, limit slots: from the image's bitmaps and flag nibbles for a read, from the
// data model for a write.
void InitReadSkipList();
void InitWriteSkipList();

// The blocks of 16 bytes from `start` to `end` (block addresses, both included), less every
// block of the skip list.
Integer CountCommBlocks(Long start, Long end);

// Starts a read's progress phase with an emptied skip list. Phase 0: the 56 blocks up to
// 0x0390. Any other phase: the skip list built from the image, and the blocks 0x03A0-0x7FF0
// that remain.
void InitReadSpeed(Integer phase);
// Starts a write's single progress phase: the skip list built from the data model and the
// blocks 0x0100-0x7FF0 that remain.
void InitWriteSpeed();

}  // namespace ModCommSpeed

namespace ModCommFun {

// The percentage shown last.
extern Integer LastPercent;

// Where a changed percentage is shown: set by the exchange engine when an exchange starts.
extern std::function<void(Long percent)> ProgressDisplay;

// ProgressCount x 100 / (ProgressTotal + 1), rounded to the nearest whole number with halves
// going to the even neighbour.
Integer ProgressPercent(Integer count, Integer total);

// Counts one block; when the percentage differs from the last one shown (up or down), it
// becomes LastPercent and is shown on the progress dialog if that is visible.
void ShowCommProgress();

}  // namespace ModCommFun
