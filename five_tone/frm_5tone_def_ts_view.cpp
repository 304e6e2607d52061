/*
 * Shows and stores the 16 user-defined tones of FiveToneSet::UserTones, which are held in tenths
 * of a hertz. The view turns each value into a one-decimal text beside its digit label. When a box
 * is left, CheckedText clamps its text into 288.5..3106.0. At OK, StoredTenths parses each box
 * from its decimal digits, without floating-point arithmetic, and the store writes only the boxes
 * that parse.
 */
#include "five_tone/frm_5tone_def_ts_view.h"

#include <cstdint>
#include <limits>

#include "core/language.h"
#include "five_tone/five_tone_calls.h"
#include "platform/number_text.h"

namespace Frm5ToneDefTSData {

namespace {

using FiveToneCalls::TrimBlanks;

// These are the label characters for digits 0..F, indexed by tone.
const char kDigits[] = "0123456789ABCDEF";

}  // namespace

std::string ToneText(Integer tenths) { return NumberText::Format(tenths / 10.0, "#.0"); }

std::string CheckedText(std::string_view text) {
  const auto value = NumberText::ToDouble(text);
  if (!value || *value < kLowest) return NumberText::Format(kLowest, "#.0");
  if (*value > kHighest) return NumberText::Format(kHighest, "#.0");
  return std::string(text);
}

std::optional<Integer> StoredTenths(std::string_view text) {
  if (!NumberText::IsNumeric(text)) return std::nullopt;
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
    t = TrimBlanks(t);
  }
  const auto point = t.find('.');
  const std::string_view whole = t.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
  std::int64_t tenths = 0;
  for (char c : whole) {
    tenths = tenths * 10 + (c - '0');
    // The 32-bit check stops a long whole part well before the 64-bit total could overflow.
    if (tenths > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  // Only the first fraction digit enters the tenths: "1000.2" gives 10002 and "1000" gives 10000.
  tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  // The digits after the tenths decide the rounding: above a half up, a half to even.
  const std::string_view rest = fraction.size() > 1 ? fraction.substr(1) : std::string_view();
  const bool restNonZeroAfterFirst = rest.size() > 1 && rest.substr(1).find_first_not_of('0') != std::string_view::npos;
  if (!rest.empty()) {
    // For "1000.251", rest is "51" with a nonzero digit after the 5, so 10002 rounds up to 10003.
    // For "1000.35", 10003 is odd and the half is exact, so it becomes 10004.
    if (rest[0] > '5' || (rest[0] == '5' && (restNonZeroAfterFirst || tenths % 2 == 1))) ++tenths;
  }
  if (negative) tenths = -tenths;
  if (tenths < std::numeric_limits<Integer>::min() || tenths > std::numeric_limits<Integer>::max()) return std::nullopt;
  return static_cast<Integer>(tenths);
}

}  // namespace Frm5ToneDefTSData

DialogView Frm5ToneDefTSView(const FiveToneSet& set) {
  using namespace Frm5ToneDefTSData;
  DialogView v;
  v.caption = ModFunLang::GetLangText(3103);
  for (int i = 0; i < kTones; ++i) {
    v.At("Label1", i).text = std::string(1, kDigits[i]);
    v.At("Text1", i).text = ToneText(set.UserTones[i]);
  }
  return v;
}

void Frm5ToneDefTSStore(const DialogView& shown, FiveToneSet& set) {
  using namespace Frm5ToneDefTSData;
  for (int i = 0; i < kTones; ++i)
    if (const auto tenths = StoredTenths(shown.Text(ControlName("Text1", i)))) set.UserTones[i] = *tenths;
}
