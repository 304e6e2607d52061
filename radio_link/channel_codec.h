#pragma once
// The channel records of the radio image (ModComm): memory, limit and hyper channels with the
// flag nibbles of the memory and limit slots.

namespace ModComm {

// Encodes every channel. On failure: WriteDataOk cleared and "SetCommDataByFrequencyError".
void SetCommDataByFrequency();
// Rebuilds ChannelList and DataImage.ChannelCount, the limit and the hyper channels.
void GetCommDataByFrequency();

}  // namespace ModComm
