/*
 * Converts frequencies between their stored texts (nine digits of 10 Hz, or eight of 100 Hz for
 * the TV/VFO list) and shown MHz texts, and validates what the user types. A typed text is
 * corrected by Correct: a frequency inside a band is snapped onto the channel grid, and one
 * outside every band moves to the nearest edge. A text that is not a number gets the default
 * instead. The memory and limit kinds read the ModPreFile band table, while the hyper kinds ask
 * ModHyper, and every comparison goes through FreqUnits integers. Text 2001 is shown whenever a
 * value is replaced and warn is set.
 */
#include "core/frequency_text.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "core/band_table.h"
#include "core/freq_units.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace ModShowFreFun {
namespace {

using FreqUnits::FromMHz;
using FreqUnits::ToMHz;
using Units = std::int64_t;

constexpr const char* kShownFormat = "000.00000";
constexpr const char* kNoOffset = "000.00000";

// One side of the band table: the receive or the transmit edges.
struct Bands {
  // References, not copies, so any change to the ModPreFile band table is seen by the next lookup.
  const std::array<double, 4>& low;
  const std::array<double, 4>& high;
};
Bands RxBands() { return {ModPreFile::BandRxLow, ModPreFile::BandRxHigh}; }
Bands TxBands() { return {ModPreFile::BandTxLow, ModPreFile::BandTxHigh}; }

bool Holds(const Bands& b, int i, Units u) {
  const auto k = static_cast<std::size_t>(i);
  return FromMHz(b.low[k]) <= u && u <= FromMHz(b.high[k]);
}

// The first (or the last) band holding u; -1 when none does.
int FindBand(const Bands& b, Units u, bool last) {
  int found = -1;
  for (int i = 0; i < 4; ++i) {
    if (!Holds(b, i, u)) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

// Receive snapping uses the first band that holds f, transmit snapping the last.
Units Align(const Bands& b, bool lastBand, Units u) {
  // Offsets count from the chosen band's low edge, where 250 units is 2.5 kHz and 625 units is
  // 6.25 kHz. With a low edge of 136 MHz, 136.00437 MHz is 437 units above it; 437 % 250 = 187 and
  // 437 is no multiple of 625, so it drops to 136.0025. At 625 units above, 625 % 250 = 125 but
  // 625 % 625 = 0, so it stays.
  const int i = FindBand(b, u, lastBand);
  const Units base = i < 0 ? 0 : FromMHz(b.low[static_cast<std::size_t>(i)]);
  const Units d = (u - base) % 250;   // 2.5 kHz grid
  if (d != 0 && (u - base) % 625 != 0)  // 6.25 kHz grid
    u -= d;
  return u;
}

// The band-table edge nearest to f (candidates low 0, high 0, low 1, ... high 3; a tie keeps the
// earlier one), after text 2001 when warn is set.
double NearestEdge(const Bands& b, double f, bool warn) {
  if (warn) ShowFrequencyWarning();
  const Units u = FromMHz(f);
  // The first candidate starts as the best, so the loop replaces it only with a strictly nearer
  // edge.
  double best = b.low[0];
  Units bestDistance = std::llabs(u - FromMHz(best));
  for (std::size_t i = 0; i < 4; ++i) {
    for (double edge : {b.low[i], b.high[i]}) {
      const Units distance = std::llabs(u - FromMHz(edge));
      if (distance < bestDistance) {  // strictly nearer: a tie keeps the earlier candidate
        best = edge;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// FindBand(…, false) only asks whether any band holds u, and Align then picks the first or last
// band itself. For hyper kinds the in-band test uses the hyper band, but the grid still counts
// from the band-table band holding f, or from 0. The warning can only appear on the edge path.
double Correct(const Bands& b, bool lastBand, double f, Integer step, bool warn, Integer kind, Integer number) {
  const Units u = FromMHz(f);
  switch (kind) {
    case ChannelKinds::kMemory:
    case ChannelKinds::kLimit:
      return FindBand(b, u, false) >= 0 ? ToMHz(Align(b, lastBand, u)) : NearestEdge(b, f, warn);
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      return ModHyper::IsInHyperBand(f, step, number) ? ToMHz(Align(b, lastBand, u))
                                                      : ModHyper::NearestHyperBandEdge(f, warn, number);
    default:
      return 0.0;
  }
}

double Default(const Bands& b, bool warn, Integer kind, Integer number) {
  // The warning comes before the switch, so it is shown even for an unknown kind that yields 0.
  if (warn) ShowFrequencyWarning();
  switch (kind) {
    case ChannelKinds::kMemory:
    case ChannelKinds::kLimit:
      return b.low[0];
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      return ModHyper::HyperBandLowValue(number);
    default:
      return 0.0;
  }
}

// A fixed English text, not one from the language table.
void ShowNotNumeric() { Prompter::MsgBox("Not IsNumeric", Prompter::Buttons::Ok, Prompter::Icon::None); }

// A stored text read as its first four characters, a decimal point and the rest.
std::optional<double> StoredValue(std::string_view stored) {
  if (!NumberText::IsNumeric(stored)) return std::nullopt;
  std::string t(stored.substr(0, 4));
  t += '.';
  if (stored.size() > 4) t += stored.substr(4);
  return NumberText::ToDouble(t);
}

// Only spaces and tabs are removed.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void ShowFrequencyWarning() {
  Prompter::MsgBox(ModFunLang::GetLangText(2001), Prompter::Buttons::Ok, Prompter::Icon::Exclamation);
}

// For "145.525" the whole part is "145" and the decimals "525" are padded to "52500". That gives
// 145 × 100000 + 52500 = 14552500 units, padded to "014552500".
std::string FreqTextToStored(std::string_view text) {
  if (text.empty() || !NumberText::IsNumeric(text)) return {};
  // Read from the digits themselves, so no rounding can creep in.
  std::string_view s = TrimBlanks(text);
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  const auto point = s.find('.');
  std::string_view whole = s.substr(0, point);
  std::string decimals(point == std::string_view::npos ? std::string_view() : s.substr(point + 1));
  decimals.resize(5, '0');  // cut after the fifth decimal, or pad to five
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  // At most four whole digits keep the largest value, 999999999 units, within nine digits, so the
  // padding at the end never goes negative.
  if (whole.size() > 4) return {};  // 10,000 MHz and more do not fit nine digits
  const Units units = (whole.empty() ? 0 : std::atoll(std::string(whole).c_str())) * FreqUnits::kPerMHz +
                      std::atoll(decimals.c_str());
  // "-0" is allowed and gives "000000000".
  if (negative && units != 0) return {};
  std::string out = std::to_string(units);
  return std::string(9 - out.size(), '0') + out;
}

std::string StoredToFreqText(std::string_view stored) {
  // "FFFFFFFFF" marks an unset frequency.
  if (stored.empty() || stored == "FFFFFFFFF") return {};
  if (const auto v = StoredValue(stored)) return NumberText::Format(*v, kShownFormat);
  ShowNotNumeric();
  // This fallback is an unformatted number text, not "000.00000".
  return NumberText::ToText(ModPreFile::BandRxLow[0]);
}

std::string StoredToOffsetText(std::string_view stored) {
  if (stored.empty() || stored == "FFFFFFFFF") return "0.00000";
  if (const auto v = StoredValue(stored)) return NumberText::Format(*v, "0.00000");
  ShowNotNumeric();
  return "0.00000";
}

// "145.5" × 10000 = 1455000, which formats to "01455000". The marker "FFFFFFFF" is turned back
// into "" by FreqListStoredToText.
std::string FreqListTextToStored(std::string_view text) {
  if (text.empty()) return {};
  const auto v = NumberText::ToDouble(text);
  if (!v) return "FFFFFFFF";
  return NumberText::Format(*v * 10000.0, "00000000");
}

std::string FreqListStoredToText(std::string_view stored) {
  if (stored.empty() || stored == "FFFFFFFF") return {};
  if (!NumberText::IsNumeric(stored)) {
    ShowNotNumeric();
    return NumberText::Format(ModGlobeV::FreqListLow, "#0.0000");
  }
  if (stored.find('.') != std::string_view::npos) return std::string(stored);
  // Only an eight-digit text is read as 100 Hz units; any other length is taken as MHz as it
  // stands.
  const auto v = stored.size() == 8 ? StoredValue(stored) : NumberText::ToDouble(stored);
  return NumberText::Format(v.value_or(ModGlobeV::FreqListLow), "#0.0000");
}

double AlignRxFrequency(double f) { return ToMHz(Align(RxBands(), false, FromMHz(f))); }
double AlignTxFrequency(double f) { return ToMHz(Align(TxBands(), true, FromMHz(f))); }

double CorrectRxFrequency(double f, Integer step, bool warn, Integer kind, Integer number) {
  return Correct(RxBands(), false, f, step, warn, kind, number);
}
double CorrectTxFrequency(double f, Integer step, bool warn, Integer kind, Integer number) {
  return Correct(TxBands(), true, f, step, warn, kind, number);
}

double DefaultRxFrequency(bool warn, Integer kind, Integer number) { return Default(RxBands(), warn, kind, number); }
double DefaultTxFrequency(bool warn, Integer kind, Integer number) { return Default(TxBands(), warn, kind, number); }

// The parameters are swapped into Within's order, low before high.
bool InRange(double value, double high, double low) { return FreqUnits::Within(value, low, high); }

std::string ValidateRxFreqText(std::string_view text, Integer step, bool warn, Integer kind, Integer number) {
  // The default path warns too when warn is set.
  const double f = NumberText::IsNumeric(text) ? CorrectRxFrequency(*NumberText::ToDouble(text), step, warn, kind, number)
                                               : DefaultRxFrequency(warn, kind, number);
  return NumberText::Format(f, kShownFormat);
}

std::string ValidateTxFreqText(std::string_view text, Integer step, bool warn, Integer kind, Integer number) {
  const double f = NumberText::IsNumeric(text) ? CorrectTxFrequency(*NumberText::ToDouble(text), step, warn, kind, number)
                                               : DefaultTxFrequency(warn, kind, number);
  return NumberText::Format(f, kShownFormat);
}

std::string ValidateFreqText(std::string_view text, Integer step, bool isReceive, bool warn) {
  // Kind 0 is the memory band table, and channel number 0 names no hyper channel.
  return isReceive ? ValidateRxFreqText(text, step, warn, 0, 0) : ValidateTxFreqText(text, step, warn, 0, 0);
}

// Suppose receive is 145.000 with offset 0.6 and direction 1, and 144.4 lies in the matching
// transmit band. Then tx is 14440000 and the difference is −60000 units. The direction stays 1 and
// the result is "000.60000".
std::string ValidateOffsetText(std::string_view offset, std::string_view receive, Integer& direction,
                               Integer step, bool warn, Integer kind, Integer number) {
  if (!NumberText::IsNumeric(offset) || !NumberText::IsNumeric(receive)) return kNoOffset;
  const double offsetValue = *NumberText::ToDouble(offset);
  const Units rx = FromMHz(*NumberText::ToDouble(receive));
  const Units off = FromMHz(offsetValue);
  // Any direction other than 1 or 2 starts transmit at the receive frequency.
  Units tx = direction == 1 ? rx - off : direction == 2 ? rx + off : rx;
  // The correction can move tx to a band edge and show text 2001.
  tx = FromMHz(CorrectTxFrequency(ToMHz(tx), step, warn, kind, number));

  const Bands rxBands = RxBands(), txBands = TxBands();
  int band = FindBand(rxBands, rx, false);
  // A receive frequency outside every band is treated as band 0.
  if (band < 0) band = 0;
  if (band == 1 || band == 2) return kNoOffset;  // receive-only bands
  // A tx outside the transmit side of the receive band is forced to that band's transmit low edge,
  // with no warning.
  if (!Holds(txBands, band, tx)) tx = FromMHz(txBands.low[static_cast<std::size_t>(band)]);

  const Units difference = tx - rx;
  direction = difference == 0 ? 0 : difference < 0 ? 1 : 2;
  // Simplex keeps the offset the user gave, for when a direction is chosen again.
  return NumberText::Format(direction == 0 ? offsetValue : ToMHz(std::llabs(difference)), kShownFormat);
}

// Both limits are inclusive, and each clamp shows text 2001.
double ClampFreqListValue(double f) {
  const Units u = FromMHz(f);
  if (u < FromMHz(ModGlobeV::FreqListLow)) {
    ShowFrequencyWarning();
    return ModGlobeV::FreqListLow;
  }
  if (u > FromMHz(ModGlobeV::FreqListHigh)) {
    ShowFrequencyWarning();
    return ModGlobeV::FreqListHigh;
  }
  return f;
}

double DefaultFreqListValue() {
  ShowFrequencyWarning();
  return ModGlobeV::FreqListLow;
}

std::string ValidateFreqListText(std::string_view text) {
  const double f = NumberText::IsNumeric(text) ? ClampFreqListValue(*NumberText::ToDouble(text)) : DefaultFreqListValue();
  return NumberText::Format(f, "#0.0000");
}

}  // namespace ModShowFreFun
