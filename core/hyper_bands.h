#pragma once
// Hyper bands and fixed transmit ranges (ModHyper). Hyper channel n (1..12) belongs to hyper band
// ((n - 1) mod 6) + 1; the six bands are fixed at start-up by InitHyperBands.
#include <array>
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModHyper {

// Index 1..6; index 0 stays empty. The edges are kept as texts ("108", "180").
extern std::array<std::string, 7> HyperBandText;
extern std::array<std::string, 7> HyperBandLow;
extern std::array<std::string, 7> HyperBandHigh;

// Sets the six band texts ("108 - 180 MHz", ...) and parses each. They are in force from the
// start as well.
void InitHyperBands();
// "108 - 180 MHz" into HyperBandLow / HyperBandHigh of band (1..6; others are ignored).
void ParseHyperBand(std::string_view text, int band);

// ((n - 1) mod 6) + 1.
Integer HyperBandIndex(Integer n);
// The grid row label of hyper channel n: L-108 ... R-400 for 1..6, HL-108 ... HR-400 for 7..12;
// "" for any other n.
std::string HyperChannelLabel(Integer n);
// The low edge of channel n's hyper band followed by " MHz" ("108 MHz").
std::string HyperBandLowText(Integer n);
// The low edge of channel n's hyper band in MHz; 0 for a channel outside every hyper band.
double HyperBandLowValue(Integer n);
// f inside channel n's hyper band, ends included (compared in 10 Hz units); step is not used.
bool IsInHyperBand(double f, Integer step, Integer n);
// The nearer edge of channel n's hyper band, the high one on a tie; after text 2001 when warn is
// set. 0 for a channel outside every hyper band.
double NearestHyperBandEdge(double f, bool warn, Integer n);

// 0..3: the first band-table entry whose receive range holds the shown text's frequency; 4 when
// none does or the text (cut with TrimAtNul) is empty or not a number.
Integer FindRxBand(std::string_view text);
// f inside receive band 0 or 3 of the band table: the bands that can transmit.
bool IsInRxBand1Or4(double f);
// 136 <= f <= 174 or 400 <= f <= 490 MHz, whatever the band variant.
bool IsTxFrequency(double f);

}  // namespace ModHyper
