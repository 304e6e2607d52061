// The 5-Tone dialog on Qt, through its controls: load and repairs, the own-ID box, the call grid
// and its editors, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/dialogs/text_keys.h"
#include "core/trim_at_nul.h"
#include "five_tone/frm_5tone_view.h"
#include "frm_5tone_fixture.h"
#include "grid_view_checks.h"
#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace {

void SetCall(FiveToneCode& c, std::string_view code, int standard = 0, int period = 70) {
  c.EmptyFlag() = 0;
  c.Code.SetRaw(code);
  c.Length = static_cast<Byte>(code.size());
  c.Standard = static_cast<Byte>(standard);
  c.Period = static_cast<Byte>(period);
}

class Frm5ToneTest : public Frm5ToneFixture {
 protected:
  // Picks an item of a list as the user does (its change handler runs when the item differs).
  void Pick(const char* list, const QString& item, int index = -1) const {
    auto* c = Control<QComboBox>(list, index);
    c->setCurrentIndex(c->findText(item));
  }
};

}  // namespace

// New data: the settings' defaults, OK refused until the own ID has 5 digits; dialog and view agree.
TEST_F(Frm5ToneTest, NewDataShowsTheDefaultsAndWantsAnOwnId) {
  Frm5Tone& d = Open<Frm5Tone>();
  const auto loaded = Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime);
  ExpectShowsViewWithGrid(&d, loaded.view, "MSHFlexGrid1");
  EXPECT_EQ(Control<QComboBox>("Combo1", 4)->currentText(), "200");
  EXPECT_FALSE(Control("Combo1", 9)->isEnabled());
  EXPECT_FALSE(d.isVisible());

  const ::DataImage before = ModGlobeV::DataImage;
  Click("CommandOK");
  EXPECT_EQ(Messages(), std::vector<std::string>{OwnIdMessage()});
  EXPECT_TRUE(ModGlobeV::DataImage == before);
  TextKeys::SetText(Control<QLineEdit>("Text2"), "12345");
  Click("CommandOK");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Live().OwnId.Raw(), "12345 ");
  EXPECT_EQ(Live().Period(), 70);
}

// Each label ends 100 twips left of its control, level with it, its whole caption shown, in both
// languages.
TEST_F(Frm5ToneTest, LabelsStandBeforeTheirControls) {
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"Label1(0)", "Text2"},      {"Label3", "Combo6"},       {"Label4(0)", "Combo7(0)"},
      {"Label4(1)", "Combo7(1)"},  {"Label4(2)", "Text5"},     {"Label4(3)", "Text7"},
      {"Label2(0)", "Text4(0)"},   {"Label2(1)", "Text4(1)"},
  };
  for (int n = 1; n <= 12; ++n) pairs.emplace_back(ControlName("Label1", n), ControlName("Combo1", n));
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    Frm5Tone& d = Open<Frm5Tone>();
    for (const auto& [labelName, controlName] : pairs) {
      SCOPED_TRACE(labelName);
      const auto* label = FindControl<QLabel>(&d, QString::fromStdString(labelName));
      const QWidget* control = FindControl(&d, QString::fromStdString(controlName));
      ASSERT_EQ(label->parentWidget(), control->parentWidget());
      EXPECT_EQ(label->x() + label->width() + TwipUnits::Px(100), control->x());
      EXPECT_LE(std::abs(label->geometry().center().y() - control->geometry().center().y()), 1);
      EXPECT_LE(label->sizeHint().width(), label->width()) << "the whole caption shows";
      EXPECT_FALSE(label->text().isEmpty());
    }
  }
}

// Damaged values: what the dialog shows, and what OK then stores.
TEST_F(Frm5ToneTest, RepairsAreShownAndStored) {
  Live().OwnId.Assign("12345");
  Live().Period() = 120;
  Live().TimeB() = 0;
  Live().TimeD() = 80;
  Live().PauseCode() = 14;
  Live().Standard() = 16;
  ModGlobeV::DataImage.FiveToneDecodeTime = 250;
  SetCall(Live().PttIdEnd, "123");
  Live().PttIdEnd.Length = 6;
  Live().PttIdEnd.Standard = 12;  // MODAT, whose default period is 40
  Live().PttIdEnd.Period = 70;
  SetCall(Live().Codes[0], "12", 0, 20);
  SetCall(Live().Codes[1], "34", 0, 40);
  const std::string longCall = "123456789012345678901234567890";  // longer than the box takes typed
  SetCall(Live().PttIdBegin, longCall);
  Live().PttIdBegin.Period = 25;
  Live().FirstByte() = 9;
  Open<Frm5Tone>();
  const std::pair<const char*, const char*> shown[] = {
      {"Combo1(3)", "70"}, {"Combo1(4)", "10"},  {"Combo1(7)", "Off"}, {"Combo1(10)", "Off"},
      {"Combo1(11)", "0"}, {"Combo1(1)", "ZVEI1"}, {"Combo5(0)", "70"}, {"Combo4(1)", "MODAT"},
      {"Combo5(1)", "70"},
  };
  for (const auto& [name, text] : shown)
    EXPECT_EQ(FindControl<QComboBox>(Dialog(), name)->currentText().toStdString(), text) << name;
  EXPECT_FALSE(Control("Combo1", 9)->isEnabled());
  EXPECT_EQ(Control<QLineEdit>("Text4", 0)->text().toStdString(), longCall);
  EXPECT_EQ(Control<QLineEdit>("Text4", 1)->text(), "123EEE");
  EXPECT_TRUE(Control<QPlainTextEdit>("Text1")->toPlainText().startsWith("MODAT\n")) << "the load ends on the PTT-ID end standard";
  EXPECT_EQ(Cell(1, 4), "70");
  EXPECT_EQ(Cell(2, 4), "40");

  Click("CommandOK");
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(Live().Period(), 70);
  EXPECT_EQ(Live().TimeB(), 1);
  EXPECT_EQ(Live().TimeD(), 0);
  EXPECT_EQ(Live().PauseCode(), 0);
  EXPECT_EQ(Live().Standard(), 0);
  EXPECT_EQ(ModGlobeV::DataImage.FiveToneDecodeTime, 0);
  EXPECT_EQ(CodeOf(Live().PttIdBegin), longCall);
  EXPECT_EQ(Live().PttIdBegin.Length, 30);
  EXPECT_EQ(Live().PttIdBegin.Period, 70);
  EXPECT_EQ(Live().PttIdEnd.Period, 70);
  EXPECT_EQ(Live().PauseTime(), 20) << "stored while its list is disabled";
  EXPECT_EQ(Live().FirstByte(), 9);
  EXPECT_EQ(CodeOf(Live().PttIdEnd), "123EEE");
  EXPECT_EQ(Live().PttIdEnd.Length, 6);
  EXPECT_EQ(Live().Codes[0].Period, 70);
  EXPECT_EQ(Live().Codes[1].Period, 40);
}

// The own-ID box: too short, it keeps the focus; a stored ID of 6 shows whole and OK refuses it.
TEST_F(Frm5ToneTest, OwnIdBoxHoldsTheFocusUntilItHasFiveDigits) {
  OpenShown();
  ASSERT_EQ(Focus(), Control("Text2"));
  ClickCell(1, 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{OwnIdMessage()});
  EXPECT_EQ(Focus(), Control("Text2"));
  EXPECT_FALSE(Shown("Text3")) << "the click opened no editor";
  Type("1234");
  auto* list = Control<QComboBox>("Combo1", 3);
  list->showPopup();  // a drop-down taking the focus is no leaving
  list->hidePopup();
  EXPECT_EQ(Messages().size(), 1u);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Focus(), Control("Text2"));
  Type("5");
  Key(Qt::Key_Return);  // Enter moves on as Tab does
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Focus(), Control("Combo1", 1));
  EXPECT_EQ(Working().OwnId.Raw(), "12345 ");
  EXPECT_TRUE(Dialog()->isVisible());

  prompter.Clear();
  Live().OwnId.SetRaw("123456");
  OpenShown();
  EXPECT_EQ(Control<QLineEdit>("Text2")->text(), "123456");
  QTest::mouseClick(Control("CommandOK"), Qt::LeftButton);
  EXPECT_EQ(Messages(), std::vector<std::string>{OwnIdMessage()}) << "leaving for OK shows the message once";
  EXPECT_EQ(Focus(), Control("Text2"));
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_EQ(Live().OwnId.Raw(), "123456");
}

TEST_F(Frm5ToneTest, CancelEscapeAndCloseBoxCloseSilentlyWithTheOwnIdEmpty) {
  const ::DataImage before = ModGlobeV::DataImage;
  const std::function<void()> ways[] = {
      [this] { QTest::mouseClick(Control("CommandCancel"), Qt::LeftButton); },
      [] { Key(Qt::Key_Escape); },
      [this] { Dialog()->close(); },
  };
  for (const auto& close : ways) {
    OpenShown();
    ASSERT_EQ(Focus(), Control("Text2"));
    close();
    EXPECT_FALSE(Dialog()->isVisible());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(ModGlobeV::DataImage == before);
  }
}

// A new own ID is carried into the calls that held the old one.
TEST_F(Frm5ToneTest, NewOwnIdRetargetsTheCalls) {
  Live().OwnId.Assign("11111");
  SetCall(Live().Codes[0], "123451E1E1");
  SetCall(Live().PttIdBegin, "E61E1E1");
  OpenShown();
  EXPECT_EQ(Cell(1, 1), "ANI");
  Control<QLineEdit>("Text2")->selectAll();
  Type("22222");
  Key(Qt::Key_Tab);
  EXPECT_EQ(CodeOf(Working().Codes[0]), "1234522222");
  EXPECT_EQ(Control<QLineEdit>("Text4", 0)->text(), "E622222");
  EXPECT_EQ(Cell(1, 1), "ANI");
  EXPECT_EQ(Cell(1, 2), "12345");
  Click("CommandOK");
  EXPECT_EQ(CodeOf(Live().Codes[0]), "123452E2E2");
  EXPECT_EQ(CodeOf(Live().PttIdBegin), "E62E2E2");
}

TEST_F(Frm5ToneTest, CodeEditorStoresRepeatCodedAndEmptiesAnEntry) {
  Live().OwnId.Assign("12345");
  SetCall(Live().Codes[99], "77");
  OpenShown();
  ClickCell(1, 2);
  ASSERT_TRUE(Shown("Text3"));
  Type("113");
  ClickCell(2, 2);
  EXPECT_EQ(CodeOf(Working().Codes[0]), "1E3");
  EXPECT_EQ(Working().Codes[0].Length, 3);
  EXPECT_EQ(Working().Codes[0].EmptyFlag(), 0);
  EXPECT_EQ(Cell(1, 2), "1E3");

  ClickCell(100, 2);
  EXPECT_EQ(Control<QLineEdit>("Text3")->text(), "77");
  Key(Qt::Key_Backspace);  // the whole text is selected
  Key(Qt::Key_Return);     // empty: next row, after the last the first
  EXPECT_EQ(Working().Codes[99].EmptyFlag(), 1);
  EXPECT_EQ(Working().Codes[99].Length, 0);
  EXPECT_EQ(Grid()->Row(), 1);
  EXPECT_EQ(Grid()->Col(), 2);
  EXPECT_EQ(d().CurTone5Row(), 1);
  EXPECT_TRUE(Shown("Text3"));
  Type("9");
  Key(Qt::Key_Return);  // not empty: the next column
  EXPECT_EQ(Grid()->Col(), 3);
  EXPECT_TRUE(Shown("Combo2"));
  EXPECT_EQ(CodeOf(Working().Codes[0]), "9");
}

// Rows without a call open no editor for their standard, period or name; a PTT-ID row opens them,
// but not its code.
TEST_F(Frm5ToneTest, PttIdAndEmptyRows) {
  Live().OwnId.Assign("12345");
  SetCall(Live().Codes[2], "E612345", 6, 100);
  OpenShown();
  for (int col : {3, 4, 5}) {
    ClickCell(2, col);
    EXPECT_EQ(d().CurTone5Row(), 0) << col;
    EXPECT_FALSE(Shown("Combo2") || Shown("Combo3") || Shown("Text6")) << col;
  }
  EXPECT_EQ(Cell(3, 1), "PTTID");
  EXPECT_EQ(Cell(3, 2), "");
  ClickCell(3, 2);
  EXPECT_FALSE(Shown("Text3"));
  const std::pair<int, const char*> editors[] = {{3, "Combo2"}, {4, "Combo3"}, {5, "Text6"}};
  for (const auto& [col, editor] : editors) {
    ClickCell(3, col);
    EXPECT_TRUE(Shown(editor)) << editor;
    EXPECT_EQ(d().CurTone5Row(), 3);
  }
  EXPECT_EQ(Control<QComboBox>("Combo3")->currentText(), "100");
}

TEST_F(Frm5ToneTest, ResetOfASpecialCallAsksFirst) {
  Live().OwnId.Assign("12345");
  SetCall(Live().Codes[1], "E1E2345E41");
  OpenShown();
  EXPECT_EQ(Cell(2, 1), "Data");
  prompter.Answer({Prompter::Answer::Cancel});
  DoubleClickCell(2, 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Reset Special Call of this channel,OK or Not?"});
  EXPECT_FALSE(Cell(2, 1).isEmpty());
  EXPECT_EQ(CodeOf(Working().Codes[1]), "E1E2345E41");
  EXPECT_FALSE(Shown("Text3"));

  prompter.Answer({Prompter::Answer::Ok});
  DoubleClickCell(2, 2);
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 2), "");
  EXPECT_EQ(Working().Codes[1].Length, 0);
  EXPECT_EQ(Working().Codes[1].EmptyFlag(), 0) << "the flag follows the editor's commit";
  ASSERT_TRUE(Shown("Text3"));
  EXPECT_EQ(Control<QLineEdit>("Text3")->text(), "");
  Key(Qt::Key_Return);
  EXPECT_EQ(Working().Codes[1].EmptyFlag(), 1);
}

// Scrolling commits and hides the editor; the cell it was on opens again only after another.
TEST_F(Frm5ToneTest, ScrollThenClick) {
  Live().OwnId.Assign("12345");
  OpenShown();
  ClickCell(5, 2);
  Type("42");
  Grid()->verticalScrollBar()->setValue(1);
  EXPECT_FALSE(Shown("Text3"));
  EXPECT_EQ(CodeOf(Working().Codes[4]), "42");
  EXPECT_EQ(d().CurTone5Row(), 5);
  ClickCell(5, 2);
  EXPECT_FALSE(Shown("Text3"));
  ClickCell(6, 2);
  EXPECT_TRUE(Shown("Text3"));
  EXPECT_EQ(d().CurTone5Row(), 6);
}

// Moving through the grid changes no data; choosing another standard proposes its period.
TEST_F(Frm5ToneTest, StandardEditorProposesPeriodsOnlyWhenTheUserChooses) {
  Live().OwnId.Assign("12345");
  SetCall(Live().Codes[0], "1", 1);       // ZVEI2
  SetCall(Live().Codes[5], "2", 6, 80);   // CCIR1 at 80
  OpenShown();
  ClickCell(1, 3);
  EXPECT_EQ(Control<QComboBox>("Combo2")->currentText(), "ZVEI2");
  ClickCell(6, 3);
  EXPECT_EQ(Control<QComboBox>("Combo2")->currentText(), "CCIR1");
  EXPECT_EQ(Working().Codes[5].Period, 80);
  EXPECT_EQ(Cell(6, 4), "80");
  EXPECT_TRUE(Control<QPlainTextEdit>("Text1")->toPlainText().startsWith("CCIR1\n"));

  const std::pair<const char*, int> choices[] = {{"ZVEI1", 70}, {"CCIR1", 100}, {"CCIR1", 100}};
  for (const auto& [standard, period] : choices) {
    Pick("Combo2", standard);
    EXPECT_EQ(Working().Codes[5].Period, period) << standard;
    EXPECT_EQ(Cell(6, 4), QString::number(period)) << standard;
    EXPECT_TRUE(Control<QPlainTextEdit>("Text1")->toPlainText().startsWith(QString(standard) + "\n"));
  }
  // The period chosen after the standard; re-choosing the shown standard keeps it.
  Key(Qt::Key_Return);
  EXPECT_TRUE(Shown("Combo3"));
  Pick("Combo3", "85");
  ClickCell(6, 3);
  EXPECT_EQ(Working().Codes[5].Period, 85);
  Pick("Combo2", "CCIR1");
  EXPECT_EQ(Working().Codes[5].Period, 85);
  Click("CommandOK");
  EXPECT_EQ(Live().Codes[5].Standard, 6);
  EXPECT_EQ(Live().Codes[5].Period, 85);
}

// Enter in a box, a list or the grid presses no button; on a focused button it presses it.
TEST_F(Frm5ToneTest, EnterPressesOnlyAFocusedButton) {
  Live().OwnId.Assign("12345");
  OpenShown();
  for (const char* name : {"Text2", "Combo1(3)", "Text4(0)", "MSHFlexGrid1"}) {
    FindControl(Dialog(), name)->setFocus();
    Key(Qt::Key_Return);
    EXPECT_TRUE(Dialog()->isVisible()) << name;
  }
  EXPECT_TRUE(Messages().empty());
  Control("CommandOK")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(d().result(), QDialog::Accepted);
}

// OK stores the working copy, keeps the other settings and repairs the references to the calls.
TEST_F(Frm5ToneTest, OkStoresAndRepairsTheReferences) {
  auto& image = ModGlobeV::DataImage;
  Live().OwnId.Assign("12345");
  SetCall(Live().Codes[0], "11");
  SetCall(Live().Codes[5], "66");
  image.ChannelCount = 1;
  ModGlobeV::ChannelList[0].OptSignal = 3;
  ModGlobeV::ChannelList[0].FiveTonePttId = 5;
  image.Functions.Dtmf.OwnId.Assign("777");
  const ::DataImage before = image;
  OpenShown();
  ClickCell(6, 2);
  Key(Qt::Key_Backspace);
  Pick("Combo1", "40", 3);
  Click("CommandOK");
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(Live().Codes[5].EmptyFlag(), 1);
  EXPECT_EQ(Live().Period(), 40);
  EXPECT_EQ(ModGlobeV::ChannelList[0].FiveTonePttId, 0);
  EXPECT_EQ(window.redraws, 1);
  EXPECT_TRUE(image.Functions.Dtmf == before.Functions.Dtmf && image.Functions.TwoTone == before.Functions.TwoTone &&
              image.Functions.Option == before.Functions.Option && image.Functions.Scan == before.Functions.Scan &&
              image.Functions.Alarm == before.Functions.Alarm && image.CommBook == before.CommBook);
}

// Cancel after edits of every kind: the configuration is as it was, byte for byte.
TEST_F(Frm5ToneTest, CancelAfterEveryKindOfEditChangesNothing) {
  Live().OwnId.Assign("11111");
  SetCall(Live().Codes[0], "123451E1E1");
  SetCall(Live().Codes[1], "E1E2345E41");
  ModGlobeV::DataImage.ChannelCount = 1;
  ModGlobeV::ChannelList[0].OptSignal = 3;
  ModGlobeV::ChannelList[0].FiveTonePttId = 1;
  const ::DataImage before = ModGlobeV::DataImage;
  const auto channels = ModGlobeV::ChannelList;
  OpenShown();
  Control<QLineEdit>("Text2")->selectAll();
  Type("22222");
  Key(Qt::Key_Tab);                // a new own ID re-targets the calls
  Pick("Combo1", "CCIR1", 1);
  Pick("Combo1", "D", 10);
  Pick("Combo1", "500", 11);       // the decode time
  Control<QCheckBox>("Check1")->click();
  Control("Text4", 0)->setFocus();
  Type("123");
  ClickCell(3, 2);
  Type("55");
  ClickCell(3, 5);
  Type("Car");
  ClickCell(3, 3);
  Pick("Combo2", "EEA");
  prompter.Answer({Prompter::Answer::Ok});
  DoubleClickCell(2, 2);           // a special call reset
  EXPECT_EQ(CodeOf(Working().Codes[0]), "1234522222");
  EXPECT_EQ(Working().Codes[1].Length, 0);
  EXPECT_EQ(Working().Codes[2].Name.Raw(), "Car    ");
  EXPECT_EQ(Working().Codes[2].Standard, 9);
  EXPECT_EQ(Control<QLineEdit>("Text4", 0)->text(), "123");
  EXPECT_EQ(Control<QComboBox>("Combo1", 11)->currentText(), "500");
  Click("CommandCancel");
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_TRUE(ModGlobeV::DataImage == before);
  EXPECT_TRUE(ModGlobeV::ChannelList == channels);
  EXPECT_EQ(window.redraws, 0);
}
