/*
 * Converts function-setting fields between their stored form and what their boxes show. Scrambler
 * values use a factor of 0.7324 / 2 Hz with half-even rounding. The password and the power-on text
 * go through UneditedText::StoreEdited, which is given the display function so an unchanged box
 * keeps the field's bytes. The long-press time is mapped between list position and stored value.
 */
#include "signalling/option_texts.h"

#include <cstdint>

#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "platform/number_text.h"

namespace OptionTexts {

namespace {
constexpr double kScramblerUnit = 0.7324;
}

std::string ScramblerText(Long stored) {
  // For example, stored 1000 gives 366.2, shown as 366. Converting back, 366 × 2 / 0.7324 = 999.45
  // gives 999, so the round trip is not exact.
  const double hz = NumberText::RoundHalfEven(static_cast<double>(stored) * kScramblerUnit / 2);
  return std::to_string(static_cast<std::int64_t>(hz));
}

Long ScramblerFromText(std::string_view text) {
  const auto hz = NumberText::ToDouble(text);
  // An empty or unreadable box stores 0.
  if (!hz) return 0;
  const auto v = static_cast<std::int64_t>(NumberText::RoundHalfEven(*hz * 2 / kScramblerUnit));
  return static_cast<Long>(v % 65536);
}

std::string PasswordText(const FixedText<7>& stored) { return ModShowFreFun::TrimAtNul(stored.Value()); }

void StorePassword(std::string_view text, FixedText<7>& stored) {
  UneditedText::StoreEdited(stored, text, PasswordText, [](FixedText<7>& f, std::string_view t) {
    // Length is counted in characters, not bytes. Under 7 characters gets a terminating NUL; 7 or
    // more fill the field with no NUL.
    if (AnsiCodec::SplitChars(t).size() < FixedText<7>::Size)
      f.AssignWithNul(t);
    else
      f.Assign(t);
  });
}

std::array<std::string, kPowerOnBoxes> PowerOnBoxes(const FixedText<14>& stored) {
  std::array<std::string, kPowerOnBoxes> boxes;
  const auto chars = AnsiCodec::SplitChars(ModShowFreFun::TrimAtNul(stored.Value()));
  for (std::size_t i = 0; i < boxes.size() && i < chars.size(); ++i)
    if (chars[i] != " ") boxes[i] = chars[i];
  return boxes;
}

void StorePowerOnText(const std::array<std::string, kPowerOnBoxes>& boxes, FixedText<14>& stored) {
  UneditedText::StoreEdited(stored, boxes, PowerOnBoxes, [](FixedText<14>& f, const std::array<std::string, kPowerOnBoxes>& b) {
    std::string text;
    // An empty box becomes a space, keeping later characters in their positions.
    for (const auto& box : b) text += box.empty() ? std::string(" ") : box;
    f.Assign(text);
  });
}

// Integer division: stored 15 gives position 1, and 17 also gives 1. A stored 5 gives -1, outside
// the list.
int LongPressPosition(Integer stored) { return stored / 5 - 2; }

// For example, position 1 gives (1 + 2) × 5 = 15.
Integer LongPressValue(int position) { return static_cast<Integer>((position + 2) * 5); }

}  // namespace OptionTexts
