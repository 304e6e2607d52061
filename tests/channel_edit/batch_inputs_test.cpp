/*
 * Checks the batch dialog's input helpers without a window: the tone list and how its items read
 * back, number stripping, the repair each input box gets when it loses the focus, frequency
 * stepping, and the limits the range and step boxes hold while typed. ToneListItems and
 * ParseToneText are tested as a pair, because each position in the list must read back to the
 * fields the list shows there. The repair rows run on BandFixture, whose bands give the edges that
 * frequencies are pulled to.
 */
#include "channel_edit/batch_inputs.h"

#include <gtest/gtest.h>

#include "tests/core/band_fixture.h"

using namespace ModCHBatch;

TEST(ToneListItems, HoldsNoToneTheCtcssTonesTheCustomToneAndBothDcsRuns) {
  const auto items = ToneListItems("Off", "Custom");
  // The list holds 1 no-tone item, 51 CTCSS tones, the custom item, then 512 normal and 512
  // inverted DCS codes: 1 + 51 + 1 + 512 + 512 = 1077.
  ASSERT_EQ(items.size(), 1077u);
  // DCS items count in octal. D023N is code 19, so it sits at 53 + 19 = 72, and the inverted run
  // starts 512 later, at 565.
  const std::pair<int, const char*> probes[] = {{0, "Off"},     {1, "62.5"},     {26, "151.4"},  {51, "254.1"},
                                                {52, "Custom"}, {53, "D000N"},   {72, "D023N"},  {564, "D777N"},
                                                {565, "D000I"}, {1076, "D777I"}};
  for (const auto& [p, text] : probes) EXPECT_EQ(items[static_cast<std::size_t>(p)], text) << p;
}

// Every item read back gives the fields of its own position, so a tone stepped through the list
// lands on the tone the list shows.
TEST(ParseToneText, ReadsEveryItemOfTheToneListBackToItsPosition) {
  const auto items = ToneListItems("Off", "Custom");
  for (int p = 0; p < static_cast<int>(items.size()); ++p) {
    // 9 is a sentinel: a field that is still 9 afterwards was not written by the parse.
    Integer type = 9, ctcss = 9, dcs = 9, invert = 9;
    ParseToneText(items[static_cast<std::size_t>(p)], p, type, ctcss, dcs, invert, "Custom");
    if (p == 0) {
      EXPECT_EQ(type, 0);
      EXPECT_EQ(ctcss, 9) << "no tone leaves the other fields";
    } else if (p <= kCustomTonePosition) {
      // Positions 1 to 52 are CTCSS, the custom item included, so position 52 gives index 51.
      EXPECT_EQ(type, 1) << p;
      EXPECT_EQ(ctcss, p - 1) << p;
      EXPECT_EQ(dcs, 9) << p;
    } else {
      EXPECT_EQ(type, 2) << p;
      // Inverted codes lie 512 past the normal ones, e.g. D777I at 53 + 511 + 512 = 1076.
      EXPECT_EQ(kFirstNormalDcsPosition + dcs + 512 * invert, p);
    }
  }
}

TEST(ParseToneText, TakesOddTextsAsNoTone) {
  struct Row {
    std::string text;
    int p;
    Integer type, ctcss, dcs, invert;
  };
  // Only text that parses sets a tone. Anything else becomes type 0 and leaves the other three
  // fields at 7. The empty text at position 5 shows that the position alone does not make a CTCSS
  // tone.
  const Row rows[] = {
      {"D023N", 72, 2, 7, 19, 0},
      {"D023I", 584, 2, 7, 19, 1},
      {std::string("Custom\0  ", 9), 52, 1, 51, 7, 7},  // cut at its NUL
      {"D023X", 72, 0, 7, 7, 7},
      {"D02N", 72, 0, 7, 7, 7},
      {"", 5, 0, 7, 7, 7},
      {"Off", 0, 0, 7, 7, 7},
  };
  for (const Row& row : rows) {
    Integer type = 7, ctcss = 7, dcs = 7, invert = 7;
    ParseToneText(row.text, row.p, type, ctcss, dcs, invert, "Custom");
    EXPECT_EQ((std::array<Integer, 4>{type, ctcss, dcs, invert}),
              (std::array<Integer, 4>{row.type, row.ctcss, row.dcs, row.invert}))
        << row.text;
  }
}

TEST(ParseNumberStripping, ReadsTheNumberLeftOrGivesTheDefault) {
  struct Row {
    const char* text;
    const char* characters;
    Integer expected;
  };
  // Only the given characters are stripped, and case counts, so "m3" fails. Text with nothing
  // numeric left ("" or "MM") gives the default, -4.
  const Row rows[] = {{"M3", "M", 3}, {"M16", "M", 16}, {"7", "", 7}, {"", "M", -4}, {"m3", "M", -4}, {"MM", "M", -4}};
  for (const Row& row : rows) EXPECT_EQ(ParseNumberStripping(row.text, -4, row.characters), row.expected) << row.text;
}

class BatchRepairs : public BandFixture {};

TEST_F(BatchRepairs, EachBoxIsRepairedAsItLosesTheFocus) {
  struct Row {
    int box;
    const char* text;
    const char* expected;
    const char* firstNumber = "0";
  };
  // Boxes 0 and 3 are frequencies pulled into a band and onto a grid, written with five decimals.
  // Box 2 is snapped the same way but keeps any size. Empty numeric boxes become 0, while box 7
  // stays empty. Box 9 is read with firstNumber "5", under which "25" becomes "2".
  const Row rows[] = {
      {0, "145.0071", "145.00500"},  // off both grids: down to 2.5 kHz
      {0, "145.00625", "145.00625"},  // on the 6.25 kHz grid
      {0, "90", "108.00000"},         // below every band: the nearest edge
      {0, "", "108.00000"},           // no number: band 0's low edge
      {3, "180", "174.00000"},
      {3, "435.0031", "435.00250"},
      {1, "7", "5"},
      {1, "3", "2.5"},
      {4, "6.25", "6.25"},
      {4, "12.5", "12.5"},
      {4, "", "0"},
      {2, "0.0031", "0.00250"},
      {2, "0.6", "0.60000"},
      {2, "99999999", "99999999.00000"},  // far beyond 32 bits of 10 Hz
      {5, "", "0"},
      {6, "12", "12"},
      {8, "", "0"},
      {9, "25", "2", "5"},
      {9, "", "0", "5"},
      {7, "", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(RepairText2(row.box, row.text, row.firstNumber), row.expected) << row.box << " " << row.text;
}

TEST_F(BatchRepairs, StepDataFreLeavesAFrequencyOutsideEveryBandAtBandZero) {
  // 145.0071 is on neither grid and goes down to 145.005. 200 is in no band and lands on band 0's
  // low edge: 108 with the flag true, 136 with it false.
  EXPECT_DOUBLE_EQ(StepDataFre(145.0071, true), 145.005);
  EXPECT_DOUBLE_EQ(StepDataFre(200, true), 108);
  EXPECT_DOUBLE_EQ(StepDataFre(200, false), 136);
}

TEST(BatchBoxes, RangeAndStepBoxesHoldTheirLimitsWhileTyped) {
  // The range box caps at 758 and drops leading zeros, and an empty box reads 0. The step box caps
  // at 1000 and keeps a trailing point, so a decimal can still be typed.
  const std::pair<const char*, const char*> range[] = {{"999", "758"}, {"", "0"}, {"012", "12"}, {"758", "758"}, {"0", "0"}};
  for (const auto& [text, expected] : range) EXPECT_EQ(RangeBoxText(text), expected) << text;
  const std::pair<const char*, const char*> step[] = {{"1500", "1000"}, {"1000", "1000"}, {"12.", "12."}, {"", ""}};
  for (const auto& [text, expected] : step) EXPECT_EQ(StepBoxText(text), expected) << text;
}
