#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace NumberText {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Decimal digits of |v| with 15 significant digits: digits and the position of the decimal
// point (number of digits before it, may be <= 0 or > digits.size()).
struct Decimal {
  std::string digits;  // no leading zeros unless the value is zero
  int pointPos = 0;
  bool negative = false;
};

Decimal ToDecimal15(double v) {
  Decimal d;
  d.negative = std::signbit(v) && v != 0.0;
  // std::to_chars never looks at the process locale (printf would, once a German locale is set).
  char buf[64];
  // Scientific form with 14 fraction digits gives 15 significant digits; e.g. 1234.5 is
  // "1.23450000000000e+03", so digits "123450000000000" and pointPos 4.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string s(buf, res.ptr);  // d.dddddddddddddde[+-]XX
  const auto e = s.find('e');
  const int exp = std::atoi(s.c_str() + e + 1);
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  d.pointPos = exp + 1;
  // Zero gets a single digit so that later steps still have an integer digit to work with.
  if (std::fabs(v) == 0.0) {
    d.digits.assign(1, '0');
    d.pointPos = 1;
  }
  return d;
}

// Rounds the decimal half away from zero to `decimals` digits after the point; returns the
// integer digits and the fraction digits.
void RoundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
  // Build a digit string with explicit point at position p.
  std::string all;
  int point = d.pointPos;
  if (point <= 0) {
    // A point at or before the first digit gets leading zeros so there is one integer digit; e.g.
    // 0.05 (pointPos -1) becomes "005000…" with point 1.
    all = std::string(static_cast<std::size_t>(-point) + 1, '0') + d.digits;
    point = 1;
  } else {
    all = d.digits;
    if (static_cast<int>(all.size()) < point) all.append(static_cast<std::size_t>(point) - all.size(), '0');
  }
  const int keep = point + decimals;
  if (static_cast<int>(all.size()) < keep) all.append(static_cast<std::size_t>(keep) - all.size(), '0');
  // Only the first dropped digit decides; e.g. 0.125 kept to 2 decimals gives "013", then integer
  // "" and fraction "13".
  bool roundUp = static_cast<int>(all.size()) > keep && all[static_cast<std::size_t>(keep)] >= '5';
  all.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      if (all[static_cast<std::size_t>(i)] == '9') {
        all[static_cast<std::size_t>(i)] = '0';
      } else {
        ++all[static_cast<std::size_t>(i)];
        break;
      }
    }
    // A carry past the first digit adds a new leading digit; e.g. 9.96 kept to 1 decimal gives
    // "99", then "100" with point 2, which is 10.0.
    if (i < 0) {
      all.insert(all.begin(), '1');
      ++point;
    }
  }
  intPart = all.substr(0, static_cast<std::size_t>(point));
  fracPart = all.substr(static_cast<std::size_t>(point));
  const auto nz = intPart.find_first_not_of('0');
  // Leading zeros are stripped, so a zero integer part comes back empty; Format restores zeros
  // from the pattern.
  intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

}  // namespace

// E.g. " -.5 " and "3." pass; "1e3", "1,5" and "-" fail.
bool IsNumeric(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  int digits = 0, points = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

std::optional<double> ToDouble(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  std::string_view s = TrimBlanks(text);
  bool neg = false;
  if (s.front() == '+' || s.front() == '-') {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  std::string t(s);
  // A bare leading or trailing point is rewritten, so ".5" becomes "0.5" and "3." becomes "3".
  if (t.front() == '.') t.insert(t.begin(), '0');
  if (t.back() == '.') t.pop_back();
  double v = 0;
  if (std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc::result_out_of_range) {
    // Too large for a Double is infinite, so range checks refuse it; too small is 0.
    v = t.find_first_not_of("0.") < t.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return neg ? -v : v;
}

// Skips blanks inside the number and stops at a second point or any other character; e.g. "12
// 34.5.6kg" gives 1234.5 and "abc" gives 0.
double Val(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  std::string t;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    t.push_back(s.front());
    s.remove_prefix(1);
  }
  bool point = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') t.push_back(c);
    else if (c == '.' && !point) {
      point = true;
      t.push_back(c);
    } else if (!IsBlank(c)) break;
  }
  auto v = ToDouble(t);
  return v ? *v : 0.0;
}

// E.g. 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v) { return std::nearbyint(v); }  // default rounding mode: to even

std::optional<std::int16_t> CInt(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = RoundHalfEven(v);
  // E.g. 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to -32768 and is accepted.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> CLng(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = RoundHalfEven(v);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> CInt(std::string_view text) {
  auto v = ToDouble(text);
  if (!v) return std::nullopt;
  return CInt(*v);
}

std::optional<std::int32_t> CLng(std::string_view text) {
  auto v = ToDouble(text);
  if (!v) return std::nullopt;
  return CLng(*v);
}

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return {};  // no digits to show
  const auto dot = pattern.find('.');
  const std::string_view intPat = pattern.substr(0, dot);
  const std::string_view fracPat = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
  int minInt = 0;
  for (char c : intPat)
    if (c == '0') ++minInt;
  int required = 0, optional = 0;
  for (char c : fracPat) {
    if (c == '0') ++required;
    else if (c == '#') ++optional;
  }
  const int decimals = required + optional;
  const Decimal d = ToDecimal15(value);
  std::string intPart, fracPart;
  RoundDecimal(d, decimals, intPart, fracPart);
  while (static_cast<int>(fracPart.size()) > required && fracPart.back() == '0') fracPart.pop_back();
  if (static_cast<int>(intPart.size()) < minInt)
    intPart.insert(0, static_cast<std::size_t>(minInt) - intPart.size(), '0');
  const bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                      fracPart.find_first_not_of('0') == std::string::npos;
  std::string out;
  // A negative value that rounds to zero gets no minus; e.g. -0.004 with "0.00" gives "0.00".
  if (d.negative && !isZero) out.push_back('-');
  out += intPart;
  // The point appears only when fraction digits remain or the pattern requires some.
  if (dot != std::string_view::npos && (!fracPart.empty() || required > 0)) out += "." + fracPart;
  return out;
}

std::string ToText(double value) {
  // Catches -0.0 as well, which compares equal to 0.0.
  if (value == 0.0) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  // An exponent form goes through Format instead; e.g. 1e20 gives "100000000000000000000" rather
  // than "1e+20".
  if (s.find('e') == std::string::npos) return s;
  return Format(value, "0.###############");
}

}  // namespace NumberText
