/*
 * Checks DialogView, a store of controls held by names such as "Combo1(3)". Setters fill a
 * control's text, its list and selection, or its check state, and readers return what the control
 * shows. A read of a name the view does not hold gives an empty value and adds no control. Such
 * reads are noted in a static list that TakeMissingReads returns and empties, so a test takes it
 * once first to start clean.
 */
#include "core/dialog_view.h"

#include <gtest/gtest.h>

TEST(DialogView, ControlsByNameAndWhatTheyShow) {
  EXPECT_EQ(ControlName("Combo1", 3), "Combo1(3)");
  EXPECT_EQ(ControlName("Check1"), "Check1");
  DialogView view;
  view.SetText("Label1(6)", "Maintained");
  view.SetList("Combo1(1)", {"Band 1", "Band 2"}, 1);
  // A selection of -1 shows an empty string even though the list has items; Combo1(3) below shows
  // the same for an empty list.
  view.SetList("Combo1(2)", {"A", "B"}, -1);
  view.SetList("Combo1(3)", {}, -1);
  view["Check1"].text = "Side Tone";
  view.SetChecked("Check1", 1);
  const struct {
    const char* name;
    const char* shown;
    int index;
    int checked;
  } cases[] = {
      {"Label1(6)", "Maintained", -1, 0}, {"Combo1(1)", "Band 2", 1, 0}, {"Combo1(2)", "", -1, 0},
      {"Combo1(3)", "", -1, 0},           {"Check1", "Side Tone", -1, 1}, {"Text9", "", -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(view.Shown(c.name), c.shown) << c.name;
    EXPECT_EQ(view.Index(c.name), c.index) << c.name;
    EXPECT_EQ(view.Checked(c.name), c.checked) << c.name;
  }
  EXPECT_EQ(view.Find("Text9"), nullptr) << "reading adds no control";
  // Five names were set; the reads of Text9 above added none.
  ASSERT_EQ(view.Controls().size(), 5u);
  EXPECT_EQ(view.Controls().front().first, "Label1(6)") << "in the order first named";
}

// A read of a name the view does not hold gives the empty value and is noted, once per name,
// until taken; asking with Find notes nothing.
TEST(DialogView, ReadsOfNamesNotHeldAreNoted) {
  // The noted names are static and outlive each view, so reads left from earlier tests are taken
  // and dropped here.
  DialogView::TakeMissingReads();
  DialogView view;
  view.SetText("Text1(0)", "145");
  view.SetList("Combo1(1)", {"A", "B"}, 1);
  EXPECT_EQ(view.Text("Text1(0)"), "145");
  EXPECT_EQ(view.Shown("Combo1(1)"), "B");
  EXPECT_EQ(DialogView::TakeMissingReads(), std::vector<std::string>{});

  EXPECT_EQ(view.Find("Text1(9)"), nullptr);
  EXPECT_EQ(view.Text("Text1(10)"), "");
  EXPECT_EQ(view.Shown("Combo1(10)"), "");
  EXPECT_EQ(view.Index("Combo1(10)"), -1);
  EXPECT_EQ(view.Checked("Check1"), 0);
  // Combo1(10) was read twice but comes back once, and the list is in name order here rather than
  // read order; Text1(9) is absent because it went through Find.
  EXPECT_EQ(DialogView::TakeMissingReads(), (std::vector<std::string>{"Check1", "Combo1(10)", "Text1(10)"}));
  EXPECT_EQ(DialogView::TakeMissingReads(), std::vector<std::string>{}) << "taken";
}
