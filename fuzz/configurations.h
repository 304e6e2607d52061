#pragma once
// Configurations the fuzz targets and their seeds start from, and their radio images.
#include <array>
#include <cstdint>
#include <cstdio>

#include "core/defaults.h"
#include "core/globals.h"
#include "radio_link/comm_image.h"

namespace fuzz {

// The data model now in force gets all 758 memory channels and every limit channel.
inline void FillChannels() {
  for (int n = 1; n <= kMaxChannels; ++n) {
    char mhz[16];
    std::snprintf(mhz, sizeof mhz, "%.3f", 136.0 + 0.025 * (n - 1));
    ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), mhz, 0, 0);
  }
  for (int i = 0; i < kLimitChannels; ++i)
    ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(i)] =
        ModDataDefine::DefaultChannel(static_cast<Integer>(i + 1), "145.5");
}

// The radio image of the data model now in force.
inline std::array<std::uint8_t, ModComm::kCommDataSize> ImageOfData() {
  ModComm::InitCommData();
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  return ModComm::CommData;
}

}  // namespace fuzz
