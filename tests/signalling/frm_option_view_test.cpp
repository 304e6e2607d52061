// The function settings dialog's view and store, without a window: what the dialog shows after
// its load, what the printed report reads of it, and what its OK stores.
#include "signalling/frm_option_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.h"
#include "core/language.h"
#include "signalling_fixture.h"

namespace {

class FrmOptionViewTest : public ViewFixture {};

}  // namespace

// The captions and shown texts the report prints, for a record that sets each printed control.
TEST_F(FrmOptionViewTest, HoldsWhatThePrintedReportReadsInBothLanguages) {
  // The view takes no argument and reads this global record, so the test sets the live record
  // directly before each load.
  OptionSet& o = ModGlobeV::DataImage.Functions.Option;
  o.DisplayMode = 1;
  o.ExtraDisplay = 1;
  o.SquelchLeft = 5;
  o.SquelchRight = 20;
  o.DisplayStyle = 1;
  o.ScanMode = 1;
  o.PttKeyLock = 3;
  o.AutoPowerOff = 24;
  o.LongPressTime = 20;
  o.SubChannelMute = 3;
  o.ArtsAlarm = 1;
  o.RightBandKey = 1;
  o.TailElimMode = 2;
  o.PaKey = 18;
  o.PbKey = 1;
  o.PcKey = 0;
  o.PdKey = 99;  // outside its list: item 0
  o.RfSquelchLeft = 4;
  o.RfSquelchRight = 2;
  o.MemoryClearLock = 1;
  o.MicLock = 5;  // shows ticked
  o.SetupLock = 0;
  o.PowerOnText.Assign("HI THERE");
  // The snapshot is taken after every field is set, so the check after both languages compares
  // against exactly what both loads read.
  const OptionSet stored = o;
  // Only the working copy gets this value, so it differs from the live record; a load that copied
  // one record over the other would fail the check after the loop.
  ModGlobeV::OptionEdit.Tot = 77;
  const OptionSet edit = ModGlobeV::OptionEdit;

  struct Row {
    const char* control;
    const char* english;
    const char* chinese;
  };
  // Each row gives a control and its expected text in each language; lists that are not named here
  // are not checked by this test.
  const Row rows[] = {
      {"Label2", "Power-On Text", "开机文字"},
      {"Label1(0)", "Display Mode", "显示模式"},       {"Combo1(0)", "Channel", "信道"},
      {"Combo1(18)", "(Name)", "(名称)"},
      {"Label1(1)", "Squelch Level (Left)", "左静噪等级"}, {"Combo1(1)", "5", "5"},
      {"Label1(2)", "Squelch Level (Right)", "右静噪等级"}, {"Combo1(2)", "20", "20"},
      {"Label1(3)", "Display Style", "显示方式"},       {"Combo1(3)", "Dual Display", "双显示"},
      {"Label1(5)", "Scan Mode", "扫描方式"},           {"Combo1(5)", "Carrier Operated", "载波恢复"},
      {"Label1(8)", "PTT Lock", "PTT锁定"},             {"Combo1(8)", "Both Bands", "双频段"},
      {"Label1(9)", "Auto Power Off", "自动关机"},      {"Combo1(9)", "12.0h", "12.0小时"},
      {"Label1(10)", "Long Press Time", "长按时间"},    {"Combo1(10)", "2.0s", "2.0秒"},
      {"Label1(11)", "Sub Channel Mute", "副信道静音"}, {"Combo1(11)", "RX&TX", "RX&TX"},
      {"Label1(12)", "Range Alarm", "范围报警"},        {"Combo1(12)", "Out of Range", "范围外"},
      {"Label1(14)", "Right Band Key", "右频段键"},     {"Combo1(14)", "Monitor", "监听"},
      {"Label1(16)", "Tail Elimination", "尾音消除"},   {"Combo1(16)", "Phase Shift", "相移"},
      {"Label1(17)", "PA Key", "PA 键"},                {"Combo1(17)", "Wide/Narrow", "宽窄带"},
      {"Label1(19)", "PB Key", "PB 键"},                {"Combo1(19)", "Monitor", "监听"},
      {"Label1(20)", "PC Key", "PC 键"},                {"Combo1(20)", "Off", "关闭"},
      {"Label1(21)", "PD Key", "PD 键"},                {"Combo1(21)", "Off", "关闭"},
      {"Label1(22)", "RF Squelch (Left)", "左射频静噪"}, {"Combo1(22)", "FULL", "FULL"},
      {"Label1(23)", "RF Squelch (Right)", "右射频静噪"}, {"Combo1(23)", "S-5", "S-5"},
      {"Check1(1)", "Clear Memory Lock", "清除存储锁定"}, {"Check1(2)", "Mic Lock", "话筒锁定"},
      {"Check1(3)", "Setup Lock", "设置锁定"},
  };
  // Each power-on box shows one character of "HI THERE": box 2 holds the space and shows as an
  // empty box, and box 3 holds the T.
  const char* boxes[7] = {"H", "I", "", "T", "H", "E", "R"};
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmOptionView();
    EXPECT_EQ(view.caption, language == 1 ? "Function Settings" : "功能设置");
    for (const auto& r : rows) EXPECT_EQ(view.Shown(r.control), language == 1 ? r.english : r.chinese) << r.control;
    // The stored value is the item's position, so DisplayMode 1 selects item 1, which shows as
    // "Channel" in the row above.
    EXPECT_EQ(view.Index("Combo1(0)"), 1);
    // Combo1(18) is visible here because DisplayMode is 1; the end of this test changes it to 2
    // and checks the opposite case.
    EXPECT_EQ(view.Find("Combo1(18)")->visible, true);
    EXPECT_EQ(view.Checked("Check1(1)"), 1);
    EXPECT_EQ(view.Checked("Check1(2)"), 1) << "a stored 5 shows ticked";
    EXPECT_EQ(view.Checked("Check1(3)"), 0);
    EXPECT_EQ(view.Find("Check1(2)")->visible, false) << "printed, never shown";
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view.Text(ControlName("Text1", i)), boxes[i]) << i;
  }
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Option, stored) << "the view changes no record";
  EXPECT_EQ(ModGlobeV::OptionEdit, edit) << "nor the working copy";

  // This runs after the language loop, so the load below is in Chinese; only visibility is
  // checked, which does not depend on the language.
  ModGlobeV::DataImage.Functions.Option.DisplayMode = 2;
  EXPECT_EQ(FrmOptionView().Find("Combo1(18)")->visible, false) << "only display mode 1 shows its option";
}

// Every list has its items, each distinct and non-empty, in both languages; the stored position
// is the item's, so the counts are part of the stored form.
TEST_F(FrmOptionViewTest, EveryListHasDistinctItemsInBothLanguages) {
  // This holds the item count of each Combo1(i) in index order. For example, Combo1(7) has 31
  // items, so the item checked below at position 30 is its last.
  const int counts[29] = {3, 21, 21, 2, 3, 2, 5, 31, 4, 25, 4, 4, 2, 2, 2,
                          2, 3, 19, 2, 19, 19, 19, 5, 5, 32, 32, 32, 32, 2};
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmOptionView();
    // ASSERT stops this test when a list is missing, because the lines after it dereference the
    // pointer.
    for (int i = 0; i < 29; ++i) {
      const ControlView* list = view.Find(ControlName("Combo1", i));
      ASSERT_NE(list, nullptr) << i;
      EXPECT_EQ(static_cast<int>(list->items.size()), counts[i]) << "Combo1(" << i << ")";
      ExpectDistinctItems(list->items, ControlName("Combo1", i));
    }
    EXPECT_EQ(view.Find("Combo1(7)")->items[30], language == 1 ? "30min" : "30分钟");
    EXPECT_EQ(view.Find("Combo1(9)")->items[1], language == 1 ? "0.5h" : "0.5小时");
    EXPECT_EQ(view.Find("Combo1(10)")->items[3], language == 1 ? "2.5s" : "2.5秒");
  }
}

// OK, from what the controls show at that moment: the boxes and the controls read only at OK go
// into the working copy and the configuration, then the working copy becomes the live record. A
// list the user picked from went into the working copy at the pick; OK leaves it there.
TEST_F(FrmOptionViewTest, OkStoresTheBoxesAndTheControlsReadAtOk) {
  using std::string_literals::operator""s;
  // stored edits the live record and the image before the load. act edits the working copy and the
  // open dialog. expect checks the live record after OK. Either of the first two may be empty.
  struct Case {
    const char* name;
    std::function<void(OptionSet& live, ::DataImage&)> stored;  // before the load
    std::function<void(OptionSet& working, DialogView&)> act;   // while the dialog is open
    std::function<void(const OptionSet&, const ::DataImage&)> expect;
  };
  const Case cases[] = {
      {"nothing changed",
       [](OptionSet& o, ::DataImage& d) {
         // The commas chain the assignments into one statement.
         o.Scrambler1 = 2731, o.Scrambler2 = 65535, o.PowerOnPasswordOn = 1;
         o.PowerOnPassword.AssignWithNul("1234");
         o.PowerOnText.Assign("AB CD");
         d.BeepTone = 1, d.ExternalSpeaker = 1;
       },
       {},
       [](const OptionSet& o, const ::DataImage& d) {
         EXPECT_EQ(o.Scrambler1, 2731);
         EXPECT_EQ(o.Scrambler2, 65535);
         EXPECT_EQ(o.PowerOnPasswordOn, 1);
         // The seven raw bytes still hold the NUL and the two trailing blanks from AssignWithNul,
         // so an unedited box is written back byte for byte.
         EXPECT_EQ(o.PowerOnPassword.Raw(), "1234\0  "s);
         // The field is 14 characters wide: "AB CD" is followed by nine blanks, one box per
         // character.
         EXPECT_EQ(o.PowerOnText.Raw(), "AB CD         ");
         EXPECT_EQ(d.BeepTone, 1);
         EXPECT_EQ(d.ExternalSpeaker, 1);
       }},
      {"scrambler boxes in Hz, an emptied box 0",
       {},
       [](OptionSet&, DialogView& v) { v.SetText("Text4(0)", "1000"), v.SetText("Text4(1)", ""); },
       [](const OptionSet& o, const ::DataImage&) {
         // Typing 1000 stores 2731, the same value as in the first case. So that stored value
         // survives a load and an OK without any edit.
         EXPECT_EQ(o.Scrambler1, 2731);
         EXPECT_EQ(o.Scrambler2, 0);
       }},
      {"read at OK: a beep tone outside its list 0, a stored 5 ticked 1",
       [](OptionSet& o, ::DataImage& d) { d.BeepTone = 7, d.ExternalSpeaker = 5, o.PowerOnPasswordOn = 5; },
       {},
       [](const OptionSet& o, const ::DataImage& d) {
         // Combo1(28) has two items (counts[28]). A stored 7 has no item, so the list shows
         // position 0 and OK reads that position back.
         EXPECT_EQ(d.BeepTone, 0);
         EXPECT_EQ(d.ExternalSpeaker, 1);
         EXPECT_EQ(o.PowerOnPasswordOn, 1);
       }},
      {"read at OK: what the controls show",
       {},
       [](OptionSet&, DialogView& v) {
         // These three controls feed BeepTone, ExternalSpeaker and PowerOnPasswordOn, as the
         // expectations below show.
         v["Combo1(28)"].index = 1;
         v.SetChecked("Check1(8)", 1);
         v.SetChecked("Check2", 1);
       },
       [](const OptionSet& o, const ::DataImage& d) {
         EXPECT_EQ(d.BeepTone, 1);
         EXPECT_EQ(d.ExternalSpeaker, 1);
         EXPECT_EQ(o.PowerOnPasswordOn, 1);
       }},
      {"the password switch off keeps the password's text",
       [](OptionSet& o, ::DataImage&) { o.PowerOnPasswordOn = 1; },
       [](OptionSet&, DialogView& v) { v.SetChecked("Check2", 0), v.SetText("Text2", "98"); },
       [](const OptionSet& o, const ::DataImage&) {
         EXPECT_EQ(o.PowerOnPasswordOn, 0);
         // The typed "98" is followed by a NUL and then four blanks, which fill the seven-byte
         // field.
         EXPECT_EQ(o.PowerOnPassword.Raw(), "98\0    "s);
       }},
      {"the power-on boxes, an empty box a space, the hidden ones included",
       [](OptionSet& o, ::DataImage&) { o.PowerOnText.Assign("Welcome1234567"); },
       [](OptionSet&, DialogView& v) { v.SetText("Text1(1)", ""), v.SetText("Text1(13)", "Z"); },
       [](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.PowerOnText.Raw(), "W lcome123456Z"); }},
      {"a list picked from keeps the working copy's value",
       [](OptionSet& o, ::DataImage&) { o.SquelchLeft = 3, o.PaKey = 0; },
       [](OptionSet& working, DialogView& v) {
         v["Combo1(1)"].index = 7;  // shown without its pick: OK does not read it
         working.PaKey = 18;        // the pick's store
       },
       [](const OptionSet& o, const ::DataImage&) {
         // The list shows position 7, but without a pick nothing reaches the working copy, so the
         // stored 3 stays.
         EXPECT_EQ(o.SquelchLeft, 3);
         EXPECT_EQ(o.PaKey, 18);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from freshly initialised globals, so the settings of one case do not carry
    // into the next.
    ModMain::InitProgramState();
    ::DataImage& image = ModGlobeV::DataImage;
    // An empty std::function tests false, so cases without a stored step keep the initial record.
    if (c.stored) c.stored(image.Functions.Option, image);
    OptionSet working = image.Functions.Option;  // the load's working copy
    DialogView shown = FrmOptionView();
    // The act step may change the working copy to stand for a list pick, which stores into the
    // working copy before OK.
    if (c.act) c.act(working, shown);
    // OptionRecords passes the working copy and the image together. The store writes the boxes and
    // the controls read at OK into them, then copies the working copy over the live record.
    FrmOptionStore(shown, OptionRecords{working, image});
    EXPECT_EQ(image.Functions.Option, working) << "the working copy is the live record";
    // The check reads the live record rather than the working copy, which the previous line has
    // already shown to be equal.
    c.expect(image.Functions.Option, image);
  }
}
