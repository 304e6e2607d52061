#pragma once
// STAND-IN, to be deleted when the block-skipping module (radio_link/block_skip.*) is merged:
// the declarations the exchange engine uses, with bodies that skip nothing. The engine picks the
// real header as soon as it exists; then this file, its .cpp and its CMake line go.
#include "core/records.h"

namespace ModCommSpeed {

extern Integer ProgressCount;
extern Integer ProgressTotal;

Long SkipAddress(Long address);
Long CountCommBlocks(Long startAddress, Long endAddress);
void InitReadSpeed(Integer phase);
void InitWriteSpeed();

}  // namespace ModCommSpeed

namespace ModCommFun {

extern Integer LastPercent;
void ShowCommProgress();

}  // namespace ModCommFun
