/*
 * Holds the six hyper bands as range texts plus low and high edge texts, filled during static
 * initialisation. Channel queries map the number to a band through HyperBandIndex and BandOf. They
 * re-parse the edge texts with EdgeValue and compare in 10 Hz units through FreqUnits. FindRxBand
 * and the transmit checks work on the band table or fixed limits instead.
 */
#include "core/hyper_bands.h"

#include <cstdlib>

#include "core/band_table.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"

namespace ModHyper {
namespace {

// Entry k is band k + 1.
constexpr std::array<const char*, 6> kBandTexts = {"108 - 180 MHz", "220 - 260 MHz", "350 - 390 MHz",
                                                   "400 - 523 MHz", "136 - 174 MHz", "400 - 490 MHz"};

// The band of channel n, or 0 when n names no hyper channel band.
std::size_t BandOf(Integer n) {
  // C++ remainder truncates toward zero: n = 0 gives (−1) % 6 + 1 = 0, which this turns into slot
  // 0.
  const Integer band = HyperBandIndex(n);
  return band >= 1 && band <= 6 ? static_cast<std::size_t>(band) : 0;
}

double EdgeValue(const std::string& text) { return NumberText::ToDouble(text).value_or(0.0); }

}  // namespace

std::array<std::string, 7> HyperBandText;
std::array<std::string, 7> HyperBandLow;
std::array<std::string, 7> HyperBandHigh;

namespace {
// Runs InitHyperBands before main. The arrays are defined earlier in this file, so they are
// constructed first.
const bool kInitialBands = (InitHyperBands(), true);
}

void InitHyperBands() {
  for (int band = 1; band <= 6; ++band) {
    HyperBandText[static_cast<std::size_t>(band)] = kBandTexts[static_cast<std::size_t>(band - 1)];
    ParseHyperBand(HyperBandText[static_cast<std::size_t>(band)], band);
  }
}

void ParseHyperBand(std::string_view text, int band) {
  if (band < 1 || band > 6) return;
  const ModPreFile::RangeEdgeTexts edges = ModPreFile::SplitRangeText(text);
  // The edges are stored as number texts re-made from the parsed values, and a part that does not
  // parse becomes 0.
  HyperBandLow[static_cast<std::size_t>(band)] = NumberText::ToText(EdgeValue(edges.low));
  HyperBandHigh[static_cast<std::size_t>(band)] = NumberText::ToText(EdgeValue(edges.high));
}

// n = 7 gives 6 % 6 + 1 = 1, and n = 12 gives 11 % 6 + 1 = 6.
Integer HyperBandIndex(Integer n) { return static_cast<Integer>((n - 1) % 6 + 1); }

std::string HyperChannelLabel(Integer n) {
  if (n < 1 || n > 12) return {};
  // Numbers 1 to 4 get "L-", 5 and 6 get "R-", 7 to 10 get "HL-" and 11 and 12 get "HR-". So n = 5
  // is "R-" followed by band 5's low edge text.
  const char* prefix = n <= 4 ? "L-" : n <= 6 ? "R-" : n <= 10 ? "HL-" : "HR-";
  return prefix + HyperBandLow[BandOf(n)];
}

std::string HyperBandLowText(Integer n) { return HyperBandLow[BandOf(n)] + " MHz"; }

double HyperBandLowValue(Integer n) {
  const std::size_t band = BandOf(n);
  return band == 0 ? 0.0 : EdgeValue(HyperBandLow[band]);
}

bool IsInHyperBand(double f, Integer /*step*/, Integer n) {
  const std::size_t band = BandOf(n);
  return band != 0 && FreqUnits::Within(f, EdgeValue(HyperBandLow[band]), EdgeValue(HyperBandHigh[band]));
}

double NearestHyperBandEdge(double f, bool warn, Integer n) {
  if (warn) ModShowFreFun::ShowFrequencyWarning();
  const std::size_t band = BandOf(n);
  if (band == 0) return 0.0;
  const double low = EdgeValue(HyperBandLow[band]);
  const double high = EdgeValue(HyperBandHigh[band]);
  const auto u = FreqUnits::FromMHz(f);
  // Strictly greater, so a tie returns high.
  return std::llabs(u - FreqUnits::FromMHz(high)) > std::llabs(u - FreqUnits::FromMHz(low)) ? low : high;
}

Integer FindRxBand(std::string_view text) {
  const std::string t = ModShowFreFun::TrimAtNul(text);
  const auto f = NumberText::ToDouble(t);  // nullopt for "" and for anything that is not a number
  if (!f) return 4;
  for (std::size_t i = 0; i < 4; ++i)
    if (FreqUnits::Within(*f, ModPreFile::BandRxLow[i], ModPreFile::BandRxHigh[i])) return static_cast<Integer>(i);
  return 4;
}

bool IsInRxBand1Or4(double f) {
  using ModPreFile::BandRxHigh;
  using ModPreFile::BandRxLow;
  return FreqUnits::Within(f, BandRxLow[0], BandRxHigh[0]) || FreqUnits::Within(f, BandRxLow[3], BandRxHigh[3]);
}

bool IsTxFrequency(double f) { return FreqUnits::Within(f, 136, 174) || FreqUnits::Within(f, 400, 490); }

}  // namespace ModHyper
