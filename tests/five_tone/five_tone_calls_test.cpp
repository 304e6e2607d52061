/*
 * Tests the helpers that edit single five-tone calls: repeat-tone expansion, the coded form a call
 * is stored in, grid-cell edits, the display row and range repair. Each test builds entries with
 * the local Call helper and reads the stored text back with CodeOf, which stops at the first NUL.
 * A stored call writes a tone equal to the one before it as "E", and display and retargeting
 * expand it back. Several tests rebuild a row with CodeRow after an edit, so the entry and its
 * grid cells are checked to agree.
 */
#include "five_tone/five_tone_calls.h"

#include <gtest/gtest.h>

#include "five_tone_codes.h"
#include "five_tone/tone_standards.h"
#include "undecodable_texts.h"

using namespace FiveToneCalls;

namespace {

// Builds a filled entry (empty flag 0) with a 70 ms period and no standard set. Length is the text
// size unless a non-negative length is given, so Call("12", 5) stores "12" with Length 5, which
// CodeRow shows as "12EEE".
FiveToneCode Call(std::string_view code, int length = -1) {
  FiveToneCode c;
  c.EmptyFlag() = 0;
  c.Code.SetRaw(code);
  c.Length = static_cast<Byte>(length < 0 ? code.size() : length);
  c.Period = 70;
  return c;
}

// Row captions for CodeRow: the type word for data calls, the message prefix, and the standard
// names in list order with "User" appended, so in RowDisplay the entry with standard 15 is
// expected to show "User".
RowCaptions Captions() {
  RowCaptions r{"Data", "Msg:", {}};
  for (auto n : ToneStandards::FixedNames()) r.standards.emplace_back(n);
  r.standards.emplace_back("User");
  return r;
}

}  // namespace

TEST(FiveToneCalls, Mid5ToneNoEDecodesRepeatTones) {
  struct Case {
    const char* text;
    int start, length;
    const char* expected;
  };
  // The start position is 1-based, and each "E" becomes the tone just before it, even when that
  // tone lies left of the window. In the first case position 3 is the "E" after "1", so "E2345"
  // reads as "12345".
  const Case cases[] = {
      {"E1E2345E41", 3, 5, "12345"},
      {"12", 1, 5, "12"},             // past the end adds nothing
      {"1E1E1", 1, 5, "11111"},
      {"123452E2E2", 6, 5, "22222"},
      {"E1234", 1, 5, "E1234"},       // a leading "E" has nothing before it and stays
      {"12345", 7, 5, ""},
      {"", 1, 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Mid5ToneNoE(c.text, c.start, c.length), c.expected) << c.text;
}

TEST(FiveToneCalls, NewOwnIdIsCarriedIntoTheCallsThenStoredRepeatCoded) {
  struct Case {
    const char* before;
    const char* retargeted;
    const char* stored;
  };
  // Each case gives a call before the own ID changes from 11111 to 22222, the plain text
  // ReplaceSelfIDInCodes leaves, and the text StoreCallForm stores. Within each run of a tone,
  // every second copy is written "E" and the next is written plainly, so "22222" stores as
  // "2E2E2".
  const Case cases[] = {
      {"123451E1E1", "1234522222", "123452E2E2"},      // own ID repeat-coded after a different tone
      {"1234511111", "1234522222", "123452E2E2"},      // own ID plain
      {"12345B1E1E1", "12345B22222", "12345B2E2E2"},   // with separator
      {"E61E1E1", "E622222", "E62E2E2"},               // PTT-ID
      {"E21E1E1", "E222222", "E2E2E2E"},            // the "2" after "E2" repeats too
      {"12345SelfID", "1234522222", "123452E2E2"},     // placeholder (any own ID)
      {"12345CSelfID", "12345C22222", "12345C2E2E2"},
      {"1234533333", "1234533333", "123453E3E3"},      // another station's ID: left alone, coded as plain
      {"113", "113", "1E3"},
      {"1", "1", "1"},
  };
  for (const auto& c : cases) {
    FiveToneSet set;
    // The same text goes into a list entry and into the PTT-ID end entry, so both kinds of call
    // are checked to be rewritten.
    set.Codes[7] = Call(c.before);
    set.PttIdEnd = Call(c.before);
    ReplaceSelfIDInCodes(set, "11111", "22222");
    EXPECT_EQ(CodeOf(set.Codes[7]), c.retargeted) << c.before;
    EXPECT_EQ(CodeOf(set.PttIdEnd), c.retargeted) << c.before;
    StoreCallForm(set.Codes[7], "22222");
    EXPECT_EQ(CodeOf(set.Codes[7]), c.stored) << c.before;
    // Length follows the stored text and not the entered one: "12345SelfID" has 11 characters but
    // stores as the 10-character "123452E2E2".
    EXPECT_EQ(set.Codes[7].Length, std::string(c.stored).size()) << c.before;
  }
}

TEST(FiveToneCalls, StoredFormOfShortAndDamagedCalls) {
  struct Case {
    std::string raw;
    const char* stored;
    int length;
  };
  // Call is given Length 33 on purpose, so each case also shows that StoreCallForm recomputes
  // Length from the text before its first NUL. One- and two-character calls such as "11" keep
  // their text, while "1111" becomes "1E1E".
  const Case cases[] = {
      {"12", "12", 2},                       // one or two characters keep their text
      {"11", "11", 2},
      {std::string("12\0\0\0", 5), "12", 2},  // NUL padding is not counted
      {"", "", 0},
      {"E6", "E6", 2},
      {"E699999", "E61E1E1", 7},             // PTT-ID with another own ID gets the current one
      {"1111", "1E1E", 4},
  };
  for (const auto& c : cases) {
    FiveToneCode code = Call(c.raw, 33);
    StoreCallForm(code, "11111");
    EXPECT_EQ(CodeOf(code), c.stored) << c.raw;
    EXPECT_EQ(code.Length, c.length) << c.raw;
    EXPECT_EQ(code.EmptyFlag(), 0) << c.raw;
  }
}

TEST(FiveToneCalls, CommittedCodeIsRepeatCodedAndEmptyMeansNoCall) {
  // The same entry is committed three times. The last, empty commit must undo the Length and empty
  // flag that the first one set.
  FiveToneCode code = Call("");
  EXPECT_EQ(CommitCode(code, "113", "12345"), "1E3");
  EXPECT_EQ(code.Length, 3);
  EXPECT_EQ(code.EmptyFlag(), 0);
  EXPECT_EQ(CommitCode(code, "6789012345", "12345"), "6789012345");  // ends in the own ID
  EXPECT_EQ(CommitCode(code, "", "12345"), "");
  EXPECT_EQ(code.Length, 0);
  EXPECT_EQ(code.EmptyFlag(), 1);
}

TEST(FiveToneCalls, SaveGridCellWritesEntryAndRow) {
  // The entry starts with Length 5 for a 2-digit code, so the later code-column edit also shows
  // that Length is reset to the new text's size.
  FiveToneCode code = Call("12", 5);
  // Row columns as used here: 0 the row number, 1 the call type, 2 the code, 3 the standard, 4 the
  // period and 5 the name.
  std::array<std::string, 6> row = {"0", "", "12", "ZVEI1", "", "x"};
  SaveGridCell(code, row, 3, "CCIR1", 6, "12345");
  EXPECT_EQ(code.Standard, 6);
  EXPECT_EQ(code.Period, 70) << "an empty period cell becomes 70 first";
  EXPECT_EQ(row[4], "70");
  EXPECT_EQ(row[3], "CCIR1");
  // Index 55 is passed with the text "85" and Period becomes 85, so the period column is expected
  // to take its value from the text.
  SaveGridCell(code, row, 4, "85", 55, "12345");
  EXPECT_EQ(code.Period, 85);
  EXPECT_EQ(row[4], "85");
  // The name text is cut at its NUL for the cell and then stored padded with spaces to 7
  // characters, giving "Base 1 ".
  SaveGridCell(code, row, 5, std::string("Base 1\0z", 8), -1, "12345");
  EXPECT_EQ(row[5], "Base 1");
  EXPECT_EQ(code.Name.Raw(), "Base 1 ");
  SaveGridCell(code, row, 2, "1112", -1, "12345");
  EXPECT_EQ(row[2], "1E12");
  EXPECT_EQ(code.Length, 4);
  const auto kept = code;
  const auto keptRow = row;
  // Columns 0, 1 and 6 are expected to change neither the entry nor the row; 6 lies past the six
  // row cells.
  for (int col : {0, 1, 6}) SaveGridCell(code, row, col, "99", 3, "12345");
  EXPECT_EQ(code, kept);
  EXPECT_EQ(row, keptRow);
}

// Picking a standard gives the call that standard's default period at once, in the entry and in
// the period cell; the standard itself waits for the cell's commit.
TEST(FiveToneCalls, ChoosingAStandardTakesItsDefaultPeriod) {
  // Pairs of a standard name and the period it is expected to bring; the "User" entry expects 70.
  const std::pair<const char*, int> cases[] = {{"CCIR1", 100}, {"EEA", 40}, {"EIA", 33}, {"ZVEI1", 70}, {"User", 70}};
  for (const auto& [standard, period] : cases) {
    SCOPED_TRACE(standard);
    FiveToneCode code = Call("12", 2);
    code.Standard = 3;
    code.Period = 55;
    std::array<std::string, 6> row = {"0", "", "12", "PZVEI", "55", "x"};
    ChooseStandard(code, row, standard);
    EXPECT_EQ(code.Period, period);
    EXPECT_EQ(code.Standard, 3);
    EXPECT_EQ(row, (std::array<std::string, 6>{"0", "", "12", "PZVEI", std::to_string(period), "x"}));
  }
}

// Clearing a special call leaves an entry the row shows as a plain empty call: no type, no code,
// the standard, period and name as they were.
TEST(FiveToneCalls, ClearingASpecialCallEmptiesItsCodeOnly) {
  // The three texts are a data call, a PTT-ID call, and a call ending in the own ID 12345. The
  // assertion below checks that CodeRow gives each of them a type cell, so each is special.
  const auto captions = Captions();
  for (const char* special : {"E112345E12345", "E612345", "1234512345"}) {
    SCOPED_TRACE(special);
    FiveToneCode code = Call(special);
    code.Standard = 6;
    code.Period = 100;
    code.Name.Assign("BASE");
    std::array<std::string, 6> row = CodeRow(4, code, "12345", captions);
    ASSERT_FALSE(row[1].empty()) << "a special call";
    ClearSpecialCall(code, row);
    EXPECT_EQ(code.Length, 0);
    EXPECT_EQ(CodeOf(code), "");
    EXPECT_EQ(code.Standard, 6);
    EXPECT_EQ(code.Period, 100);
    // The name was assigned as "BASE" and is stored padded with spaces to 7 characters.
    EXPECT_EQ(code.Name.Raw(), "BASE   ");
    EXPECT_EQ(row, CodeRow(4, code, "12345", captions)) << "the row shows the entry as it now stands";
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[2], "");
  }
}

// A name cell left as its row shows it keeps the call's bytes, whatever the code page can show;
// an edited name is encoded from its text.
TEST(FiveToneCalls, AnUneditedNameCellKeepsItsBytes) {
  // The cases and their code pages come from StoredBytesCases. CodePageScope holds its page only
  // while it lives, so each case runs under its own page.
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    FiveToneCode code = Call("12", 2);
    code.Name.SetRaw(c.raw);
    std::array<std::string, 6> row = CodeRow(1, code, "12345", {"Data", "Message", ToneStandards::ListItems()});
    // The name cell is passed back exactly as CodeRow produced it, which counts as an unedited
    // name.
    SaveGridCell(code, row, 5, row[5], -1, "12345");
    EXPECT_EQ(code.Name.Raw(), c.raw);
    SaveGridCell(code, row, 5, "NEW", -1, "12345");
    EXPECT_EQ(code.Name.Raw(), "NEW    ");
  }
}

TEST(FiveToneCalls, RowDisplay) {
  const auto captions = Captions();
  struct Case {
    const char* what;
    FiveToneCode code;
    std::array<const char*, 3> cells;  // columns 1, 2, 3
  };
  auto withStandard = [](FiveToneCode c, int s) {
    c.Standard = static_cast<Byte>(s);
    return c;
  };
  // A cleared entry that still holds old code, standard 6 and period 100. The row is expected to
  // show none of them: no code, "ZVEI1", period "70" and an empty name.
  FiveToneCode empty = Call("12345", 5);
  empty.EmptyFlag() = 1;
  empty.Standard = 6;
  empty.Period = 100;
  // Own ID here is 11234. A data call "E1E2345E…" shows its ID with the repeat expanded, then the
  // message from hex digit pairs. The pairs 0A, ZZ and 7F each show as "?", and an odd last digit
  // is dropped. A call ending in 1E234, the repeat-coded own ID, shows as ANI with the part before
  // it. "6789012345" does not end in 11234 and shows plainly.
  const Case cases[] = {
      {"plain", Call("1E3"), {"", "1E3", "ZVEI1"}},
      {"filled with E", Call("12", 5), {"", "12EEE", "ZVEI1"}},
      {"cut to Length", Call("1234567", 3), {"", "123", "ZVEI1"}},
      {"one character", Call("7"), {"", "7", "ZVEI1"}},
      {"PTT-ID", withStandard(Call("E612345"), 6), {"PTTID", "", "CCIR1"}},
      {"PTT-ID placeholder", Call("E6SelfID"), {"PTTID", "", "ZVEI1"}},
      {"data", Call("E1E2345E414243"), {"Data", "12345        Msg:ABC", "ZVEI1"}},
      {"data, bad pairs", Call("E1E2345E0AZZ7F"), {"Data", "12345        Msg:???", "ZVEI1"}},
      {"data, odd tail", Call("E1E2345E414"), {"Data", "12345        Msg:A", "ZVEI1"}},
      {"ANI", Call("678901E234"), {"ANI", "67890", "ZVEI1"}},
      {"ANI with separator", Call("67890B11234"), {"ANI", "67890B", "ZVEI1"}},
      {"ANI placeholder", Call("1E345SelfID"), {"ANI", "11345", "ZVEI1"}},
      {"ANI placeholder, separator", Call("12345ASelfID"), {"ANI", "12345A", "ZVEI1"}},
      {"other station's ID", Call("6789012345"), {"", "6789012345", "ZVEI1"}},
      {"user standard", withStandard(Call("1"), 15), {"", "1", "User"}},
      {"empty entry", empty, {"", "", "ZVEI1"}},
  };
  for (const auto& c : cases) {
    const auto row = CodeRow(5, c.code, "11234", captions);
    // The first cell is the row number minus one: row 5 shows "4".
    EXPECT_EQ(row[0], "4") << c.what;
    EXPECT_EQ(row[1], c.cells[0]) << c.what;
    EXPECT_EQ(row[2], c.cells[1]) << c.what;
    EXPECT_EQ(row[3], c.cells[2]) << c.what;
  }
  // Period and name.
  FiveToneCode named = Call("1");
  named.Period = 40;
  named.Name.SetRaw(std::string("Base\0xy", 7));
  auto row = CodeRow(1, named, "", captions);
  EXPECT_EQ(row[0], "0");
  EXPECT_EQ(row[4], "40");
  EXPECT_EQ(row[5], "Base");
  // A period of 20 is shown as "70", as is any period on an empty entry.
  named.Period = 20;
  EXPECT_EQ(CodeRow(100, named, "", captions)[4], "70");
  EXPECT_EQ(CodeRow(100, empty, "", captions)[4], "70");
  EXPECT_EQ(CodeRow(100, empty, "", captions)[5], "");
}

TEST(FiveToneCalls, RepairBringsFieldsIntoRange) {
  // Length 41, standard 16 and period 20 are each just outside the values the good entry below
  // keeps: Length 40, standard 15, period 100.
  FiveToneCode c = Call("1");
  c.Length = 41;
  c.Standard = 16;
  c.Period = 20;
  FiveToneCode ptt = c;
  RepairCode(c, true);
  EXPECT_EQ(c.Length, 0);
  EXPECT_EQ(c.Standard, 0);
  EXPECT_EQ(c.Period, 70);
  RepairCode(ptt, false);
  EXPECT_EQ(ptt.Period, 20);  // a PTT-ID call's period is shown as 70 but not changed
  FiveToneCode good = Call("1", 40);
  good.Standard = 15;
  good.Period = 100;
  FiveToneCode copy = good;
  RepairCode(good, true);
  EXPECT_EQ(good, copy);
  // FitToLength cuts a longer text to the length and fills a shorter one with "E".
  EXPECT_EQ(FitToLength("E612345", 3), "E61");
  EXPECT_EQ(FitToLength("123", 6), "123EEE");
}
