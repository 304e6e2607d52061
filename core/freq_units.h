#pragma once
// Frequencies as whole units of 10 Hz (MHz x 100,000), the resolution of every stored frequency
// text. Band checks and the channel grid compare these integers rather than Doubles, so a sum such
// as 145 + 0.6 lands exactly on 145.6 MHz and an edge such as 147.9975 MHz is hit exactly.
#include <cmath>
#include <cstdint>

namespace FreqUnits {

inline constexpr std::int64_t kPerMHz = 100000;

// MHz to the nearest whole unit. Values far beyond any radio band are held at +-1e9 MHz so the
// conversion can never overflow.
inline std::int64_t FromMHz(double mhz) {
  if (std::isnan(mhz)) return 0;
  if (mhz > 1e9) mhz = 1e9;
  if (mhz < -1e9) mhz = -1e9;
  return std::llround(mhz * static_cast<double>(kPerMHz));
}

inline double ToMHz(std::int64_t units) { return static_cast<double>(units) / static_cast<double>(kPerMHz); }

// low <= f <= high, all in MHz, compared in units.
inline bool Within(double f, double low, double high) {
  const std::int64_t u = FromMHz(f);
  return FromMHz(low) <= u && u <= FromMHz(high);
}

}  // namespace FreqUnits
