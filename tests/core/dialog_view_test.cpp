#include "core/dialog_view.h"

#include <gtest/gtest.h>

TEST(DialogView, ControlsByNameAndWhatTheyShow) {
  EXPECT_EQ(ControlName("Combo1", 3), "Combo1(3)");
  EXPECT_EQ(ControlName("Check1"), "Check1");
  DialogView view;
  view.SetText("Label1(6)", "Maintained");
  view.SetList("Combo1(1)", {"Band 1", "Band 2"}, 1);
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
  ASSERT_EQ(view.Controls().size(), 5u);
  EXPECT_EQ(view.Controls().front().first, "Label1(6)") << "in the order first named";
}
