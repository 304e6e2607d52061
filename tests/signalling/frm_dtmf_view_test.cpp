// The DTMF settings without a window: what the load shows and repairs in the live record, what
// the report reads, the separator and own-ID rewrites of the code boxes, and the store at OK.
#include "signalling/frm_dtmf_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/trim_at_nul.h"
#include "scripted_prompter.h"
#include "signalling/frm_dtmf_special_view.h"
#include "signalling_fixture.h"
#include "stored_fields.h"

namespace {


class FrmDTMFViewTest : public ViewFixture {
 protected:
  static DtmfSet& Live() { return ModGlobeV::DataImage.Functions.Dtmf; }

  ScriptedPrompter prompter;
};

// What the report prints of a control: a list's shown item, a box's text, a check box's tick.
std::string Printed(const DialogView& view, const std::string& control) {
  return control == "Check1" ? std::to_string(view.Checked(control)) : view.Shown(control);
}

// Every caption and value the report reads, in both languages.
TEST_F(FrmDTMFViewTest, HoldsEveryTextTheReportReads) {
  DtmfSet& d = Live();
  d.Ani = 1;
  d.SendTime = 2;
  d.OwnId.Assign("456");
  d.Separator = 10;
  d.GroupCode = 12;
  d.DecodeResponse = 2;
  d.FirstDigitDelay = 25;
  d.PreSendDelay = 3;
  d.ResetTime = 15;
  d.PostSendDelay = 20;
  d.PauseTime = 10;
  d.Sidetone = 1;
  d.Codes[0].Code.AssignWithNul("12EF");
  d.Codes[0].Length = 4;
  d.Codes[15].Code.Assign("0");
  d.Codes[15].Length = 1;
  d.PttIdBegin.Code.Assign("A456");
  d.PttIdBegin.Length = 4;
  d.PttIdEnd.Code.Assign("123A456");
  d.PttIdEnd.Length = 7;
  d.KillCode.Code.Assign("111");
  d.KillCode.Length = 3;
  d.StunCode.Code.Assign("22F");
  d.StunCode.Length = 3;
  const DtmfSet loaded = d;

  struct Row {
    const char* control;
    const char* english;
    const char* chinese;
  };
  const Row rows[] = {
      {"Label3(1)", "ANI", "ANI发送"},
      {"Combo1(1)", "On", "开启"},
      {"Label3(2)", "Send Time", "发码时长"},
      {"Combo1(2)", "80ms", "80毫秒"},
      {"Label3(4)", "Own ID", "本机ID"},
      {"Text3", "456", "456"},
      {"Label3(5)", "Separator", "分隔码"},
      {"Combo1(5)", "A", "A"},
      {"Label3(6)", "Group Code", "组呼码"},
      {"Combo1(6)", "C", "C"},
      {"Label3(7)", "Decode Response", "解码响应"},
      {"Combo1(7)", "Alert and Reply", "提示音并应答"},
      {"Label3(8)", "First Digit Delay (ms)", "首位延时(毫秒)"},
      {"Combo1(8)", "250", "250"},
      {"Label3(9)", "Pre-send Delay (ms)", "发送前延时(毫秒)"},
      {"Combo1(9)", "800", "800"},
      {"Label3(10)", "Reset Time (s)", "复位时间(秒)"},
      {"Combo1(10)", "1.5", "1.5"},
      {"Label3(11)", "Post-send Delay (ms)", "发送后延时(毫秒)"},
      {"Combo1(11)", "200", "200"},
      {"Label3(12)", "Pause Time", "暂停时间"},
      {"Combo1(12)", "10", "10"},
      {"Check1", "1", "1"},
      {"Label1(0)", "M1", "M1"},
      {"Text2(0)", "12*#", "12*#"},
      {"Label1(4)", "M5", "M5"},
      {"Text2(4)", "", ""},  // an empty memory
      {"Label1(15)", "M16", "M16"},
      {"Text2(15)", "0", "0"},
      {"Label1(16)", "PTT ID Begin", "PTT ID起始码"},
      {"Text2(16)", "A456", "A456"},
      {"Label1(17)", "PTT ID End", "PTT ID结束码"},
      {"Text2(17)", "123A456", "123A456"},
      {"Label1(18)", "Kill Code", "遥毙码"},
      {"Text2(18)", "111", "111"},
      {"Label1(19)", "Stun Code", "遥晕码"},
      {"Text2(19)", "22#", "22#"},
  };
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmDTMFView(Live());
    EXPECT_EQ(view.caption, "DTMF");
    EXPECT_EQ(view.Text("Check1"), language == 1 ? "Side Tone" : "侧音");
    for (const auto& r : rows) EXPECT_EQ(Printed(view, r.control), language == 1 ? r.english : r.chinese) << r.control;
  }
  EXPECT_EQ(Live(), loaded) << "a record in range is not changed by the load";
}

// The lists the user chooses from: none empty, no item twice, in either language.
TEST_F(FrmDTMFViewTest, ListItemsAreFilledAndDistinct) {
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmDTMFView(Live());
    for (int i = 0; i <= 12; ++i) {
      SCOPED_TRACE(ControlName("Combo1", i) + (language == 1 ? " English" : " Chinese"));
      const auto& items = view.Find(ControlName("Combo1", i))->items;
      EXPECT_FALSE(items.empty());
      ExpectDistinctItems(items, ControlName("Combo1", i));
    }
    const DialogView special = FrmDTMFSpecialView();
    EXPECT_EQ(special.Find("Combo1(0)")->items, (ModPubFun::ItemList{"ANI", "PTTID"}));
  }
}

// The load's repairs go into the live record and stay after Cancel; OK stores what is shown.
TEST_F(FrmDTMFViewTest, LoadShowsRepairsAndOkStoresWhatIsShown) {
  auto word = [](Integer DtmfSet::*field) {
    return [field](const DtmfSet& d) { return std::to_string(d.*field); };
  };
  auto code = [](DtmfCode& (*of)(DtmfSet&)) {
    return [of](const DtmfSet& d) {
      const DtmfCode& c = of(const_cast<DtmfSet&>(d));
      return ModShowFreFun::TrimAtNul(c.Code.Raw()) + "/" + std::to_string(c.Length);
    };
  };
  const std::string full = "123456789012345678901234";
  struct Case {
    const char* name;
    std::function<void(DtmfSet&)> set;
    const char* control;
    std::string shown;
    std::function<std::string(const DtmfSet&)> read;
    std::string afterLoad;  // and after Cancel
    std::string afterOk;
  };
  const Case cases[] = {
      {"group code off", [](DtmfSet& d) { d.GroupCode = 255; }, "Combo1(6)", "Off", word(&DtmfSet::GroupCode), "9", "255"},
      {"separator 0", [](DtmfSet& d) { d.Separator = 0; }, "Combo1(5)", "*", word(&DtmfSet::Separator), "14", "14"},
      {"own ID 7", [](DtmfSet& d) { d.OwnId.SetRaw(WithNul("7")); }, "Text3", "700",
       [](const DtmfSet& d) { return d.OwnId.Raw(); }, "700", "700"},
      {"own ID 1A2", [](DtmfSet& d) { d.OwnId.SetRaw("1A2"); }, "Text3", "000",
       [](const DtmfSet& d) { return d.OwnId.Raw(); }, "000", "000"},
      {"own ID 1D2", [](DtmfSet& d) { d.OwnId.SetRaw("1D2"); }, "Text3", "000",
       [](const DtmfSet& d) { return d.OwnId.Raw(); }, "000", "000"},
      {"own ID ' 12'", [](DtmfSet& d) { d.OwnId.SetRaw(" 12"); }, "Text3", "000",
       [](const DtmfSet& d) { return d.OwnId.Raw(); }, "000", "000"},
      {"post-send delay 0", [](DtmfSet& d) { d.PostSendDelay = 0; }, "Combo1(11)", "10", word(&DtmfSet::PostSendDelay), "0", "1"},
      {"pre-send delay 7", [](DtmfSet& d) { d.PreSendDelay = 7; }, "Combo1(9)", "100", word(&DtmfSet::PreSendDelay), "7", "0"},
      {"reset time 300", [](DtmfSet& d) { d.ResetTime = 300; }, "Combo1(10)", "0.0", word(&DtmfSet::ResetTime), "300", "0"},
      {"pause time 3", [](DtmfSet& d) { d.PauseTime = 3; }, "Combo1(12)", "Off", word(&DtmfSet::PauseTime), "0", "0"},
      {"pause time 80", [](DtmfSet& d) { d.PauseTime = 80; }, "Combo1(12)", "Off", word(&DtmfSet::PauseTime), "80", "0"},
      {"side tone 2", [](DtmfSet& d) { d.Sidetone = 2; }, "Check1", "0", word(&DtmfSet::Sidetone), "0", "0"},
      {"side tone -1", [](DtmfSet& d) { d.Sidetone = -1; }, "Check1", "0", word(&DtmfSet::Sidetone), "0", "0"},
      {"ANI -1", [](DtmfSet& d) { d.Ani = -1; }, "Combo1(1)", "Off", word(&DtmfSet::Ani), "0", "0"},
      {"ANI 5", [](DtmfSet& d) { d.Ani = 5; }, "Combo1(1)", "Off", word(&DtmfSet::Ani), "0", "0"},
      {"send time -3", [](DtmfSet& d) { d.SendTime = -3; }, "Combo1(2)", "30ms", word(&DtmfSet::SendTime), "0", "0"},
      {"PTT-ID 4", [](DtmfSet& d) { d.PttId = 4; }, "Combo1(3)", "Off", word(&DtmfSet::PttId), "0", "0"},
      {"decode response -1", [](DtmfSet& d) { d.DecodeResponse = -1; }, "Combo1(7)", "No Response",
       word(&DtmfSet::DecodeResponse), "0", "0"},
      {"first-digit delay 251", [](DtmfSet& d) { d.FirstDigitDelay = 251; }, "Combo1(8)", "0",
       word(&DtmfSet::FirstDigitDelay), "0", "0"},
      {"length -1", [](DtmfSet& d) { d.Codes[1].Code.Assign("123"); d.Codes[1].Length = -1; }, "Text2(1)", "",
       code([](DtmfSet& d) -> DtmfCode& { return d.Codes[1]; }), "123/0", "/0"},
      {"length shorter than the code", [](DtmfSet& d) { d.Codes[2].Code.Assign("12345"); d.Codes[2].Length = 3; }, "Text2(2)",
       "123", code([](DtmfSet& d) -> DtmfCode& { return d.Codes[2]; }), "12345/3", "123/3"},
      {"length above the field", [full](DtmfSet& d) { d.PttIdEnd.Code.Assign(full); d.PttIdEnd.Length = 30; }, "Text2(17)",
       full, code([](DtmfSet& d) -> DtmfCode& { return d.PttIdEnd; }), full + "/30", full + "/24"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModMain::InitProgramState();
    c.set(Live());
    const DialogView view = FrmDTMFView(Live());
    EXPECT_EQ(Printed(view, c.control), c.shown);
    EXPECT_EQ(c.read(Live()), c.afterLoad) << "after the load";
    EXPECT_EQ(FrmDTMFStore(view, Live()), "");
    EXPECT_EQ(c.read(Live()), c.afterOk) << "after OK";
  }
  EXPECT_TRUE(prompter.shown().empty());
}

// A record the load leaves alone comes back unchanged from an OK without edits.
TEST_F(FrmDTMFViewTest, OkWithoutEditsKeepsARecordInRange) {
  DtmfSet& d = Live();
  d.GroupCode = 15;
  d.PttIdBegin.Code.Assign("A4");
  d.PttIdBegin.Length = 2;
  d.KillCode.Code.Assign("1");
  d.KillCode.Length = 1;
  const DtmfSet before = d;
  EXPECT_EQ(FrmDTMFStore(FrmDTMFView(d), d), "");
  EXPECT_EQ(d, before);
}

// The separator list's handler and the own ID box's leave rewrite the composed codes of the
// memories and the PTT-ID codes, never the kill and stun codes.
TEST_F(FrmDTMFViewTest, RewritesReachTheMemoriesAndPttIdCodesOnly) {
  DialogView shown = FrmDTMFView(Live());
  shown.SetText("Text3", "456");
  shown["Combo1(5)"].index = 1;  // "B"
  for (int i : {0, 15, 16, 17, 18, 19}) shown.At("Text2", i).text = "123A456";
  shown.At("Text2", 1).text = "A456";

  DialogView changed = FrmDTMFSeparatorChanged(shown);
  for (int i : {0, 15, 16, 17}) EXPECT_EQ(changed.Text(ControlName("Text2", i)), "123B456") << i;
  EXPECT_EQ(changed.Text("Text2(1)"), "B456");
  EXPECT_EQ(changed.Find("Text2(18)"), nullptr);
  EXPECT_EQ(changed.Find("Text2(19)"), nullptr);

  shown["Combo1(5)"].index = 0;  // "A"
  shown.SetText("Text3", "78");
  changed = FrmDTMFOwnIdLeft(shown);
  EXPECT_EQ(changed.Text("Text3"), "780");
  for (int i : {0, 15, 16, 17}) EXPECT_EQ(changed.Text(ControlName("Text2", i)), "123A780") << i;
  EXPECT_EQ(changed.Text("Text2(1)"), "A780");
  EXPECT_EQ(changed.Find("Text2(18)"), nullptr);
}

// OK stores the code boxes as they stand: only leaving the own-ID box rewrites the composed codes,
// and OK only fills the own ID to three characters.
TEST_F(FrmDTMFViewTest, OkStoresTheCodeBoxesAsTheyStand) {
  auto apply = [](DialogView& shown, const DialogView& changed) {
    for (const auto& [name, control] : changed.Controls()) shown[name].text = control.text;
  };

  // New data: own ID 000 and separator A; codes that name another ID stay.
  DialogView shown = FrmDTMFView(Live());
  shown["Combo1(5)"].index = 0;
  apply(shown, FrmDTMFSeparatorChanged(shown));
  shown.SetText("Text2(4)", "123A999");
  shown.SetText("Text2(5)", "A999");
  shown.SetText("Text2(16)", "A999");
  EXPECT_EQ(FrmDTMFStore(shown, Live()), "");
  EXPECT_EQ(DigitsOf(Live().Codes[4]), "123A999");
  EXPECT_EQ(DigitsOf(Live().Codes[5]), "A999");
  EXPECT_EQ(DigitsOf(Live().PttIdBegin), "A999");
  EXPECT_EQ(Live().OwnId.Raw(), "000");

  // Own ID 456 left as 789 under separator A, then separator B: a code of separator B keeps the old
  // ID at OK.
  ModMain::InitProgramState();
  Live().OwnId.Assign("456");
  Live().Separator = 10;
  shown = FrmDTMFView(Live());
  shown.SetText("Text2(0)", "123B456");
  shown.SetText("Text2(1)", "123A456");
  shown.SetText("Text3", "789");
  apply(shown, FrmDTMFOwnIdLeft(shown));
  shown["Combo1(5)"].index = 1;
  apply(shown, FrmDTMFSeparatorChanged(shown));
  EXPECT_EQ(shown.Text("Text2(0)"), "123B456");
  EXPECT_EQ(shown.Text("Text2(1)"), "123B789");
  EXPECT_EQ(FrmDTMFStore(shown, Live()), "");
  EXPECT_EQ(DigitsOf(Live().Codes[0]), "123B456");
  EXPECT_EQ(DigitsOf(Live().Codes[1]), "123B789");
  EXPECT_EQ(Live().OwnId.Raw(), "789");

  // An own ID shorter than three characters is filled on the right; the codes stay.
  shown.SetText("Text3", "5");
  EXPECT_EQ(FrmDTMFStore(shown, Live()), "");
  EXPECT_EQ(Live().OwnId.Raw(), "500");
  EXPECT_EQ(DigitsOf(Live().Codes[1]), "123B789");
  EXPECT_TRUE(prompter.shown().empty());
}

// OK refuses equal kill and stun codes; otherwise it keeps them apart from the own ID and from
// each other.
TEST_F(FrmDTMFViewTest, StoreChecksAndSeparatesKillAndStunCodes) {
  struct Case {
    const char* own;
    const char* kill;
    const char* stun;
    bool stored;
    const char* killAfter;
    const char* stunAfter;
  };
  const Case cases[] = {
      {"456", "123", "123", false, "", ""},
      {"456", "123 ", "123", false, "", ""},  // compared after trimming
      {"456", "", "", true, "", ""},
      {"456", "", "123", true, "", "123"},
      {"123", "123", "124", true, "124", "125"},
      {"129", "129", "", true, "12A", ""},
      {"456", "12#", "", true, "12F", ""},
      {"12", "120", "", true, "121", ""},  // the own ID is filled before the comparison
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.own) + "/" + c.kill + "/" + c.stun);
    ModMain::InitProgramState();
    prompter.Clear();
    DialogView shown = FrmDTMFView(Live());
    shown.SetText("Text3", c.own);
    shown.SetText("Text2(18)", c.kill);
    shown.SetText("Text2(19)", c.stun);
    shown.SetText("Text2(3)", "777");
    const DtmfSet before = Live();
    const std::string focus = FrmDTMFStore(shown, Live());
    if (!c.stored) {
      EXPECT_EQ(focus, "Text2(18)");
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The kill code and the stun code must not be the same."});
      EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
      EXPECT_EQ(Live(), before) << "nothing stored";
      continue;
    }
    EXPECT_EQ(focus, "");
    EXPECT_TRUE(prompter.shown().empty());
    const DtmfSet& d = Live();
    EXPECT_EQ(ModShowFreFun::TrimAtNul(d.KillCode.Code.Raw()), c.killAfter);
    EXPECT_EQ(ModShowFreFun::TrimAtNul(d.StunCode.Code.Raw()), c.stunAfter);
    EXPECT_EQ(d.KillCode.Length, static_cast<Integer>(std::string(c.kill).size())) << "the length stays";
    EXPECT_EQ(ModShowFreFun::TrimAtNul(d.Codes[3].Code.Raw()), "777");
  }
}

}  // namespace

// The special call: its load in both languages, and OK's code from the call type and party code
// it shows, with the separator and own ID the DTMF settings show at that moment.
TEST_F(FrmDTMFViewTest, SpecialCallLoadAndTheCodeOkComposes) {
  for (const auto& [language, type, party] :
       {std::tuple{1, "Call Type", "ID Code"}, std::tuple{2, "呼叫类型", "对方号码"}}) {
    ModFunLang::SetLanguage(language);
    const DialogView view = FrmDTMFSpecialView();
    EXPECT_EQ(view.caption, "DTMF Special Call");
    EXPECT_EQ(view.Text("Label1"), type);
    EXPECT_EQ(view.Text("Label2"), party);
    EXPECT_EQ(view.Shown("Combo1(0)"), "ANI");
    EXPECT_EQ(view.Text("Text1"), "000");
  }

  struct Case {
    int type;  // Combo1(0)'s position
    const char* party;  // Text1
    const char* sep;
    const char* ownId;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {0, "000", "A", "456", "000A456"},  // OK at once
      {0, "12", "#", "7", "120#700"},
      {1, "123", "*", "456", "*456"},  // the party code is not part of a PTT-ID
      {-1, "123", "A", "456", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.party);
    DialogView shown = FrmDTMFSpecialView();
    shown["Combo1(0)"].index = c.type;
    shown.SetText("Text1", c.party);
    EXPECT_EQ(FrmDTMFSpecialCode(shown, c.sep, c.ownId), c.code);
  }
}
