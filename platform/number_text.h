#pragma once
// Number texts, always in the C locale: the program's own "is a number" rule, value parsing,
// the fixed display formats and the Integer/Long conversions. The user's locale settings are
// never consulted or changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// Optional blanks, optional sign, digits with at most one ".", at least one digit, optional blanks.
bool IsNumeric(std::string_view text);

// The value of a text that IsNumeric accepts; nullopt otherwise. A number too large for a
// Double gives an infinite value.
std::optional<double> ToDouble(std::string_view text);

// The value of the leading number of a text (blanks skipped, stops at the first character that
// cannot continue it); 0 when there is none.
double Val(std::string_view text);

// Rounds to the nearest whole number, halves to even ("2.5" gives 2, "3.5" gives 4).
double RoundHalfEven(double v);

// Integer (16-bit) and Long (32-bit) conversions: round half to even, nullopt on overflow.
std::optional<std::int16_t> CInt(double v);
std::optional<std::int32_t> CLng(double v);
std::optional<std::int16_t> CInt(std::string_view text);  // nullopt also for a non-number
std::optional<std::int32_t> CLng(std::string_view text);

// Fixed-pattern formatting: "000.00000", "#0.0000", "#.0", "0000", ... The integer part takes at
// least as many digits as the pattern has "0"s before the point; after the point "0" is a
// required and "#" an optional digit. The value is rendered with 15 significant digits and
// rounded half away from zero on those digits, so 145.00625 in "000.0000" gives "145.0063".
// An infinite or undefined value gives the empty text.
std::string Format(double value, std::string_view pattern);

// The shortest text of a value with up to 15 significant digits ("430", "145.00625", "0.5").
std::string ToText(double value);

}  // namespace NumberText
