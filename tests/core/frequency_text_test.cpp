/*
 * Checks ModShowFreFun's frequency texts against the band table set up by BandFixture. The areas
 * covered are the nine-digit stored form and its shown texts, snapping to the channel grid,
 * replacing out-of-band frequencies by band edges, offsets with their direction, the clamped
 * TV/VFO list values, the hyper channel bands and the bandwidth rule. Messages are observed
 * through the fixture's prompter, whose shown() lists each message with its text, icon and
 * buttons, and through Warnings(). Cases that depend on the band variant call UseVariant first,
 * and cases that count messages call prompter.Clear() first.
 */
#include "core/frequency_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "band_fixture.h"
#include "core/bandwidth_rule.h"
#include "core/freq_units.h"
#include "core/hyper_bands.h"
#include "platform/number_text.h"

using namespace ModShowFreFun;

namespace {

// Results are compared as five-decimal texts rather than as doubles, for example 145.005 shows as
// "145.00500".
std::string Shown(double mhz) { return NumberText::Format(mhz, "000.00000"); }

class FrequencyText : public BandFixture {};

}  // namespace

// ---- stored and shown texts ----

TEST_F(FrequencyText, FreqTextToStored) {
  // The stored form is the frequency in 10 Hz units padded to nine digits. "145.525" gives
  // 14552500, shown as "014552500". Extra decimals are cut off, not rounded.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"145.525", "014552500"},
      {"145.5256", "014552560"},
      {"145.525678", "014552567"},  // cut after the fifth decimal, not rounded
      {"145.525679999", "014552567"},
      {"430.0", "043000000"},
      {"430", "043000000"},
      {"7", "000700000"},
      {"0.6", "000060000"},
      {"029.00000", "002900000"},
      {" 145.5 ", "014550000"},
      // Whole MHz of four digits keep the nine-digit form; beyond it there is none.
      {"0430", "043000000"},
      {"1000", "100000000"},
      {"9999.99999", "999999999"},
      {"10000", ""},
      {"-5", ""},
      {"14a.5", ""},
  };
  for (const auto& [text, stored] : cases) EXPECT_EQ(FreqTextToStored(text), stored) << text;
  // None of these conversions, valid or not, shows a message.
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(FrequencyText, StoredToShownTexts) {
  struct Case {
    std::string stored, freq, offset;
  };
  // Frequency texts keep three integer digits and offset texts drop leading zeros: "000060000"
  // gives "000.60000" and "0.60000". The empty and all-F forms give no frequency and a zero
  // offset.
  const Case cases[] = {
      {"", "", "0.00000"},
      {"FFFFFFFFF", "", "0.00000"},
      {"043000000", "430.00000", "430.00000"},
      {"014552500", "145.52500", "145.52500"},
      {"000500000", "005.00000", "5.00000"},
      {"000060000", "000.60000", "0.60000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredToFreqText(c.stored), c.freq) << c.stored;
    EXPECT_EQ(StoredToOffsetText(c.stored), c.offset) << c.stored;
  }
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(FrequencyText, StoredTextThatIsNotANumberFallsBackAfterAMessage) {
  // Each unreadable stored text gives its own fallback, "108", "0.00000" or "10.0000", after one
  // "Not IsNumeric" message with no icon and an OK button. That makes three messages in all.
  EXPECT_EQ(StoredToFreqText("0430A0000"), "108");
  EXPECT_EQ(StoredToOffsetText("   \x01"), "0.00000");
  EXPECT_EQ(FreqListStoredToText("0108X000"), "10.0000");
  ASSERT_EQ(prompter.shown().size(), 3u);
  for (const auto& s : prompter.shown()) {
    EXPECT_EQ(s.text, "Not IsNumeric");
    EXPECT_EQ(s.icon, Prompter::Icon::None);
    EXPECT_EQ(s.buttons, Prompter::Buttons::Ok);
  }
}

TEST_F(FrequencyText, FreqListTexts) {
  // The list's stored form is eight digits in units of 0.0001 MHz: "145.5" gives 1455000, shown as
  // "01455000". An unreadable text gives all F.
  const std::pair<std::string, std::string> toStored[] = {
      {"", ""}, {"108", "01080000"}, {"145.5", "01455000"}, {"999.0000", "09990000"}, {"1o8", "FFFFFFFF"}};
  for (const auto& [text, stored] : toStored) EXPECT_EQ(FreqListTextToStored(text), stored) << text;
  // Per the cases, only the eight-digit form is divided back; shorter digit texts come back as
  // whole MHz with four decimals, such as "145" giving "145.0000".
  const std::pair<std::string, std::string> toText[] = {
      {"", ""}, {"FFFFFFFF", ""}, {"01080000", "108.0000"}, {"09990000", "999.0000"},
      {"145.5", "145.5"},  // a text with a point is returned as it is
      {"145", "145.0000"}, {"1455000", "1455000.0000"}};
  for (const auto& [stored, text] : toText) EXPECT_EQ(FreqListStoredToText(stored), text) << stored;
  EXPECT_TRUE(prompter.shown().empty());
}

// ---- the channel grid ----

TEST_F(FrequencyText, AlignKeepsTheTwoGridsAndMovesOthersDown) {
  struct Case {
    double f, rx, tx;
  };
  // Values on the 6.25 kHz or 2.5 kHz grid stay where they are; any other value moves down onto
  // the 5 kHz grid, for example 145.006 to 145.005 and 145.01249 to 145.01.
  const Case cases[] = {
      {430.00625, 430.00625, 430.00625},  // 6.25 kHz grid
      {430.0075, 430.0075, 430.0075},     // 2.5 kHz grid
      {430.0060, 430.0050, 430.0050},
      {145.006, 145.005, 145.005},
      {145.00625, 145.00625, 145.00625},
      {145.0075, 145.0075, 145.0075},
      {145.01249, 145.01, 145.01},
      {523.00001, 523.0, 523.0},
      {50.006, 50.005, 50.005},  // outside every band: the grid counts from 0
      {0.00001, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(AlignRxFrequency(c.f)), Shown(c.rx)) << c.f;
    EXPECT_EQ(Shown(AlignTxFrequency(c.f)), Shown(c.tx)) << c.f;
  }
}

TEST_F(FrequencyText, GridCountsFromTheFirstReceiveBandAndTheLastTransmitBand) {
  // Real band edges are whole MHz, where every band gives the same grid; edges off the whole MHz
  // show which band the grid counts from.
  ModPreFile::ParseBandString("Rx(100.0001 - 180 MHz) Tx(136.0001 - 174 MHz)", 0);
  ModPreFile::ParseBandString("Rx(100 - 260 MHz) Tx(136 - 174 MHz)", 1);
  EXPECT_EQ(Shown(AlignRxFrequency(145.0026)), "145.00260");  // on band 0's grid, not on band 1's
  // From band 0's transmit edge 136.0001, 145.0025 lies 9.0024 away, which is off every grid. It
  // is kept because the transmit grid counts from a later band with a whole-MHz edge.
  EXPECT_EQ(Shown(AlignTxFrequency(145.0025)), "145.00250");  // on band 2's grid, not on band 0's
  EXPECT_EQ(Shown(AlignTxFrequency(145.0026)), "145.00250");
}

TEST_F(FrequencyText, CorrectReplacesOutsideFrequenciesByTheNearestEdge) {
  enum Side { Rx, Tx };
  struct Case {
    Side side;
    double f;
    bool warn;
    Integer kind, number, variant;
    double expected;
    int warnings;
  };
  // An out-of-band value is replaced by the nearest band edge: Rx 50 becomes 108, and Rx 200
  // becomes 180 because 180 and 220 are equally near. A value inside a band is only snapped. Only
  // a replacement made with warn set counts a warning.
  const Case cases[] = {
      {Rx, 50, true, 0, 0, 0, 108, 1},
      {Rx, 190, false, 0, 0, 0, 180, 0},
      {Rx, 200, true, 0, 0, 0, 180, 1},  // 180 and 220 equally near: the earlier candidate wins
      {Rx, 305, false, 1, 0, 0, 260, 0},
      {Rx, 399.5, false, 0, 0, 0, 399, 0},
      {Rx, 600, false, 0, 0, 0, 523, 0},
      {Rx, 145.006, true, 0, 0, 0, 145.005, 0},  // inside: snapped, no message
      {Rx, 180, true, 0, 0, 0, 180, 0},
      {Rx, 180.00001, false, 0, 0, 0, 180, 0},
      {Tx, 300, false, 0, 0, 0, 400, 0},
      {Tx, 287, false, 0, 0, 0, 174, 0},  // 174 and 400 equally near
      {Tx, 225, true, 0, 0, 0, 174, 1},
      {Tx, 150, true, 0, 0, 1, 146, 1},
      {Tx, 145.006, true, 0, 0, 1, 145.005, 0},
      {Tx, 420, false, 0, 0, 1, 430, 0},
      // Hyper sets: the channel's hyper band decides, the band table's grid snaps.
      {Tx, 180, true, 2, 5, 0, 174, 1},
      {Tx, 155.006, true, 2, 5, 0, 155.005, 0},
      {Tx, 155, false, 3, 11, 0, 155, 0},
      {Rx, 395, false, 3, 3, 0, 390, 0},  // hyper band 3 ends at 390, not 399
      {Rx, 395, false, 2, 9, 0, 390, 0},
      {Rx, 144, false, 2, 7, 0, 144, 0},
      {Rx, 144, true, 2, 2, 0, 220, 1},
      {Rx, 145, true, 4, 1, 0, 0, 0},  // no such kind
      {Tx, 145, true, -1, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.side == Rx ? "Rx " : "Tx ") << c.f << " kind " << c.kind << " channel "
                                    << c.number << " variant " << c.variant);
    UseVariant(c.variant);
    // The prompter is cleared for each case, so the message count below belongs to this case
    // alone.
    prompter.Clear();
    const double r = c.side == Rx ? CorrectRxFrequency(c.f, 0, c.warn, c.kind, c.number)
                                  : CorrectTxFrequency(c.f, 0, c.warn, c.kind, c.number);
    EXPECT_EQ(Shown(r), Shown(c.expected));
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_EQ(prompter.shown().size(), static_cast<std::size_t>(c.warnings));
  }
}

TEST_F(FrequencyText, DefaultsForTextsThatAreNotNumbers) {
  struct Case {
    std::string text;
    bool receive, warn;
    Integer kind, number, variant;
    std::string expected;
  };
  // Text that is not a number gives the low edge of the applicable band: 108 for receive and 136
  // for transmit, or 144 for transmit under variant 1. With kind 2 or 3 it gives the hyper band's
  // low edge, and with the unknown kind 9 it gives zero.
  const Case cases[] = {
      {"", true, true, 0, 0, 0, "108.00000"},
      {"abc", true, true, 1, 0, 0, "108.00000"},
      {"1.2.3", false, true, 0, 0, 0, "136.00000"},
      {"", false, true, 0, 0, 1, "144.00000"},
      {"", true, true, 2, 5, 0, "136.00000"},  // the hyper band's low edge, receive and transmit alike
      {"", false, true, 3, 12, 0, "400.00000"},
      {"x", true, true, 2, 3, 0, "350.00000"},
      {"", true, true, 9, 1, 0, "000.00000"},
      {"", true, false, 0, 0, 0, "108.00000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" kind " << c.kind << " channel " << c.number);
    UseVariant(c.variant);
    prompter.Clear();
    const std::string r = c.receive ? ValidateRxFreqText(c.text, 0, c.warn, c.kind, c.number)
                                    : ValidateTxFreqText(c.text, 0, c.warn, c.kind, c.number);
    EXPECT_EQ(r, c.expected);
    // Every case here counts exactly one warning when warn is set, and none otherwise.
    EXPECT_EQ(Warnings(), c.warn ? 1 : 0);
  }
}

TEST_F(FrequencyText, ValidateFreqTextUsesMemoryChannelBands) {
  EXPECT_EQ(ValidateFreqText("145.006", 0, true, false), "145.00500");
  EXPECT_EQ(ValidateFreqText("225", 0, true, false), "225.00000");
  // Of these four calls, only this replacement of 225 by the edge 174 counts a warning.
  EXPECT_EQ(ValidateFreqText("225", 0, false, true), "174.00000");
  EXPECT_EQ(ValidateFreqText(" 430.0075 ", 0, false, true), "430.00750");
  EXPECT_EQ(Warnings(), 1);
  // A number too large for a Double is far above every band, not 0 MHz.
  const std::string huge = "1" + std::string(400, '0');
  EXPECT_EQ(ValidateFreqText(huge, 0, true, false), "523.00000");
  // 306 nines, about 1e306, still fits in a double, yet it yields no stored form.
  EXPECT_EQ(FreqListTextToStored(std::string(306, '9')), "") << "no stored form, and no crash";
}

TEST_F(FrequencyText, BandEdgesAreComparedInWholeUnits) {
  // 0.1 + 0.2 is a hair above 0.3 as a Double; in units of 10 Hz it is 0.3 exactly.
  EXPECT_TRUE(InRange(0.1 + 0.2, 0.3, 0.0));
  EXPECT_TRUE(InRange(147.9975, 147.9975, 144));
  EXPECT_FALSE(InRange(147.99751, 147.9975, 144));
  EXPECT_FALSE(InRange(143.99999, 147.9975, 144));
  EXPECT_EQ(FreqUnits::FromMHz(147.9975), 14799750);
  // FromMHz clamps large inputs, so 1e300 and 1e9 convert to the same number of units.
  EXPECT_EQ(FreqUnits::FromMHz(1e300), FreqUnits::FromMHz(1e9)) << "huge values cannot overflow";
  // 512.00003 - 22.00003 is 490.00000000000006 as Doubles, outside the transmit band; in units
  // it is the band edge 490 itself, so there is nothing to correct and no warning.
  Integer dir = 1;
  EXPECT_EQ(ValidateOffsetText("22.00003", "512.00003", dir, 0, true, 0, 0), "022.00003");
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(Warnings(), 0);
}

// ---- offsets ----

TEST_F(FrequencyText, OffsetAndDirection) {
  struct Case {
    std::string rx, offset;
    Integer dirIn, variant, kind, number;
    std::string expected;
    Integer dirOut;
    int warnings;
  };
  // Direction 2 adds the offset, 1 subtracts it and 0 means simplex. Rx 500 + 5 = 505 is corrected
  // to 490, which lies below the receive frequency. The offset therefore becomes 10 and the
  // direction becomes 1.
  const Case cases[] = {
      {"145.000", "0.600", 1, 0, 0, 0, "000.60000", 1, 0},
      {"145", "0.6", 2, 0, 0, 0, "000.60000", 2, 0},
      {"145.000", "40", 2, 0, 0, 0, "029.00000", 2, 1},  // 185 becomes the transmit edge 174
      {"400.000", "5", 1, 0, 0, 0, "005.00000", 0, 1},   // 395 becomes 400: simplex, offset kept
      {"145.000", "7.5", 0, 0, 0, 0, "007.50000", 0, 0},
      {"145.000", "0", 2, 0, 0, 0, "000.00000", 0, 0},
      {"225.000", "5", 2, 0, 0, 0, "000.00000", 2, 1},  // receive-only band: no offset, direction kept
      {"355", "5", 1, 0, 0, 0, "000.00000", 1, 1},
      {"430", "5", 2, 0, 0, 0, "005.00000", 2, 0},
      {"500", "5", 2, 0, 0, 0, "010.00000", 1, 1},  // 505 becomes 490, below the receive frequency
      {"100", "5", 1, 0, 0, 0, "036.00000", 2, 1},  // no receive band: band 0's transmit range
      {"450", "5", 1, 1, 0, 0, "010.00000", 1, 1},  // variant 1: 445 becomes 440
      {"150", "1", 2, 1, 0, 0, "004.00000", 1, 1},  // variant 1: 151 becomes 146
      {"145", "0.6", 1, 1, 0, 0, "000.60000", 1, 0},
      {"145", "40", 2, 0, 2, 5, "029.00000", 2, 1},  // hyper band 5 (136-174)
      {"abc", "5", 1, 0, 0, 0, "000.00000", 1, 0},
      {"145", "", 2, 0, 0, 0, "000.00000", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rx << " / " << c.offset << " / " << c.dirIn << " variant " << c.variant);
    UseVariant(c.variant);
    prompter.Clear();
    Integer dir = c.dirIn;
    EXPECT_EQ(ValidateOffsetText(c.offset, c.rx, dir, 0, true, c.kind, c.number), c.expected);
    EXPECT_EQ(dir, c.dirOut);
    EXPECT_EQ(Warnings(), c.warnings);
  }
}

// With warn false the offset is still corrected, 145 + 40 to the edge 174 giving 029.00000, but no
// message is shown.
TEST_F(FrequencyText, OffsetWarningFollowsTheWarnArgument) {
  Integer dir = 2;
  EXPECT_EQ(ValidateOffsetText("40", "145", dir, 0, false, 0, 0), "029.00000");
  EXPECT_TRUE(prompter.shown().empty());
}

// ---- TV/VFO list ----

TEST_F(FrequencyText, FreqListValuesAreClampedToTheListLimits) {
  struct Case {
    std::string text, expected;
    int warnings;
  };
  // List values are clamped to 10–999. Each clamp, and each text that does not parse, counts one
  // warning.
  const Case cases[] = {
      {"5", "10.0000", 1},     {"10", "10.0000", 0},    {"9.99999", "10.0000", 1},
      {"999", "999.0000", 0},  {"1000", "999.0000", 1}, {"145.5", "145.5000", 0},
      {"", "10.0000", 1},      {"1..2", "10.0000", 1},  {"-150", "10.0000", 1},
  };
  for (const auto& c : cases) {
    prompter.Clear();
    EXPECT_EQ(ValidateFreqListText(c.text), c.expected) << c.text;
    EXPECT_EQ(Warnings(), c.warnings) << c.text;
    // What the list stores and shows again.
    EXPECT_EQ(FreqListStoredToText(FreqListTextToStored(c.expected)), c.expected);
  }
}

// ---- round trip ----

TEST_F(FrequencyText, EveryValidatorOutputSurvivesTheStoredForm) {
  int checked = 0;
  for (Integer variant : {0, 1}) {
    UseVariant(variant);
    // With 997-unit steps there are 60181 frequencies per variant. Multiplied by 2 variants, 4
    // kinds and 2 validators, that makes 962896 checks, above the 900000 floor.
    for (std::int64_t u = 0; u <= 60000000; u += 997) {  // 0 .. 600 MHz in odd steps
      const std::string text = NumberText::Format(FreqUnits::ToMHz(u), "0.00000");
      for (Integer kind : {0, 1, 2, 3}) {
        const Integer number = static_cast<Integer>(u % 12 + 1);
        for (const std::string& t : {ValidateRxFreqText(text, 0, false, kind, number),
                                      ValidateTxFreqText(text, 0, false, kind, number)}) {
          ASSERT_EQ(StoredToFreqText(FreqTextToStored(t)), t) << text << " kind " << kind;
          ++checked;
        }
      }
      // The direction cycles through 0, 1 and 2, and the offset stays below 50 MHz as u cycles.
      Integer dir = static_cast<Integer>(u % 3);
      const std::string offset = ValidateOffsetText(NumberText::Format(FreqUnits::ToMHz(u % 5000000), "0.00000"),
                                                    text, dir, 0, false, 0, 0);
      // Offsets lose their leading zeros when shown, so the expected text is reformatted from the
      // numeric value.
      ASSERT_EQ(StoredToOffsetText(FreqTextToStored(offset)),
                NumberText::Format(*NumberText::ToDouble(offset), "0.00000"))
          << text;
    }
  }
  EXPECT_GT(checked, 900000);
  // With warn false in every call, the whole sweep must show no message.
  EXPECT_TRUE(prompter.shown().empty());
}

// ---- hyper bands, band lookups, bandwidth ----

TEST_F(FrequencyText, HyperChannelLabelsAndBands) {
  const char* labels[] = {"L-108",  "L-220",  "L-350",  "L-400",  "R-136",  "R-400",
                          "HL-108", "HL-220", "HL-350", "HL-400", "HR-136", "HR-400"};
  for (Integer n = 1; n <= 12; ++n) EXPECT_EQ(ModHyper::HyperChannelLabel(n), labels[n - 1]) << n;
  EXPECT_EQ(ModHyper::HyperChannelLabel(0), "");
  EXPECT_EQ(ModHyper::HyperChannelLabel(13), "");
  // Per these cases, channels 7 and 12 map to band indexes 1 and 6, six below their channel
  // numbers.
  EXPECT_EQ(ModHyper::HyperBandIndex(12), 6);
  EXPECT_EQ(ModHyper::HyperBandIndex(7), 1);
  EXPECT_EQ(ModHyper::HyperBandLowText(3), "350 MHz");
  EXPECT_EQ(ModHyper::HyperBandLowText(11), "136 MHz");
  EXPECT_EQ(ModHyper::HyperBandText[3], "350 - 390 MHz");
  EXPECT_EQ(ModHyper::HyperBandHigh[3], "390");

  // The high edge 390 is inside channel 3's band. Channel 9 has the same 350–390 range, so
  // 390.00001 falls outside it.
  EXPECT_TRUE(ModHyper::IsInHyperBand(390, 0, 3));
  EXPECT_FALSE(ModHyper::IsInHyperBand(390.00001, 0, 9));
  EXPECT_TRUE(ModHyper::IsInHyperBand(136, 0, 11));
  EXPECT_FALSE(ModHyper::IsInHyperBand(145, 0, 0)) << "no hyper channel 0";

  // 144 lies exactly midway between 108 and 180, and the tie goes to the high edge.
  EXPECT_EQ(ModHyper::NearestHyperBandEdge(144, false, 1), 180) << "the middle gives the high edge";
  EXPECT_EQ(ModHyper::NearestHyperBandEdge(143.99999, false, 7), 108);
  // Here the flag is set, so replacing 600 by 490 counts the single warning checked below.
  EXPECT_EQ(ModHyper::NearestHyperBandEdge(600, true, 6), 490);
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(FrequencyText, FindRxBandAndTransmitRanges) {
  // The string constructed with an explicit length keeps a NUL and two spaces after "400.00000"
  // and still maps to band 3. Empty, blank and non-numeric texts get the same 4 as 181 and 399.5.
  const std::pair<std::string, Integer> bands[] = {
      {"230.00000", 1}, {"181.00000", 4}, {"", 4},          {"abc", 4},
      {"108", 0},       {"523.00000", 3}, {"399.50000", 4}, {std::string("400.00000\0  ", 12), 3},
      {"   ", 4},       {"399", 2}};
  for (const auto& [text, band] : bands) EXPECT_EQ(ModHyper::FindRxBand(text), band) << text;

  for (Integer variant : {0, 1}) {
    UseVariant(variant);
    EXPECT_EQ(ModHyper::FindRxBand("230.00000"), 1);
    // Transmit edges are inclusive in both variants: 174 and 400 pass, while 174.00001 and
    // 399.99999 fail.
    EXPECT_TRUE(ModHyper::IsTxFrequency(174));
    EXPECT_TRUE(ModHyper::IsTxFrequency(400));
    EXPECT_TRUE(ModHyper::IsTxFrequency(136));
    EXPECT_TRUE(ModHyper::IsTxFrequency(490));
    EXPECT_FALSE(ModHyper::IsTxFrequency(174.00001));
    EXPECT_FALSE(ModHyper::IsTxFrequency(399.99999));
    EXPECT_FALSE(ModHyper::IsTxFrequency(135.99999));
    EXPECT_TRUE(ModHyper::IsInRxBand1Or4(180));
    EXPECT_TRUE(ModHyper::IsInRxBand1Or4(400));
    EXPECT_FALSE(ModHyper::IsInRxBand1Or4(225));
    EXPECT_FALSE(ModHyper::IsInRxBand1Or4(399));
  }
}

TEST_F(FrequencyText, BandwidthRuleOfTheAmateurBands) {
  // Inside 144–147.9975 or 430–449.9975 the result is 0. Anywhere else, including texts that do
  // not parse, the passed 2 comes back. A trailing NUL after the digits still parses.
  const std::pair<std::string, Integer> cases[] = {
      {"147.9975", 0}, {"147.9976", 2}, {"144.00000", 0}, {"143.99999", 2}, {"430.0", 0},
      {"449.9975", 0}, {"449.9976", 2}, {"", 2},          {"abc", 2},       {std::string("145.00000\0 ", 11), 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ModWN::AdjustBandwidthByFreq(text, 2), expected) << text;
}
