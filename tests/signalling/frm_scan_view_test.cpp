// The scan dialog's view and store, without a window.
#include "signalling/frm_scan_view.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/defaults.h"
#include "signalling_fixture.h"

namespace {

// FrmScanViewTest adds no members, so each test here gets exactly the setup that ViewFixture gives
// it.
class FrmScanViewTest : public ViewFixture {};

// The scan record inside the global data image. The view loads from it and writes its load-time
// repairs back to it, and each case resets it before the view is built.
ScanSet& Live() { return ModGlobeV::DataImage.Functions.Scan; }

}  // namespace

// The revert choices each priority mode offers, and where a revert choice goes when the mode
// changes: to the same choice when offered, else to the first.
TEST_F(FrmScanViewTest, RevertListFollowsThePriorityMode) {
  // Every mode's list is drawn from these eight items in this order. A stored revert choice is a
  // position in this master list, not in the list a mode offers.
  const ModPubFun::ItemList master = ScanRules::MasterRevertList();
  EXPECT_EQ(master, (ModPubFun::ItemList{"Selected Channel", "Selected Channel + Talkback", "Priority CH1",
                                          "Priority CH2", "Last Called", "Last Used", "Priority CH1 + Talkback",
                                          "Priority CH2 + Talkback"}));
  // Each row gives the mode, the stored choice, the master positions offered, the index shown and
  // the choice left afterwards. Mode 0 offers positions 0, 1, 4 and 5. A stored 6 is not among
  // them, so the list shows index 0 and the choice becomes 0, while a stored 5 is kept and shows
  // at index 3. A choice of 200 falls back to the first item. A mode of -1 gives an empty list
  // with index -1.
  const struct {
    int mode;
    Byte revert;
    std::vector<int> offered;  // master positions
    int shown;                 // position in the offered list
    Byte revertAfter;
  } cases[] = {
      {0, 6, {0, 1, 4, 5}, 0, 0},
      {0, 5, {0, 1, 4, 5}, 3, 5},
      {1, 7, {0, 1, 2, 4, 5, 6}, 0, 0},
      {1, 6, {0, 1, 2, 4, 5, 6}, 5, 6},
      {2, 7, {0, 1, 3, 4, 5, 7}, 5, 7},
      {3, 7, {0, 1, 2, 3, 4, 5, 6, 7}, 7, 7},
      {3, 200, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 0},
      {-1, 3, {}, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.revert));
    // RevertList takes the choice by reference and rewrites it, so a copy is passed and then
    // checked against revertAfter.
    Byte revert = c.revert;
    const ControlView list = ScanRules::RevertList(master, c.mode, revert);
    ModPubFun::ItemList offered;
    // The expected items are built from master positions, so each case can state its offer as
    // numbers.
    for (int p : c.offered) offered.push_back(master[static_cast<std::size_t>(p)]);
    EXPECT_EQ(list.items, offered);
    EXPECT_EQ(list.index, c.shown);
    EXPECT_EQ(revert, c.revertAfter);
  }
}

TEST_F(FrmScanViewTest, LoadRepairsAndOk) {
  using Shows = std::map<std::string, std::string>;
  // Each later field changes the expected record on top of the one before: repaired applies to the
  // record as set up, and stored applies to the repaired one. In these cases Combo1(12) shows
  // WaitTime times 25, so 255 shows 6375 and 2 shows 50. A priority channel is stored as its
  // number less one, so channel 7 is 6 and channel 12 is 11.
  const struct {
    const char* name;
    std::function<void(ScanSet&)> setup;  // the live record and the channels
    Shows shows;
    std::function<void(ScanSet&)> repaired;  // what the load writes back at once
    std::vector<std::pair<std::string, std::string>> choose;
    std::function<void(ScanSet&)> stored;  // OK's changes after the repairs
  } cases[] = {
      {"a fresh record",
       [](ScanSet&) { Channels({5, 9}); },
       {{"Combo1(0)", "Off"}, {"Combo1(1)", "Off"}, {"Combo1(2)", "5"}, {"Combo1(4)", "5"},
        {"Combo1(6)", "Selected Channel"}, {"Combo1(7)", "0.5"}, {"Combo1(9)", "0.1"}, {"Combo1(11)", "None"},
        {"Combo1(12)", "50"}},
       [](ScanSet&) {}, {},
       [](ScanSet& s) { s.WaitTime = 2, s.Priority1 = s.Priority2 = 4; }},
      {"times at their positions",
       [](ScanSet& s) {
         s.RevertTimeA = 5;
         s.RevertTimeB = 45;
         s.RxResumeDelay = 49;
         s.TxResumeDelay = 50;
         s.WaitTime = 255;
         s.ScanType = 3;
       },
       {{"Combo1(7)", "1.0"}, {"Combo1(8)", "5.0"}, {"Combo1(9)", "5.0"}, {"Combo1(10)", "0.1"},
        {"Combo1(11)", "Seek"}, {"Combo1(12)", "6375"}},
       [](ScanSet&) {}, {},
       [](ScanSet& s) { s.TxResumeDelay = 0, s.Priority1 = s.Priority2 = 0; }},
      {"hidden values outside their lists are normalised by OK",
       [](ScanSet& s) {
         s.ScanType = 9;
         s.WaitTime = 1;
       },
       {{"Combo1(11)", "None"}, {"Combo1(12)", "50"}}, [](ScanSet&) {}, {},
       [](ScanSet& s) { s.ScanType = 0, s.WaitTime = 2, s.Priority1 = s.Priority2 = 0; }},
      {"mode 0 with revert 6: the first choice, written at once",
       [](ScanSet& s) { s.RevertChannel = 6; },
       {{"Combo1(6)", "Selected Channel"}},
       [](ScanSet& s) { s.RevertChannel = 0; }, {},
       [](ScanSet& s) { s.WaitTime = 2, s.Priority1 = s.Priority2 = 0; }},
      {"entry tone 3 shows clear, written at once",
       [](ScanSet& s) {
         s.EntryTone = 3;
         s.WaitTime = 4;
       },
       {}, [](ScanSet& s) { s.EntryTone = 0; }, {},
       [](ScanSet& s) { s.Priority1 = s.Priority2 = 0; }},
      {"channels 7, 3, 12: priority 1 on 7, priority 2 chosen",
       [](ScanSet& s) {
         Channels({7, 3, 12});
         s.Priority1 = 6;
         s.Priority2 = 11;
         s.WaitTime = 2;
       },
       {{"Combo1(2)", "7"}, {"Combo1(4)", "12"}}, [](ScanSet&) {}, {{"Combo1(4)", "3"}},
       [](ScanSet& s) { s.Priority2 = 2; }},
      {"channels 3, 12: priority 1 on 7 shows and stores 3",
       [](ScanSet& s) {
         Channels({3, 12});
         s.Priority1 = 6;
         s.WaitTime = 2;
       },
       {{"Combo1(2)", "3"}}, [](ScanSet&) {}, {},
       [](ScanSet& s) { s.Priority1 = 2, s.Priority2 = 2; }},
      {"no channel: both priority channels 0",
       [](ScanSet& s) {
         Channels({});
         s.Priority1 = 6;
         s.Priority2 = 8;
         s.WaitTime = 2;
       },
       {{"Combo1(2)", ""}, {"Combo1(4)", ""}}, [](ScanSet&) {}, {},
       [](ScanSet& s) { s.Priority1 = s.Priority2 = 0; }},
      {"no priority channel is kept",
       [](ScanSet& s) {
         Channels({3, 12});
         s.Priority1 = kNoChannelRef;
         s.Priority2 = kNoChannelRef;
         s.WaitTime = 2;
       },
       {{"Combo1(2)", ""}, {"Combo1(4)", ""}}, [](ScanSet&) {}, {{"Combo1(4)", "12"}},
       [](ScanSet& s) { s.Priority2 = 11; }},
      {"priority mode 3, revert 7, scan on; the revert choice is stored by its master position",
       [](ScanSet& s) {
         Channels({1});
         s.Mode = 1;
         s.PriorityMode = 3;
         s.RevertChannel = 7;
         s.WaitTime = 2;
       },
       {{"Combo1(0)", "On"}, {"Combo1(1)", "Priority CH1 + Priority CH2"}, {"Combo1(6)", "Priority CH2 + Talkback"}},
       [](ScanSet&) {}, {{"Combo1(6)", "Last Used"}, {"Combo1(1)", "Off"}},
       [](ScanSet& s) { s.RevertChannel = 5, s.PriorityMode = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from fresh data and an empty channel list, so no case's channels or record
    // carry into the next; a case that wants channels sets them in its setup.
    ModDataDefine::InitAllData();
    Channels({});
    Live() = ScanSet{};
    c.setup(Live());
    // The expectation starts as the record as set up, so each case names only the fields that
    // differ from it.
    ScanSet expected = Live();
    c.repaired(expected);
    // The working copy starts blank and FrmScanView fills it from the live record, so the check
    // below shows what the load copied and repaired.
    ScanSet working{};
    DialogView view = FrmScanView(working);
    for (const auto& [control, text] : c.shows) EXPECT_EQ(view.Shown(control), text) << control;
    EXPECT_EQ(working, expected) << "the repaired copy";
    // The repairs reach the live record during the load itself. The store below writes only the
    // working copy, so the live record keeps them even when OK is never pressed.
    EXPECT_EQ(Live(), expected) << "written back at once, whatever follows";
    for (const auto& [list, item] : c.choose) Choose(view, list, item);
    c.stored(expected);
    // OK also normalises hidden values. A WaitTime of 0 or 1 shows 50 and is stored as 2, and a
    // ScanType of 9 shows None and is stored as 0.
    FrmScanStore(view, working);
    EXPECT_EQ(working, expected);
  }
}

// The picks that store at once: a new priority mode moves the copy's revert choice into the
// mode's list (or to its first item) and hands the list over; a revert choice is stored by its
// master position. Nothing else in the copy changes.
TEST_F(FrmScanViewTest, PriorityModeAndRevertPicksStoreTheRevertChoice) {
  // Picks apply in order, a mode pick before a revert pick. From mode 3 with choice 7, picking
  // mode 0 leaves 7 unoffered, so the choice becomes 0. Choice 4 (Last Called) is offered by mode
  // 1 and stays. The last row picks mode 2 and then Priority CH2, which is stored as master
  // position 3.
  const struct {
    Byte priorityMode;  // as loaded
    Byte revert;        // as loaded
    int pickedMode;     // -1: no mode picked
    const char* pickedRevert;  // nullptr: no revert picked
    const char* shows;  // Combo1(6) after the picks
    Byte revertAfter;
  } cases[] = {
      {3, 7, 0, nullptr, "Selected Channel", 0},
      {3, 5, 0, nullptr, "Last Used", 5},
      {0, 4, 1, nullptr, "Last Called", 4},
      {1, 6, 2, nullptr, "Selected Channel", 0},
      {1, 6, 3, nullptr, "Priority CH1 + Talkback", 6},
      {0, 0, -1, "Last Used", "Last Used", 5},
      {2, 0, -1, "Priority CH2 + Talkback", "Priority CH2 + Talkback", 7},
      {0, 0, 2, "Priority CH2", "Priority CH2", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.priorityMode) + "/" + std::to_string(c.revert) + " -> " + std::to_string(c.pickedMode));
    Channels({1});
    Live() = ScanSet{};
    Live().Mode = 1;
    Live().PriorityMode = c.priorityMode;
    Live().RevertChannel = c.revert;
    ScanSet working;
    DialogView view = FrmScanView(working);
    // Taken after the load, so the expectation includes the load's repairs and differs only in the
    // revert choice.
    ScanSet expected = working;
    if (c.pickedMode >= 0) {
      view["Combo1(1)"].index = c.pickedMode;
      // The returned list replaces Combo1(6), so the following revert pick and the checks see the
      // new mode's list.
      view["Combo1(6)"] = FrmScanPriorityModeClick(view, working);
    }
    if (c.pickedRevert) {
      Choose(view, "Combo1(6)", c.pickedRevert);
      // The revert click writes the chosen master position into the working copy at once, which
      // the check before OK relies on.
      FrmScanRevertClick(view, working);
    }
    EXPECT_EQ(view.Shown("Combo1(6)"), c.shows);
    expected.RevertChannel = c.revertAfter;
    // Compared before OK, so the picks alone must have stored the choice.
    EXPECT_EQ(working, expected);
    FrmScanStore(view, working);
    EXPECT_EQ(working.RevertChannel, c.revertAfter) << "OK stores the choice shown";
  }
}

TEST_F(FrmScanViewTest, EnablingRule) {
  // Mode 0 enables none of Combo1(1..12). With mode 1, priority mode 0 enables 1 and 6 to 12,
  // priority mode 1 adds 2 and 3, priority mode 2 adds 4 and 5, and priority mode 3 adds all four.
  const struct {
    int mode, priority;
    std::vector<int> enabled;  // of Combo1(1..12); Check1 follows the mode
  } cases[] = {
      {0, 3, {}},
      {1, 0, {1, 6, 7, 8, 9, 10, 11, 12}},
      {1, 1, {1, 2, 3, 6, 7, 8, 9, 10, 11, 12}},
      {1, 2, {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.priority));
    Channels({1});
    Live() = ScanSet{};
    Live().Mode = static_cast<Byte>(c.mode);
    Live().PriorityMode = static_cast<Byte>(c.priority);
    ScanSet working;
    DialogView view = FrmScanView(working);
    for (int j = 1; j <= 12; ++j) {
      const bool on = std::find(c.enabled.begin(), c.enabled.end(), j) != c.enabled.end();
      EXPECT_EQ(view.At("Combo1", j).enabled, on) << j;
    }
    EXPECT_EQ(view["Check1"].enabled, c.mode == 1);
    // The enabled flag of Combo1(0) is left unset rather than set to false, so the view leaves
    // that control's state alone.
    EXPECT_FALSE(view["Combo1(0)"].enabled.has_value()) << "the scan mode stays as it is";
  }
  // A mode of -1 enables nothing.
  EXPECT_TRUE(ScanRules::ScanEnables(-1, 2).empty());
}

TEST_F(FrmScanViewTest, CaptionsHiddenListsAndDistinctItemsInBothLanguages) {
  // The channels are listed out of numeric order, 2 before 1.
  Channels({2, 1});
  const struct {
    Integer language;
    const char* caption;
    const char* check;
    const char* priorityMode3;
  } cases[] = {
      {1, "Scan", "Scan Entry Tone", "Priority CH1 + Priority CH2"},
      {2, "扫描", "扫描进入提示音", "优先信道1 + 优先信道2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // Language 1 gives the English texts and language 2 the Chinese ones.
    ModFunLang::SetLanguage(c.language);
    ScanSet working;
    const DialogView view = FrmScanView(working);
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.Text("Check1"), c.check);
    EXPECT_EQ(view.Find("Combo1(1)")->items[3], c.priorityMode3);
    // Positions 3, 5, 11 and 12 are hidden in both languages. Lists 11 and 12 still carry labels
    // and distinct items, checked below.
    for (int j : {3, 5, 11, 12}) {
      EXPECT_EQ(view.Find(ControlName("Combo1", j))->visible, false) << j;
      EXPECT_EQ(view.Find(ControlName("Label1", j))->visible, false) << j;
    }
    EXPECT_TRUE(view.Find("Combo1(3)")->items.empty());
    EXPECT_TRUE(view.Find("Combo1(5)")->items.empty());
    EXPECT_EQ(view.Find("Combo2")->visible, false);
    for (int j : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12}) {
      EXPECT_FALSE(view.Text(ControlName("Label1", j)).empty()) << j;
      ExpectDistinctItems(view.Find(ControlName("Combo1", j))->items, ControlName("Combo1", j));
    }
    // Combo2 is hidden, yet its items must still be non-empty and distinct.
    ExpectDistinctItems(view.Find("Combo2")->items, "Combo2");
  }
}
