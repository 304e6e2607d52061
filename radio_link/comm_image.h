#pragma once
// The radio memory image: 32,768 bytes addressed 0x0000-0x7FFF, the unit of exchange with the
// radio, and the order in which the whole configuration is encoded into it and decoded from
// it.
#include <array>
#include <cstdint>

#include "core/records.h"
#include "radio_link/image_map.h"

namespace ModComm {

constexpr int kCommDataSize = ImageMap::kImageSize;
extern std::array<std::uint8_t, kCommDataSize> CommData;

// Applies the fill pattern (0x0000-0x000F left as they are). Before every read, write and
// embedded-information read.
void InitCommData();

// Encodes the whole data model, in this order: scan (while FeatureScan is on), alarm (while
// FeatureAlert is on), channels; stops there when WriteDataOk was cleared; then the settings
// areas and the notes. The caller sets WriteDataOk first and writes only while it stays set.
void SetCommData();
// Function settings, both hyper blocks, then 5-Tone, 2-Tone, DTMF and the communication book,
// each only while WriteDataOk is still set.
void SetCommDataBySetting();

// Decodes the whole image: channels, scan and alarm (while their switches are on), embedded
// information, the settings areas, the notes. No failure path.
void GetCommData();
// Function settings, hyper blocks 1 and 2, 5-Tone, 2-Tone, DTMF, communication book.
void GetCommDataBySetting();

// After a read: the radio's band variant becomes the one in force, its band table included.
void ApplyRadioBandVariant();

}  // namespace ModComm
