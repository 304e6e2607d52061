// The 2-Tone rules without a window: tone boxes left and limited, the header's tones and
// dividers, and code table entries committed from a tone or name text.
#include "signalling/two_tone_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "stored_fields.h"
#include "undecodable_texts.h"

namespace {

using namespace TwoToneRules;

// Returns two stored bytes as numbers, so a failure prints them as such.
std::vector<int> Pair(const Byte (&p)[2]) { return {p[0], p[1]}; }

// Builds an entry marked as holding a code (Empty 0) from the given divider byte pairs, tone byte
// pairs and name.
TwoToneEntry Code(std::vector<int> dividerA, std::vector<int> dividerB, std::vector<int> toneA,
                  std::vector<int> toneB, const char* name) {
  TwoToneEntry e;
  e.Empty = 0;
  for (int i = 0; i < 2; ++i) {
    e.DividerA[i] = static_cast<Byte>(dividerA[i]);
    e.DividerB[i] = static_cast<Byte>(dividerB[i]);
    e.ToneA[i] = static_cast<Byte>(toneA[i]);
    e.ToneB[i] = static_cast<Byte>(toneB[i]);
  }
  e.Name.Assign(name);
  return e;
}

}  // namespace

TEST(TwoToneRules, ToneBoxLeftIsKeptWithin288And3116) {
  // Blank, a lone dot, 5. and any tone below 288 all show 288, and a tone above 3116 shows 3116. A
  // kept tone loses its trailing zero, so 321.70 shows 321.7.
  const std::pair<const char*, const char*> cases[] = {
      {"", "288"},    {".", "288"},       {"100", "288"},  {"5000", "3116"}, {"287.9", "288"},
      {"321.70", "321.7"}, {"3116", "3116"}, {"288", "288"}, {"1000.5", "1000.5"}, {"5.", "288"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(ToneTextOnLeave(typed), shown) << '"' << typed << '"';
}

TEST(TwoToneRules, ToneBoxAtOkIsKeptWithin280And3116AndANonNumberIs2000) {
  // At OK the floor is 280, not 288. Any text that is no number, the empty one included, becomes
  // 2000.
  const std::pair<const char*, const char*> cases[] = {
      {"100.0", "280"}, {"279.9", "280"}, {"280", "280"},   {"3200", "3116"},
      {"321.7", "321.7"}, {"", "2000"},  {".", "2000"},    {"1.2.", "2000"},
  };
  for (const auto& [text, limited] : cases) EXPECT_EQ(LimitToneText(text), limited) << '"' << text << '"';
}

// The header's tones and dividers: the format's first and second tone (high byte first) with
// 9,600,000 / (2 f), and every box's tone low byte first.
TEST(TwoToneRules, HeaderTonesFollowTheFormatAndTheBoxes) {
  // A-B traced: 321.7 Hz is 3217 tenths, 0C 91, written high byte first at bytes 0 and 1. Its
  // divider, 9,600,000 / 643.4 = 14920.7, keeps its whole part 14920, 3A 48, at bytes 5 and 6. Box
  // tones go low byte first, so bytes 12 and 13 hold 91 0C. C-A puts box 2 (3116 Hz, 79 B8) first
  // and box 0 (280 Hz, 0A F0) second.
  const struct {
    const char* what;
    int format;
    std::array<std::string, 4> tones;
    std::vector<int> bytes0to8;  // byte 4 is the format's, not written here
    std::vector<int> bytes12to19;
  } cases[] = {
      {"A-B", 0, {"321.7", "928.1", "626.5", "2043.8"},
       {0x0C, 0x91, 0x24, 0x41, 0xEE, 0x3A, 0x48, 0x14, 0x33},
       {0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
      {"Long B: one tone, the second pair and divider 0", 13, {"321.7", "928.1", "626.5", "2043.8"},
       {0x24, 0x41, 0x00, 0x00, 0xEE, 0x14, 0x33, 0x00, 0x00},
       {0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F}},
      {"C-A at the limits, a box of 2000", 6, {"280", "2000", "3116", "307.2"},
       // 2000 Hz: 20000 (4E 20); 307.2 Hz: a whole divider, 15625 (3D 09)
       {0x79, 0xB8, 0x0A, 0xF0, 0xEE, 0x06, 0x04, 0x42, 0xF6},
       {0xF0, 0x0A, 0x20, 0x4E, 0xB8, 0x79, 0x00, 0x0C}},
      {"D-A with 307.2 first", 9, {"280", "2000", "3116", "307.2"},
       {0x0C, 0x00, 0x0A, 0xF0, 0xEE, 0x3D, 0x09, 0x42, 0xF6},
       {0xF0, 0x0A, 0x20, 0x4E, 0xB8, 0x79, 0x00, 0x0C}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Byte header[24];
    // The value 0xEE marks bytes the call must leave alone, such as byte 4 and bytes 9 to 11.
    std::fill(std::begin(header), std::end(header), Byte{0xEE});
    StoreTones(header, c.format, c.tones);
    EXPECT_EQ(Bytes(header, 9), c.bytes0to8);
    EXPECT_EQ(Bytes(header + 12, 8), c.bytes12to19);
    EXPECT_EQ(Bytes(header + 9, 3), (std::vector<int>{0xEE, 0xEE, 0xEE})) << "the list bytes are not the tones'";
  }
}

TEST(TwoToneRules, ToneBoxShowsItsToneOrItsDefault) {
  // 00 05 is 1280 tenths and shows 128.0; E8 03 is 1000 tenths and shows 100.0. Zero, 64 00 (10.0
  // Hz), 01 00 and FF10 instead show the box's default: 321.7, 928.1, 626.5 or 2043.8 for boxes 0
  // to 3.
  const struct {
    int box;
    Byte low, high;
    const char* shown;
  } cases[] = {
      {0, 0x00, 0x05, "128.0"},  {0, 0x64, 0x00, "321.7"}, {1, 0x10, 0xFF, "928.1"},
      {2, 0x00, 0x00, "626.5"},  {3, 0x01, 0x00, "2043.8"}, {3, 0xD6, 0x4F, "2043.8"},
      {1, 0xE8, 0x03, "100.0"},
  };
  for (const auto& c : cases) {
    Byte header[24] = {};
    // Box k's tone is stored in tenths of a hertz, low byte at 12 + 2k and high byte at 13 + 2k.
    header[12 + 2 * c.box] = c.low;
    header[13 + 2 * c.box] = c.high;
    EXPECT_EQ(ToneBoxText(header, c.box), c.shown) << c.box << " " << int(c.low) << " " << int(c.high);
  }
}

TEST(TwoToneRules, FormatsEnableTheirBoxesAndAnUnknownOneIsAB) {
  // Formats 20 and -1 lie outside the fifteen formats, so they enable the boxes of A-B (format 0),
  // which are boxes 0 and 1.
  const struct {
    int format;
    std::array<bool, 4> enabled;
  } cases[] = {
      {0, {true, true, false, false}},  {6, {true, false, true, false}}, {11, {false, false, true, true}},
      {12, {true, false, false, false}}, {14, {false, false, true, false}}, {20, {true, true, false, false}},
      {-1, {true, true, false, false}},
  };
  for (const auto& c : cases)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(FormatUsesBox(c.format, k), c.enabled[k]) << c.format << " box " << k;
  EXPECT_EQ(FormatItems().size(), 15u);
  EXPECT_EQ(FormatItems()[14], "Long C");
}

TEST(TwoToneRules, ListsHoldTheirSteps) {
  // Each list steps evenly: times run from 0.5 to 10.0 by 0.1 (96 items), delays from 0 to 2000 by
  // 100 (21 items), and reset times from 0.0 to 25.0 by 0.1 (251 items).
  const struct {
    ModPubFun::ItemList items;
    std::size_t count;
    const char* first;
    const char* sixth;
    const char* last;
  } lists[] = {
      {TimeItems(), 96, "0.5", "1.0", "10.0"},
      {DelayItems(), 21, "0", "500", "2000"},
      {ResetTimeItems(), 251, "0.0", "0.5", "25.0"},
  };
  for (const auto& l : lists) {
    ASSERT_EQ(l.items.size(), l.count);
    EXPECT_EQ(l.items[0], l.first);
    EXPECT_EQ(l.items[5], l.sixth);
    EXPECT_EQ(l.items.back(), l.last);
  }
}

// A row shows an entry only when it holds a code: flag 0 and a tone-A divider.
TEST(TwoToneRules, RowShowsAnEntryThatHoldsACode) {
  // Entry bytes are stored high byte first, unlike the header's boxes. Tone A 0C 91 is 3217
  // tenths, or 321.7 Hz. Its divider 07 49 is 1865, the whole part of 600,000 / 321.7.
  const TwoToneEntry call = Code({0x07, 0x49}, {0x02, 0x86}, {0x0C, 0x91}, {0x24, 0x41}, "CALL1");
  EXPECT_EQ(EntryCells(call), (RowCells{"321.7", "928.1", "CALL1"}));
  TwoToneEntry noB = call;
  noB.DividerB[0] = noB.DividerB[1] = 0;
  EXPECT_EQ(EntryCells(noB), (RowCells{"321.7", "", "CALL1"})) << "tone B needs its divider";
  TwoToneEntry lowOnly = call;
  lowOnly.DividerA[0] = 0;
  EXPECT_EQ(EntryCells(lowOnly)[0], "321.7") << "either byte of the divider will do";
  TwoToneEntry noDivider = call;
  noDivider.DividerA[0] = noDivider.DividerA[1] = 0;
  EXPECT_EQ(EntryCells(noDivider), RowCells{});
  TwoToneEntry empty = call;
  empty.Empty = 1;
  EXPECT_EQ(EntryCells(empty), RowCells{});
  TwoToneEntry nul = call;
  nul.Name.SetRaw(std::string("AB\0CD  ", 7));
  EXPECT_EQ(EntryCells(nul)[2], "AB");
}

// Entries committed from the editors' texts, one after the other on one row.
TEST(TwoToneRules, CommitsToneAToneBAndName) {
  // The steps run in order on one entry and one row, so each expectation builds on the state the
  // previous step left. A tone of 250 becomes 288, stored as 0B 40 with divider 600,000 / 288 =
  // 2083 (08 23). A tone of 4000 becomes 3116, stored as 79 B8 with divider 192 (00 C0). A text
  // that is no number changes nothing. Clearing tone B drops only tone B and its divider, while a
  // lone dot in tone A empties the whole entry, name included.
  const struct {
    const char* what;
    int col;
    const char* text;
    RowCells cells;
    int empty;
    std::vector<int> dividerA, dividerB, toneA, toneB;
    const char* name;  // the stored 7 characters
  } steps[] = {
      {"a low tone A is raised to 288", 1, "250", {"288.0", "", ""}, 0, {0x08, 0x23}, {0, 0}, {0x0B, 0x40}, {0, 0}, "       "},
      {"tone A", 1, "321.7", {"321.7", "", ""}, 0, {0x07, 0x49}, {0, 0}, {0x0C, 0x91}, {0, 0}, "       "},
      {"tone B", 2, "928.1", {"321.7", "928.1", ""}, 0, {0x07, 0x49}, {0x02, 0x86}, {0x0C, 0x91}, {0x24, 0x41}, "       "},
      {"name", 3, "CALL1", {"321.7", "928.1", "CALL1"}, 0, {0x07, 0x49}, {0x02, 0x86}, {0x0C, 0x91}, {0x24, 0x41}, "CALL1  "},
      {"a high tone B is lowered to 3116", 2, "4000", {"321.7", "3116.0", "CALL1"}, 0, {0x07, 0x49}, {0x00, 0xC0}, {0x0C, 0x91}, {0x79, 0xB8}, "CALL1  "},
      // The cell shows the tone as stored: 10002.5 tenths round to the even 10002.
      {"a tone half way between tenths", 2, "1000.25", {"321.7", "1000.2", "CALL1"}, 0, {0x07, 0x49}, {0x02, 0x57}, {0x0C, 0x91}, {0x27, 0x12}, "CALL1  "},
      {"tone B cleared: only tone B goes", 2, "", {"321.7", "", "CALL1"}, 0, {0x07, 0x49}, {0, 0}, {0x0C, 0x91}, {0, 0}, "CALL1  "},
      {"a name in lower case with a blank", 3, "my c ", {"321.7", "", "my c"}, 0, {0x07, 0x49}, {0, 0}, {0x0C, 0x91}, {0, 0}, "my c   "},
      {"a tone that is no number changes nothing", 1, "1.2.", {"321.7", "", "my c"}, 0, {0x07, 0x49}, {0, 0}, {0x0C, 0x91}, {0, 0}, "my c   "},
      {"tone A cleared empties the entry", 1, ".", {"", "", ""}, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}, "       "},
  };
  // The entry starts empty with a blank name. The name is stored padded to 7 characters with
  // blanks, and its cell drops trailing blanks, so my c with a trailing blank shows as my c.
  TwoToneEntry entry;
  entry.Empty = 1;
  entry.Name.Assign("");
  RowCells cells;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    CommitCell(entry, s.col, s.text, cells);
    EXPECT_EQ(cells, s.cells);
    EXPECT_EQ(entry.Empty, s.empty);
    EXPECT_EQ(Pair(entry.DividerA), s.dividerA);
    EXPECT_EQ(Pair(entry.DividerB), s.dividerB);
    EXPECT_EQ(Pair(entry.ToneA), s.toneA);
    EXPECT_EQ(Pair(entry.ToneB), s.toneB);
    EXPECT_EQ(entry.Name.Raw(), s.name);
  }
}

// A name committed as its cell shows it keeps the entry's bytes, whatever the code page can show;
// an edited name is encoded from its text.
TEST(TwoToneRules, AnUneditedNameKeepsItsBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    TwoToneEntry entry = Code({0x07, 0x49}, {0, 0}, {0x0C, 0x91}, {0, 0}, "");
    // These raw name bytes may not be showable in the code page. The cell is built from them and
    // then committed as shown.
    entry.Name.SetRaw(c.raw);
    RowCells cells = EntryCells(entry);
    CommitCell(entry, 3, cells[2], cells);
    EXPECT_EQ(entry.Name.Raw(), c.raw);
    // An edited name is encoded and padded to 7 characters with blanks.
    CommitCell(entry, 3, "NEW", cells);
    EXPECT_EQ(entry.Name.Raw(), "NEW    ");
  }
}

// A stored entry marked as a code but without a tone-A divider shows a blank row; entering its
// tone-A cell and leaving it empty marks it empty.
TEST(TwoToneRules, ABlankRowLeftEmptyBecomesAnEmptyEntry) {
  // Empty is 0, but the tone-A divider is zero, so the row shows blank.
  TwoToneEntry entry = Code({0, 0}, {0x02, 0x86}, {0x0C, 0x91}, {0x24, 0x41}, "OLD");
  RowCells cells = EntryCells(entry);
  EXPECT_EQ(cells, RowCells{});
  // Committing an empty tone A marks the entry empty and clears tone B and the name as well.
  CommitCell(entry, 1, "", cells);
  EXPECT_EQ(entry.Empty, 1);
  EXPECT_EQ(Pair(entry.ToneB), (std::vector<int>{0, 0}));
  EXPECT_EQ(entry.Name.Raw(), "       ");

  // A stored 100.0 Hz shows as such until its cell is committed.
  TwoToneEntry low = Code({0x17, 0x70}, {0, 0}, {0x03, 0xE8}, {0, 0}, "");
  cells = EntryCells(low);
  EXPECT_EQ(cells[0], "100.0");
  // Committing the shown 100.0 applies the 288 floor, so both the cell and the stored tone change.
  CommitCell(low, 1, cells[0], cells);
  EXPECT_EQ(cells[0], "288.0");
  EXPECT_EQ(Pair(low.ToneA), (std::vector<int>{0x0B, 0x40}));
}
