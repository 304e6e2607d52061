// The channel dialog's view without a window: the captions and lists the printed report borrows,
// in both languages, and a channel's positions and ticks without a message.
#include "channel_edit/frm_ch_edit_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "channel_edit/frm_ch_edit_store.h"
#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "channel_records.h"
#include "scripted_prompter.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

namespace {

using namespace ChannelRecords;
using Items = std::vector<std::string>;

class FrmCHEditViewTest : public ViewFixture {
 protected:
  // The captions and lists, as the report reads them.
  static DialogView CaptionsAndLists() { return FrmCHEditForm(); }

  ScriptedPrompter prompter;
};

}  // namespace

TEST_F(FrmCHEditViewTest, HoldsTheCaptionsAndListsThePrintedReportReads) {
  struct Expected {
    Integer language;
    std::vector<std::pair<const char*, const char*>> captions;
    std::vector<std::pair<const char*, Items>> lists;
  };
  const Items steps = {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"};
  const Expected cases[] = {
      {1,
       {{"Label1(2)", "Name"}, {"Label2(4)", "Signalling"}, {"Label2(5)", "CTCSS/DCS Decode"},
        {"Label2(6)", "Scrambler"}, {"Label2(7)", "PTT ID"}, {"Label2(9)", "Squelch Mode"},
        {"Label2(10)", "CTCSS/DCS Encode"}, {"Label2(13)", "Busy Lock"}, {"Label2(16)", "Scan"},
        {"Check1", "TX Inhibit"}, {"Check5", "Compander"}, {"Check4(0)", "Reverse"}, {"Check4(1)", "Talkaround"}},
       {{"Combo2", {"Simplex", "-", "+"}},
        {"Combo1(0)", steps},
        {"Combo1(1)", {"Wide", "Narrow"}},
        {"Combo1(2)", {"High", "Mid1", "Mid2", "Low"}},
        {"Combo1(6)", {"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Custom1", "Custom2"}},
        {"Combo1(7)", {"Off", "Begin", "End", "Begin and End"}},
        {"Combo1(11)", {"Carrier", "Tone", "Signalling", "Tone and Signalling", "Tone or Signalling"}},
        {"Combo1(13)", {"Off", "Repeater", "Busy"}}}},
      {2,
       {{"Label1(2)", "名称"}, {"Label2(4)", "可选信令"}, {"Label2(5)", "亚音 解码"}, {"Label2(6)", "加密"},
        {"Label2(7)", "PTT ID"}, {"Label2(9)", "静噪模式"}, {"Label2(10)", "亚音 编码"}, {"Label2(13)", "遇忙禁发"},
        {"Label2(16)", "扫描"}, {"Check1", "禁止发射"}, {"Check5", "压扩"}, {"Check4(0)", "反向"},
        {"Check4(1)", "脱网"}},
       {{"Combo2", {"同频", "-", "+"}},
        {"Combo1(0)", steps},
        {"Combo1(1)", {"宽带", "窄带"}},
        {"Combo1(2)", {"高", "中1", "中2", "低"}},
        {"Combo1(6)", {"关闭", "1", "2", "3", "4", "5", "6", "7", "8", "9", "自定义1", "自定义2"}},
        {"Combo1(7)", {"关闭", "按下发送", "松开发送", "按下和松开发送"}},
        {"Combo1(11)", {"载波", "亚音", "信令", "亚音与信令", "亚音或信令"}},
        {"Combo1(13)", {"关闭", "Repeater", "Busy"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language == 1 ? "English" : "Chinese");
    ModFunLang::SetLanguage(c.language);
    const DialogView view = CaptionsAndLists();
    EXPECT_EQ(view.caption, c.language == 1 ? "Channel Edit" : "信道编辑");
    for (const auto& [name, text] : c.captions) EXPECT_EQ(view.Text(name), text) << name;
    for (const auto& [name, items] : c.lists) {
      EXPECT_EQ(view.Find(name)->items, items) << name;
      EXPECT_EQ(view.Index(name), -1) << name << ": nothing chosen before a channel is shown";
    }
  }
}

// Every choice list tells its items apart, in both languages, with every 2-Tone and 5-Tone code
// defined: a list matched by text would otherwise pick the wrong one.
TEST_F(FrmCHEditViewTest, EveryListHoldsDistinctItemsInBothLanguages) {
  for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : ModGlobeV::DataImage.Functions.FiveTone.Codes) c.Empty = 0;
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    const DialogView view = CaptionsAndLists();
    int lists = 0;
    for (const auto& [name, control] : view.Controls()) {
      if (name == "Combo1(14)" || control.items.empty()) continue;
      ++lists;
      const std::set<std::string> distinct(control.items.begin(), control.items.end());
      EXPECT_EQ(distinct.size(), control.items.size()) << name << " in language " << language;
      EXPECT_EQ(distinct.count(""), 0u) << name << " in language " << language;
    }
    EXPECT_EQ(lists, 25);
    EXPECT_EQ(view.Find("Combo4(1)")->items.size(), 24u);
    EXPECT_EQ(view.Find("Combo4(2)")->items.size(), 100u);
  }
}

// The report reads a channel's values without building the dialog, and shows no message for a
// frequency that is not a number; the whole view converts it as the dialog does.
TEST_F(FrmCHEditViewTest, ValuesOfAChannelShowNoMessage) {
  ChannelRecord r = ModGlobeV::ChannelList[0];
  r.RxFreq.SetRaw("12A");
  r.TxOffset.SetRaw("0");
  r.Step = 4;
  r.Bandwidth = 2;
  r.Scan = 2;
  r.Reverse = 1;
  const DialogView view = FrmCHEditValues(CaptionsAndLists(), r);
  EXPECT_EQ(view.Shown("Combo1(0)"), "12.5K");
  EXPECT_EQ(view.Shown("Combo1(1)"), "Narrow");
  EXPECT_EQ(view.Shown("Combo1(16)"), "P Scan");
  EXPECT_EQ(view.Checked("Check4(0)"), 1);
  EXPECT_TRUE(prompter.texts().empty());

  EXPECT_EQ(FrmCHEditView(r, ChannelKinds::kMemory).Text("Text1(0)"), "108");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Not IsNumeric"});
}

namespace {

// OK without touching the name boxes gives a stored channel its name's bytes back, whatever the
// code page can show; an edited name is encoded from the boxes, and a new channel's empty boxes
// store blanks.
TEST_F(FrmCHEditViewTest, OkKeepsTheBytesOfAnUneditedName) {
  auto okWith = [](const std::string& raw, const std::function<void(DialogView&)>& edit) {
    ModMain::InitProgramState();
    ModGlobeV::ChannelKind = ChannelKinds::kMemory;
    ChannelRecord& r = ModGlobeV::ChannelList[0];
    r.Name.SetRaw(raw);
    DialogView shown = FrmCHEditView(r, ChannelKinds::kMemory);
    edit(shown);
    EXPECT_EQ(FrmCHEditStore(shown, r.Number), ChEditOk::Done);
    return ModGlobeV::ChannelList[0].Name.Raw();
  };
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    AnsiCodec::Select(c.page);
    EXPECT_EQ(okWith(c.raw, [](DialogView&) {}), c.raw);
  }

  AnsiCodec::Select(AnsiCodec::CodePage::Gbk);
  EXPECT_EQ(okWith("AB\xE9 CD ", [](DialogView& v) { v.SetText("Text1(2)", "Z"); }), "ZB? CD ") << "edited";
  EXPECT_EQ(okWith("\xD6\xD0\xCE\xC4\xD6\xD0\xCE", [](DialogView& v) { v.SetText("Text1(8)", "A"); }),
            "\xD6\xD0\xCE\xC4\xD6\xD0?")
      << "edited after the undecodable byte";

  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  ModMain::InitProgramState();
  ModGlobeV::ChannelKind = ChannelKinds::kMemory;
  Integer unused = 700;
  ASSERT_FALSE(ModShowFreFun::ChannelExists(unused));
  DialogView shown = FrmCHEditView(FrmCHEditChannel(ChannelKinds::kMemory, unused, {}), ChannelKinds::kMemory);
  shown.SetText("Text1(0)", "145.00000");
  EXPECT_EQ(FrmCHEditStore(shown, unused), ChEditOk::Done);
  ASSERT_NE(Memory(unused), nullptr);
  EXPECT_EQ(Memory(unused)->Name.Raw(), std::string(7, ' ')) << "a new channel";
}

}  // namespace

// The squelch modes each governing tone type offers, with and without optional signalling.
TEST_F(FrmCHEditViewTest, OffersTheSquelchModesOfTheGoverningToneAndSignalling) {
  const struct {
    int toneType;
    bool signalling;
    std::vector<int> offered;
  } cases[] = {
      {0, false, {0}},          {0, true, {0, 2}},          {-1, true, {0, 2}},
      {1, false, {0, 1}},       {2, false, {0, 1}},         {1, true, {0, 1, 2, 3, 4}},
      {2, true, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OfferedSquelchModes(c.toneType, c.signalling), c.offered) << c.toneType << "/" << c.signalling;
}

// The transmit box: the receive frequency moved by the offset in the direction, in whole 10 Hz
// steps; empty outside receive bands 1 and 4 and for a receive text that is no number.
TEST_F(FrmCHEditViewTest, TransmitFrequencyTextFollowsOffsetAndDirection) {
  const struct {
    const char* rx;
    const char* offset;
    int direction;
    const char* tx;
  } cases[] = {
      {"145", "0.6", 0, "145.00000"},      {"145", "0.6", 1, "144.40000"},      {"145", "0.6", 2, "145.60000"},
      {"145", "", 2, "145.00000"},         {"145", "x", 1, "145.00000"},        {"440.0125", "5", 1, "435.01250"},
      {"145.00001", "0.00002", 2, "145.00003"}, {"230", "0.6", 2, ""},         {"", "", 0, ""},
      {"abc", "0.6", 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TxFrequencyText(c.rx, c.offset, c.direction), c.tx) << c.rx << " " << c.offset << " " << c.direction;
}

TEST_F(FrmCHEditViewTest, AmOnlyFrom100UpTo200Mhz) {
  const std::pair<const char*, bool> cases[] = {{"100", true},   {"150.5", true}, {"199.99999", true},
                                                {"99.99999", false}, {"200", false}, {"", false},
                                                {"abc", false}};
  for (const auto& [rx, am] : cases) EXPECT_EQ(AllowsAm(rx), am) << rx;
}

// The record the dialog opens on, by kind: a stored or blank channel, numbers outside a list put
// to 1, and a power beyond the list's last taken as the first; the stored channel keeps its power.
TEST_F(FrmCHEditViewTest, OpensOnTheChannelOfItsKindWithItsPowerInTheList) {
  const struct {
    const char* what;
    Integer kind;
    Integer id;
    Integer storedPower;
    Integer idAfter;
    Integer power;
    const char* rx;
  } cases[] = {
      {"memory, power 3", ChannelKinds::kMemory, 5, 3, 5, 3, "014500000"},
      {"memory, power 4", ChannelKinds::kMemory, 5, 4, 5, 0, "014500000"},
      {"memory, power 7", ChannelKinds::kMemory, 5, 7, 5, 0, "014500000"},
      {"memory, power -1", ChannelKinds::kMemory, 5, -1, 5, -1, "014500000"},
      {"memory not in the list", ChannelKinds::kMemory, 6, 7, 6, 0, "FFFFFFFFF"},
      {"limit 0", ChannelKinds::kLimit, 0, 9, 1, 0, "014600000"},
      {"limit 11", ChannelKinds::kLimit, 11, 2, 1, 2, "014600000"},
      {"an unused limit channel", ChannelKinds::kLimit, 2, 9, 2, 0, "FFFFFFFFF"},
      {"hyper 13", ChannelKinds::kHyper1, 13, 5, 1, 0, "010800000"},
      {"another kind: the buffer", 7, 40, 5, 40, 0, "043000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModMain::InitProgramState();
    ChannelRecord& memory = AddChannel(5, "145");
    memory.Power = c.storedPower;
    ModGlobeV::DataImage.LimitChannels[0] = ModDataDefine::DefaultChannel(1, "146");
    ModGlobeV::DataImage.LimitChannels[0].Power = c.storedPower;
    ChannelRecord hyper = ModHyperChannel::GetHyperChannel(1, 0);
    hyper.Power = c.storedPower;
    ModHyperChannel::PutHyperChannel(1, 0, hyper);
    ChannelRecord buffer = ModDataDefine::DefaultChannel(40, "430");
    buffer.Power = c.storedPower;

    Integer id = c.id;
    const ChannelRecord r = FrmCHEditChannel(c.kind, id, buffer);
    EXPECT_EQ(id, c.idAfter);
    EXPECT_EQ(r.Power, c.power);
    EXPECT_EQ(ModShowFreFun::TrimAtNul(r.RxFreq.Raw()), c.rx);
    EXPECT_EQ(memory.Power, c.storedPower) << "the stored channel is left alone";
  }
}
