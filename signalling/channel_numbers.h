#pragma once
// The lists of memory channel numbers the settings dialogs choose a channel from.
#include "core/list_rules.h"

namespace ChannelNumbers {

// The numbers of the memory channels (positions 0 .. ChannelCount - 1) as decimal texts, each
// once, in ascending numeric order.
ModPubFun::ItemList Items();

}  // namespace ChannelNumbers
