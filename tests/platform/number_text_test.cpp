/*
 * Tests the program's number text rules. IsNumeric accepts plain decimals with an optional sign
 * and surrounding whitespace. Format applies digit patterns and rounds half away from zero on
 * fifteen significant digits. CInt and CLng round half to even and give no value when the result
 * leaves the 16- or 32-bit range. Val reads a leading number, and ToText writes the shortest form
 * with fifteen digits. The last test feeds text that overflows a double and expects infinities,
 * refused integer conversions and empty formatted text.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NumberText;

TEST(IsNumeric, OneStrictRule) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"0", true},        {"430", true},     {" 430.5 ", true}, {"-1", true},     {"+2.", true},
      {".5", true},       {"5.", true},      {"", false},       {" ", false},     {".", false},
      {"-", false},       {"1.2.3", false},  {"1e5", false},    {"&H10", false},  {"1,5", false},
      {"12a", false},     {"- 1", false},    {"1 2", false},    {"--1", false},   {"\t7\t", true},
  };
  // Whitespace may surround the number, and a point may stand with digits on only one side;
  // exponents, hex, commas, inner spaces and repeated signs are all refused.
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(Format, FixedPatternsRoundHalfAwayOnFifteenDigits) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {145.00625, "000.0000", "145.0063"},  // printf would give 145.0062
      {430.0, "000.00000", "430.00000"},
      {5.0, "000.00000", "005.00000"},
      {1.5, "0.00000", "1.50000"},
      {145.5, "#0.0000", "145.5000"},
      {0.25, "#0.0000", "0.2500"},
      {151.1, "#.0", "151.1"},
      {0.5, "#.0", ".5"},
      {62.45, "#.0", "62.5"},
      {14550000, "000000000", "014550000"},
      {145.0, "0000", "0145"},
      {99.995, "0.00", "100.00"},
      {-2.5, "0", "-3"},
      {2.5, "0", "3"},
      {0.004, "0.00", "0.00"},
      {1.25, "0.0#", "1.25"},
      {1.2, "0.0#", "1.2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(IntegerConversion, RoundsHalfToEvenAndRefusesOverflow) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> value;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"0.5", 0}, {"1.5", 2}, {"2.4999", 2},
      {"32767", 32767}, {"32767.5", std::nullopt}, {"-32768", -32768}, {"-32768.6", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt},
  };
  // The string_view cast selects the text overload, so unreadable text gives no value; CLng(4.5)
  // below uses the double overload and rounds 4.5 to the even 4.
  for (const auto& c : cases) EXPECT_EQ(CInt(std::string_view(c.text)), c.value) << c.text;
  EXPECT_EQ(CLng(std::string_view("2147483647")), 2147483647);
  EXPECT_EQ(CLng(std::string_view("2147483648")), std::nullopt);
  EXPECT_EQ(CLng(4.5), 4);
}

TEST(Val, TakesTheLeadingNumber) {
  // Reading stops at the first character that cannot continue a number, so "1.2.3" gives 1.2 and
  // text with no leading number gives 0.
  EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
  EXPECT_DOUBLE_EQ(Val("-3"), -3.0);
  EXPECT_DOUBLE_EQ(Val("1.2.3"), 1.2);
}

TEST(ToText, ShortestFormWithFifteenDigits) {
  EXPECT_EQ(ToText(430.0), "430");
  EXPECT_EQ(ToText(145.00625), "145.00625");
  // The sum 0.30000000000000004 has more than fifteen significant digits and prints as 0.3.
  EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ToText(-1.5), "-1.5");
  EXPECT_EQ(ToText(0.00001), "0.00001");
}

TEST(NumbersBeyondADouble, AreRefusedByTheRangeChecksAndFormatSafely) {
  const std::string huge = "1" + std::string(400, '0');
  // The text passes the numeric check, so the range checks after it have to refuse it: the
  // conversion gives infinity instead of 0, a value far too small gives 0, and both integer
  // conversions give no value.
  ASSERT_TRUE(IsNumeric(huge));
  EXPECT_EQ(ToDouble(huge), std::numeric_limits<double>::infinity()) << "not 0";
  EXPECT_EQ(ToDouble("-" + huge), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ToDouble("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(CLng(std::string_view(huge)), std::nullopt);
  EXPECT_EQ(CInt(std::string_view(huge)), std::nullopt);
  // A product beyond a Double has no digits to show; it must not bring the program down.
  EXPECT_EQ(Format(1e305 * 1e4, "00000000"), "");
  EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "000.00000"), "");
  EXPECT_EQ(Format(std::nan(""), "#0.0000"), "");
}
