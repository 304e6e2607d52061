/*
 * Checks the band-edge tables held in ModPreFile globals. SetBandVariant rebuilds the four edge
 * arrays and the band strings from a variant, and ParseBandString overwrites one band's edges from
 * text. BandTableText joins the strings, and ModelDisplayName turns a stored model ID into display
 * text. The tests share these globals, so each one that changes the tables ends on variant 0.
 */
#include "core/band_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/globals.h"

namespace {

// One expectation per variant: the receive and transmit low and high edges, in MHz, of bands 0 to
// 3.
struct TableCase {
  Integer variant;
  std::array<double, 4> rxLow, rxHigh, txLow, txHigh;
};

}  // namespace

TEST(BandTable, EachVariantGivesItsEdges) {
  const TableCase cases[] = {
      {0, {108, 220, 350, 400}, {180, 260, 399, 523}, {136, 136, 136, 400}, {174, 174, 174, 490}},
      {1, {108, 220, 350, 400}, {180, 260, 399, 523}, {144, 144, 144, 430}, {146, 146, 146, 440}},
      // Any other variant (a radio's band code or a data file may carry one) uses variant 0.
      {7, {108, 220, 350, 400}, {180, 260, 399, 523}, {136, 136, 136, 400}, {174, 174, 174, 490}},
      {-1, {108, 220, 350, 400}, {180, 260, 399, 523}, {136, 136, 136, 400}, {174, 174, 174, 490}},
  };
  // Cleared first so that the check inside the loop proves SetBandVariant leaves
  // ModMain::BandVariant untouched.
  ModMain::BandVariant = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    ModPreFile::SetBandVariant(c.variant);
    EXPECT_EQ(ModPreFile::BandRxLow, c.rxLow);
    EXPECT_EQ(ModPreFile::BandRxHigh, c.rxHigh);
    EXPECT_EQ(ModPreFile::BandTxLow, c.txLow);
    EXPECT_EQ(ModPreFile::BandTxHigh, c.txHigh);
    EXPECT_EQ(ModMain::BandVariant, 0) << "the caller sets the variant itself";
  }
  // Band 3's string is built from the variant's edges: receive 400-523 and variant 1's transmit
  // 430-440.
  ModPreFile::SetBandVariant(1);
  EXPECT_EQ(ModPreFile::BandStrings[3], "Rx(400 - 523 MHz) Tx(430 - 440 MHz)");
  ModPreFile::SetBandVariant(0);
  EXPECT_EQ(ModPreFile::BandStrings[0], "Rx(108 - 180 MHz) Tx(136 - 174 MHz)");
}

TEST(BandTable, ParseBandStringReadsDecimalEdgesAndIgnoresOtherIndexes) {
  ModPreFile::ParseBandString("Rx(136.5 - 174.25 MHz) Tx(144 - 148 MHz)", 2);
  EXPECT_EQ(ModPreFile::BandRxLow[2], 136.5);
  EXPECT_EQ(ModPreFile::BandRxHigh[2], 174.25);
  EXPECT_EQ(ModPreFile::BandTxLow[2], 144);
  EXPECT_EQ(ModPreFile::BandTxHigh[2], 148);
  // Snapshot taken after the valid parse, to show that indexes 4 and -1 write nothing.
  const auto before = ModPreFile::BandRxLow;
  ModPreFile::ParseBandString("Rx(1 - 2 MHz) Tx(3 - 4 MHz)", 4);
  ModPreFile::ParseBandString("Rx(1 - 2 MHz) Tx(3 - 4 MHz)", -1);
  EXPECT_EQ(ModPreFile::BandRxLow, before);
  // SetBandVariant rebuilds every edge from its table, so the parsed 136.5 at index 2 goes back to
  // 350.
  ModPreFile::SetBandVariant(0);
  EXPECT_EQ(ModPreFile::BandRxLow[2], 350);
}

TEST(BandTable, BandTableTextShowsReceiveOnlyBandsWithoutTransmitPart) {
  // Bands 1 and 2 carry transmit edges 136-174 in the variant 0 table, yet they print only their
  // receive part; lines are joined with CRLF.
  EXPECT_EQ(ModPreFile::BandTableText(0),
            "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
            "Rx(400 - 523 MHz) Tx(400 - 490 MHz)");
  EXPECT_EQ(ModPreFile::BandTableText(1),
            "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
            "Rx(400 - 523 MHz) Tx(430 - 440 MHz)");
  // Variant 3 is unknown, so it gives the same text as variant 0.
  EXPECT_EQ(ModPreFile::BandTableText(3), ModPreFile::BandTableText(0));
}

TEST(BandTable, ModelDisplayName) {
  const std::pair<std::string, std::string> cases[] = {
      {"VZ714KR", "VZ7140KR"},
      {std::string("VZ714KR\0   ", 11), "VZ7140KR"},
      {"VZ714KR   ", "VZ7140KR"},
      {"VZ7140KR", "VZ7140KR"},
      {"AB123", "AB123"},
      {std::string("AB1\0KR", 6), "AB1"},
      {"", ""},
  };
  // The cases show trailing spaces, and everything from the first NUL on, dropped before display;
  // "VZ714KR" shows as "VZ7140KR", while other IDs, including one already reading "VZ7140KR", stay
  // as they are.
  for (const auto& [id, name] : cases) EXPECT_EQ(ModPreFile::ModelDisplayName(id), name) << id;
}
