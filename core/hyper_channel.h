#pragma once
// Hyper-channel slots (ModHyperChannel): hyper channel n (1..12) of hyper set 0 or 1 is
// Channels1To6[n - 1] for n = 1..6 and Channels7To12[n - 7] for n = 7..12 of its set, and the
// conversion of data of the older layout, which has no channels 7-12.
#include <string_view>

#include "core/records.h"

namespace ModHyperChannel {

// Set is 0 or 1 and n is 1..12.
bool IsHyperChannelNumber(Integer n, Integer set);
// Stores the record as hyper channel n of the set; nothing for any other n or set.
void PutHyperChannel(Integer n, Integer set, const ChannelRecord& record);
// A copy of the hyper channel; an all-zero record for any other n or set.
ChannelRecord GetHyperChannel(Integer n, Integer set);
// That hyper channel's Used is 1; false for any other n or set.
bool IsHyperChannelUsed(Integer n, Integer set);
// The radio address of the channel's 32-byte record; -1 for n outside 1..12 or a set other
// than 0 and 1.
int HyperChannelAddress(Integer n, Integer set);

// For version "V100": the older record turned into the current one in image. Hyper channels
// 7-12 and the fields the older layout lacks (notes, speaker settings, beep tone, external
// speaker) get the defaults of new data. Any other version changes nothing.
void ConvertV100Data(std::string_view version, const DataImageV100& old, DataImage& image);

}  // namespace ModHyperChannel
