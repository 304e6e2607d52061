#pragma once
// The character rules of the program's text boxes, as plain functions: the key filter of
// core/dialogs/text_keys.h applies them, and plain code that says which characters a box takes
// names them.
#include <algorithm>
#include <string_view>

namespace TextKeys {

// Whether a printable character (32..126) belongs in the box; the key filter asks about no other.
using CharRule = bool (*)(char32_t);
// Whether a whole text (UTF-8) may stand in the box, e.g. "at most one '.'": a rule no single
// character can decide.
using TextRule = bool (*)(std::string_view);

// Rules many boxes share.
inline bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool IsDigitOrPoint(char32_t c) { return IsDigit(c) || c == U'.'; }
// Every printable character but "\" and "~", which the radio cannot show.
inline bool IsRadioTextChar(char32_t c) { return c != U'\\' && c != U'~'; }
inline bool AtMostOnePoint(std::string_view text) { return std::count(text.begin(), text.end(), '.') <= 1; }

}  // namespace TextKeys
