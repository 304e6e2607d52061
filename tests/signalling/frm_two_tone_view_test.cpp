// The 2-Tone dialog's view and store, without a window: what the dialog and the printed report
// show, and the header OK writes from the controls.
#include "signalling/frm_two_tone_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "stored_fields.h"
#include "view_fixture.h"

namespace {

class Frm2ToneViewTest : public ViewFixture {
 protected:
  static TwoToneSet& Live() { return ModGlobeV::DataImage.Functions.TwoTone; }
};

}  // namespace

// The texts printing reads, in both languages, for the new data (code 1 set).
TEST_F(Frm2ToneViewTest, HoldsWhatPrintingReadsInBothLanguages) {
  TwoToneEntry& named = Live().Entries[5];
  named = Live().Entries[1];
  named.Name.Assign("CALL5");
  named.DividerB[0] = named.DividerB[1] = 0;
  const struct {
    const char* control;
    const char* english;
    const char* chinese;
  } texts[] = {
      {"Label1(0)", "First Tone Time (s)", "第一音时间(秒)"},
      {"Label1(3)", "Pre-Send Delay (ms)", "发送前延时(毫秒)"},
      {"Label1(4)", "Reset Time (s)", "复位时间(秒)"},
      {"Label2(0)", "Decode Format", "解码格式"},
      {"Label2(1)", "Response", "响应方式"},
      {"Label3(0)", "A-Tone (Hz)", "A音频率(Hz)"},
      {"Label3(3)", "D-Tone (Hz)", "D音频率(Hz)"},
      {"Check1", "Side Tone", "侧音"},
      {"CommandOK", "OK", "确定"},
      {"CommandCancel", "Cancel", "取消"},
      {"Combo2(0)", "A-B", "A-B"},
      {"Combo2(1)", "No Response", "无响应"},
      {"Combo1(0)", "0.5", "0.5"},
      {"Combo1(1)", "0.5", "0.5"},
      {"Combo1(2)", "1.0", "1.0"},
      {"Combo1(3)", "0", "0"},
      {"Combo1(4)", "0.0", "0.0"},
      {"Text2(0)", "321.7", "321.7"},
      {"Text2(1)", "928.1", "928.1"},
      {"Text2(2)", "626.5", "626.5"},
      {"Text2(3)", "2043.8", "2043.8"},
      {"SSTab1", "Encode", "编码"},
  };
  const DataImage live = ModGlobeV::DataImage;
  const FunctionSet edit = ModGlobeV::FunctionEdit;
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language);
    ModFunLang::SetLanguage(language);
    const DialogView view = Frm2ToneView(Live());
    EXPECT_EQ(view.caption, language == 1 ? "2-Tone" : "两音");
    EXPECT_EQ(view.Find("SSTab1")->items,
              (ModPubFun::ItemList{language == 1 ? "Encode" : "编码", language == 1 ? "Decode" : "解码"}));
    for (const auto& t : texts) EXPECT_EQ(view.Shown(t.control), language == 1 ? t.english : t.chinese) << t.control;
    EXPECT_EQ(view.Checked("Check1"), 0);
    EXPECT_EQ(view.Find("Combo2(1)")->items.size(), 3u);

    const auto& cells = view.Find("MSHFlexGrid1")->cells;
    ASSERT_EQ(cells.size(), 25u);
    for (const auto& row : cells) ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(cells[0], (language == 1 ? std::vector<std::string>{"No.", "Tone A (Hz)", "Tone B (Hz)", "Name"}
                                       : std::vector<std::string>{"序号", "A音(Hz)", "B音(Hz)", "名称"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"0", "", "", ""}));
    EXPECT_EQ(cells[2], (std::vector<std::string>{"1", "321.7", "928.1", ""}));
    EXPECT_EQ(cells[6], (std::vector<std::string>{"5", "321.7", "", "CALL5"}));
    EXPECT_EQ(cells[24], (std::vector<std::string>{"23", "", "", ""}));
  }
  EXPECT_TRUE(ModGlobeV::DataImage.Functions == live.Functions) << "the view repairs nothing in the live data";
  EXPECT_TRUE(ModGlobeV::FunctionEdit == edit) << "nor in the working copy";
}

// Stored values outside their lists show the defaults; OK stores what is shown.
TEST_F(Frm2ToneViewTest, BadStoredValuesShowTheirDefaultsAndOkStoresThem) {
  const struct {
    const char* what;
    int byte;
    Byte stored;
    const char* control;
    const char* shown;
    Byte storedAtOk;
  } cases[] = {
      {"third time, 3 (below the list)", 22, 3, "Combo1(2)", "1.0", 10},
      {"third time, 106 (above)", 22, 106, "Combo1(2)", "1.0", 10},
      {"third time in the list", 22, 100, "Combo1(2)", "10.0", 100},
      {"delay, 25", 23, 25, "Combo1(3)", "1000", 10},
      {"delay in the list", 23, 20, "Combo1(3)", "2000", 20},
      {"first time, 4", 20, 4, "Combo1(0)", "0.5", 5},
      {"second time, 101", 21, 101, "Combo1(1)", "0.5", 5},
      {"reset time, 251", 9, 251, "Combo1(4)", "0.0", 0},
      {"reset time, 250", 9, 250, "Combo1(4)", "25.0", 250},
      {"decode option, 3", 10, 3, "Combo2(1)", "No Response", 0},
      {"decode option, 2", 10, 2, "Combo2(1)", "Alert and Reply", 2},
      {"format, 20", 4, 20, "Combo2(0)", "A-B", 0},
      {"format, 14", 4, 14, "Combo2(0)", "Long C", 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModMain::InitProgramState();
    Live().Header[c.byte] = c.stored;
    const DialogView view = Frm2ToneView(Live());
    EXPECT_EQ(view.Shown(c.control), c.shown);
    TwoToneSet stored = Live();
    Frm2ToneStore(view, stored);
    EXPECT_EQ(stored.Header[c.byte], c.storedAtOk);
  }

  // A side tone above 1 shows clear and is stored 0; 1 stays.
  for (const auto& [byte, checked] : {std::pair<Byte, int>{2, 0}, {1, 1}, {0, 0}}) {
    Live().Header[11] = byte;
    const DialogView view = Frm2ToneView(Live());
    EXPECT_EQ(view.Checked("Check1"), checked);
    TwoToneSet stored = Live();
    Frm2ToneStore(view, stored);
    EXPECT_EQ(stored.Header[11], checked);
  }
}

// The format's boxes are enabled, those of "A-B" for a format outside the list.
TEST_F(Frm2ToneViewTest, TheFormatEnablesItsToneBoxes) {
  const std::pair<Byte, std::array<bool, 4>> cases[] = {
      {0, {true, true, false, false}}, {6, {true, false, true, false}}, {14, {false, false, true, false}},
      {20, {true, true, false, false}},
  };
  for (const auto& [format, enabled] : cases) {
    Live().Header[4] = format;
    const DialogView view = Frm2ToneView(Live());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(view.Find(ControlName("Text2", k))->enabled, enabled[k]) << int(format) << " " << k;
  }
}

// OK rewrites all 24 header bytes from the controls, also when nothing changed.
TEST_F(Frm2ToneViewTest, StoreRewritesTheWholeHeader) {
  TwoToneSet stored = Live();
  for (Byte& b : stored.Header) b = 0xEE;
  const DialogView unchanged = Frm2ToneView(Live());
  Frm2ToneStore(unchanged, stored);
  // The new data's header again, but for the second tone's divider: 9,600,000 / (2 x 928.1)
  // is 5171.8, whose whole part is 5171 (14 33); the new data hold 5172.
  std::vector<int> expected = Bytes(Live().Header, 24);
  expected[8] = 0x33;
  EXPECT_EQ(Bytes(stored.Header, 24), expected);

  // A disabled box holding 100.0 stores 280 Hz; a box that holds no number stores 2000 Hz; the
  // boxes show what was stored.
  DialogView shown = unchanged;
  shown["Combo2(0)"].index = 13;  // "Long B"
  shown.At("Text2", 0).text = "100.0";
  shown.At("Text2", 1).text = "";
  shown["Check1"].checked = 1;
  const auto boxes = Frm2ToneStore(shown, stored);
  EXPECT_EQ(boxes, (std::array<std::string, 4>{"280", "2000", "626.5", "2043.8"}));
  EXPECT_EQ(Bytes(stored.Header, 9), (std::vector<int>{0x4E, 0x20, 0, 0, 13, 0x09, 0x60, 0, 0}));
  EXPECT_EQ(Bytes(stored.Header + 11, 5), (std::vector<int>{1, 0xF0, 0x0A, 0x20, 0x4E}));
}
