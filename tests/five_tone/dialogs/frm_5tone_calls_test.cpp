// The 5-Tone dialog's info-code editor, special-call composer and user-defined standard, through
// their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/dialogs/text_keys.h"
#include "five_tone/dialogs/frm_5tone_def_ts.h"
#include "five_tone/dialogs/frm_special.h"
#include "five_tone/frm_5tone_def_ts_view.h"
#include "five_tone/frm_special_view.h"
#include "five_tone/info_codes.h"
#include "frm_5tone_fixture.h"

namespace {

// A user's choice in a list: its handler runs also when the item was already shown.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}
void Choose(QComboBox* list, const QString& item) { Choose(list, list->findText(item)); }

// Typing into a box as the user does, after selecting what it holds.
void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

class Frm5ToneCallsTest : public Frm5ToneFixture {
 protected:
  void SetUp() override {
    Frm5ToneFixture::SetUp();
    Live().OwnId.Assign("12345");
  }
  QComboBox* List(const char* name, int index = -1) const { return Control<QComboBox>(name, index); }
  QLineEdit* Box(const char* name, int index = -1) const { return Control<QLineEdit>(name, index); }
  // The info code the editor shows, as the user picks it.
  void ShowCode(int number) const { Choose(List("Combo6"), number - 1); }
  QString Table() const { return Control<QPlainTextEdit>("Text1")->toPlainText(); }

  // Runs `act` on the modal dialog the next click opens; it must close it.
  template <class D>
  void WhenOpen(std::function<void(D&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no dialog opened";
        return;
      }
      // Active itself, not through its owner (which counts as active for a window it owns).
      dialog->activateWindow();
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
      act(*dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->reject();
      }
    });
  }
  void Press(const char* button) const { QTest::mouseClick(Control(button), Qt::LeftButton); }
  static QComboBox* ListOf(const QWidget* form, const char* name) { return FindControl<QComboBox>(form, name); }
  static QLineEdit* BoxOf(const QWidget* form, const char* name) { return FindControl<QLineEdit>(form, name); }
  static void PressOn(const QWidget* form, const char* button) {
    QTest::mouseClick(FindControl(form, button), Qt::LeftButton);
  }
};

}  // namespace

// ---- Decode info codes ----

// What is typed into a code stays with it while the user switches; an empty code shows empty.
TEST_F(Frm5ToneCallsTest, SwitchingStoresTheShownInfoCode) {
  OpenShown();
  EXPECT_EQ(d().CurInfoCodeID(), 1);
  EXPECT_EQ(Control<QGroupBox>("Frame3")->title(), "Info Code #1");
  ShowCode(3);
  Choose(List("Combo7", 0), FiveToneInfoCodes::kGroupCall);
  QTest::keyClicks(Box("Text5"), "12ab");
  QTest::keyClicks(Box("Text7"), "Grp");
  ShowCode(5);
  EXPECT_EQ(Box("Text5")->text(), "");
  EXPECT_EQ(List("Combo7", 0)->currentIndex(), 0);
  EXPECT_EQ(Control<QGroupBox>("Frame3")->title(), "Info Code #5");
  ShowCode(3);
  EXPECT_EQ(Box("Text5")->text(), "12AB");
  EXPECT_EQ(Box("Text7")->text(), "Grp");
  EXPECT_EQ(List("Combo7", 0)->currentIndex(), FiveToneInfoCodes::kGroupCall);
  EXPECT_EQ(FiveToneInfoCodes::Digits(Working().InfoCodes[2]), "12AB");
  EXPECT_TRUE(Live().InfoCodes == ModGlobeV::FileImage.Functions.FiveTone.InfoCodes) << "the live record waits for OK";
}

// A new own ID refills the dialog: the shown code is stored first, then code 1 is shown.
TEST_F(Frm5ToneCallsTest, NewOwnIdKeepsTheTypingOfTheShownCode) {
  OpenShown();
  ShowCode(5);
  Choose(List("Combo7", 0), FiveToneInfoCodes::kAllCall);
  QTest::keyClicks(Box("Text5"), "55");
  Box("Text2")->setFocus();
  Retype(Box("Text2"), "54321");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Working().OwnId.Raw(), "54321 ");
  EXPECT_EQ(FiveToneInfoCodes::Digits(Working().InfoCodes[4]), "55");
  EXPECT_EQ(Working().InfoCodes[4].Function, FiveToneInfoCodes::kAllCall);
  EXPECT_EQ(d().CurInfoCodeID(), 1);
  EXPECT_EQ(List("Combo6")->currentText(), "1");
  EXPECT_EQ(Box("Text5")->text(), "");
}

// Choosing a function sets the response list and the name box by its rule.
TEST_F(Frm5ToneCallsTest, FunctionRuleOnTheControls) {
  Live().InfoCodes[0].Function = FiveToneInfoCodes::kKill;  // a kill code with response 0
  OpenShown();
  auto* responses = List("Combo7", 1);
  EXPECT_EQ(responses->currentIndex(), 0) << "shown as stored";
  EXPECT_FALSE(responses->isEnabled());
  QTest::keyClicks(Box("Text7"), "Name");
  struct Step {
    int function;
    int count, response;
    bool responseEnabled, nameEnabled;
  };
  const Step steps[] = {
      {FiveToneInfoCodes::kKill, 3, 2, false, true},        // chosen again: the rule now applies
      {FiveToneInfoCodes::kSelectiveCall, 2, 0, true, true},
      {FiveToneInfoCodes::kNoFunction, 3, 1, true, false},  // after the user picked response 1
      {FiveToneInfoCodes::kReset, 3, 0, false, false},
      {FiveToneInfoCodes::kAllCall, 3, 0, false, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.function);
    Choose(List("Combo7", 0), s.function);
    EXPECT_EQ(responses->count(), s.count);
    EXPECT_EQ(responses->currentIndex(), s.response);
    EXPECT_EQ(responses->isEnabled(), s.responseEnabled);
    EXPECT_EQ(Box("Text7")->isEnabled(), s.nameEnabled);
    if (!s.nameEnabled) {
      EXPECT_EQ(Box("Text7")->text(), "");
    }
    if (s.function == FiveToneInfoCodes::kSelectiveCall) Choose(responses, 1);
  }
}

// An entry the lists cannot show (a damaged function or response) shows no selection there and
// keeps its values through switching and OK.
TEST_F(Frm5ToneCallsTest, DamagedEntryKeepsItsValues) {
  Live().InfoCodes[0].Function = 9;
  Live().InfoCodes[1].Function = FiveToneInfoCodes::kSelectiveCall;
  Live().InfoCodes[1].Response = 2;
  OpenShown();
  EXPECT_EQ(List("Combo7", 0)->currentIndex(), -1);
  ShowCode(2);
  EXPECT_EQ(List("Combo7", 1)->currentIndex(), -1);
  EXPECT_EQ(List("Combo7", 1)->count(), 2);
  ShowCode(1);
  Press("CommandOK");
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(Live().InfoCodes[0].Function, 9);
  EXPECT_EQ(Live().InfoCodes[1].Function, FiveToneInfoCodes::kSelectiveCall);
  EXPECT_EQ(Live().InfoCodes[1].Response, 2);
}

// The code box takes hex digits in upper case; the name box any 7-bit character, the clipboard
// keys too (a paste still held to the rule), and Enter in it presses no button.
TEST_F(Frm5ToneCallsTest, InfoCodeBoxKeys) {
  OpenShown();
  QTest::keyClicks(Box("Text5"), "0a9fG-z123456789");
  EXPECT_EQ(Box("Text5")->text(), "0A9F12345678") << "at most 12";
  Choose(List("Combo7", 0), FiveToneInfoCodes::kGroupCall);
  auto* name = Box("Text7");
  name->setFocus();
  QTest::keyClicks(name, "a-b");
  QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("é"));
  QApplication::sendEvent(name, &accented);
  EXPECT_EQ(name->text(), "a-b");
  QApplication::clipboard()->setText(QString::fromUtf8("xé"));
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), "a-b") << "a paste with a character above 127";
  QApplication::clipboard()->setText("#1");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), "a-b#1");
  QTest::keyClicks(name, "xyz");
  EXPECT_EQ(name->text(), "a-b#1xy") << "at most 7";
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_EQ(Focus(), name);
  EXPECT_TRUE(prompter.texts().empty());
}

// OK refused by the rules: its message, the dialog open, the configuration unchanged; once the
// codes differ, OK stores them as typed.
TEST_F(Frm5ToneCallsTest, OkRefusedByTheInfoCodeRules) {
  const ::DataImage before = ModGlobeV::DataImage;
  OpenShown();
  const std::pair<int, const char*> codes[] = {
      {FiveToneInfoCodes::kKill, "777"}, {FiveToneInfoCodes::kStun, "777"}, {FiveToneInfoCodes::kWakeUp, "9"}};
  for (int i = 0; i < 3; ++i) {
    ShowCode(i + 1);
    Choose(List("Combo7", 0), codes[i].first);
    QTest::keyClicks(Box("Text5"), codes[i].second);
  }
  Press("CommandOK");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"A kill, stun or wake-up code is the same as the code of a later info "
                                                       "code with another function (two empty codes count as the same). "
                                                       "Change one of the two codes."});
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_TRUE(ModGlobeV::DataImage == before);

  ShowCode(2);
  Retype(Box("Text5"), "1E1");
  Press("CommandOK");
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(prompter.texts().size(), 1u);
  const auto& stored = Live().InfoCodes;
  EXPECT_EQ(stored[0].Function, FiveToneInfoCodes::kKill);
  EXPECT_EQ(stored[0].Response, 2);
  EXPECT_EQ(stored[1].Code.Raw(), "1E1         ") << "no repeat coding";
  EXPECT_EQ(stored[1].Length, 3);
  EXPECT_EQ(stored[2].Function, FiveToneInfoCodes::kWakeUp);
}

// ---- The special-call composer ----

// Opened over an open code editor: the typing is stored first; the composer opens at the grid's
// row and its call replaces the code.
TEST_F(Frm5ToneCallsTest, ComposerOverAnOpenCodeEditor) {
  OpenShown();
  ClickCell(8, 2);
  ASSERT_FALSE(Control("Text3")->isHidden());
  QTest::keyClicks(Focus(), "113");
  WhenOpen<FrmSpecial>([](FrmSpecial& s) {
    EXPECT_EQ(CodeOf(Working().Codes[7]), "1E3") << "stored before the composer opened";
    EXPECT_EQ(ListOf(&s, "Combo1(0)")->currentText(), "7");
    EXPECT_EQ(ModGlobeV::SpecialCallMode, FrmSpecialData::kIntoList);
    Choose(ListOf(&s, "Combo1(1)"), FrmSpecialData::kPttIdCall);
    EXPECT_TRUE(FindControl(&s, "Frame2")->isHidden() && FindControl(&s, "Frame4")->isHidden());
    PressOn(&s, "CommandOK");
  });
  Press("Command1");
  EXPECT_TRUE(Control("Text3")->isHidden());
  EXPECT_EQ(d().CurTone5Row(), 0);
  EXPECT_EQ(CodeOf(Working().Codes[7]), "E6SelfID");
  EXPECT_EQ(Working().Codes[7].Length, 8);
  EXPECT_EQ(Cell(8, 1), "PTTID");
  EXPECT_EQ(Cell(8, 2), "");

  // A data call over the same row, then OK of the 5-Tone dialog stores both forms.
  ClickCell(3, 2);
  WhenOpen<FrmSpecial>([](FrmSpecial& s) {
    EXPECT_EQ(ListOf(&s, "Combo1(0)")->currentText(), "2");
    Choose(ListOf(&s, "Combo1(0)"), "7");
    QTest::keyClicks(BoxOf(&s, "Text2"), "hi");
    PressOn(&s, "CommandOK");
  });
  Press("Command1");
  EXPECT_EQ(CodeOf(Working().Codes[7]), "E1E2345E4849");
  EXPECT_EQ(Working().Codes[7].Length, 12);
  EXPECT_EQ(Cell(8, 1), "Data");
  EXPECT_EQ(Cell(8, 2), "12345 Msg:HI");
  Press("CommandOK");
  EXPECT_EQ(CodeOf(Live().Codes[7]), "E1E2345E4849");
  EXPECT_EQ(Live().Codes[7].EmptyFlag(), 0);
}

// A code editor hidden by a scroll is closed too: the next cell entry does not commit its old
// text over the composed call.
TEST_F(Frm5ToneCallsTest, ComposerAfterAScrollKeepsTheComposedCall) {
  OpenShown();
  ClickCell(5, 2);
  QTest::keyClicks(Focus(), "42");
  Grid()->verticalScrollBar()->setValue(1);
  ASSERT_TRUE(Control("Text3")->isHidden());
  WhenOpen<FrmSpecial>([](FrmSpecial& s) {
    EXPECT_EQ(ListOf(&s, "Combo1(0)")->currentText(), "4");
    Choose(ListOf(&s, "Combo1(1)"), FrmSpecialData::kPttIdCall);
    PressOn(&s, "CommandOK");
  });
  Press("Command1");
  ClickCell(9, 2);
  EXPECT_EQ(CodeOf(Working().Codes[4]), "E6SelfID");
  EXPECT_EQ(Cell(5, 1), "PTTID");
}

// The same for a new own ID: the call typed before the scroll is re-targeted, and the next cell
// entry does not put the old text back.
TEST_F(Frm5ToneCallsTest, NewOwnIdAfterAScrollKeepsTheRetargetedCall) {
  OpenShown();
  ClickCell(5, 2);
  QTest::keyClicks(Focus(), "6789012345");
  Grid()->verticalScrollBar()->setValue(1);
  ASSERT_TRUE(Control("Text3")->isHidden());
  Box("Text2")->setFocus();
  Retype(Box("Text2"), "54321");
  Key(Qt::Key_Tab);
  ClickCell(9, 2);
  EXPECT_EQ(CodeOf(Working().Codes[4]), "6789054321");
}

// Modes 1 and 2 write only their PTT-ID box; the message takes 8 characters there, so the call
// fits the box and the radio.
TEST_F(Frm5ToneCallsTest, ComposerIntoThePttIdBoxes) {
  OpenShown();
  auto calls = [] {
    std::vector<std::string> codes;
    for (const auto& c : Working().Codes) codes.push_back(CodeOf(c) + "/" + std::to_string(c.EmptyFlag()));
    return codes;
  };
  const auto before = calls();
  const std::pair<const char*, const char*> buttons[] = {{"Command2", "PTT ID Begin"}, {"Command3", "PTT ID End"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(buttons[i].first);
    WhenOpen<FrmSpecial>([&, i](FrmSpecial& s) {
      EXPECT_EQ(ModGlobeV::SpecialCallMode, i + 1);
      EXPECT_TRUE(FindControl(&s, "Combo1(0)")->isHidden());
      EXPECT_EQ(FindControl<QLabel>(&s, "Label1(0)")->text(), buttons[i].second);
      QTest::keyClicks(BoxOf(&s, "Text2"), "abcdefghi");
      EXPECT_EQ(BoxOf(&s, "Text2")->text(), "ABCDEFGH");
      PressOn(&s, "CommandOK");
    });
    Press(buttons[i].first);
    EXPECT_EQ(Box("Text4", i)->text(), "E1E2345E4142434445464748");
    EXPECT_EQ(Box("Text4", 1 - i)->text(), i == 0 ? "" : "E1E2345E4142434445464748");
  }
  EXPECT_EQ(calls(), before);
  for (int r = 1; r <= 100; ++r) ASSERT_EQ(Cell(r, 1), "") << r;

  // An ANI call into the end box carries the own ID.
  WhenOpen<FrmSpecial>([](FrmSpecial& s) {
    Choose(ListOf(&s, "Combo1(1)"), FrmSpecialData::kAniCall);
    Choose(ListOf(&s, "Combo3"), "B");
    PressOn(&s, "CommandOK");
  });
  Press("Command3");
  EXPECT_EQ(Box("Text4", 1)->text(), "12345B12345");
  Press("CommandOK");
  EXPECT_EQ(CodeOf(Live().PttIdBegin), "E1E2345E4142434445464748");
  EXPECT_EQ(Live().PttIdBegin.Length, 24);
  EXPECT_EQ(CodeOf(Live().PttIdEnd), "12345B12345");
  EXPECT_EQ(Live().Separator(), 11);
}

// An ID box left too short shows its message and lets the focus go; OK with it refuses.
TEST_F(Frm5ToneCallsTest, ComposerIdTooShort) {
  OpenShown();
  WhenOpen<FrmSpecial>([this](FrmSpecial& s) {
    QLineEdit* id = BoxOf(&s, "Text1(0)");
    id->setFocus();
    Retype(id, "12");
    Key(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{OwnIdMessage()});
    EXPECT_EQ(Focus(), BoxOf(&s, "Text2"));
    PressOn(&s, "CommandOK");
    EXPECT_EQ(prompter.texts().size(), 2u);
    EXPECT_TRUE(s.isVisible());
    PressOn(&s, "CommandCancel");
  });
  Press("Command1");
  EXPECT_EQ(Working().Codes[0].EmptyFlag(), Live().Codes[0].EmptyFlag());
  EXPECT_EQ(Cell(1, 1), "");
}

// The separator list: it opens at the stored separator, a type switch puts it back there, OK
// stores the choice first, and only the 5-Tone OK keeps it.
TEST_F(Frm5ToneCallsTest, ComposerSeparator) {
  OpenShown();
  auto compose = [this] {
    ModGlobeV::SpecialCallMode = FrmSpecialData::kIntoList;
    return std::make_unique<FrmSpecial>(d());
  };
  EXPECT_EQ(ListOf(compose().get(), "Combo3")->currentText(), "D") << "new data's 13";
  for (Integer stored : {0, 20}) {
    Working().Separator() = stored;
    auto s = compose();
    EXPECT_EQ(ListOf(s.get(), "Combo3")->currentIndex(), 0) << stored;
    Choose(ListOf(s.get(), "Combo1(1)"), FrmSpecialData::kAniCall);
    FindControl<QPushButton>(s.get(), "CommandOK")->click();
    EXPECT_EQ(Working().Separator(), 0) << stored;
  }

  Working().Separator() = 13;
  auto s = compose();
  Choose(ListOf(s.get(), "Combo1(1)"), FrmSpecialData::kAniCall);
  EXPECT_EQ(FindControl<QGroupBox>(s.get(), "Frame4")->title(), "ANI");
  Choose(ListOf(s.get(), "Combo3"), "B");
  Choose(ListOf(s.get(), "Combo1(1)"), FrmSpecialData::kDataCall);
  Choose(ListOf(s.get(), "Combo1(1)"), FrmSpecialData::kAniCall);
  EXPECT_EQ(ListOf(s.get(), "Combo3")->currentText(), "D") << "back at the stored separator";
  Choose(ListOf(s.get(), "Combo3"), "B");
  TextKeys::SetText(BoxOf(s.get(), "Text1(1)"), "123");
  FindControl<QPushButton>(s.get(), "CommandOK")->click();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{OwnIdMessage()});
  FindControl<QPushButton>(s.get(), "CommandCancel")->click();
  EXPECT_EQ(Working().Separator(), 11) << "stored by the refused OK";
  Press("CommandCancel");
  EXPECT_EQ(Live().Separator(), 13);
}

// ---- The user-defined standard ----

TEST_F(Frm5ToneCallsTest, UserStandardOkStoresIntoTheWorkingCopy) {
  OpenShown();
  WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS& s) {
    ExpectShowsView(&s, Frm5ToneDefTSView(Working()));
    EXPECT_EQ(FindControl<QPushButton>(&s, "CommandOK")->text(), "OK");
    EXPECT_EQ(Focus(), FindControl(&s, "CommandOK")) << "OK first in the tab order";
    QLineEdit* last = BoxOf(&s, "Text1(15)");
    last->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Focus(), FindControl(&s, "CommandOK"));
    QLineEdit* first = BoxOf(&s, "Text1(0)");
    first->setFocus();
    Retype(first, "3200x");
    FindControl<QPushButton>(&s, "CommandOK")->click();  // the box keeps the focus
  });
  Press("Command4");
  EXPECT_EQ(Working().UserTones[0], 31060);
  EXPECT_EQ(Working().UserTones[15], 9300);

  WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS& s) {
    EXPECT_EQ(BoxOf(&s, "Text1(0)")->text(), "3106.0");
    Retype(BoxOf(&s, "Text1(1)"), "1000");
    PressOn(&s, "CommandCancel");
  });
  Press("Command4");
  EXPECT_EQ(Working().UserTones[1], 10600) << "Cancel stores nothing";
  Press("CommandCancel");
  EXPECT_EQ(Live().UserTones[0], 24000) << "the 5-Tone Cancel drops the new table";
}

// However it closes, the table box shows the own standard, with the user table as it stands.
TEST_F(Frm5ToneCallsTest, UserStandardShowsTheOwnStandardAfterwards) {
  Live().Standard() = 15;
  Live().PttIdEnd.Standard = 12;  // MODAT: the table the load ends on
  OpenShown();
  ASSERT_TRUE(Table().startsWith("MODAT\n"));
  WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS& s) { PressOn(&s, "CommandCancel"); });
  Press("Command4");
  EXPECT_TRUE(Table().startsWith("User Defined\n"));
  EXPECT_EQ(Table().split('\n')[2], "0 2400.0");

  WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS& s) {
    QLineEdit* first = BoxOf(&s, "Text1(0)");
    first->setFocus();
    Retype(first, "1500");
    Key(Qt::Key_Tab);
    EXPECT_EQ(first->text(), "1500") << "a value in range stays as typed";
    PressOn(&s, "CommandOK");
  });
  Press("Command4");
  EXPECT_EQ(Table().split('\n')[2], "0 1500.0");
  EXPECT_EQ(Live().UserTones[0], 24000);
}

// Destroyed while open with the focus in a box checked when left (as at the program's end): the
// closing window's focus changes reach no half-destroyed dialog, so nothing is checked or stored.
// A fault here shows in the sanitizer build.
TEST_F(Frm5ToneCallsTest, ComposerAndUserStandardDestroyedWhileOpen) {
  OpenShown();
  const FiveToneSet before = Working();
  const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
      [this] {
        ModGlobeV::SpecialCallMode = FrmSpecialData::kIntoList;
        return std::make_unique<FrmSpecial>(d());
      },
      [this] { return std::make_unique<Frm5ToneDefTS>(&d()); },
  };
  for (const auto& make : dialogs) {
    std::unique_ptr<QDialog> dialog = make();
    SCOPED_TRACE(dialog->objectName().toStdString());
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.get(); }));
    QLineEdit* box = BoxOf(dialog.get(), "Text1(0)");
    box->setFocus();
    Retype(box, "1");
    ASSERT_EQ(Focus(), box);
    dialog.reset();
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_TRUE(Working() == before);
  }
}
