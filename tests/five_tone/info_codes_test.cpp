// The decode info codes: the function rule, the editor's view of an entry and its store, and the
// kill, stun and wake-up rules OK checks.
#include "five_tone/info_codes.h"

#include <gtest/gtest.h>

#include "core/trim_at_nul.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

using namespace FiveToneInfoCodes;

namespace {

class InfoCodesTest : public ViewFixture {};

FiveToneInfoCode Entry(int function, std::string_view code, int response = 0, std::string_view name = "") {
  FiveToneInfoCode e;
  e.Function = static_cast<Byte>(function);
  e.Response = static_cast<Byte>(response);
  e.Code.SetRaw(code);
  e.Length = static_cast<Byte>(code.size());
  e.Name().Assign(name);
  return e;
}

}  // namespace

// Choosing a function: the responses offered, the one set, and what can still be changed.
TEST_F(InfoCodesTest, FunctionRule) {
  struct Case {
    int function;
    int previous;  // the response the list showed
    int responses, response;
    bool responseEnabled, nameEnabled;
  };
  const Case cases[] = {
      {1, 2, 2, 0, true, true},    // two responses, the first chosen
      {0, 1, 3, 1, true, false},   // three again, the choice kept, no name
      {0, -1, 3, -1, true, false},
      {2, 1, 3, 0, false, true},
      {6, 2, 3, 0, false, false},  // reset: no name either
      {7, 2, 3, 0, false, true},
      {3, 0, 3, 2, false, true},
      {4, 0, 3, 2, false, true},
      {5, 1, 3, 2, false, true},
      {-1, 2, 3, 2, true, true},   // no function shown (damaged): everything open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const FunctionRule rule = RuleOf(c.function);
    EXPECT_EQ(rule.responses, c.responses);
    EXPECT_EQ(ResponseAfter(rule, c.previous), c.response);
    EXPECT_EQ(rule.responseEnabled, c.responseEnabled);
    EXPECT_EQ(rule.nameEnabled, c.nameEnabled);
  }
}

// The editor shows an entry as stored, also where it breaks the rule; lists lacking the stored
// value show no selection. Storing what it shows gives the entry back unchanged.
TEST_F(InfoCodesTest, EditorShowsAndStoresEntriesAsStored) {
  struct Case {
    const char* what;
    FiveToneInfoCode entry;
    int function, response, responses;
    const char* code;
    const char* name;
    bool nameEnabled;
  };
  FiveToneInfoCode longer = Entry(2, "12345678", 0, "Group");
  longer.Length = 5;
  FiveToneInfoCode damagedLength = Entry(2, "123456789ABC");
  damagedLength.Length = 20;
  const Case cases[] = {
      {"default", Entry(0, ""), 0, 0, 3, "", "", false},
      {"kill with response 0", Entry(3, "777", 0, "Kill"), 3, 0, 3, "777", "Kill", true},
      {"first Length digits", longer, 2, 0, 3, "12345", "Group", true},
      {"Length above 12", damagedLength, 2, 0, 3, "123456789ABC", "", true},
      {"reset hides its name", Entry(6, "1", 0, "Reset"), 6, 0, 3, "1", "", false},
      {"selective call, response 2", Entry(1, "12", 2, "Sel"), 1, -1, 2, "12", "Sel", true},
      {"function 9", Entry(9, "9", 1, "Nine"), -1, 1, 3, "9", "Nine", true},
      {"response 5", Entry(3, "3", 5), 3, -1, 3, "3", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DialogView v = EditorView(c.entry, 7);
    EXPECT_EQ(v.Text("Frame3"), "Info Code #7");
    EXPECT_EQ(v.Index("Combo7(0)"), c.function);
    EXPECT_EQ(v.Index("Combo7(1)"), c.response);
    EXPECT_EQ(v.Find("Combo7(1)")->items.size(), static_cast<std::size_t>(c.responses));
    EXPECT_EQ(v.Text("Text5"), c.code);
    EXPECT_EQ(v.Text("Text7"), c.name);
    EXPECT_EQ(v.Find("Text7")->enabled, c.nameEnabled);

    FiveToneInfoCode stored = c.entry;
    SaveInfoCode(stored, v.Index("Combo7(0)"), v.Index("Combo7(1)"), v.Text("Text5"), v.Text("Text7"));
    EXPECT_EQ(stored.Function, c.entry.Function);
    EXPECT_EQ(stored.Response, c.entry.Response);
    EXPECT_EQ(Digits(stored), Digits(c.entry));
    if (c.nameEnabled) {
      EXPECT_EQ(stored.Name(), c.entry.Name());
    }
  }
}

// The code goes in as typed (no repeat coding), the name cut at a NUL, an empty box as Length 0.
TEST_F(InfoCodesTest, SaveInfoCodeStoresAsTyped) {
  FiveToneInfoCode e = Entry(3, "999", 2, "Old");
  SaveInfoCode(e, 1, 1, "1123", std::string("Ab\0cd", 5));
  EXPECT_EQ(e.Function, 1);
  EXPECT_EQ(e.Response, 1);
  EXPECT_EQ(e.Code.Raw(), "1123        ");
  EXPECT_EQ(e.Length, 4);
  EXPECT_EQ(e.Name().Raw(), "Ab     ");
  SaveInfoCode(e, 0, 1, "", "");
  EXPECT_EQ(e.Length, 0);
  EXPECT_EQ(e.Code.Raw(), std::string(12, ' '));
  EXPECT_EQ(EditorView(e, 1).Text("Text5"), "");
}

// The editor's name stored back as it shows keeps the entry's bytes, whatever the code page can
// show; an edited name is encoded from its text.
TEST_F(InfoCodesTest, AnUneditedNameKeepsItsBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    FiveToneInfoCode e = Entry(3, "777", 0, "");
    e.Name().SetRaw(c.raw);
    const DialogView v = EditorView(e, 1);
    SaveInfoCode(e, v.Index("Combo7(0)"), v.Index("Combo7(1)"), v.Text("Text5"), v.Text("Text7"));
    EXPECT_EQ(e.Name().Raw(), c.raw);
    SaveInfoCode(e, 3, 0, "777", "KILL");
    EXPECT_EQ(e.Name().Raw(), "KILL   ");
  }
}

TEST_F(InfoCodesTest, KillStunWakeUpRules) {
  struct Case {
    const char* what;
    std::vector<FiveToneInfoCode> entries;  // from entry 1; the rest stay default
    std::vector<int> messages;
  };
  FiveToneInfoCode killOwnIdFirstFive = Entry(3, "12345678");
  killOwnIdFirstFive.Length = 5;
  const Case cases[] = {
      {"new data", {}, {}},
      {"wake-up code equal to the own ID", {Entry(5, "12345")}, {60350}},
      {"own ID stops before the other rules", {Entry(3, "12345"), Entry(4, "12345")}, {60350}},
      {"the first Length digits count", {killOwnIdFirstFive, Entry(5, "9")}, {60350}},
      {"kill and stun alike, no wake-up", {Entry(3, "777"), Entry(4, "777")}, {60300, 60301}},
      {"kill and stun alike with wake-up", {Entry(3, "777"), Entry(4, "777"), Entry(5, "9")}, {60301}},
      {"two kill codes alike and a wake-up", {Entry(3, "777"), Entry(3, "777"), Entry(5, "9")}, {}},
      {"stun without wake-up", {Entry(4, "7")}, {60300}},
      {"empty wake-up before default entries", {Entry(5, "")}, {60301}},
      {"a later entry of another function", {Entry(3, "777"), Entry(5, "9"), Entry(1, "777")}, {60301}},
      {"an earlier entry is not compared", {Entry(1, "777"), Entry(3, "777"), Entry(5, "9")}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FiveToneSet set;  // the other entries as new data holds them: function 0, no digits
    set.OwnId.Assign("12345");
    for (std::size_t i = 0; i < c.entries.size(); ++i) set.InfoCodes[i] = c.entries[i];
    EXPECT_EQ(KillStunWakeMessages(set), c.messages);
  }
}
