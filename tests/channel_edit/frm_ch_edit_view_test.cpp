// The channel dialog's view without a window: the captions and lists the printed report borrows,
// in both languages, and a channel's positions and ticks without a message.
#include "channel_edit/frm_ch_edit_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "channel_edit/frm_ch_edit_store.h"
#include "core/channel_store.h"
#include "core/globals.h"
#include "scripted_prompter.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

namespace {

using Items = std::vector<std::string>;

class FrmCHEditViewTest : public ViewFixture {
 protected:
  // The captions and lists, as the report reads them.
  static DialogView CaptionsAndLists() {
    DialogView view;
    FrmCHEditCaptions(view);
    FrmCHEditLists(view);
    return view;
  }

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
  DialogView view = CaptionsAndLists();
  FrmCHEditValues(view, r);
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
  const Integer p = ModPreFile::FindChannelIndex(unused);
  ASSERT_GE(p, 0);
  EXPECT_EQ(ModGlobeV::ChannelList[static_cast<std::size_t>(p)].Name.Raw(), std::string(7, ' ')) << "a new channel";
}

}  // namespace
