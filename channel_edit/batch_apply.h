#pragma once
// The batch dialog's apply: the selected fields written into every memory channel of a range,
// channels created where the receive frequency is selected, and, when asked, every channel
// outside the range deleted. It works on the memory channels whatever channel kind is shown.
#include <functional>
#include <string>
#include <vector>

#include "channel_edit/batch_inputs.h"

namespace ModCHBatch {

// What an apply reads besides the inputs: the items of the tone lists (their count is the
// count the tone positions wrap at), the custom tone's item text, and the random source for
// random tones (uniform in [0, 1); one per apply).
struct BatchLists {
  std::vector<std::string> toneItems;
  std::string customToneText;
};
using RandomSource = std::function<double()>;

// The first and last channel number of the range (the two boxes in either order).
struct ChannelRange {
  int first = 1;
  int last = kMaxChannels;
};
ChannelRange ApplyRange(const BatchInputs& in);

// Applies the inputs, already repaired (RepairInputs), to the channels of the range by the field
// selection, then re-points the channel references other settings hold. Channel 0 is never made.
void ApplyBatch(const BatchInputs& in, const std::array<std::uint8_t, kBatchFunSize>& options,
                const BatchLists& lists, const RandomSource& random);

}  // namespace ModCHBatch
