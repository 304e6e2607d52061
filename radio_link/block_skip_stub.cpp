// STAND-IN until the block-skipping module is merged: nothing is skipped, and the percentage is
// plain rounding of blocks counted over blocks expected.
#include "radio_link/block_skip_stub.h"

#include <cmath>

namespace ModCommSpeed {

Integer ProgressCount = 0;
Integer ProgressTotal = 0;

Long SkipAddress(Long address) { return address; }
Long CountCommBlocks(Long startAddress, Long endAddress) { return (endAddress - startAddress) / 16 + 1; }

void InitReadSpeed(Integer phase) {
  ProgressCount = 0;
  ProgressTotal = phase == 0 ? 56 : static_cast<Integer>(CountCommBlocks(0x03A0, 0x7FF0));
}

void InitWriteSpeed() {
  ProgressCount = 0;
  ProgressTotal = static_cast<Integer>(CountCommBlocks(0x0100, 0x7FF0));
}

}  // namespace ModCommSpeed

namespace ModCommFun {

Integer LastPercent = 0;

void ShowCommProgress() {
  ++ModCommSpeed::ProgressCount;
  LastPercent = static_cast<Integer>(
      std::nearbyint(ModCommSpeed::ProgressCount * 100.0 / (ModCommSpeed::ProgressTotal + 1)));
}

}  // namespace ModCommFun
