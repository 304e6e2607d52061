// The print dialog's OK without a window: the boxes that count, the warning, the ticks it saves
// and whether the dialog closes.
#include "printing/frm_print_list_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "print_fixture.h"
#include "printing/page_surface.h"

namespace {

using Choice = std::array<Integer, 10>;

class FrmPrintListViewTest : public PrintFixture {
 protected:
  // The dialog as loaded with these boxes ticked.
  static DialogView Ticked(std::initializer_list<int> boxes) {
    DialogView shown = FrmPrintListView();
    for (int i : boxes) shown.SetChecked(ControlName("Check1", i), 1);
    return shown;
  }
};

// One page with a title.
void OnePage() { ModPrint::PrintOnePage("Section", [] {}); }

}  // namespace

// The ticks of all ten boxes, hidden ones included, become the run's choice.
TEST_F(FrmPrintListViewTest, SavePrintChoiceCopiesEveryTick) {
  const struct {
    std::initializer_list<int> ticked;
    Choice choice;
  } cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0, 9}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {{1, 2, 5}, {0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ModPrint::PrintChoice = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    SavePrintChoice(Ticked(c.ticked));
    EXPECT_EQ(ModPrint::PrintChoice, c.choice);
  }
}

// OK without a box that counts warns, saves nothing and stays open; a box counts when it is
// shown and has a section.
TEST_F(FrmPrintListViewTest, OkWithoutAPrintableTickWarnsAndStaysOpen) {
  UseSection(5, nullptr);
  const struct {
    const char* name;
    Integer language;
    std::initializer_list<int> ticked;
    const char* warning;
  } cases[] = {
      {"nothing ticked", 1, {}, "Please select printing items."},
      {"nothing ticked, Chinese", 2, {}, "请选择打印项目。"},
      {"only the hidden boxes", 1, {1, 2}, "Please select printing items."},
      {"only a position without a section", 1, {5}, "Please select printing items."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModFunLang::SetLanguage(c.language);
    prompter.Clear();
    ModPrint::PrintChoice = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(FrmPrintListOK(Ticked(c.ticked)));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.warning});
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(ModPrint::PrintChoice, (Choice{1, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "nothing saved";
  }
  EXPECT_EQ(device.printDialogs, 0);
}

// With a box that counts, the ticks are saved and the run prints: the dialog closes only when
// the run went through; a cancelled print dialog or a failed run keeps it open.
TEST_F(FrmPrintListViewTest, OkSavesTheTicksAndClosesWhenTheRunGoesThrough) {
  const struct {
    const char* name;
    bool answered;  // the print dialog gives a surface; otherwise it is cancelled
    bool sectionFails;
    bool closes;
    std::vector<std::string> messages;
  } cases[] = {
      {"printed", true, false, true, {}},
      {"print dialog cancelled", false, false, false, {}},
      {"section fails", true, true, false, {"The report could not be printed.\nno paper"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseSection(0, [&] {
      if (c.sectionFails) throw PrintError("no paper");
      OnePage();
    });
    UseSection(3, OnePage);
    prompter.Clear();
    RecordingSurface s;
    if (c.answered) device.Answer({&s});
    EXPECT_EQ(FrmPrintListOK(Ticked({0, 2, 3})), c.closes);
    EXPECT_EQ(prompter.texts(), c.messages);
    EXPECT_EQ(ModPrint::PrintChoice, (Choice{1, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ModPrint::PrintDone, c.closes ? -1 : 0);
  }
}
