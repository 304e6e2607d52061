/*
 * Turns the batch dialog's box texts into counts and repaired texts. Numbers become whole counts
 * of 10 Hz (or of a given scale) with halves rounded to the even neighbour. Snap puts counts on
 * the 2.5 kHz or 6.25 kHz grid. The same helpers serve the repair each box makes when it loses the
 * focus, and the repairs RepairInputs makes to the boxes of the selected fields before ApplyBatch
 * reads them. The tone list is built here and read back by ParseToneText by the item's text and
 * position.
 */
#include "channel_edit/batch_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/band_table.h"
#include "core/channel_texts.h"
#include "core/defaults.h"
#include "core/frequency_text.h"
#include "core/freq_units.h"
#include "core/trim_at_nul.h"
#include "core/tone_lists.h"
#include "platform/number_text.h"

namespace ModCHBatch {

namespace {

// A count of 10 Hz (or any unit) from a value and its scale, halves to the even neighbour.
// Held far inside 64 bits, so no text the boxes take can overflow it, nor a step of it over
// every channel.
std::int64_t Count(double value, double scale) {
  const double v = NumberText::RoundHalfEven(value * scale);
  // A text that overflows the double gives 0 instead of an undefined conversion.
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int64_t>(std::clamp(v, -9e15, 9e15));
}

// The count on the 2.5 kHz grid (250) or the 6.25 kHz grid (625) counted from base; any other
// moves towards the base onto the 2.5 kHz grid.
std::int64_t Snap(std::int64_t n, std::int64_t base) {
  // With base 0: 750 (7.5 kHz) is on the 2.5 kHz grid and 625 on the 6.25 kHz grid, so both are
  // kept. 700 has remainder 200 and becomes 500, and 300 becomes 250. A negative d has a negative
  // remainder, so n also moves towards the base from below.
  const std::int64_t d = n - base;
  const std::int64_t r = d % 250;
  return r != 0 && d % 625 != 0 ? n - r : n;
}

double ValueOr0(std::string_view text) { return NumberText::ToDouble(text).value_or(0.0); }

}  // namespace

std::int64_t CountOf(std::string_view text, double scale) { return Count(ValueOr0(text), scale); }

// The order of the items is the position scheme that ParseToneText and the header's position
// constants rely on.
std::vector<std::string> ToneListItems(std::string_view noToneText, std::string_view customToneText) {
  std::vector<std::string> items;
  items.reserve(kToneItems);
  items.emplace_back(noToneText);
  for (const char* tone : ToneLists::kCtcssTones) items.emplace_back(tone);
  items.emplace_back(customToneText);
  for (std::string& dcs : GridRows::DcsItems()) items.push_back(std::move(dcs));
  return items;
}

void ParseToneText(std::string_view text, int p, Integer& type, Integer& ctcss, Integer& dcs, Integer& invert,
                   std::string_view customToneText) {
  if (p == 0) {
    type = 0;
    return;
  }
  // Both a CTCSS number and the custom-tone item (position 52) map to index p - 1, so the custom
  // tone is CTCSS index 51.
  if (NumberText::IsNumeric(text) || ModShowFreFun::TrimAtNul(text) == customToneText) {
    type = 1;
    ctcss = static_cast<Integer>(p - 1);
    return;
  }
  if (text.size() == 5 && text[0] == 'D' && NumberText::IsNumeric(text.substr(1, 3))) {
    if (text[4] != 'N' && text[4] != 'I') {
      type = 0;
      return;
    }
    invert = text[4] == 'I' ? 1 : 0;
    type = 2;
    // "D023N" gives 0, then 2, then 19.
    int code = 0;  // the three characters as octal digits, up to the first that is not one
    for (char c : text.substr(1, 3)) {
      if (c < '0' || c > '7') break;
      code = code * 8 + (c - '0');
    }
    dcs = static_cast<Integer>(code);
    return;
  }
  type = 0;
}

Integer ParseNumberStripping(std::string_view text, Integer defaultValue, std::string_view characters) {
  if (text.empty()) return defaultValue;
  std::string rest;
  for (char c : text)
    if (characters.find(c) == std::string_view::npos) rest.push_back(c);
  const auto v = NumberText::CInt(std::string_view(rest));
  return v ? *v : defaultValue;
}

std::string DefaultData(std::string_view text, std::string_view defaultText) {
  return std::string(NumberText::IsNumeric(text) ? text : defaultText);
}

// The first band whose range holds f gives the grid's base. For a band starting at 144 MHz,
// 145.5037 is 14,550,370 units, 150,370 above the base. It is on neither grid, so it drops by 120
// to 145.5025.
double StepDataFre(double f, bool receive) {
  const auto& lows = receive ? ModPreFile::BandRxLow : ModPreFile::BandTxLow;
  const auto& highs = receive ? ModPreFile::BandRxHigh : ModPreFile::BandTxHigh;
  for (std::size_t i = 0; i < lows.size(); ++i) {
    if (!ModShowFreFun::InRange(f, highs[i], lows[i])) continue;
    const std::int64_t base = Count(NumberText::RoundHalfEven(lows[i]), 1e5);
    return FreqUnits::ToMHz(Snap(Count(f, 1e5), base));
  }
  // Outside every band the result is band 0's low edge, whatever f was.
  return lows[0];
}

std::string StepDataFree(std::string_view text) {
  // "0.6" is 60,000 units, already on the grid, so it stays and is written as "0.60000".
  return NumberText::Format(FreqUnits::ToMHz(Snap(CountOf(text, 1e5), 0)), "#0.00000");
}

std::string StepData(std::string_view text) {
  return NumberText::ToText(static_cast<double>(Snap(CountOf(text, 100), 0)) / 100.0);
}

std::string RangeBoxText(std::string_view text) {
  const auto v = NumberText::ToDouble(text);
  // Non-numbers and negatives give "0", numbers above the limit give "758", and the rest are
  // truncated, so "12.9" gives "12".
  if (!v || *v < 0) return "0";
  if (*v > kMaxChannels) return std::to_string(kMaxChannels);
  return std::to_string(static_cast<int>(std::trunc(*v)));
}

std::string StepBoxText(std::string_view text) {
  const auto v = NumberText::ToDouble(text);
  // Only numbers above 1000 change; any other text, numeric or not, is kept as typed.
  return v && *v > 1000 ? "1000" : std::string(text);
}

BatchInputs DefaultBatchInputs() {
  BatchInputs in;
  in.text2 = {NumberText::Format(ModPreFile::BandRxLow[0], "#0.00000"), "0", "0.00000",
              NumberText::Format(ModPreFile::BandTxLow[0], "#0.00000"), "0", "0", "0", "", "0", "0"};
  return in;
}

std::string RepairText2(int index, std::string_view text, std::string_view firstNumber) {
  switch (index) {
    case 0:
    case 3: {
      const bool receive = index == 0;
      const std::string valid = ModShowFreFun::ValidateFreqText(text, 0, receive, false);
      // Receive start (0) uses the receive bands and transmit start (3) the transmit bands, both
      // for validation and for the grid.
      return NumberText::Format(StepDataFre(ValueOr0(valid), receive), "#0.00000");
    }
    case 1:
    case 4: return StepData(text);
    case 2: return StepDataFree(text);
    case 5:
    case 6:
    case 8: return DefaultData(text, "0");
    case 9: {
      std::string step = DefaultData(text, "0");
      // With the first number "01", a step of "100" becomes "10".
      if (step.size() > firstNumber.size()) step.resize(firstNumber.size());
      return step;
    }
    default: return std::string(text);
  }
}

// Only the boxes an apply will read are repaired; the transmit boxes depend on txMode.
void RepairInputs(BatchInputs& in, const std::array<std::uint8_t, kBatchFunSize>& options) {
  auto repair = [&in](int i) {
    auto& box = in.text2[static_cast<std::size_t>(i)];
    box = RepairText2(i, box, in.text2[8]);
  };
  if (options[kRxFreqByte]) {
    repair(0);
    repair(1);
  }
  if (options[kTxFreqByte]) {
    if (in.txMode == 1) repair(2);
    if (in.txMode == 2) {
      repair(3);
      repair(4);
    }
  }
  if (options[kDecodeByte]) repair(5);
  if (options[kEncodeByte]) repair(6);
  if (options[kNameByte] && in.numberedName) {
    // The first number is repaired before the step, because the step is cut to the first number's
    // length as the lambda reads it at call time.
    repair(8);
    repair(9);
  }
  if (options[kCustomCtcssByte]) in.customCtcss = ModDataDefine::NormalizeCustomCtcss(in.customCtcss);
}

}  // namespace ModCHBatch
