// The 2-Tone dialog on the offscreen platform: the format interlock, the tone boxes, walking and
// editing the code table through its in-cell editors, OK and Cancel, and the main window's
// commands that open it.
#include "signalling/dialogs/frm_two_tone.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/dialogs/text_keys.h"
#include "dialog_fixture.h"
#include "grid_view_checks.h"
#include "signalling/frm_two_tone_view.h"
#include "typed_keys.h"
#include "widgets/flex_grid.h"

namespace {

class Frm2ToneTest : public DialogFixture {
 protected:
  Frm2Tone& Show() { return OpenShown<Frm2Tone>(); }
  FlexGrid* Grid() const { return Control<FlexGrid>("MSHFlexGrid1"); }
  QLineEdit* ToneEditor() const { return Control<QLineEdit>("Text1"); }
  QLineEdit* NameEditor() const { return Control<QLineEdit>("Text3"); }
  QString Cell(int row, int col) const { return Grid()->TextMatrix(row, col); }
  void ClickCell(int row, int col) const {
    FlexGrid* grid = Grid();
    grid->ScrollToCell(row, col);
    QApplication::processEvents();
    const QRect cell = grid->visualItemRect(grid->item(row - 1, col - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Types into the open editor, replacing what it holds, and presses Enter.
  static void TypeAndEnter(QLineEdit* editor, const QString& text) {
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  }
  static const TwoToneEntry& Edited(int row) { return ModGlobeV::FunctionEdit.TwoTone.Entries[static_cast<std::size_t>(row - 1)]; }
  static const TwoToneEntry& Live(int row) { return ModGlobeV::DataImage.Functions.TwoTone.Entries[static_cast<std::size_t>(row - 1)]; }
  // The cell whose editor is open: row, column, and which editor.
  std::tuple<int, int, const char*> OpenCell(const Frm2Tone& form) const {
    const char* editor = !ToneEditor()->isHidden() ? "tone" : !NameEditor()->isHidden() ? "name" : "none";
    return {form.CurTone2Row(), form.CurTone2Col(), editor};
  }
};

using At = std::tuple<int, int, const char*>;

}  // namespace

// The decode format enables its tone boxes: two for a pair, one for a long tone.
TEST_F(Frm2ToneTest, FormatEnablesItsToneBoxes) {
  Open<Frm2Tone>();
  auto* format = Control<QComboBox>("Combo2", 0);
  const std::pair<const char*, std::array<bool, 4>> cases[] = {
      {"C-A", {true, false, true, false}}, {"Long C", {false, false, true, false}},
      {"D-B", {false, true, false, true}}, {"A-B", {true, true, false, false}},
  };
  for (const auto& [item, enabled] : cases) {
    format->setCurrentIndex(format->findText(item));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Control<QLineEdit>("Text2", k)->isEnabled(), enabled[k]) << item << " " << k;
  }

  // A stored format outside the list shows "A-B" with its boxes enabled.
  ModGlobeV::DataImage.Functions.TwoTone.Header[4] = 20;
  Open<Frm2Tone>();
  EXPECT_EQ(Control<QComboBox>("Combo2", 0)->currentText(), "A-B");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Control<QLineEdit>("Text2", k)->isEnabled(), k < 2) << k;
}

// Typing in a tone box: digits and one point, 6 characters; leaving it repairs the tone.
TEST_F(Frm2ToneTest, ToneBoxTakesDigitsAndOnePointAndIsRepairedWhenLeft) {
  Show();
  Control<QTabWidget>("SSTab1")->setCurrentIndex(1);
  auto* box = Control<QLineEdit>("Text2", 0);
  auto* next = Control<QLineEdit>("Text2", 1);
  const struct {
    const char* typed;
    const char* shown;
    const char* left;
  } cases[] = {
      {"1.2.3", "1.23", "288"}, {"abc12-5", "125", "288"},      {".", ".", "288"},
      {"", "", "288"},          {"99999", "99999", "3116"},     {"321.70", "321.70", "321.7"},
      {"1234567", "123456", "3116"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), box->text()) << "entering a box selects its text";
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(box->text(), c.shown);
    QTest::keyClick(box, Qt::Key_Return);  // Enter moves on, as Tab does
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(box->text(), c.left);
  }
}

// Switching to another window or a popup is no leave: the tone being typed stays as typed.
TEST_F(Frm2ToneTest, AToneBoxIsNotRepairedWhenOnlyTheWindowLosesTheFocus) {
  Show();
  Control<QTabWidget>("SSTab1")->setCurrentIndex(1);
  auto* box = Control<QLineEdit>("Text2", 0);
  box->setFocus();
  QApplication::processEvents();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "32");
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->text(), "32") << reason;
  }
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(box->text(), "288") << "leaving it for another control repairs it";
}

// Enter walks tone A, tone B, name, then the next row's tone A; the last row wraps to the first.
TEST_F(Frm2ToneTest, EnterWalksTheTable) {
  const TwoToneSet before = ModGlobeV::DataImage.Functions.TwoTone;
  Frm2Tone& form = Show();
  EXPECT_EQ(OpenCell(form), (At{0, 0, "none"})) << "the load's cell moves open no editor";
  ClickCell(23, 1);
  EXPECT_EQ(OpenCell(form), (At{23, 1, "tone"}));
  TypeAndEnter(ToneEditor(), "321.7");
  EXPECT_EQ(OpenCell(form), (At{23, 2, "tone"}));
  TypeAndEnter(ToneEditor(), "928.1");
  EXPECT_EQ(OpenCell(form), (At{23, 3, "name"}));
  TypeAndEnter(NameEditor(), "CALL1");
  EXPECT_EQ(OpenCell(form), (At{24, 1, "tone"}));
  EXPECT_EQ(Cell(23, 1), "321.7");
  EXPECT_EQ(Cell(23, 2), "928.1");
  EXPECT_EQ(Cell(23, 3), "CALL1");
  EXPECT_EQ(Edited(23).Name.Raw(), "CALL1  ");
  EXPECT_EQ(Edited(23).Empty, 0);

  TypeAndEnter(ToneEditor(), "500");
  TypeAndEnter(ToneEditor(), "");
  EXPECT_EQ(OpenCell(form), (At{24, 3, "name"}));
  TypeAndEnter(NameEditor(), "last");
  EXPECT_EQ(OpenCell(form), (At{1, 1, "tone"})) << "row 24 wraps to row 1";
  EXPECT_EQ(Cell(24, 2), "");
  EXPECT_EQ(Cell(24, 3), "last");

  // An empty tone A and Enter empties the entry and moves down; from row 24 to row 1.
  ClickCell(23, 1);
  TypeAndEnter(ToneEditor(), "");
  EXPECT_EQ(OpenCell(form), (At{24, 1, "tone"}));
  EXPECT_EQ(Edited(23).Empty, 1);
  EXPECT_EQ(Edited(23).Name.Raw(), "       ");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell(23, c), "") << c;
  TypeAndEnter(ToneEditor(), "");
  EXPECT_EQ(OpenCell(form), (At{1, 1, "tone"}));
  EXPECT_EQ(Edited(24).Empty, 1);
  EXPECT_TRUE(ModGlobeV::DataImage.Functions.TwoTone == before) << "the live record is left alone until OK";
}

// Tone B and the name need tone A; a tone A being typed is committed by a click beside it.
TEST_F(Frm2ToneTest, ClicksBesideABlankRowOpenToneAAndCommitIt) {
  Frm2Tone& form = Show();
  ClickCell(5, 3);
  EXPECT_EQ(OpenCell(form), (At{5, 1, "tone"})) << "a click on the name of a blank row opens its tone A";
  EXPECT_TRUE(ToneEditor()->hasFocus());

  QTest::keyClicks(ToneEditor(), "250");
  ClickCell(5, 2);
  EXPECT_EQ(OpenCell(form), (At{5, 2, "tone"}));
  EXPECT_EQ(Cell(5, 1), "288.0");
  EXPECT_EQ(Edited(5).Empty, 0);
  EXPECT_EQ(Edited(5).ToneA[0], 0x0B);
  EXPECT_EQ(Edited(5).ToneA[1], 0x40);

  // A click on a stored 100.0 Hz commits it at once (the click enters the cell twice).
  TwoToneEntry& low = ModGlobeV::DataImage.Functions.TwoTone.Entries[7];
  low = ModGlobeV::DataImage.Functions.TwoTone.Entries[1];
  low.ToneA[0] = 0x03;
  low.ToneA[1] = 0xE8;
  Frm2Tone& again = Show();
  EXPECT_EQ(Cell(8, 1), "100.0");
  ClickCell(8, 1);
  EXPECT_EQ(OpenCell(again), (At{8, 1, "tone"}));
  EXPECT_EQ(Cell(8, 1), "288.0");
}

// The editor lies over its cell; a scroll commits it and hides it.
TEST_F(Frm2ToneTest, EditorLiesOverItsCellAndAScrollCommitsAndHidesIt) {
  Show();
  ClickCell(2, 3);
  QLineEdit* name = NameEditor();
  ASSERT_FALSE(name->isHidden());
  FlexGrid* grid = Grid();
  const QRect cell = grid->CellRect(2, 3);
  EXPECT_EQ(name->geometry(), QRect(grid->mapTo(name->parentWidget(), cell.topLeft()), cell.size()));
  EXPECT_EQ(name->text(), "") << "code 1 of the new data has no name";

  QTest::keyClicks(name, "ab c");
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 3);
  EXPECT_TRUE(name->isHidden());
  EXPECT_TRUE(ToneEditor()->isHidden());
  EXPECT_EQ(Cell(2, 3), "ab c");
  EXPECT_EQ(Edited(2).Name.Raw(), "ab c   ");
}

// Names take lower case and blanks, never "\", "~", characters beyond ASCII or the clipboard keys.
TEST_F(Frm2ToneTest, NameEditorKeys) {
  Show();
  ClickCell(2, 3);
  QLineEdit* name = NameEditor();
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"a b", "a b"}, {"x\\y", "xy"}, {"~q", "q"}, {"é1", "1"}, {"ABCDEFGHI", "ABCDEFG"}, {"#-*!", "#-*!"},
  };
  for (const auto& c : cases) {
    name->clear();
    Type(name, QString::fromUtf8(c.typed));
    EXPECT_EQ(name->text().toStdString(), c.shown) << c.typed;
  }
  QApplication::clipboard()->setText("PASTE");
  name->clear();
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), "") << "Ctrl+V is swallowed";
}

// Leaving an editor for another control (the other page) commits nothing; OK commits the open
// cell and stores the working copy.
TEST_F(Frm2ToneTest, SwitchingTabCommitsNothingAndOkDoes) {
  Frm2Tone& form = Show();
  ClickCell(3, 1);
  QTest::keyClicks(ToneEditor(), "1500");
  Control<QTabWidget>("SSTab1")->setCurrentIndex(1);
  EXPECT_EQ(Cell(3, 1), "") << "the editor's tone is not committed by leaving it";
  EXPECT_EQ(Edited(3).Empty, 1);
  EXPECT_EQ(Control<QTabWidget>("SSTab1")->property("HelpContextID").toInt(), 3402);
  EXPECT_EQ(form.CurTone2Row(), 3);

  Click("CommandOK");
  EXPECT_EQ(Live(3).Empty, 0);
  EXPECT_EQ(Live(3).ToneA[0] * 256 + Live(3).ToneA[1], 15000);
}

// OK stores only the 2-Tone part and re-points channels at codes that exist; Cancel stores
// nothing.
TEST_F(Frm2ToneTest, OkStoresTheTwoTonePartAndRepointsChannelsCancelNothing) {
  auto& functions = ModGlobeV::DataImage.Functions;
  functions.FiveTone.Codes[7].Empty = 0;  // 5-Tone code 7 set, code 5 empty
  ChannelRecord twoTone = ModFreDataFun::NewBlankChannel(700);
  twoTone.Used = 1;
  twoTone.OptSignal = 2;
  twoTone.TwoTonePttId = 1;  // the new data's code
  ChannelRecord fiveTone = ModFreDataFun::NewBlankChannel(701);
  fiveTone.Used = 1;
  fiveTone.OptSignal = 3;
  fiveTone.FiveTonePttId = 5;
  const std::size_t first = static_cast<std::size_t>(ModGlobeV::DataImage.ChannelCount);
  ModShowFreFun::AppendMemoryChannel(twoTone);
  ModShowFreFun::AppendMemoryChannel(fiveTone);

  // Cancel after edits on both pages.
  const FunctionSet before = functions;
  Show();
  ClickCell(2, 1);
  TypeAndEnter(ToneEditor(), "");
  Control<QCheckBox>("Check1")->setChecked(true);
  Control<QComboBox>("Combo1", 3)->setCurrentIndex(7);
  Click("CommandCancel");
  EXPECT_TRUE(functions == before);
  EXPECT_EQ(window.redraws, 0);

  // OK: code 1 emptied, code 4 set; the channel on code 1 moves to code 4.
  Show();
  ClickCell(2, 1);
  TypeAndEnter(ToneEditor(), "");
  ClickCell(5, 1);
  TypeAndEnter(ToneEditor(), "1000");
  Control<QComboBox>("Combo1", 3)->setCurrentIndex(7);
  Click("CommandOK");
  FunctionSet expected = before;
  expected.TwoTone = functions.TwoTone;
  EXPECT_TRUE(functions == expected) << "only the 2-Tone part changes";
  EXPECT_EQ(functions.TwoTone.Header[23], 7);
  EXPECT_EQ(functions.TwoTone.Entries[1].Empty, 1);
  EXPECT_EQ(functions.TwoTone.Entries[4].Empty, 0);
  EXPECT_EQ(ModGlobeV::ChannelList[first].TwoTonePttId, 4);
  EXPECT_EQ(ModGlobeV::ChannelList[first + 1].FiveTonePttId, 7);
  EXPECT_EQ(window.redraws, 1);
}

// What the dialog shows is its view of the live record, grid included.
TEST_F(Frm2ToneTest, DialogAndViewAgree) {
  auto& twoTone = ModGlobeV::DataImage.Functions.TwoTone;
  twoTone.Entries[6] = twoTone.Entries[1];
  twoTone.Entries[6].Name.Assign("CALL6");
  twoTone.Header[4] = 13;
  twoTone.Header[11] = 1;
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    Open<Frm2Tone>();
    ExpectShowsViewWithGrid(Dialog(), Frm2ToneView(twoTone), "MSHFlexGrid1");
    ASSERT_EQ(Grid()->Rows(), 25);
    ASSERT_EQ(Grid()->Cols(), 4);
  }
}
