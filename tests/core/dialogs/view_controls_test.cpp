// Between a form's controls and a dialog's view: what ShowView fills, what ReadControls reads
// back, and what a view of some controls only leaves alone.
#include "core/dialogs/view_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "widgets/flex_grid.h"

namespace {

using ViewControls::NewControl;

// A form with one control of each kind a view fills.
struct ViewForm : QDialog {
  ViewForm() {
    setWindowTitle("Own caption");
    NewControl<QLabel>(this, "Label1", 0);
    NewControl<QComboBox>(this, "Combo1", 3)->addItems({"Old", "Items"});
    NewControl<QLineEdit>(this, "Text1", 2);
    NewControl<QCheckBox>(this, "Check1");
    NewControl<QListWidget>(this, "List1");
    NewControl<QGroupBox>(this, "Frame1");
    auto* tabs = NewControl<QTabWidget>(this, "SSTab1");
    for (int i = 0; i < 2; ++i) tabs->addTab(new QWidget(tabs), "tab");
  }
};

DialogView FullView() {
  DialogView view;
  view.caption = "Scan";
  view.SetText("Label1(0)", "Priority");
  view.SetList("Combo1(3)", {"Off", "On"}, 1);
  view.SetText("Text1(2)", "145.5");
  view["Check1"].text = "Beep";
  view.SetChecked("Check1", 1);
  view.SetList("List1", {"1 note", "2 note"}, 0);
  view.SetText("Frame1", "Dealer");
  view.SetList("SSTab1", {"First", "Second"}, 1);
  view["Combo1(3)"].enabled = false;
  view["Text1(2)"].visible = false;
  return view;
}

}  // namespace

// Every control the view names shows its part of the view, and reads back as it.
TEST(ViewControls, ShowViewFillsEachKindAndReadControlsGivesItBack) {
  ViewForm form;
  const DialogView view = FullView();
  ViewControls::ShowView(&form, view);
  const DialogView read = ViewControls::ReadControls(&form);
  EXPECT_EQ(form.windowTitle().toStdString(), "Scan");
  EXPECT_EQ(read.caption, "Scan");
  for (const auto& [name, expected] : view.Controls()) {
    SCOPED_TRACE(name);
    const ControlView* shown = read.Find(name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Shown(), expected.Shown());
    EXPECT_EQ(shown->index, expected.index);
    EXPECT_EQ(shown->checked, expected.checked);
    if (!expected.items.empty()) {
      EXPECT_EQ(shown->items, expected.items);
    }
    EXPECT_EQ(shown->visible, expected.visible.value_or(true));
    EXPECT_EQ(shown->enabled, expected.enabled.value_or(true));
  }
}

// A view of some controls (a list refilled, the boxes OK rewrote) changes those only: the window
// keeps its caption and every other control what it showed.
TEST(ViewControls, AViewOfSomeControlsLeavesTheRestAndTheCaption) {
  ViewForm form;
  ViewControls::ShowView(&form, FullView());
  DialogView some;
  some.SetText("Text1(2)", "146");
  ViewControls::ShowView(&form, some);
  const DialogView read = ViewControls::ReadControls(&form);
  EXPECT_EQ(form.windowTitle().toStdString(), "Scan");
  EXPECT_EQ(read.Text("Text1(2)"), "146");
  EXPECT_EQ(read.Find("Text1(2)")->visible, false) << "a view that does not set it keeps the state";
  EXPECT_EQ(read.Shown("Combo1(3)"), "On");
  EXPECT_EQ(read.Text("Label1(0)"), "Priority");
  EXPECT_EQ(read.Checked("Check1"), 1);
}

// A grid shows its view's cells by the program's numbers (the header row 0, the label column 0
// and the corner too), as far as the grid reaches; a view without cells for it, or a view of
// other controls, leaves what it shows.
TEST(ViewControls, ShowViewFillsAGridAsFarAsItReaches) {
  QDialog form;
  auto* grid = NewControl<FlexGrid>(&form, "MSFlexGrid1");
  grid->SetCols(3);
  grid->SetRows(3);
  grid->SetTextMatrix(2, 2, "kept");

  DialogView view;
  view["MSFlexGrid1"].cells = {{"No.", "Call ID", "Name"},
                               {"0", "12", "AB", "past the last column"},
                               {"1", "345"},
                               {"2", "past the last row", ""}};
  ViewControls::ShowView(&form, view);
  const std::vector<std::vector<std::string>> shown = {
      {"No.", "Call ID", "Name"}, {"0", "12", "AB"}, {"1", "345", "kept"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->TextMatrix(r, c).toStdString(), shown[r][c]) << r << "," << c;
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Cols(), 3);

  DialogView without;
  without["MSFlexGrid1"];  // named, without cells
  without.SetText("Label1", "Name");
  ViewControls::ShowView(&form, without);
  EXPECT_EQ(grid->TextMatrix(1, 2), "AB");
  EXPECT_EQ(grid->TextMatrix(0, 0), "No.");
}
