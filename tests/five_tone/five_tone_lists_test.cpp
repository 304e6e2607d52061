/*
 * Checks that each list builder puts its items in the order the stored values index them. It
 * checks the size, sample items at known positions, and that no item repeats. ProgramDir and
 * SetLanguage(1) provide the language-dependent texts, such as "Off".
 */
#include "five_tone/five_tone_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "core/language.h"
#include "program_dir.h"

using namespace FiveToneLists;

TEST(FiveToneLists, ItemOrderIsTheStoredFormat) {
  ProgramDir dir;
  ModFunLang::SetLanguage(1);
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::size_t size;
    std::vector<std::pair<std::size_t, std::string>> at;  // position, item
  };
  const std::string off = "Off";
  // The item at an index gives the stored value: Periods i is 30+i ms, TenMsSteps i is (i+1)·10,
  // LongToneTimes i is i+4 after "Off" at 0, InfoCodeNumbers i is i+1.
  const Case cases[] = {
      {"periods", Periods(), 71, {{0, "30"}, {40, "70"}, {70, "100"}}},
      {"10 ms steps", TenMsSteps(), 255, {{0, "10"}, {19, "200"}, {254, "2550"}}},
      {"tenths", Tenths(), 251, {{0, "0.0"}, {1, "0.1"}, {10, "1.0"}, {250, "25.0"}}},
      {"long tone", LongToneTimes(), 72, {{0, off}, {1, "5"}, {6, "10"}, {71, "75"}}},
      {"pause times", PauseTimes(), 256, {{0, "0"}, {20, "200"}, {255, "2550"}}},
      {"pause codes", PauseCodes(), 5, {{0, off}, {1, "B"}, {3, "D"}, {4, "F"}}},
      {"decode times", DecodeTimes(), 201, {{2, "20"}, {200, "2000"}}},
      {"first code delays", FirstCodeDelays(), 251, {{20, "200"}, {250, "2500"}}},
      {"info codes", InfoCodeNumbers(), 16, {{0, "1"}, {15, "16"}}},
      {"functions", Functions(), 8, {{3, "Kill Code"}, {5, "Wake-Up Code"}}},
      {"responses", Responses(), 3, {{0, "No Response"}}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.items.size(), c.size) << c.what;
    for (const auto& [pos, item] : c.at) EXPECT_EQ(c.items[pos], item) << c.what << ' ' << pos;
    // A duplicate item would make two stored values show alike, so the set of items must be as
    // large as the list.
    EXPECT_EQ(std::set<std::string>(c.items.begin(), c.items.end()).size(), c.size) << c.what;
  }
}
