// The special-call composer without a window: its load, the three calls and where OK writes them.
#include "five_tone/frm_special_view.h"

#include <gtest/gtest.h>

#include "core/trim_at_nul.h"
#include "scripted_prompter.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

using namespace FrmSpecialData;

namespace {

// Shown loads the composer for a mode, grid row and stored separator, then picks the call type. It
// types the ID into Text1(1) for ANI and into Text1(0) for other types, and the message into
// Text2. The prompter records any message a store shows.
class FrmSpecialViewTest : public ViewFixture {
 protected:
  // The composer as loaded, then the user's choices.
  static DialogView Shown(int mode, int type, std::string_view id = "12345", std::string_view message = "",
                          int separator = 0, int gridRow = 1) {
    DialogView v = FrmSpecialView(mode, gridRow, static_cast<Integer>(separator));
    v["Combo1(1)"].index = type;
    v.SetText(type == kAniCall ? "Text1(1)" : "Text1(0)", std::string(id));
    v.SetText("Text2", std::string(message));
    return v;
  }
  ScriptedPrompter prompter;
};

}  // namespace

TEST_F(FrmSpecialViewTest, LoadByMode) {
  // Into the list from grid row 8 with stored separator 13.
  const DialogView list = FrmSpecialView(kIntoList, 8, 13);
  EXPECT_EQ(list.caption, "Special Call");
  EXPECT_EQ(list.Text("Label1(0)"), "Call No.");
  EXPECT_EQ(list.Shown("Combo1(0)"), "7") << "row 8 shows position 7";
  EXPECT_EQ(list.Find("Combo1(0)")->items.size(), 100u);
  EXPECT_EQ(list.Find("Combo1(0)")->visible, true);
  EXPECT_EQ(list.Find("Combo1(1)")->items, (ModPubFun::ItemList{"Data", "ANI", "PTTID"}));
  EXPECT_EQ(list.Index("Combo1(1)"), kDataCall);
  EXPECT_EQ(list.Find("Frame2")->visible, true);
  EXPECT_EQ(list.Find("Frame4")->visible, false);
  EXPECT_EQ(list.Text("Text1(0)"), "12345");
  EXPECT_EQ(list.Text("Text1(1)"), "12345");
  EXPECT_EQ(list.Text("Text2"), "");
  EXPECT_EQ(list.Find("Combo3")->items, (ModPubFun::ItemList{"None", "A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(list.Shown("Combo3"), "D") << "new data's separator 13";
  EXPECT_EQ(FrmSpecialView(kIntoList, 0, 13).Shown("Combo1(0)"), "0");

  const std::pair<int, const char*> ptt[] = {{kIntoPttIdBegin, "PTT ID Begin"}, {kIntoPttIdEnd, "PTT ID End"}};
  for (const auto& [mode, label] : ptt) {
    const DialogView v = FrmSpecialView(mode, 8, 13);
    EXPECT_EQ(v.Text("Label1(0)"), label);
    EXPECT_EQ(v.Find("Combo1(0)")->visible, false);
  }
}

TEST_F(FrmSpecialViewTest, SeparatorPositions) {
  // Stored separators 10 to 15 map to positions 1 to 6 (A to F) and every other value to 0.
  // SeparatorStored maps back: 0 stays 0, any other position p stores p+9.
  const std::pair<int, int> stored[] = {{0, 0}, {9, 0}, {10, 1}, {13, 4}, {15, 6}, {16, 0}, {20, 0}, {-1, 0}};
  for (const auto& [value, position] : stored) EXPECT_EQ(SeparatorPosition(static_cast<Integer>(value)), position) << value;
  for (int p = 0; p <= 6; ++p) EXPECT_EQ(SeparatorStored(p), p == 0 ? 0 : p + 9);
}

// The calls for ID 12345 into the list: entry, Length and the row's type and code cells.
TEST_F(FrmSpecialViewTest, CallsIntoTheList) {
  struct Case {
    const char* what;
    int type;
    const char* message;
    int separator;  // Combo3 position
    std::string code;
    std::string typeCell, codeCell;
  };
  const std::string sixteen = "ABCDEFGHIJKLMNOP";
  // Data calls are "E1", the ID, "E" and the message as hex pairs. The ID's first "1" repeats the
  // "1" of "E1", so it is written "E". The message "3" becomes "33", and 16 characters take 32
  // digits. ANI and PTT-ID calls end in the "SelfID" placeholder, so the own ID 67890 passed to
  // the store does not appear.
  const Case cases[] = {
      {"data, no message", kDataCall, "", 0, "E1E2345E", "Data", "12345 Msg:"},
      {"data, message 3", kDataCall, "3", 0, "E1E2345E33", "Data", "12345 Msg:3"},
      {"data, 16 characters", kDataCall, sixteen.c_str(), 0, "E1E2345E4142434445464748494A4B4C4D4E4F50", "Data",
       "12345 Msg:" + sixteen},
      {"ANI", kAniCall, "", 0, "12345SelfID", "ANI", "12345"},
      {"ANI, separator B", kAniCall, "", 2, "12345BSelfID", "ANI", "12345B"},
      {"PTT-ID", kPttIdCall, "", 0, "E6SelfID", "PTTID", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FiveToneSet set;
    // The entry is marked empty but has a standard, period and name. The store must fill the code,
    // clear the flag and keep the rest, without touching calls 6 and 8.
    set.Codes[7].Standard = 6;
    set.Codes[7].Period = 80;
    set.Codes[7].Name.Assign("Keep");
    set.Codes[7].EmptyFlag() = 1;
    DialogView v = Shown(kIntoList, c.type, "12345", c.message, 0, 8);
    v["Combo3"].index = c.separator;
    const auto w = FrmSpecialStore(v, kIntoList, "67890", set);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->row, 8);
    EXPECT_EQ(w->typeCell, c.typeCell);
    EXPECT_EQ(w->codeCell, c.codeCell);
    const FiveToneCode& e = set.Codes[7];
    EXPECT_EQ(ModShowFreFun::TrimAtNul(e.Code.Raw()), c.code);
    EXPECT_EQ(e.Length, c.code.size());
    EXPECT_EQ(e.EmptyFlag(), 0);
    EXPECT_EQ(e.Standard, 6);
    EXPECT_EQ(e.Period, 80);
    EXPECT_EQ(e.Name.Raw(), "Keep   ");
    EXPECT_TRUE(set.Codes[6] == FiveToneCode{} && set.Codes[8] == FiveToneCode{});
  }
}

// A call composed into the list leaves the entry's name byte for byte, whatever the code page can
// show.
TEST_F(FrmSpecialViewTest, CallsIntoTheListKeepTheNameBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    FiveToneSet set;
    set.Codes[0].Name.SetRaw(c.raw);
    // A data call is composed into call 0, whose name holds the case's raw bytes; the store must
    // leave those bytes as they are.
    ASSERT_TRUE(FrmSpecialStore(Shown(kIntoList, kDataCall, "12345", "AB", 0, 1), kIntoList, "67890", set));
    EXPECT_EQ(set.Codes[0].Name.Raw(), c.raw);
  }
}

// Into a PTT-ID box: the text coded under the own ID; the list stays as it was.
TEST_F(FrmSpecialViewTest, CallsIntoAPttIdBox) {
  struct Case {
    int type;
    const char* message;
    int separator;
    const char* ownId;
    const char* box;
  };
  // In a PTT-ID box the call is written in full under the given own ID: "12345" plus own ID 67890,
  // or own ID 11111 repeat-coded as "1E1E1".
  const Case cases[] = {
      {kDataCall, "", 0, "67890", "E1E2345E"},
      {kDataCall, "HELLO123", 0, "67890", "E1E2345E48454C4C4F313233"},
      {kAniCall, "", 0, "67890", "1234567890"},
      {kAniCall, "", 2, "11111", "12345B1E1E1"},
      {kPttIdCall, "", 0, "11111", "E61E1E1"},
  };
  for (int mode : {kIntoPttIdBegin, kIntoPttIdEnd}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.box);
      FiveToneSet set;
      const FiveToneSet before = set;
      DialogView v = Shown(mode, c.type, "12345", c.message);
      v["Combo3"].index = c.separator;
      const auto w = FrmSpecialStore(v, mode, c.ownId, set);
      ASSERT_TRUE(w);
      EXPECT_EQ(w->pttIdText, c.box);
      // A PTT-ID box holds at most 24 characters, and its message is limited to 8 characters
      // against 16 for the list.
      EXPECT_LE(w->pttIdText.size(), 24u);
      EXPECT_TRUE(set.Codes == before.Codes);
    }
  }
  EXPECT_EQ(MessageLength(kIntoList), 16);
  EXPECT_EQ(MessageLength(kIntoPttIdBegin), 8);
}

// The separator is stored before the ID is checked; a short ID stops OK with its message.
TEST_F(FrmSpecialViewTest, SeparatorStoredBeforeTheIdCheck) {
  // Type, separator position, ID and whether OK writes. A 4-digit or empty ID fails, a PTT-ID call
  // needs no ID, and "1234A" is accepted.
  const std::tuple<int, int, const char*, bool> cases[] = {
      {kDataCall, 0, "1234", false}, {kAniCall, 3, "", false}, {kPttIdCall, 5, "", true}, {kAniCall, 0, "1234A", true},
  };
  for (const auto& [type, separator, id, written] : cases) {
    SCOPED_TRACE(id);
    prompter.Clear();
    FiveToneSet set;
    set.Separator() = 13;
    DialogView v = Shown(kIntoList, type, id);
    v["Combo3"].index = separator;
    EXPECT_EQ(FrmSpecialStore(v, kIntoList, "67890", set).has_value(), written);
    // Even a failed store changes the separator, and only a failed one shows the prompt, once.
    EXPECT_EQ(set.Separator(), SeparatorStored(separator));
    EXPECT_EQ(prompter.texts(), written ? std::vector<std::string>{} : std::vector<std::string>{"The own ID must have 5 digits."});
    if (!written) {
      EXPECT_EQ(set.Codes[0], FiveToneCode{});
    }
  }
}
