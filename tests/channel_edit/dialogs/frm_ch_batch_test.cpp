/*
 * Drives the batch channel dialog through its named controls on DialogFixture, comparing the
 * program folder's BatchFun.ini with the global BatchFun selection. The dialog has two pages, the
 * value inputs in Frame1 and the field check boxes in Frame2, switched by CommandFun. Ticking or
 * unticking a box writes the selection at once, while Apply repairs the inputs and then writes
 * channels from them. Every test starts from SetDefaultBatchOptions, so the dialog opens with the
 * defaults unless a test changes BatchFun or the file first.
 */
#include "channel_edit/dialogs/frm_ch_batch.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "channel_edit/batch_options.h"
#include "channel_edit/frm_ch_batch_view.h"
#include "core/channel_store.h"
#include "core/dialogs/text_keys.h"
#include "dialog_fixture.h"

using namespace ModCHBatch;

namespace {

class BatchDialog : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    SetDefaultBatchOptions();  // as start-up leaves it without a file
  }
  FrmCHBatch& OpenBatch() { return Open<FrmCHBatch>(); }
  // An index of -1 names a control that has no array index, such as Text3.
  std::string Text(const char* box, int index = -1) const {
    return Control<QLineEdit>(box, index)->text().toStdString();
  }
  std::string FileBytes() const { return dir.Read("BatchFun.ini"); }
  // The selection as the bytes the file should hold.
  static std::string Record() { return std::string(BatchFun.begin(), BatchFun.end()); }
  // Shown, with the focus in the dialog, for the tests of the focus.
  void ShowActive() {
    Dialog()->show();
    Dialog()->activateWindow();
    QApplication::setActiveWindow(Dialog());
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(BatchDialog, OpensOnTheInputPageWithTheDefaultsAndTheKeptSelection) {
  const FrmCHBatch& dialog = OpenBatch();
  EXPECT_FALSE(dialog.SelectionPageShown());
  EXPECT_FALSE(Control("Frame1")->isHidden());
  EXPECT_TRUE(Control("Frame2")->isHidden());
  EXPECT_EQ(Control<QPushButton>("CommandFun")->text().toStdString(), "Choose Fields >>");
  EXPECT_EQ(FileBytes(), Record()) << "the opening writes the selection";
  // The inputs the default modes do not use.
  for (const char* name : {"Text1(0)", "Text1(1)", "Text2(2)", "Option4(0)", "Option4(1)", "Text2(3)", "Text2(4)",
                           "Option5(0)", "Option5(1)", "Text2(8)", "Text2(9)", "Option7(0)", "Option7(1)", "Check3(1)",
                           "Combo1(1)", "Text2(6)", "Option10(0)", "Option10(1)", "Combo1(11)", "Combo1(12)",
                           "Combo1(13)"})
    EXPECT_FALSE(Control(name)->isEnabled()) << name;
  // The inputs the default modes use, among them the start frequency, the step and the custom
  // tone.
  for (const char* name : {"Text2(0)", "Text2(1)", "Text2(7)", "Combo1(0)", "Text2(5)", "Check3(0)", "Check3(2)",
                           "Option3(1)", "Option6(1)", "Combo1(5)", "Text3"})
    EXPECT_TRUE(Control(name)->isEnabled()) << name;
}

// What the opening stores: each ticked box's byte as 1 with the file's tail kept (the talkaround
// byte, whose box stores nothing, as it was), or nothing at all when no box is ticked.
TEST_F(BatchDialog, TheOpeningStoresTheTickedSelectionOnceOrNothing) {
  struct Case {
    const char* name;
    std::uint8_t selected;
    std::string expected;
  };
  // kBatchFunSize bytes of x plus a tail, so the expected files show which bytes the opening
  // rewrote.
  const std::string before = std::string(kBatchFunSize, 'x') + "tail";
  const Case cases[] = {
      {"every field ticked", 2, std::string(19, '\1') + '\2' + '\0' + "tail"},
      {"no field ticked", 0, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("BatchFun.ini", before);
    // A byte of 2 shows its box ticked. The opening writes each ticked box's byte as 1, but byte
    // 19 keeps its 2.
    BatchFun.fill(c.selected);
    // The AM auto byte is cleared, as a load leaves it, so the first case's file ends its record
    // with 0.
    BatchFun[kAmAutoByte] = 0;
    OpenBatch();
    EXPECT_EQ(FileBytes(), c.expected);
    Click("CommandClose");
  }
}

TEST_F(BatchDialog, BoxesTakeOnlyTheirCharacters) {
  OpenBatch();
  struct Row {
    const char* box;
    int index;
    const char* typed;
    const char* pasted;
    const char* expected;
  };
  // Each row types keys one by one, then inserts the paste text in one piece. Typed keys the box
  // refuses are dropped singly, but a paste holding any refused character is dropped whole, as
  // "2b" and "5.0" are.
  const Row rows[] = {
      {"Text1", 0, "x7.5", "1a", "75"},          // an emptied range box holds "0" first
      {"Text1", 1, "1-2", "", "12"},
      {"Text2", 0, "1a45.x5", "2b", "145.5"},
      {"Text2", 1, "12,5", ".5", "125.5"},
      {"Text2", 2, "0.6", "7", "0.67"},
      {"Text2", 3, "4 3+5", "", "435"},
      {"Text2", 4, "6.25", "k", "6.25"},
      {"Text2", 7, "Ab 1-c", "X Y", "Ab1c"},
      {"Text2", 7, "", "XY", "XY"},
      {"Text2", 5, "1.2", "3", "12"},            // two digits at most
      {"Text2", 6, "x9", "", "9"},
      {"Text2", 8, "0 01", "2", "0012"},
      {"Text2", 9, "12a", "5.0", "12"},
      {"Text3", -1, "6a2.5", "x", "62.5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ControlName(row.box, row.index) + " " + row.typed);
    auto* box = Control<QLineEdit>(row.box, row.index);
    // Some of these boxes are disabled by the default modes, and a disabled box takes no keys.
    box->setEnabled(true);
    box->clear();
    QTest::keyClicks(box, row.typed);
    box->insert(row.pasted);
    // Ctrl+V is dropped: the clipboard's "9" never arrives.
    QApplication::clipboard()->setText("9");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), row.expected);
  }
}

TEST_F(BatchDialog, EnterRepairsTheBoxAndMovesOnAndABoxSelectsItsTextOnFocus) {
  OpenBatch();
  ShowActive();
  auto* step = Control<QLineEdit>("Text2", 1);
  // The box selects its text on focus, so the "7" replaces that text. Enter repairs 7 to 5, as
  // RepairText2 does for box 1, and moves the focus on.
  step->setFocus();
  QTest::keyClicks(step, "7");
  QTest::keyClick(step, Qt::Key_Return);
  EXPECT_EQ(step->text(), "5");
  EXPECT_NE(QApplication::focusWidget(), step);

  for (auto* box : {Control<QLineEdit>("Text2", 0), Control<QLineEdit>("Text3")}) {
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
  }
  // Typing replaces the selected text; leaving the box repairs it.
  auto* start = Control<QLineEdit>("Text2", 0);
  start->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(start, "145.0071");
  // Moving the focus away triggers the repair: 145.0071 goes down to the 2.5 kHz grid, giving
  // 145.00500.
  Control("Text2", 1)->setFocus();
  EXPECT_EQ(start->text(), "145.00500");
}

TEST_F(BatchDialog, RangeAndStepBoxesHoldTheirLimitsWhileTyped) {
  OpenBatch();
  // The second range option enables the range boxes, which are disabled by default.
  Click("Option1", 1);
  auto* first = Control<QLineEdit>("Text1", 0);
  EXPECT_TRUE(first->isEnabled());
  first->selectAll();
  QTest::keyClicks(first, "999");
  EXPECT_EQ(first->text(), "758");
  first->selectAll();
  // An emptied range box is not left empty: it holds 0.
  QTest::keyClick(first, Qt::Key_Backspace);
  EXPECT_EQ(first->text(), "0");
  auto* step = Control<QLineEdit>("Text2", 4);
  step->setEnabled(true);
  step->clear();
  // Capped at 1000 while typed, as StepBoxText does.
  QTest::keyClicks(step, "1500");
  EXPECT_EQ(step->text(), "1000");
}

TEST_F(BatchDialog, UntickingAFieldHidesItsInputsAndWritesTheSelection) {
  OpenBatch();
  Click("CommandFun");
  EXPECT_TRUE(Control("Frame1")->isHidden());
  EXPECT_FALSE(Control("Frame2")->isHidden());
  EXPECT_EQ(Control<QPushButton>("CommandFun")->text().toStdString(), "<< Enter Values");
  // Box 5 is the step field. Unticking it hides its inputs and clears byte 5 in the file at once.
  Click("Check2", 5);
  EXPECT_TRUE(Control("Label3", 6)->isHidden());
  EXPECT_TRUE(Control("Combo1", 2)->isHidden());
  EXPECT_EQ(FileBytes()[5], '\x00');
  Click("Check2", 5);
  EXPECT_FALSE(Control("Combo1", 2)->isHidden());
  EXPECT_EQ(FileBytes()[5], '\x01');
  // The write replaces the record and adds nothing to the file.
  EXPECT_EQ(FileBytes().size(), 21u);
}

TEST_F(BatchDialog, SelectAllAndNoneLeaveTheHiddenBoxesAlone) {
  // Run with the talkaround byte both off and on, since All and None must leave it as it was.
  for (bool talkaround : {false, true}) {
    SCOPED_TRACE(talkaround);
    SetDefaultBatchOptions();
    BatchFun[kTalkaroundByte] = talkaround;
    OpenBatch();
    Click("CommandSelNone");
    // Boxes 18 and 19 are skipped here. Box 18 mirrors the talkaround byte and box 19 stays
    // unticked, whatever the buttons do.
    for (int box = 0; box <= 20; ++box)
      if (box != 18 && box != 19) {
        EXPECT_FALSE(Control<QCheckBox>("Check2", box)->isChecked()) << box;
      }
    Click("CommandSelAll");
    for (int box = 0; box <= 20; ++box)
      if (box != 18 && box != 19) {
        EXPECT_TRUE(Control<QCheckBox>("Check2", box)->isChecked()) << box;
      }
    EXPECT_EQ(Control<QCheckBox>("Check2", 18)->isChecked(), talkaround);
    EXPECT_FALSE(Control<QCheckBox>("Check2", 19)->isChecked());
    // Select All leaves box 21 unticked as well.
    EXPECT_FALSE(Control<QCheckBox>("Check2", 21)->isChecked());
    EXPECT_EQ(BatchFun[kTalkaroundByte], talkaround ? 1 : 0);
    EXPECT_EQ(BatchFun[kAmAutoByte], 0);
    EXPECT_EQ(FileBytes(), Record());
  }
}

TEST_F(BatchDialog, CodeListsOfferTheSetCodesAndFollowTheSignalling) {
  auto& f = ModGlobeV::DataImage.Functions;
  // Only codes with a nonzero length are listed, here codes 1 and 4. The first of them shows as
  // M2.
  for (auto& c : f.Dtmf.Codes) c.Length = 0;
  f.Dtmf.Codes[1].Length = 2;
  f.Dtmf.Codes[4].Length = 2;
  OpenBatch();
  auto* dtmf = Control<QComboBox>("Combo1", 11);
  EXPECT_EQ(dtmf->count(), 2);
  EXPECT_EQ(dtmf->currentText(), "M2");
  // Signalling choice 1 enables the DTMF code list and disables Combo1(13). Choice 3 does the
  // opposite.
  Control<QComboBox>("Combo1", 5)->setCurrentIndex(1);
  EXPECT_TRUE(dtmf->isEnabled());
  EXPECT_FALSE(Control("Combo1", 13)->isEnabled());
  Control<QComboBox>("Combo1", 5)->setCurrentIndex(3);
  EXPECT_FALSE(dtmf->isEnabled());
  EXPECT_TRUE(Control("Combo1", 13)->isEnabled());
}

TEST_F(BatchDialog, PttIdAndAmExcludeEachOther) {
  OpenBatch();
  auto* ptt = Control<QComboBox>("Combo1", 7);
  auto* modulation = Control<QComboBox>("Combo1", 8);
  // Choosing PTT-ID 2 while modulation 1 is chosen resets the modulation to 0. Choosing modulation
  // 1 again then resets the PTT-ID to 0 and keeps the modulation.
  modulation->setCurrentIndex(1);
  ptt->setCurrentIndex(2);
  EXPECT_EQ(modulation->currentIndex(), 0);
  modulation->setCurrentIndex(1);
  EXPECT_EQ(ptt->currentIndex(), 0);
  EXPECT_EQ(modulation->currentIndex(), 1);
}

TEST_F(BatchDialog, ApplyWritesTheChannelsRedrawsOnceAndStaysOpenWithRepairedInputs) {
  // No channels exist yet, so the apply has to create all of them.
  ModGlobeV::DataImage.ChannelCount = 0;
  OpenBatch();
  Dialog()->show();
  // The second range option, with the range boxes at 3 and 1, gives three channels.
  Click("Option1", 1);
  TextKeys::SetText(Control<QLineEdit>("Text1", 0), "3");
  TextKeys::SetText(Control<QLineEdit>("Text1", 1), "1");
  TextKeys::SetText(Control<QLineEdit>("Text2", 0), "145.0071");
  TextKeys::SetText(Control<QLineEdit>("Text2", 1), "7");
  TextKeys::SetText(Control<QLineEdit>("Text3"), "300");
  // Apply repairs the inputs first: the start goes from 145.0071 to 145.005, the step from 7 to 5
  // kHz, and the custom tone from 300 to 151.1. The third channel is then 145.005 + 2 × 0.005 =
  // 145.015 MHz.
  Click("CommandApply");
  EXPECT_EQ(window.redraws, 1);
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_EQ(Text("Text2", 0), "145.00500");
  EXPECT_EQ(Text("Text2", 1), "5");
  EXPECT_EQ(Text("Text3"), "151.1");
  ASSERT_EQ(ModGlobeV::DataImage.ChannelCount, 3);
  EXPECT_EQ(ModShowFreFun::ChannelRxText(ModGlobeV::ChannelList[2]), "145.01500");

  // Pressed again, Apply rewrites the same three channels rather than adding more.
  Click("CommandApply");
  EXPECT_EQ(window.redraws, 2) << "Apply can be pressed again";
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 3);
}

TEST_F(BatchDialog, AReopenedDialogHasTheDefaultInputsAndTheKeptSelection) {
  OpenBatch();
  // A changed input, a changed option and an unticked power box, then the dialog is closed. Only
  // the selection should survive the reopening.
  TextKeys::SetText(Control<QLineEdit>("Text2", 7), "CH");
  Click("Option6", 1);
  Click("Check2", 7);
  Click("CommandClose");
  OpenBatch();
  // Check2(7) is the power box, so its byte stays 0.
  EXPECT_EQ(BatchFun[kPowerByte], 0);
  EXPECT_FALSE(Control<QCheckBox>("Check2", 7)->isChecked());
  EXPECT_TRUE(Control("Combo1", 4)->isHidden());
  ExpectShows(FrmCHBatchView());
  EXPECT_EQ(Text("Text2", 7), "");
  EXPECT_TRUE(Control<QRadioButton>("Option6", 0)->isChecked());
}
