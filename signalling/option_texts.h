#pragma once
// The function settings' boxes and their stored forms: the two custom scrambler frequencies, the
// power-on password and the power-on text, and the long-press time list.
#include <array>
#include <string>
#include <string_view>

#include "core/records.h"

namespace OptionTexts {

// A stored scrambler value as the box shows it: the nearest whole Hz of value x 0.7324 / 2.
std::string ScramblerText(Long stored);
// The box's Hz back to the stored value: the nearest whole number of Hz x 2 / 0.7324, kept to
// 16 bits (the radio's width). An empty box gives 0.
Long ScramblerFromText(std::string_view text);

// The password box's text: the stored field cut at its first NUL, trailing spaces removed.
std::string PasswordText(const FixedText<7>& stored);
// A text shorter than the field is stored with a NUL after it, so the radio sees where it ends.
// A text that is still what the field shows keeps the field's bytes (as the power-on text does).
void StorePassword(std::string_view text, FixedText<7>& stored);

inline constexpr int kPowerOnBoxes = 14;
// One character per box; a space shows as an empty box. Boxes past the text are empty.
std::array<std::string, kPowerOnBoxes> PowerOnBoxes(const FixedText<14>& stored);
// The boxes joined in order, an empty box giving a space; boxes that still show the stored text
// leave its bytes as they are.
void StorePowerOnText(const std::array<std::string, kPowerOnBoxes>& boxes, FixedText<14>& stored);

// Long-press time: the list shows 1.0, 1.5, 2.0 and 2.5 s, stored in tenths of a second.
// The position of a stored value (maybe outside the list), and the value of a position.
int LongPressPosition(Integer stored);
Integer LongPressValue(int position);

}  // namespace OptionTexts
