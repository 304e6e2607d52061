#pragma once
// The bandwidth rule of the amateur bands (ModWN).
#include <string_view>

#include "core/records.h"

namespace ModWN {

// 0 (the first item of the bandwidth list) when the shown receive text lies within 144-147.9975
// or 430-449.9975 MHz, ends included; otherwise, and for an empty text or one that is not a
// number after TrimAtNul, the given bandwidth.
Integer AdjustBandwidthByFreq(std::string_view rxText, Integer bandwidth);

}  // namespace ModWN
