/*
 * Maps a hyper channel number and set to its record in ModGlobeV::DataImage.HyperSets and to its
 * address in the radio, and upgrades images of the older layout. Each accessor checks
 * IsHyperChannelNumber first, so a bad pair never indexes the sets.
 */
#include "core/hyper_channel.h"

#include "core/defaults.h"
#include "core/globals.h"

namespace ModHyperChannel {

bool IsHyperChannelNumber(Integer n, Integer set) { return (set == 0 || set == 1) && n >= 1 && n <= kHyperChannels; }

void PutHyperChannel(Integer n, Integer set, const ChannelRecord& record) {
  if (!IsHyperChannelNumber(n, set)) return;
  ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(set)].Channel(n) = record;
}

ChannelRecord GetHyperChannel(Integer n, Integer set) {
  if (!IsHyperChannelNumber(n, set)) return ChannelRecord{};
  return ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(set)].Channel(n);
}

bool IsHyperChannelUsed(Integer n, Integer set) { return IsHyperChannelNumber(n, set) && GetHyperChannel(n, set).Used == 1; }

int HyperChannelAddress(Integer n, Integer set) {
  if (!IsHyperChannelNumber(n, set)) return -1;
  // Records are 32 bytes and the sets lie 192 bytes (six records) apart. n = 6 in set 1 is 1344 +
  // 160 + 192 = 1696, and n = 7 in set 0 starts the second block at 1728.
  if (n <= 6) return 1344 + 32 * (n - 1) + 192 * set;
  return 1728 + 32 * (n - 7) + 192 * set;
}

void ConvertV100Data(std::string_view version, const DataImageV100& old, DataImage& image) {
  if (version != "V100") return;
  image.BandVariant = old.BandVariant;
  image.Functions = old.Functions;
  image.ChannelCount = old.ChannelCount;
  image.CommBook = old.CommBook;
  image.FiveToneDecodeTime = old.FiveToneDecodeTime;
  image.LimitChannels = old.LimitChannels;
  image.FrequencyList = old.FrequencyList;
  // Each set copies only channels 1 to 6 and its options; the speaker setting starts at 0.
  for (std::size_t s = 0; s < 2; ++s) {
    image.HyperSets[s].Channels1To6 = old.HyperSets[s].Channels1To6;
    image.HyperSets[s].Options = old.HyperSets[s].Options;
    image.HyperSpeaker[s] = 0;
  }
  // Channels 7 to 12 and the notes take the defaults of new data.
  ModDataDefine::InitHyperChannels7To12(image);
  ModDataDefine::ResetNotes(image.Notes);
  image.BeepTone = 0;
  image.ExternalSpeaker = 0;
}

}  // namespace ModHyperChannel
