/*
 * Checks the tone standards module: the fixed list of named standards with their indices and
 * default periods, the list items offered in each language, and the 21-line tables StandardInfo
 * builds. A table holds the name, a frequency caption, sixteen digit lines, then the period, pause
 * and repeat lines. Any name outside the fixed list, compared exactly, gets the user table built
 * from the supplied tones, with a 70 ms period.
 */
#include "five_tone/tone_standards.h"

#include <gtest/gtest.h>

#include "core/language.h"
#include "program_dir.h"
#include "view_fixture.h"

using namespace ToneStandards;

namespace {

// StandardInfo uses these captions as line prefixes, giving lines such as "Freq(Hz)" and
// "Period(ms) 70".
const InfoCaptions kCaptions{"Freq", "Period", "Pause", "Repeat"};
// The user table shows these tones divided by ten with one decimal, so 24000 becomes "0 2400.0"
// and 9300 becomes "F 930.0".
const Integer kDefaultUserTones[16] = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                       20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

}  // namespace

TEST(ToneStandards, ListOrderAndDefaultPeriods) {
  const std::pair<const char*, int> cases[] = {
      {"ZVEI1", 70}, {"ZVEI2", 70}, {"ZVEI3", 70},  {"PZVEI", 70},       {"DZVEI", 70}, {"PDZVEI", 70},
      {"CCIR1", 100}, {"CCIR2", 70}, {"PCCIR", 100}, {"EEA", 40},        {"EURO SIGNAL", 100},
      {"NATEL", 70}, {"MODAT", 40}, {"CCITT", 70},  {"EIA", 33},
  };
  // kUserDefined is the list index of the user-defined entry, 15 by the list items below, so the
  // loop walks all fifteen fixed cases.
  for (int i = 0; i < kUserDefined; ++i) {
    EXPECT_EQ(FixedNames()[i], cases[i].first) << i;
    EXPECT_EQ(FixedIndex(cases[i].first), i);
    EXPECT_EQ(DefaultPeriod(cases[i].first), cases[i].second) << cases[i].first;
  }
  // Anything else stands for the user-defined standard: exact, case-sensitive comparison.
  for (const char* other : {"", "User", "zvei1", "ZVEI1 ", "EURO  SIGNAL"}) {
    EXPECT_EQ(FixedIndex(other), -1) << '"' << other << '"';
    EXPECT_EQ(DefaultPeriod(other), 70) << '"' << other << '"';
  }
}

// Tests that switch the language: English again at their end, after a failed assertion too.
class ToneStandardsInLanguages : public ViewFixture {};

TEST_F(ToneStandardsInLanguages, ListItemsEndWithTheUserDefinedStandardInEachLanguage) {
  // The user-defined caption is translated in each language, yet FixedIndex still returns -1 for
  // it.
  for (const auto& [language, user] : {std::pair<Integer, const char*>{1, "User Defined"}, {2, "自定义"}}) {
    ModFunLang::SetLanguage(language);
    const auto items = ListItems();
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[10], "EURO SIGNAL");
    EXPECT_EQ(items[15], user);
    EXPECT_EQ(FixedIndex(items[15]), -1);
  }
}

TEST(ToneStandards, Zvei1TableHoldsTwentyOneLines) {
  // The user tones are passed in, but ZVEI1 shows its own fixed frequencies, in whole hertz.
  const auto lines = StandardInfo("ZVEI1", kDefaultUserTones, kCaptions);
  const std::vector<std::string> expected = {
      "ZVEI1",  "Freq(Hz)", "0 2400", "1 1060", "2 1160", "3 1270", "4 1400", "5 1530",
      "6 1670", "7 1830",   "8 2000", "9 2200", "A 2800", "B 810",  "C 970",  "D 885",
      "E 2600", "F 680",    "Period(ms) 70",    "Pause A", "Repeat E"};
  EXPECT_EQ(lines, expected);
}

TEST(ToneStandards, TablesKeepTheirOwnForms) {
  struct Case {
    const char* name;
    int line;  // 0-based
    const char* expected;
  };
  // A bare digit line such as "B " is a digit that standard gives no frequency. CCITT, EURO SIGNAL
  // and MODAT show one decimal, the other standards whole hertz.
  const Case cases[] = {
      {"DZVEI", 12, "A 825/885"},     {"ZVEI3", 13, "B "},           {"ZVEI3", 17, "F "},
      {"PDZVEI", 13, "B 886"},        {"PDZVEI", 15, "D 856"},       {"CCITT", 8, "6 1335.0"},
      {"CCITT", 10, "8 1663.0"},      {"CCITT", 17, "F 0.0"},        {"EURO SIGNAL", 2, "0 979.8"},
      {"EURO SIGNAL", 16, "E 1062.9"}, {"EURO SIGNAL", 12, "A "},     {"MODAT", 5, "3 1087.5"},
      {"NATEL", 13, "B 571"},         {"PCCIR", 12, "A 1050"},       {"EEA", 17, "F 2247"},
      {"EIA", 18, "Period(ms) 33"},   {"CCIR1", 18, "Period(ms) 100"}, {"CCIR2", 18, "Period(ms) 70"},
  };
  for (const auto& c : cases) {
    const auto lines = StandardInfo(c.name, kDefaultUserTones, kCaptions);
    ASSERT_EQ(lines.size(), 21u) << c.name;
    EXPECT_EQ(lines[c.line], c.expected) << c.name;
  }
  // CCIR1 and CCIR2 differ only in their period.
  auto ccir1 = StandardInfo("CCIR1", kDefaultUserTones, kCaptions);
  auto ccir2 = StandardInfo("CCIR2", kDefaultUserTones, kCaptions);
  for (int line = 2; line < 18; ++line) EXPECT_EQ(ccir1[line], ccir2[line]) << line;
}

TEST(ToneStandards, AnyOtherNameShowsTheUserTable) {
  for (const char* name : {"", "User", "ccir1"}) {
    const auto lines = StandardInfo(name, kDefaultUserTones, kCaptions);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], name);
    EXPECT_EQ(lines[2], "0 2400.0");
    EXPECT_EQ(lines[15], "D 885.0");
    EXPECT_EQ(lines[17], "F 930.0");
    EXPECT_EQ(lines[18], "Period(ms) 70");
    EXPECT_EQ(lines[20], "Repeat E");
  }
  // "#.0": no leading zero before the point.
  Integer tones[16] = {0, 15000, 5, 31060};
  const auto lines = StandardInfo("", tones, kCaptions);
  EXPECT_EQ(lines[2], "0 .0");
  EXPECT_EQ(lines[3], "1 1500.0");
  EXPECT_EQ(lines[4], "2 .5");
  EXPECT_EQ(lines[5], "3 3106.0");
}
