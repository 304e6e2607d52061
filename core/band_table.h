#pragma once
// Band tables and band variants (ModPreFile): the four receive/transmit ranges of the variant in
// force, parsed from texts such as "Rx(108 - 180 MHz) Tx(136 - 174 MHz)", and the model's
// display name.
#include <array>
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModPreFile {

// The band texts of the variant in force, one per band index 0..3.
extern std::array<std::string, 4> BandStrings;
// The band table parsed from BandStrings, in MHz. Bands 1 and 2 receive only; their transmit
// edges repeat those of band 0.
extern std::array<double, 4> BandRxLow;
extern std::array<double, 4> BandRxHigh;
extern std::array<double, 4> BandTxLow;
extern std::array<double, 4> BandTxHigh;

// Puts the band texts of the variant (1, or 0 for any other value) into BandStrings and parses
// them. ModMain::BandVariant is left to the caller, who sets it first. The table of variant 0
// is in force from the start.
void SetBandVariant(Integer variant);
// ParseBandString(BandStrings[i], i) for every band.
void ParseBandTable();
// "Rx(a - b MHz) Tx(c - d MHz)" into BandRxLow/BandRxHigh/BandTxLow/BandTxHigh at index (0..3;
// other indexes are ignored).
void ParseBandString(std::string_view text, int index);

// The low and high edge texts of a range "108 - 180 MHz": the text before the first space and
// the text between the second and the third space.
struct RangeEdgeTexts {
  std::string low;
  std::string high;
};
RangeEdgeTexts SplitRangeText(std::string_view range);

// The four band lines the model dialog shows, joined by CR LF; receive-only bands show only
// their receive part.
std::string BandTableText(Integer variant);

// The identifier cut at its NUL and trimmed; "VZ714KR" is shown as "VZ7140KR".
std::string ModelDisplayName(std::string_view modelId);

}  // namespace ModPreFile
