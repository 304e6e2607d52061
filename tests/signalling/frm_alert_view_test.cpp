// The emergency-alarm dialog's view and store, without a window.
#include "signalling/frm_alert_view.h"

#include <functional>
#include <map>

#include "core/defaults.h"
#include "signalling_fixture.h"

namespace {

class FrmAlertViewTest : public ViewFixture {};

// Clears every DTMF code's length to 0, then gives each listed number a length of 3; the numbers
// are 1-based, so {2, 5} sets Codes[1] and Codes[4], and a 0 would index before the array.
void DtmfMemories(std::initializer_list<int> numbers) {
  for (auto& code : ModGlobeV::DataImage.Functions.Dtmf.Codes) code.Length = 0;
  for (int n : numbers) ModGlobeV::DataImage.Functions.Dtmf.Codes[static_cast<std::size_t>(n - 1)].Length = 3;
}
// Marks every 5-Tone code empty, then clears Empty on each listed number; unlike DtmfMemories the
// numbers are 0-based indices, so {0, 99} sets the first and the hundredth code.
void FiveToneCodes(std::initializer_list<int> numbers) {
  for (auto& code : ModGlobeV::DataImage.Functions.FiveTone.Codes) code.Empty = 1;
  for (int n : numbers) ModGlobeV::DataImage.Functions.FiveTone.Codes[static_cast<std::size_t>(n)].Empty = 0;
}

// The ten Combo1 lists and the two Combo2 lists, walked by the distinct-items test below.
const char* const kAlarmLists[] = {"Combo1(0)", "Combo1(1)", "Combo1(2)", "Combo1(3)", "Combo1(4)", "Combo1(5)",
                                   "Combo1(6)", "Combo1(7)", "Combo1(8)", "Combo1(9)", "Combo2(0)", "Combo2(1)"};

}  // namespace

// Each case builds a record, checks the view's shown texts and enabled states, applies choices,
// and compares OK's store with the expected record; nearly every expectation writes 1 to the
// alarm, TX and RX times, the value a new configuration's lists show for them.
TEST_F(FrmAlertViewTest, LoadInterlocksAndOk) {
  using Shows = std::map<std::string, std::string>;
  const struct {
    const char* name;
    // Gets the copy of the alarm record under test; it may also replace the global channels and
    // code tables, which the view reads.
    std::function<void(AlarmSet&)> setup;  // the record, the channels, the DTMF and 5-Tone codes
    Shows shows;                           // shown texts ("" for no item)
    std::vector<std::string> enabled, disabled;
    std::vector<std::pair<std::string, std::string>> choose;  // the user's choices before OK
    std::function<void(AlarmSet&)> stored;                    // OK's changes to the record
  } cases[] = {
      {"a new configuration",
       [](AlarmSet&) { Channels({3, 1, 5}); },
       {{"Combo1(0)", "Local Alarm"}, {"Combo1(1)", "None"}, {"Combo1(2)", ""}, {"Combo1(3)", "1"},
        {"Combo1(4)", "1"}, {"Combo1(5)", "1"}, {"Combo1(6)", "Emergency Channel"}, {"Combo1(8)", "1"},
        {"Combo1(9)", "Endless"}, {"Combo2(0)", "1"}, {"Combo2(1)", "5"}},
       {"Combo1(3)", "Combo1(7)", "Combo1(8)"},
       {"Combo1(1)", "Combo1(2)", "Combo1(4)", "Combo1(5)", "Combo2(0)", "Combo2(1)"},
       {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1; }},
      {"mode 2 and the current channel",
       [](AlarmSet& a) {
         // The emergency channel list shows channel numbers but stores number minus one: channel 4
         // is shown here and OK stores 3.
         Channels({4});
         a.AlarmMode = 2;
         a.ChannelSelect = 1;
         a.AutoDetect = 1;
         a.AlarmTime = 9;
       },
       {{"Combo1(0)", "Remote Alarm with Call"}, {"Combo1(3)", "9"}, {"Combo1(6)", "Current Channel"},
        {"Combo1(8)", "4"}},
       {"Combo1(1)", "Combo1(2)", "Combo1(4)", "Combo1(5)", "Combo2(0)", "Combo2(1)"},
       {"Combo1(3)", "Combo1(7)", "Combo1(8)"},
       {},
       [](AlarmSet& a) { a.TxTime = a.RxTime = 1, a.EmergencyChannel = 3; }},
      {"DTMF M2 and M5, code 4",
       [](AlarmSet& a) {
         // With a DTMF ID the stored code is a 0-based memory index: code 4 shows M5.
         DtmfMemories({2, 5});
         a.IdType = 1;
         a.IdCode = 4;
       },
       {{"Combo1(1)", "DTMF"}, {"Combo1(2)", "M5"}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1; }},
      {"DTMF M2 and M5, code 0 (M1 undefined)",
       [](AlarmSet& a) {
         // Code 0 points at M1, which has no length, so the list falls to the first defined
         // memory, M2, and OK stores its index 1.
         DtmfMemories({2, 5});
         a.IdType = 1;
       },
       {{"Combo1(2)", "M2"}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.IdCode = 1; }},
      {"DTMF without a memory",
       [](AlarmSet& a) {
         // No memory gives an empty list with nothing shown, and OK stores 0.
         DtmfMemories({});
         a.IdType = 1;
         a.IdCode = 6;
       },
       {{"Combo1(2)", ""}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.IdCode = 0; }},
      {"5-Tone without a code",
       [](AlarmSet& a) {
         // With no 5-Tone code defined the list still shows "0", and OK stores 0 in place of 7.
         FiveToneCodes({});
         a.IdType = 2;
         a.IdCode = 7;
       },
       {{"Combo1(1)", "5Tone"}, {"Combo1(2)", "0"}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.IdCode = 0; }},
      {"5-Tone codes 3 and 41, code 41",
       [](AlarmSet& a) {
         // A 5-Tone ID stores the code number itself: choosing "3" stores 3, not a list index.
         FiveToneCodes({3, 41});
         a.IdType = 2;
         a.IdCode = 41;
       },
       {{"Combo1(2)", "41"}}, {}, {}, {{"Combo1(2)", "3"}},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.IdCode = 3; }},
      {"channels 10, 2, 33: choosing 10",
       [](AlarmSet& a) {
         // Stored 32 shows channel 33; choosing channel 10 stores 9.
         Channels({10, 2, 33});
         a.EmergencyChannel = 32;
       },
       {{"Combo1(8)", "33"}}, {}, {}, {{"Combo1(8)", "10"}},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.EmergencyChannel = 9; }},
      {"a channel that is gone shows and stores the lowest",
       [](AlarmSet& a) {
         // Stored 4 names channel 5, which is absent, so the lowest channel, 2, is shown and
         // stored as 1.
         Channels({10, 2, 33});
         a.EmergencyChannel = 4;
       },
       {{"Combo1(8)", "2"}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.EmergencyChannel = 1; }},
      {"no channel stores 0",
       [](AlarmSet& a) {
         // With no channel at all the list is empty and OK stores 0.
         Channels({});
         a.EmergencyChannel = 4;
       },
       {{"Combo1(8)", ""}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.EmergencyChannel = 0; }},
      {"no emergency channel is kept",
       [](AlarmSet& a) {
         Channels({10, 2});
         // kNoChannelRef shows nothing and, left unchosen, stays in the record.
         a.EmergencyChannel = kNoChannelRef;
       },
       {{"Combo1(8)", ""}}, {}, {}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1; }},
      {"no emergency channel gives way to a choice",
       [](AlarmSet& a) {
         // Same start as the case above, but choosing channel 2 replaces kNoChannelRef with 1.
         Channels({10, 2});
         a.EmergencyChannel = kNoChannelRef;
       },
       {}, {}, {}, {{"Combo1(8)", "2"}},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.EmergencyChannel = 1; }},
      {"automatic detection 2 shows clear and stores 0",
       [](AlarmSet& a) { a.AutoDetect = 2; },
       {}, {}, {"Combo2(0)", "Combo2(1)"}, {},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.AutoDetect = 0; }},
      {"period: the first item and 255, times out of their lists",
       [](AlarmSet& a) {
         // A cycle count of 12 is in its list and shows as is; 255 and 3 are not in theirs, so
         // their lists show and store the first items, 1 and 5.
         a.AlarmCycle = 12;
         a.PreAlertTime = 255;
         a.LoneWorkerTime = 3;
       },
       {{"Combo1(9)", "12"}, {"Combo2(0)", "1"}, {"Combo2(1)", "5"}}, {}, {}, {{"Combo1(9)", "Endless"}},
       [](AlarmSet& a) { a.AlarmTime = a.TxTime = a.RxTime = 1, a.AlarmCycle = 0, a.PreAlertTime = 1, a.LoneWorkerTime = 5; }},
      {"period 255; disabled lists are stored all the same",
       [](AlarmSet& a) {
         // TX time 200 shows in a disabled list and is stored unchanged; RX time is disabled too
         // but the choice of 31 still reaches the record.
         a.TxTime = 200;
         a.RxTime = 30;
       },
       {{"Combo1(4)", "200"}}, {}, {"Combo1(4)"}, {{"Combo1(9)", "255"}, {"Combo1(5)", "31"}},
       [](AlarmSet& a) { a.AlarmTime = 1, a.AlarmCycle = 255, a.RxTime = 31; }},
  };
  // InitAllData resets the globals per case and one channel is added before setup, so a setup that
  // calls Channels replaces it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModDataDefine::InitAllData();
    Channels({1});
    // A copy, so setup and the store never touch the global record.
    AlarmSet alarm = ModGlobeV::DataImage.Functions.Alarm;
    c.setup(alarm);
    const AlarmSet before = alarm;
    DialogView view = FrmAlertView(alarm);
    for (const auto& [control, text] : c.shows) EXPECT_EQ(view.Shown(control), text) << control;
    for (const auto& control : c.enabled) EXPECT_EQ(view[control].enabled, true) << control;
    for (const auto& control : c.disabled) EXPECT_EQ(view[control].enabled, false) << control;
    EXPECT_EQ(alarm, before) << "the view only reads";
    for (const auto& [list, item] : c.choose) Choose(view, list, item);
    // Built from the snapshot, so a view that changed the record would also fail here.
    AlarmSet expected = before;
    c.stored(expected);
    FrmAlertStore(view, alarm);
    EXPECT_EQ(alarm, expected);
  }
}

// A list of an ID type switched to and back shows the code loaded; the hidden group list is empty.
TEST_F(FrmAlertViewTest, IdCodeListFollowsTheTypeAndTheCodeAsLoaded) {
  // M1, M3 and M16 defined; 5-Tone codes 0 and 99 defined.
  DtmfMemories({1, 3, 16});
  FiveToneCodes({0, 99});
  // Type 0 gives no list and index -1; DTMF code 15 is M16, third item; 5-Tone code 2 is absent
  // and falls to index 0.
  const struct {
    int type;
    Byte code;
    ModPubFun::ItemList items;
    int index;
  } cases[] = {
      {0, 2, {}, -1},
      {1, 2, {"M1", "M3", "M16"}, 1},
      {1, 15, {"M1", "M3", "M16"}, 2},
      {2, 2, {"0", "99"}, 0},
      {2, 99, {"0", "99"}, 1},
  };
  for (const auto& c : cases) {
    // Takes the type and the stored code directly, without a record.
    const ControlView list = AlertRules::IdCodeList(c.type, c.code);
    EXPECT_EQ(list.items, c.items) << c.type << "/" << int(c.code);
    EXPECT_EQ(list.index, c.index) << c.type << "/" << int(c.code);
  }
  const DialogView view = FrmAlertView(ModGlobeV::DataImage.Functions.Alarm);
  EXPECT_EQ(view.Find("Combo1(7)")->visible, false);
  EXPECT_EQ(view.Find("Label1(7)")->visible, false);
  EXPECT_TRUE(view.Find("Combo1(7)")->items.empty());
}

// What the printed report reads: each label with the shown text of its list, the lone-worker
// heading and rows, in both languages.
TEST_F(FrmAlertViewTest, HoldsThePrintedTextsInBothLanguages) {
  // Emergency channel 6 below shows channel 7, number minus one as elsewhere.
  Channels({7, 4});
  AlarmSet alarm = ModGlobeV::DataImage.Functions.Alarm;
  alarm.AlarmMode = 3;
  alarm.IdType = 2;
  alarm.IdCode = 0;
  alarm.AlarmTime = 20;
  alarm.TxTime = 30;
  alarm.RxTime = 40;
  alarm.ChannelSelect = 1;
  alarm.EmergencyChannel = 6;
  // A cycle count of 0 shows as "Endless".
  alarm.AlarmCycle = 0;
  alarm.AutoDetect = 1;
  alarm.PreAlertTime = 10;
  alarm.LoneWorkerTime = 60;
  using Rows = std::vector<std::pair<std::string, std::string>>;  // label or caption, value
  const struct {
    Integer language;
    std::string caption;
    Rows rows;
  } cases[] = {
      {1,
       "Emergency Alarm",
       {{"Alarm Mode", "Silent Alarm"}, {"ID Code Type", "5Tone"}, {"ID Code", "0"}, {"Alarm Time (s)", "20"},
        {"TX Time (s)", "30"}, {"RX Time (s)", "40"}, {"Alarm Channel", "Current Channel"},
        {"Emergency Channel", "7"}, {"Cycles", "Endless"}, {"Lone Worker", ""}, {"Auto Detect", "1"},
        {"Pre-Alert Time (s)", "10"}, {"Valid Time (s)", "60"}}},
      {2,
       "紧急报警",
       {{"报警模式", "静默报警"}, {"识别码类型", "5Tone"}, {"识别码", "0"}, {"报警时间（秒）", "20"},
        {"发射时间（秒）", "30"}, {"接收时间（秒）", "40"}, {"报警信道", "当前信道"},
        {"紧急信道", "7"}, {"循环次数", "无限"}, {"孤立工作者", ""}, {"自动检测", "1"},
        {"预警时间（秒）", "10"}, {"有效时间（秒）", "60"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    ModFunLang::SetLanguage(c.language);
    const DialogView view = FrmAlertView(alarm);
    EXPECT_EQ(view.caption, c.caption);
    Rows rows;
    // Index 7 is left out: that list and its label are hidden.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
      rows.emplace_back(view.Text(ControlName("Label1", i)), view.Shown(ControlName("Combo1", i)));
    // The lone-worker frame's caption serves as a heading with no value.
    rows.emplace_back(view.Text("Frame1"), "");
    // The check box prints as "1" because AutoDetect is 1.
    rows.emplace_back(view.Text("Check1"), std::to_string(view.Checked("Check1")));
    for (int j : {0, 1}) rows.emplace_back(view.Text(ControlName("Label2", j)), view.Shown(ControlName("Combo2", j)));
    EXPECT_EQ(rows, c.rows);
  }
}

// Every list's items are distinct and none is empty, in both languages.
TEST_F(FrmAlertViewTest, ListItemsAreDistinctInBothLanguages) {
  // Two channels so the emergency channel list has more than one item to compare.
  Channels({1, 2});
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmAlertView(ModGlobeV::DataImage.Functions.Alarm);
    for (const char* list : kAlarmLists) ExpectDistinctItems(view.Find(list)->items, list);
  }
}
