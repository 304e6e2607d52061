// The channel dialog's OK without a window: the view of a channel as the dialog's load shows it,
// edited as the user edits the controls, into FrmCHEditStore, FrmCHEditModify and FrmCHEditAdd.
#include "channel_edit/frm_ch_edit_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "channel_edit/frm_ch_edit_view.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "channel_records.h"
#include "counting_window.h"
#include "scripted_prompter.h"
#include "view_fixture.h"

namespace {

namespace G = ModGlobeV;
using namespace ChannelRecords;
using Shown = std::function<void(DialogView&)>;

// The prompter records this text once for each frequency that the store corrects.
constexpr const char* kCorrected = "The frequency is invalid or out of range and will be corrected.";

class FrmCHEditStoreTest : public ViewFixture {
 protected:
  // Reads a channel back in the place its kind stores it. A memory channel is found by number,
  // giving an empty record when absent. A limit channel comes from its one-based slot. Any other
  // kind is read from the hyper set that HyperSet maps it to.
  static ChannelRecord Stored(Integer kind, Integer id) {
    switch (kind) {
      case ChannelKinds::kMemory: return Memory(id) ? *Memory(id) : ChannelRecord{};
      case ChannelKinds::kLimit: return G::DataImage.LimitChannels[static_cast<std::size_t>(id - 1)];
      default: return ModHyperChannel::GetHyperChannel(id, ChannelKinds::HyperSet(kind));
    }
  }
  // What the dialog shows after its load on channel `id` of a kind, as OK reads it back.
  static DialogView Load(Integer kind, Integer id) {
    // FrmCHEditModify and FrmCHEditAdd choose where to store from this global, so it is set before
    // the view is built.
    G::ChannelKind = kind;
    return FrmCHEditView(FrmCHEditChannel(kind, id, {}), kind);
  }
  // The load, the edit of the controls, then OK.
  ChEditOk Ok(Integer kind, Integer id, const Shown& edit = {}) {
    // The edit works on the loaded view in place, so OK sees the controls exactly as the edit left
    // them.
    DialogView shown = Load(kind, id);
    if (edit) edit(shown);
    return FrmCHEditStore(shown, id);
  }

  // The prompter collects the texts of the messages instead of showing them, and the window
  // records each row redraw as three numbers.
  ScriptedPrompter prompter;
  InstalledCountingWindow window;
};

}  // namespace

// The receive and transmit boxes become RxFreq, OffsetDir and TxOffset, corrected into the
// channel's band with a warning each; the receive box shows the corrected frequency.
TEST_F(FrmCHEditStoreTest, TurnsTheTypedFrequenciesIntoTheStoredOnes) {
  // Raw frequencies are nine digits in units of 10 Hz, so "145.6" becomes 014560000. In these
  // cases the direction is 2 when transmit is above receive (145.0 to 145.6 gives offset
  // 000060000) and 1 when it is below. Typing 145.0031 stores 145.00250.
  const struct {
    Integer kind;
    Integer id;
    const char* rx;
    const char* tx;
    const char* rxFreq;
    const char* txOffset;
    Integer offsetDir;
    const char* rxBox;
    // In the memory case with "100", receive is raised to 108 and transmit is placed 28 MHz above,
    // at 136, giving two warnings. "abc" is read as a wrong transmit box and ends at 136, 9 MHz
    // below 145.
    int warnings;
  } cases[] = {
      {0, 5, "145", "", "014500000", "000000000", 0, "145.00000", 0},
      {0, 5, "145.000", "145.600", "014500000", "000060000", 2, "145.00000", 0},
      {0, 5, "145.600", "145.000", "014560000", "000060000", 1, "145.60000", 0},
      {0, 5, "230", "145.600", "023000000", "000000000", 1, "230.00000", 0},
      {0, 5, "150", "440", "015000000", "001400000", 1, "150.00000", 0},
      {0, 5, "145.0031", "", "014500250", "000000000", 0, "145.00250", 0},
      {0, 5, "100", "", "010800000", "002800000", 2, "108.00000", 2},
      {0, 5, "145", "abc", "014500000", "000900000", 1, "145.00000", 1},
      {1, 3, "440", "445", "044000000", "000500000", 2, "440.00000", 0},
      {2, 2, "220", "", "022000000", "000000000", 0, "220.00000", 0},
      {2, 2, "230", "145", "023000000", "000000000", 1, "230.00000", 0},
      {3, 8, "300", "", "026000000", "000000000", 1, "260.00000", 1},
      {2, 1, "150", "440", "015000000", "001400000", 1, "150.00000", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + ", rx " + c.rx + ", tx " + c.tx);
    // Each case starts from a fresh state and an emptied prompter, so warnings are counted per
    // case.
    ModMain::InitProgramState();
    prompter.Clear();
    DialogView shown = Load(c.kind, c.id);
    shown.SetText("Text1(0)", c.rx);
    shown.SetText("Text1(10)", c.tx);
    EXPECT_EQ(FrmCHEditStore(shown, c.id), ChEditOk::Done);
    const ChannelRecord r = Stored(c.kind, c.id);
    EXPECT_EQ(r.RxFreq.Raw(), c.rxFreq);
    EXPECT_EQ(r.TxOffset.Raw(), c.txOffset);
    EXPECT_EQ(r.OffsetDir, c.offsetDir);
    // A stored channel is marked used.
    EXPECT_EQ(r.Used, 1);
    // The store writes the corrected receive frequency back into the box with five decimals.
    EXPECT_EQ(shown.Text("Text1(0)"), c.rxBox);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(static_cast<std::size_t>(c.warnings), kCorrected));
  }
}

// A channel in the form OK gives it comes back unchanged, and the data do not count as modified.
TEST_F(FrmCHEditStoreTest, WithoutEditsKeepsAChannelInItsStoredForm) {
  struct Case {
    const char* what;
    Integer kind;
    Integer id;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"tones, DTMF and a name", 0, 5,
       [] {
         // Each field holds a value that OK itself would write, so a load followed by OK stores
         // the same channel and the data do not count as modified.
         AddChannel(5, "145.5", [](ChannelRecord& r) {
           r.Name.Assign("A B");
           r.RxToneType = 1;
           r.RxCtcss = 9;
           r.TxCtcss = 0;
           r.TxToneType = 2;
           r.TxDcs = 19;
           r.TxDcsInvert = 1;
           r.OptSignal = 1;
           r.DtmfPttId = 3;
           r.SquelchMode = 3;
           r.Scrambler = 10;
           r.Power = 2;
           r.Step = 7;
           r.Compander = 1;
           r.PttId = 1;
           r.BusyLock = 2;
           r.Scan = 2;
           r.Group = 3;
           r.AmAuto = 1;
           r.Modulation = 1;
           r.TxDcsHigh = 1;
         });
       }},
      {"a split, 2-Tone and a squelch mode only reverse offers", 0, 7,
       [] {
         DefineCodes({3}, {});
         AddChannel(7, "460", [](ChannelRecord& r) {
           // The name is padded with spaces to seven characters, the form in which OK stores
           // names.
           r.Name.Assign("UHF    ");
           r.TxOffset.Assign("000500000");
           r.OffsetDir = 2;
           r.Bandwidth = 2;
           r.RxCtcss = 0;
           r.TxCtcss = 0;
           r.TxToneType = 2;
           r.TxDcs = 100;
           r.OptSignal = 2;
           r.TwoTonePttId = 3;
           // Reverse is set because, as the case says, squelch mode 3 is offered only with
           // reverse, so the mode survives OK.
           r.Reverse = 1;
           r.SquelchMode = 3;
         });
       }},
      {"a limit channel below", 1, 2,
       [] {
         ChannelRecord r = ModDataDefine::DefaultChannel(2, "146");
         r.Name.Assign("LIMIT");
         r.TxOffset.Assign("000060000");
         r.OffsetDir = 1;
         r.TxCtcss = 0;
         r.RxCtcss = 0;
         r.RxToneType = 2;
         r.RxDcs = 19;
         r.Scan = 0;
         // Limit channel 2 lives at index 1.
         G::DataImage.LimitChannels[1] = r;
       }},
      {"a hyper channel of a receive-only band", 3, 3,
       [] {
         ChannelRecord r = ModDataDefine::DefaultChannel(3, "360");
         r.Name.Assign("HYPER");
         r.OffsetDir = 1;
         r.TxCtcss = 0;
         r.RxCtcss = 0;
         // Stored reads kind 3 from the set that HyperSet gives, so the channel has to be written
         // into that set to be found again.
         ModHyperChannel::PutHyperChannel(3, 1, r);
       }},
      {"a memory channel of a receive-only band", 0, 5,
       [] {
         AddChannel(5, "230", [](ChannelRecord& r) {
           r.Name.Assign("AIR");
           r.OffsetDir = 1;
           r.TxCtcss = 0;
           r.RxCtcss = 0;
           r.Bandwidth = 2;
         });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModMain::InitProgramState();
    c.setUp();
    // The data are copied after the set-up, so only a change made by OK would make IsDataModified
    // true.
    ModPreFile::CopyDataToImage();
    // Cleared so that exactly one redraw, of the row for this channel, is expected from OK.
    window.rowRedraws.clear();
    EXPECT_EQ(Ok(c.kind, c.id), ChEditOk::Done);
    EXPECT_FALSE(ModPreFile::IsDataModified());
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_EQ(window.rowRedraws, (std::vector<std::array<int, 3>>{{0, c.id, 0}}));
  }
}

// Channels in another form come back in OK's: unused tones 0, the transmit side moved into its
// range, values beyond their lists as their first item.
TEST_F(FrmCHEditStoreTest, WithoutEditsPutsOtherChannelsIntoItsForm) {
  struct Case {
    const char* what;
    Integer kind;
    Integer id;
    std::function<void()> setUp;
    std::function<void(const ChannelRecord&)> check;
  };
  const Case cases[] = {
      {"a default channel", 0, 5, [] { AddChannel(5, "145"); },
       [](const ChannelRecord& r) {
         EXPECT_EQ(r.RxCtcss, 0);
         EXPECT_EQ(r.TxCtcss, 0);
         // The name keeps its stored bytes, a NUL and six spaces, because no name box was edited.
         EXPECT_EQ(r.Name.Raw(), std::string("\0      ", 7)) << "the name was not edited";
       }},
      {"hyper 1 at 108 MHz", 2, 1, [] {},
       [](const ChannelRecord& r) {
         // As with a typed 100, transmit is put 28 MHz above 108, at 136.
         EXPECT_EQ(r.OffsetDir, 2);
         EXPECT_EQ(r.TxOffset.Raw(), "002800000");
       }},
      {"a receive-only band without direction", 0, 5, [] { AddChannel(5, "230"); },
       [](const ChannelRecord& r) { EXPECT_EQ(r.OffsetDir, 1); }},
      {"values beyond their lists", 0, 5, [] { AddChannel(5, "150", BeyondTheirLists); },
       [](const ChannelRecord& r) {
         EXPECT_EQ(r.OffsetDir, 0);
         EXPECT_EQ(r.TxOffset.Raw(), "000000000");
         for (Integer v : {r.Step, r.RxToneType, r.PttId, r.SquelchMode, r.Scrambler, r.BusyLock, r.Scan, r.Modulation,
                           r.Power, r.OptSignal, r.Group})
           EXPECT_EQ(v, 0);
         // These four fields come back as the values shown here rather than as 0.
         EXPECT_EQ(r.Bandwidth, 2);
         EXPECT_EQ(r.TxInhibit, 1);
         EXPECT_EQ(r.Compander, 1);
         EXPECT_EQ(r.Talkaround, 1);
       }},
      {"tones and codes beyond their lists", 0, 5, [] { AddChannel(5, "145", TonesAndCodesBeyondTheirLists); },
       [](const ChannelRecord& r) {
         EXPECT_EQ(r.RxCtcss, 0);
         EXPECT_EQ(r.TxDcs, 0);
         EXPECT_EQ(r.TxDcsInvert, 1);
         EXPECT_EQ(r.DtmfPttId, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModMain::InitProgramState();
    c.setUp();
    EXPECT_EQ(Ok(c.kind, c.id), ChEditOk::Done);
    c.check(Stored(c.kind, c.id));
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST_F(FrmCHEditStoreTest, TakesNameCustomToneBandwidthAndModulationFromTheControls) {
  struct Case {
    const char* what;
    Integer kind;
    Integer id;
    Shown edit;
    std::function<void(const ChannelRecord&)> check;
  };
  // A custom tone is stored in tenths of a hertz: 62.5 becomes 625. Both 300 and an empty box
  // become 1511, the 151.1 that the refused-number test shows in Text3.
  const Case cases[] = {
      {"name boxes A, empty, B", 0, 5,
       [](DialogView& v) {
         // All seven name boxes are cleared, then A goes in box 2 and B in box 4. The empty box 3
         // becomes a space and the name is padded to seven characters.
         for (int k = 2; k <= 8; ++k) v.At("Text1", k).text.clear();
         v.SetText("Text1(2)", "A");
         v.SetText("Text1(4)", "B");
       },
       [](const ChannelRecord& r) { EXPECT_EQ(r.Name.Raw(), "A B    "); }},
      {"custom tone 300", 0, 5, [](DialogView& v) { v.SetText("Text3", "300"); },
       [](const ChannelRecord& r) { EXPECT_EQ(r.CustomCtcss, 1511); }},
      {"custom tone empty", 0, 5, [](DialogView& v) { v.SetText("Text3", ""); },
       [](const ChannelRecord& r) { EXPECT_EQ(r.CustomCtcss, 1511); }},
      {"custom tone 62.5", 0, 5, [](DialogView& v) { v.SetText("Text3", "62.5"); },
       [](const ChannelRecord& r) { EXPECT_EQ(r.CustomCtcss, 625); }},
      {"narrow at 145.5 MHz", 0, 5,
       [](DialogView& v) {
         v.SetText("Text1(0)", "145.5");
         // Narrow is stored as 0 at 145.5 MHz, but at 150 MHz the bandwidth comes back as 2.
         v["Combo1(1)"].index = 1;
       },
       [](const ChannelRecord& r) { EXPECT_EQ(r.Bandwidth, 0); }},
      {"narrow at 150 MHz", 0, 5,
       [](DialogView& v) {
         v.SetText("Text1(0)", "150");
         v["Combo1(1)"].index = 1;
       },
       [](const ChannelRecord& r) { EXPECT_EQ(r.Bandwidth, 2); }},
      {"AM chosen at 150 MHz on a hyper channel of 220-260 MHz", 2, 2,
       [](DialogView& v) {
         v.SetText("Text1(0)", "150");
         // On this hyper channel 150 MHz is moved to 220, and the AM choice comes back as
         // modulation 0.
         v["Combo1(15)"].index = 1;
       },
       [](const ChannelRecord& r) {
         EXPECT_EQ(r.RxFreq.Raw(), "022000000");
         EXPECT_EQ(r.Modulation, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModMain::InitProgramState();
    // Memory channel 5 gives the memory cases something to load; hyper cases load their own stored
    // channel.
    AddChannel(5, "145");
    EXPECT_EQ(Ok(c.kind, c.id, c.edit), ChEditOk::Done);
    c.check(Stored(c.kind, c.id));
  }
}

// An emptied receive box (or a lone ".") deletes a memory channel, empties a limit channel and
// leaves a hyper channel; references to a deleted channel are re-pointed.
TEST_F(FrmCHEditStoreTest, AClearedReceiveFrequencyDeletesWhereTheListAllowsIt) {
  for (const char* rx : {"", "."}) {
    SCOPED_TRACE(std::string("receive box \"") + rx + "\"");
    ModMain::InitProgramState();
    for (Integer n : {3, 5, 9}) AddChannel(n, "145");
    // Limit channels are filled at the same numbers, so deleting memory 5 cannot be confused with
    // emptying limit 5.
    for (Integer n : {3, 5, 9}) G::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)] = ModDataDefine::DefaultChannel(n, "146");
    G::DataImage.Functions.Scan.Priority1 = 4;  // channel 5
    // Kept to show that OK leaves hyper channel 5 unchanged.
    const ChannelRecord hyper = ModHyperChannel::GetHyperChannel(5, 0);
    const auto clear = [rx](DialogView& v) { v.SetText("Text1(0)", rx); };

    EXPECT_EQ(Ok(ChannelKinds::kMemory, 5, clear), ChEditOk::Done);
    // Channel 1 is present before any channel is added here, so deleting 5 leaves 1, 3 and 9.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(G::DataImage.Functions.Scan.Priority1, 8) << "the last channel of the list, 9";

    EXPECT_EQ(Ok(ChannelKinds::kLimit, 5, clear), ChEditOk::Done);
    EXPECT_EQ(G::DataImage.LimitChannels[4].Used, 0);
    // An emptied limit channel keeps its frequency; only Used is cleared.
    EXPECT_EQ(G::DataImage.LimitChannels[4].RxFreq.Raw(), "014600000");

    EXPECT_EQ(Ok(ChannelKinds::kHyper1, 5, clear), ChEditOk::Done);
    EXPECT_TRUE(ModHyperChannel::GetHyperChannel(5, 0) == hyper);
  }
  EXPECT_TRUE(prompter.texts().empty());
}

// A number outside the kind's list is refused before anything is stored or redrawn; the custom
// tone box is normalised all the same.
TEST_F(FrmCHEditStoreTest, RefusesAChannelNumberOutsideItsList) {
  const struct {
    Integer kind;
    Integer id;
  } cases[] = {{ChannelKinds::kMemory, 0}, {ChannelKinds::kMemory, 759}, {ChannelKinds::kLimit, 11},
               {ChannelKinds::kHyper1, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
    prompter.Clear();
    window.rowRedraws.clear();
    // Counted so the test can show that the refused OK added no channel.
    const int count = G::DataImage.ChannelCount;
    G::ChannelKind = c.kind;
    // A blank channel is shown, so nothing stored before affects the outcome.
    DialogView shown = FrmCHEditView(ModFreDataFun::NewBlankChannel(1), c.kind);
    shown.SetText("Text1(0)", "145");
    shown.SetText("Text3", "300");
    EXPECT_EQ(FrmCHEditStore(shown, c.id), ChEditOk::IdError);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Channel ID Error!"});
    // The box holding 300 is already normalised to 151.1 when the number is refused.
    EXPECT_EQ(shown.Text("Text3"), "151.1");
    EXPECT_EQ(G::DataImage.ChannelCount, count);
    EXPECT_TRUE(window.rowRedraws.empty());
  }
}

// Modify writes over the stored channel of the kind shown and leaves others alone; a memory
// number not in the list says so and stores nothing. Add puts a memory channel after the last.
TEST_F(FrmCHEditStoreTest, ModifyAndAddStoreInTheKindShown) {
  AddChannel(9, "440");
  AddChannel(3, "145", [](ChannelRecord& r) { r.Name.Assign("KEEP"); });
  G::DataImage.LimitChannels[1] = ModDataDefine::DefaultChannel(2, "146");
  // Builds the view of a blank channel for whichever kind the global holds when it is called, with
  // the receive box set to rx.
  const auto at = [](const char* rx) {
    DialogView shown = FrmCHEditView(ModFreDataFun::NewBlankChannel(1), G::ChannelKind);
    shown.SetText("Text1(0)", rx);
    return shown;
  };

  G::ChannelKind = ChannelKinds::kMemory;
  DialogView shown = at("147");
  // Memory 5 is not in the list 1, 9, 3, so Modify prompts and stores nothing; the list keeps its
  // order.
  FrmCHEditModify(5, shown);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No Find Data!"});
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 3}));

  prompter.Clear();
  shown = at("147");
  FrmCHEditModify(3, shown);
  EXPECT_EQ(Memory(3)->RxFreq.Raw(), "014700000");
  EXPECT_EQ(Memory(3)->Number, 3) << "the stored channel's number stays";

  shown = at("148");
  // Add puts channel 5 at the end of the list, not in numeric order.
  FrmCHEditAdd(5, shown);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 3, 5}));
  EXPECT_EQ(Memory(5)->RxFreq.Raw(), "014800000");

  G::ChannelKind = ChannelKinds::kLimit;
  shown = at("149");
  FrmCHEditModify(2, shown);
  EXPECT_EQ(G::DataImage.LimitChannels[1].RxFreq.Raw(), "014900000");
  const ChannelRecord limit11Before = G::DataImage.LimitChannels[9];
  shown = at("149");
  // With no limit channel 11, slot 10 stays as it was and no prompt is given; the prompter,
  // cleared above, must still be empty at the end.
  FrmCHEditModify(11, shown);
  EXPECT_TRUE(G::DataImage.LimitChannels[9] == limit11Before) << "no limit channel 11";

  G::ChannelKind = ChannelKinds::kHyper2;
  shown = at("440");
  // Add in a hyper kind writes into that kind's hyper set; for kHyper2 that is the set read back
  // with 1.
  FrmCHEditAdd(4, shown);
  EXPECT_EQ(ModHyperChannel::GetHyperChannel(4, 1).RxFreq.Raw(), "044000000");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 3, 5})) << "no memory channel added";
  EXPECT_TRUE(prompter.texts().empty());
}
