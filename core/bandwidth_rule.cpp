/*
 * Maps a shown receive-frequency text to a bandwidth: inside either amateur band the bandwidth
 * becomes 0, anywhere else it stays as given.
 */
#include "core/bandwidth_rule.h"

#include "core/freq_units.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"

namespace ModWN {

Integer AdjustBandwidthByFreq(std::string_view rxText, Integer bandwidth) {
  const auto f = NumberText::ToDouble(ModShowFreFun::TrimAtNul(rxText));
  if (!f) return bandwidth;
  if (FreqUnits::Within(*f, 144.0, 147.9975) || FreqUnits::Within(*f, 430.0, 449.9975)) return 0;
  return bandwidth;
}

}  // namespace ModWN
