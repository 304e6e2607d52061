/*
 * Prepares the radio memory image and converts the data model to and from it, one area at a time.
 * Before a write, SetCommData encodes the areas into CommData, and a failed channel or settings
 * area clears WriteDataOk, which stops the later areas. After a read, GetCommData decodes every
 * area with no failure check, and ApplyRadioBandVariant adopts the band the radio reported.
 */
#include "radio_link/comm_image.h"

#include <cstring>

#include "core/band_table.h"
#include "core/globals.h"
#include "radio_link/channel_codec.h"
#include "radio_link/comm_book_codec.h"
#include "radio_link/dtmf_codec.h"
#include "radio_link/embedded_info.h"
#include "radio_link/five_tone_codec.h"
#include "radio_link/image_map.h"
#include "radio_link/option_codec.h"
#include "radio_link/scan_alert_codec.h"
#include "radio_link/two_tone_codec.h"

namespace ModComm {

std::array<std::uint8_t, kCommDataSize> CommData{};

void InitCommData() {
  // The entries are applied in table order, so where two ranges overlap the later entry's value
  // wins.
  for (const auto& fill : ImageMap::kFillPattern)
    std::memset(CommData.data() + fill.range.first, fill.value, static_cast<std::size_t>(fill.range.Size()));
}

void SetCommData() {
  if (ModFunEnable::FeatureScan != 0) SetCommDataByScan();
  if (ModFunEnable::FeatureAlert != 0) SetCommDataByAlert();
  SetCommDataByFrequency();
  // A channel failure skips both the settings areas and the notes.
  if (!ModGlobeV::WriteDataOk) return;
  SetCommDataBySetting();
  // The notes go even when a settings area failed.
  SetCommDataByNote();
}

void SetCommDataBySetting() {
  SetCommDataByOption();
  // The hyper blocks go even when the function settings failed.
  SetCommDataByHyper(1);
  SetCommDataByHyper(2);
  if (!ModGlobeV::WriteDataOk) return;
  SetCommDataBy5Tone();
  if (!ModGlobeV::WriteDataOk) return;
  SetCommDataBy2Tone();
  if (!ModGlobeV::WriteDataOk) return;
  SetCommDataByDTMF();
  if (!ModGlobeV::WriteDataOk) return;
  SetCommDataByDTMFCommuBook();
}

void GetCommData() {
  GetCommDataByFrequency();
  if (ModFunEnable::FeatureScan != 0) GetCommDataByScan();
  if (ModFunEnable::FeatureAlert != 0) GetCommDataByAlert();
  GetCommDataByEMG();
  GetCommDataBySetting();
  GetCommDataByNote();
}

void GetCommDataBySetting() {
  // The function settings first: their display style says which hyper block holds the
  // newest-note index.
  GetCommDataByOption();
  GetCommDataByHyper(1);
  GetCommDataByHyper(2);
  GetCommDataBy5Tone();
  GetCommDataBy2Tone();
  GetCommDataByDTMF();
  GetCommDataByDTMFCommuBook();
}

void ApplyRadioBandVariant() {
  ModMain::BandVariant = ModMain::RadioBandVariant;
  // The band table is set from the variant just copied, so the table and the variant in force
  // agree.
  ModPreFile::SetBandVariant(ModMain::BandVariant);
}

}  // namespace ModComm
