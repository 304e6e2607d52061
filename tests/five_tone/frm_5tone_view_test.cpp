// The 5-Tone dialog's view and store, without a window: what the dialog and the printed report
// show after the load, and what the controls store.
#include "five_tone/frm_5tone_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/language.h"
#include "core/trim_at_nul.h"
#include "five_tone_codes.h"
#include "counting_window.h"
#include "platform/main_window_hooks.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

using namespace Frm5ToneData;

namespace {

// Installs a CountingWindow as the main window, so a store's redraw request can be counted.
// TearDown removes the hooks before the base teardown, and no hook points at the window after the
// test.
class Frm5ToneViewTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    MainWindow::InstallHooks(&window);
  }
  void TearDown() override {
    MainWindow::InstallHooks(nullptr);
    ViewFixture::TearDown();
  }
  // Live is the global data image's five-tone set. Load builds the dialog from the global
  // functions and decode time.
  static FiveToneSet& Live() { return ModGlobeV::DataImage.Functions.FiveTone; }
  static DialogView Load() { return Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime).view; }

  CountingWindow window;
};

// Like the calls test's helper, but with a period argument, and Length always set from the text
// size.
FiveToneCode StoredCall(std::string_view code, int period = 70) {
  FiveToneCode c;
  c.EmptyFlag() = 0;
  c.Code.SetRaw(code);
  c.Length = static_cast<Byte>(code.size());
  c.Period = static_cast<Byte>(period);
  return c;
}

}  // namespace

TEST_F(Frm5ToneViewTest, DefaultsOpenAsNewData) {
  const DialogView v = Load();
  // Expected control texts after loading untouched new data.
  const std::pair<const char*, const char*> shown[] = {
      {"Text2", ""},         {"Combo1(1)", "ZVEI1"}, {"Combo1(2)", "No Response"}, {"Combo1(3)", "70"},
      {"Combo1(4)", "200"},  {"Combo1(5)", "0.0"},   {"Combo1(6)", "200"},         {"Combo1(7)", "10"},
      {"Combo1(8)", "200"},  {"Combo1(9)", "200"},   {"Combo1(10)", "Off"},        {"Combo1(11)", "20"},
      {"Combo1(12)", "200"}, {"Text4(0)", ""},       {"Combo4(1)", "ZVEI1"},       {"Combo5(1)", "70"},
  };
  for (const auto& [control, text] : shown) EXPECT_EQ(v.Shown(control), text) << control;
  EXPECT_EQ(v.Checked("Check1"), 0);
  // The pause-time combo is disabled while the pause code is off.
  EXPECT_EQ(v.Find("Combo1(9)")->enabled, false) << "no pause code, no pause time";
  const auto& grid = v.Find("MSHFlexGrid1")->cells;
  // The grid holds a header row and 100 call rows. Row r shows call r-1, so the last row shows
  // "99".
  ASSERT_EQ(grid.size(), 101u);
  EXPECT_EQ(grid[1], (std::vector<std::string>{"0", "", "", "ZVEI1", "70", ""}));
  EXPECT_EQ(grid[100][0], "99");
  EXPECT_EQ(v.Text("Text1").substr(0, 6), "ZVEI1\n");
}

// Damaged values: what the load shows, and what OK then stores. The live record stays as it was.
TEST_F(Frm5ToneViewTest, RepairsShowAndStore) {
  // Each case damages one field of the live record, or the decode time through the Byte reference.
  // It then names the control that shows the field and the text shown there, and the value OK
  // stores. An empty control name means the period cell of grid row 5, which holds call 4.
  struct Case {
    const char* what;
    std::function<void(FiveToneSet&, Byte&)> damage;
    const char* control;
    const char* shown;
    std::function<long(const FiveToneSet&, Byte)> stored;
    long expected;
  };
  // Stored values are list indexes where a combo holds them. TimeB 0 shows "10" and stores 1,
  // because the 10 ms steps start at 10. TimeD 3 and 80 are not long-tone times and show "Off".
  // Pause codes 10 to 14 show "Off" while 15 shows "F".
  const Case cases[] = {
      {"period 20", [](FiveToneSet& f, Byte&) { f.Period() = 20; }, "Combo1(3)", "70",
       [](const FiveToneSet& f, Byte) { return f.Period(); }, 70},
      {"period 120", [](FiveToneSet& f, Byte&) { f.Period() = 120; }, "Combo1(3)", "70",
       [](const FiveToneSet& f, Byte) { return f.Period(); }, 70},
      {"TimeB 0", [](FiveToneSet& f, Byte&) { f.TimeB() = 0; }, "Combo1(4)", "10",
       [](const FiveToneSet& f, Byte) { return f.TimeB(); }, 1},
      {"TimeA 251", [](FiveToneSet& f, Byte&) { f.TimeA() = 251; }, "Combo1(5)", "0.0",
       [](const FiveToneSet& f, Byte) { return f.TimeA(); }, 0},
      {"TimeD 3", [](FiveToneSet& f, Byte&) { f.TimeD() = 3; }, "Combo1(7)", "Off",
       [](const FiveToneSet& f, Byte) { return f.TimeD(); }, 0},
      {"TimeD 80", [](FiveToneSet& f, Byte&) { f.TimeD() = 80; }, "Combo1(7)", "Off",
       [](const FiveToneSet& f, Byte) { return f.TimeD(); }, 0},
      {"TimeD 75", [](FiveToneSet& f, Byte&) { f.TimeD() = 75; }, "Combo1(7)", "75",
       [](const FiveToneSet& f, Byte) { return f.TimeD(); }, 75},
      {"pause code 10", [](FiveToneSet& f, Byte&) { f.PauseCode() = 10; }, "Combo1(10)", "Off",
       [](const FiveToneSet& f, Byte) { return f.PauseCode(); }, 0},
      {"pause code 14", [](FiveToneSet& f, Byte&) { f.PauseCode() = 14; }, "Combo1(10)", "Off",
       [](const FiveToneSet& f, Byte) { return f.PauseCode(); }, 0},
      {"pause code 15", [](FiveToneSet& f, Byte&) { f.PauseCode() = 15; }, "Combo1(10)", "F",
       [](const FiveToneSet& f, Byte) { return f.PauseCode(); }, 15},
      {"pause time 300", [](FiveToneSet& f, Byte&) { f.PauseTime() = 300; }, "Combo1(9)", "0",
       [](const FiveToneSet& f, Byte) { return f.PauseTime(); }, 0},
      {"first digit delay 0", [](FiveToneSet& f, Byte&) { f.FirstDigitDelay() = 0; }, "Combo1(8)", "10",
       [](const FiveToneSet& f, Byte) { return f.FirstDigitDelay(); }, 1},
      {"decode time 250", [](FiveToneSet&, Byte& t) { t = 250; }, "Combo1(11)", "0",
       [](const FiveToneSet&, Byte t) { return t; }, 0},
      {"first code delay 251", [](FiveToneSet& f, Byte&) { f.PauseFirstCodeDelay() = 251; }, "Combo1(12)", "0",
       [](const FiveToneSet& f, Byte) { return f.PauseFirstCodeDelay(); }, 0},
      {"standard 16", [](FiveToneSet& f, Byte&) { f.Standard() = 16; }, "Combo1(1)", "ZVEI1",
       [](const FiveToneSet& f, Byte) { return f.Standard(); }, 0},
      {"response 3", [](FiveToneSet& f, Byte&) { f.DecodeResponse() = 3; }, "Combo1(2)", "No Response",
       [](const FiveToneSet& f, Byte) { return f.DecodeResponse(); }, 0},
      {"side tone 2", [](FiveToneSet& f, Byte&) { f.Sidetone() = 2; }, "Check1", "0",
       [](const FiveToneSet& f, Byte) { return f.Sidetone(); }, 0},
      {"side tone 1", [](FiveToneSet& f, Byte&) { f.Sidetone() = 1; }, "Check1", "1",
       [](const FiveToneSet& f, Byte) { return f.Sidetone(); }, 1},
      {"PTT-ID Length 3", [](FiveToneSet& f, Byte&) { f.PttIdBegin = StoredCall("1234567"); f.PttIdBegin.Length = 3; },
       "Text4(0)", "123", [](const FiveToneSet& f, Byte) { return f.PttIdBegin.Length; }, 3},
      {"PTT-ID Length 6", [](FiveToneSet& f, Byte&) { f.PttIdEnd = StoredCall("123"); f.PttIdEnd.Length = 6; },
       "Text4(1)", "123EEE", [](const FiveToneSet& f, Byte) { return f.PttIdEnd.Length; }, 6},
      {"PTT-ID period 25", [](FiveToneSet& f, Byte&) { f.PttIdBegin.Period = 25; }, "Combo5(0)", "70",
       [](const FiveToneSet& f, Byte) { return f.PttIdBegin.Period; }, 70},
      {"PTT-ID standard 16", [](FiveToneSet& f, Byte&) { f.PttIdEnd.Standard = 16; }, "Combo4(1)", "ZVEI1",
       [](const FiveToneSet& f, Byte) { return f.PttIdEnd.Standard; }, 0},
      {"call period 20", [](FiveToneSet& f, Byte&) { f.Codes[4] = StoredCall("12", 20); }, "", "70",
       [](const FiveToneSet& f, Byte) { return f.Codes[4].Period; }, 70},
      {"call period 40", [](FiveToneSet& f, Byte&) { f.Codes[4] = StoredCall("12", 40); f.PttIdBegin.Period = 90; }, "", "40",
       [](const FiveToneSet& f, Byte) { return f.Codes[4].Period; }, 40},
      {"call standard 16", [](FiveToneSet& f, Byte&) { f.Codes[4] = StoredCall("12"); f.Codes[4].Standard = 16; }, "", "70",
       [](const FiveToneSet& f, Byte) { return f.Codes[4].Standard; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the global state each case, so one case's damage cannot carry into the next.
    ModMain::InitProgramState();
    // The decode time is copied into a local so every damage function can share one signature,
    // then written back to the image.
    Byte decodeTime = ModGlobeV::DataImage.FiveToneDecodeTime;
    c.damage(Live(), decodeTime);
    ModGlobeV::DataImage.FiveToneDecodeTime = decodeTime;
    Live().OwnId.Assign("12345");
    // Snapshot of the damaged image, used to check that loading changes nothing global.
    const ::DataImage before = ModGlobeV::DataImage;
    ModGlobeV::FunctionEdit = FunctionSet{};

    auto loaded = Frm5ToneView(ModGlobeV::DataImage.Functions, decodeTime);
    const DialogView& v = loaded.view;
    // The side-tone checkbox is compared through its checked state, other controls through their
    // shown text.
    if (std::string_view(c.control) == "Check1") EXPECT_EQ(std::to_string(v.Checked(c.control)), c.shown);
    else if (*c.control) EXPECT_EQ(v.Shown(c.control), c.shown);
    else EXPECT_EQ(v.Find("MSHFlexGrid1")->cells[5][4], c.shown);
    EXPECT_TRUE(ModGlobeV::DataImage == before) << "the view leaves the live record alone";
    EXPECT_TRUE(ModGlobeV::FunctionEdit == FunctionSet{}) << "and the working copy";

    // The store works on copies of what the load returned, not on the live image.
    FiveToneSet stored = loaded.functions.FiveTone;
    Byte storedTime = loaded.decodeTime;
    Frm5ToneFormStore(v, stored, storedTime);
    EXPECT_EQ(c.stored(stored, storedTime), c.expected);
  }
}

// Everything the printed report reads of the dialog, in both languages.
TEST_F(Frm5ToneViewTest, HoldsEveryCaptionAndListThePrintReads) {
  // Controls whose captions the printed report reads, in the order of each case's captions.
  const char* const controls[] = {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)",
                                  "Label1(6)", "Label1(7)", "Label1(8)", "Label1(9)", "Check1",    "Label3",
                                  "Label4(0)", "Label4(1)", "Label4(2)", "Label4(3)", "Frame1(0)", "Frame1(1)"};
  const struct {
    Integer language;
    const char* caption;
    std::vector<std::string> captions;  // of the controls above, in their order
    const char* codeColumn;
    const char* killCode;
    ModPubFun::ItemList responses;
    const char* userStandard;
  } cases[] = {
      {1, "5-Tone",
       {"Own ID", "Tone Standard", "Decode Response", "Tone Period (ms)", "Pre-Send Delay (ms)", "Reset Time (s)",
        "Post-Send Delay (ms)", "Long Tone Time", "First Digit Delay (ms)", "Pause Time (ms)", "Side Tone",
        "Info Code", "Function", "Decode Response", "Code", "Name", "PTT ID Begin", "PTT ID End"},
       "Code", "Kill Code", {"No Response", "Alert Tone", "Alert and Reply"}, "User Defined"},
      {2, "五音",
       {"本机ID", "五音制式", "解码响应", "单音长度(ms)", "发码前延时(ms)", "复位时间(秒)", "发码后延时(ms)", "长音时间",
        "首位延时(ms)", "暂停时间(ms)", "侧音", "信息码", "功能", "解码响应", "编码", "名称", "PTT ID起始码",
        "PTT ID结束码"},
       "编码", "遥毙码", {"无响应", "提示音", "提示音并应答"}, "自定义"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // The language is set before loading, and every caption and list below is expected in that
    // language.
    ModFunLang::SetLanguage(c.language);
    const DialogView v = Load();
    EXPECT_EQ(v.caption, c.caption);
    ASSERT_EQ(c.captions.size(), std::size(controls));
    for (std::size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(v.Text(controls[i]), c.captions[i]) << controls[i];
    const auto& header = v.Find("MSHFlexGrid1")->cells[0];
    // Column 1, the call type, is not checked; the others must have a header.
    for (int col : {0, 2, 3, 4, 5}) EXPECT_FALSE(header[static_cast<std::size_t>(col)].empty()) << col;
    EXPECT_EQ(header[2], c.codeColumn);
    EXPECT_EQ(v.Find("Combo7(0)")->items.size(), 8u);
    EXPECT_EQ(v.Find("Combo7(0)")->items[3], c.killCode);
    EXPECT_EQ(v.Find("Combo7(1)")->items, c.responses);
    const auto& standards = v.Find("Combo2")->items;
    // Sixteen standards: EIA at index 14 and the user-defined standard last.
    ASSERT_EQ(standards.size(), 16u);
    EXPECT_EQ(standards[14], "EIA");
    EXPECT_EQ(standards[15], c.userStandard);
    EXPECT_EQ(v.Text("Text1").substr(0, 6), "ZVEI1\n");
  }
}

TEST_F(Frm5ToneViewTest, SaveFormDataTakesTheGridRowsAndCodesTheCalls) {
  // Own ID 11111. Codes 0 to 3 hold a PTT-ID with another ID, an ANI placeholder, a short call and
  // a call with a repeated tone.
  Live().OwnId.Assign("11111");
  Live().Codes[0] = StoredCall("E699999");
  Live().Codes[1] = StoredCall("12345SelfID");
  Live().Codes[2] = StoredCall("12");
  Live().Codes[3] = StoredCall("113");
  auto loaded = Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime);
  DialogView v = loaded.view;
  // Grid row r edits call r-1: row 3 is call 2, row 4 is call 3 and row 2 is call 1.
  auto& grid = v["MSHFlexGrid1"].cells;
  grid[3][3] = "CCIR1";
  grid[3][4] = "";           // empty: 70
  grid[3][5] = "Gate 12345";  // at most 7 characters
  grid[4][3] = "no such";    // not in the list: the first standard
  grid[4][4] = "101";        // out of range: 70
  grid[2][4] = "30";
  v["Text4(0)"].text = "1111";
  v["Text4(1)"].text = "6789011111";
  // Combo4 and Combo5 hold list indexes: standard 10, and period index 0, which stores period 30.
  v["Combo4(0)"].index = 10;
  v["Combo5(0)"].index = 0;

  FiveToneSet& set = loaded.functions.FiveTone;
  Byte decodeTime = loaded.decodeTime;
  Frm5ToneFormStore(v, set, decodeTime);
  // The PTT-ID's old ID is replaced by the repeat-coded own ID. The ANI placeholder expands to the
  // own ID as "1E1E1", giving Length 10.
  EXPECT_EQ(CodeOf(set.Codes[0]), "E61E1E1");
  EXPECT_EQ(CodeOf(set.Codes[1]), "123451E1E1");
  EXPECT_EQ(set.Codes[1].Length, 10);
  EXPECT_EQ(set.Codes[1].Period, 30);
  EXPECT_EQ(CodeOf(set.Codes[2]), "12");
  EXPECT_EQ(set.Codes[2].Standard, 6);
  EXPECT_EQ(set.Codes[2].Period, 70);
  // The 10-character name is cut to 7.
  EXPECT_EQ(ModShowFreFun::TrimAtNul(set.Codes[2].Name.Value()), "Gate 12");
  EXPECT_EQ(CodeOf(set.Codes[3]), "1E3");
  // An unknown standard stores 0 and an out-of-range period stores 70.
  EXPECT_EQ(set.Codes[3].Standard, 0);
  EXPECT_EQ(set.Codes[3].Period, 70);
  EXPECT_EQ(set.Codes[99].EmptyFlag(), 1) << "storing never fills an empty entry";
  // "1111" in the PTT ID Begin box stores as "1E1E" with Length 4, and takes the standard and
  // period chosen in its combos.
  EXPECT_EQ(CodeOf(set.PttIdBegin), "1E1E");
  EXPECT_EQ(set.PttIdBegin.Length, 4);
  EXPECT_EQ(set.PttIdBegin.Standard, 10);
  EXPECT_EQ(set.PttIdBegin.Period, 30);
  EXPECT_EQ(CodeOf(set.PttIdEnd), "678901E1E1") << "a call with the own ID keeps its own coding";
  // The own ID is stored padded with a space to 6 characters, with its length 5 kept separately.
  EXPECT_EQ(set.OwnId.Raw(), "11111 ");
  EXPECT_EQ(set.OwnIdLength(), 5);
}

// OK gives every call name its row did not change back byte for byte, whatever the code page can
// show; an edited row's name is encoded from its cell.
TEST_F(Frm5ToneViewTest, SaveFormDataKeepsTheBytesOfUneditedNames) {
  // For each code page, call 0's name is left as loaded and call 1's name is edited through grid
  // row 2.
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    ModMain::InitProgramState();
    Live().OwnId.Assign("11111");
    Live().Codes[0] = StoredCall("12");
    Live().Codes[0].Name.SetRaw(c.raw);
    Live().Codes[1] = StoredCall("13");
    Live().Codes[1].Name.SetRaw(c.raw);
    auto loaded = Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime);
    loaded.view["MSHFlexGrid1"].cells[2][5] = "NEW";
    FiveToneSet& set = loaded.functions.FiveTone;
    Frm5ToneFormStore(loaded.view, set, loaded.decodeTime);
    EXPECT_EQ(set.Codes[0].Name.Raw(), c.raw);
    EXPECT_EQ(set.Codes[1].Name.Raw(), "NEW    ");
  }
}

TEST_F(Frm5ToneViewTest, StoreCommitsTheWorkingCopyAndRepairsTheReferences) {
  auto& image = ModGlobeV::DataImage;
  image.Functions.FiveTone.Codes[2] = StoredCall("123");
  image.Functions.FiveTone.Codes[5] = StoredCall("456");
  // Channel 0 and the alarm both refer to call 5, which the working copy then empties.
  // ChannelCount is raised to at least 1 so channel 0 is counted.
  ModGlobeV::ChannelList[0].OptSignal = 3;
  ModGlobeV::ChannelList[0].FiveTonePttId = 5;
  image.ChannelCount = std::max<Integer>(image.ChannelCount, 1);
  image.Functions.Alarm.IdType = 2;
  image.Functions.Alarm.IdCode = 5;
  const ::DataImage before = image;

  auto loaded = Frm5ToneView(image.Functions, image.FiveToneDecodeTime);
  // Changes are made on a copy of the loaded functions; the global image changes only when
  // Frm5ToneStore runs.
  FunctionSet working = loaded.functions;
  working.FiveTone.Codes[5].EmptyFlag() = 1;
  working.FiveTone.Period() = 40;
  Frm5ToneStore(working, 7);

  EXPECT_EQ(image.Functions.FiveTone.Period(), 40);
  EXPECT_EQ(image.FiveToneDecodeTime, 7);
  // Only the five-tone part and the decode time are expected to change. The other function groups
  // must match the snapshot.
  EXPECT_TRUE(image.Functions.Dtmf == before.Functions.Dtmf && image.Functions.TwoTone == before.Functions.TwoTone &&
              image.Functions.Option == before.Functions.Option && image.Functions.Scan == before.Functions.Scan);
  // Both references to the emptied call 5 are expected to move to call 2, and the store must ask
  // the main window for one redraw.
  EXPECT_EQ(ModGlobeV::ChannelList[0].FiveTonePttId, 2) << "re-pointed to the first call that holds one";
  EXPECT_EQ(image.Functions.Alarm.IdCode, 2);
  EXPECT_EQ(window.redraws, 1);
}
