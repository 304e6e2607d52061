/*
 * Checks the batch channel-edit dialog's view through the globals it reads: language, the data
 * image's code tables and the BatchFun bytes. FrmCHBatchView builds a DialogView whose lists,
 * indices, visibility, captions and ticked boxes the tests read back. FrmCHBatchInputs turns such
 * a view into the inputs Apply would use. ExcludePttIdAndAm is checked on its own, as a function
 * of three numbers.
 */
#include "channel_edit/frm_ch_batch_view.h"

#include <gtest/gtest.h>

#include <set>

#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "program_dir.h"

using namespace ModCHBatch;

class FrmCHBatchViewTest : public ::testing::Test {
 protected:
  // Each test starts from language 1, a freshly initialised program state and the default batch
  // options, because FrmCHBatchView builds everything from these globals.
  void SetUp() override {
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
    SetDefaultBatchOptions();
  }
  // Puts language 1 back, because the first test leaves language 2 set when its loop ends.
  void TearDown() override { ModFunLang::SetLanguage(1); }
  ProgramDir dir;
};

TEST_F(FrmCHBatchViewTest, ListsHoldDistinctItemsInBothLanguages) {
  // Indexed by list number; lists 11 to 13 hold 0 because the loop skips them and the next test
  // checks them.
  const std::size_t sizes[kBatchLists] = {1077, 1077, 10, 2, 4, 4, 5, 4, 2, 12, 3, 0, 0, 0, 3, 11};
  const struct {
    Integer language;
    const char* customTone;      // item 52 of the tone lists
    const char* customScramble;  // item 11 of the scrambler list
  } cases[] = {{1, "Custom CTCSS", "Custom2"}, {2, "自定义亚音", "自定义2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ModFunLang::SetLanguage(c.language);
    const DialogView view = FrmCHBatchView();
    for (int i = 0; i < kBatchLists; ++i) {
      if (i >= 11 && i <= 13) continue;  // the code lists follow the data
      const ControlView* list = view.Find(ControlName("Combo1", i));
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->items.size(), sizes[i]) << i;
      // A set holding as many items as the list shows that no two items of the list are equal.
      EXPECT_EQ(std::set<std::string>(list->items.begin(), list->items.end()).size(), list->items.size())
          << "list " << i << " repeats an item";
      for (const auto& item : list->items) EXPECT_FALSE(item.empty()) << "list " << i;
      // Every list opens with its first item chosen.
      EXPECT_EQ(list->index, 0) << i;
    }
    // The custom entries keep their positions in both languages, so an index chosen in one
    // language names the same entry in the other.
    EXPECT_EQ(view.Find("Combo1(0)")->items[52], c.customTone);
    EXPECT_EQ(view.Find("Combo1(9)")->items[11], c.customScramble);
    // Every caption in BatchCaptions must have text in both languages.
    for (const Caption& caption : BatchCaptions())
      EXPECT_FALSE(view.Text(caption.control).empty()) << caption.control;
  }
}

// Only the codes that are set are offered; an empty list has no item chosen.
TEST_F(FrmCHBatchViewTest, CodeListsOfferTheCodesThatAreSet) {
  // The code lists are filled from these tables when the view is built, so the tables must be set
  // before FrmCHBatchView runs.
  auto& f = ModGlobeV::DataImage.Functions;
  for (auto& c : f.Dtmf.Codes) c.Length = 0;
  // DTMF codes with a length are offered under one-based names: index 1 gives "M2" and index 4
  // gives "M5".
  f.Dtmf.Codes[1].Length = 3;
  f.Dtmf.Codes[4].Length = 1;
  // With every 2-Tone entry empty, list 12 is empty and its index is -1.
  for (auto& e : f.TwoTone.Entries) e.Empty = 1;
  for (auto& c : f.FiveTone.Codes) c.Empty = 1;
  // 5-Tone codes are offered under their index numbers, so codes 0 and 99 appear as "0" and "99".
  f.FiveTone.Codes[0].Empty = 0;
  f.FiveTone.Codes[99].Empty = 0;
  const DialogView view = FrmCHBatchView();
  EXPECT_EQ(view.Find("Combo1(11)")->items, (ModPubFun::ItemList{"M2", "M5"}));
  EXPECT_EQ(view.Index("Combo1(11)"), 0);
  EXPECT_TRUE(view.Find("Combo1(12)")->items.empty());
  EXPECT_EQ(view.Index("Combo1(12)"), -1);
  EXPECT_EQ(view.Find("Combo1(13)")->items, (ModPubFun::ItemList{"0", "99"}));

  // What Apply reads from the lists as they open: the first code of each.
  BatchInputs expected = DefaultBatchInputs();
  // Only the DTMF and 5-Tone inputs differ from the defaults; the empty 2-Tone list leaves its
  // input at the default.
  expected.dtmfCode = "M2";
  expected.fiveToneCode = "0";
  EXPECT_EQ(FrmCHBatchInputs(view), expected);
}

TEST_F(FrmCHBatchViewTest, TheSelectionShowsItsFieldsInputs) {
  // Every byte is cleared and then two are ticked, so only the step byte has a field shown.
  BatchFun.fill(0);
  BatchFun[kStepByte] = 1;
  BatchFun[kTalkaroundByte] = 1;
  const DialogView view = FrmCHBatchView();
  std::set<std::string> shown;
  // An unset visibility counts as hidden here.
  for (const auto& [name, control] : view.Controls())
    if (control.visible.value_or(false)) shown.insert(name);
  // Only the step byte's label 6 and list 2 show; the ticked talkaround byte brings no control
  // into view.
  EXPECT_EQ(shown, (std::set<std::string>{"Label3(6)", "Combo1(2)"}));
  EXPECT_EQ(view.Find("Combo1(4)")->visible, false) << "the power list of an unticked byte is hidden";
  EXPECT_EQ(view.Checked("Check2(5)"), 1);
  EXPECT_EQ(view.Checked("Check2(18)"), 1) << "box 18 shows the talkaround byte";
  EXPECT_EQ(view.Checked("Check2(6)"), 0);
  EXPECT_EQ(view.Text("CommandFun"), "Choose Fields >>");
}

TEST(ExcludePttIdAndAm, TheListChangedLastKeepsItsChoice) {
  struct Row {
    int changed, ptt, am, other;
  };
  // The changed list is either 7 or 8. With 7 the result is the new AM index; with 8 it is the new
  // PTT ID index. For example, 7 with PTT 2 turns AM 1 into 0, while 7 with PTT 0 keeps AM at 1.
  // Likewise 8 with AM 1 turns PTT 2 into 0, and 8 with AM 0 keeps PTT at 3.
  const Row rows[] = {{7, 2, 1, 0}, {7, 0, 1, 1}, {7, 2, 0, 0}, {8, 2, 1, 0}, {8, 3, 0, 3}, {8, 0, 1, 0}};
  for (const Row& r : rows) EXPECT_EQ(ExcludePttIdAndAm(r.changed, r.ptt, r.am), r.other) << r.changed << r.ptt << r.am;
}
