// The progress and password dialogs on Qt, driven by the exchange engine on the manual clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "../exchange_fixture.h"
#include "radio_link/dialogs/frm_password.h"
#include "radio_link/dialogs/frm_progress.h"
#include "radio_link/dialogs/qt_comm_dialogs.h"
#include "typed_keys.h"

namespace exchange_test {
namespace {

// Collects only the visible top-level progress dialogs, so a dialog that was hidden but not yet
// deleted already counts as gone; the tests use the count to tell whether the exchange still has
// its dialog up.
std::vector<FrmProgress*> ProgressDialogs() {
  std::vector<FrmProgress*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<FrmProgress*>(w); p && p->isVisible()) found.push_back(p);
  return found;
}

// The exchange here shows real Qt windows, so a menu command blocks inside the progress dialog's
// modal loop until the exchange ends, and each check has to run from inside that loop.
class QtDialogs : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // From here on the engine opens qtDialogs' windows, which is why every exchange below needs a
    // modal loop to drive it.
    ModCommFun::InstallDialogs(&qtDialogs);
    // A safety net only: a dialog left open after the exchange would block the test for good.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      // Rejecting each leftover dialog ends its modal loop, so the blocked menu call returns and
      // the failure is reported instead of the test hanging.
      for (FrmProgress* p : ProgressDialogs()) p->done(QDialog::Rejected);
      ADD_FAILURE() << "a progress dialog outlived its exchange";
    });
    guard.start(10000);
  }
  // Runs `during` from inside the progress dialog's modal loop, once it has loaded.
  void WhileShown(std::function<void()> during) {
    // The single shot can fire only once an event loop runs, which is the modal loop opened by the
    // menu command that follows, so WhileShown must be called before that command; the 20 ms give
    // the dialog time to load.
    QTimer::singleShot(20, [during] { during(); });
  }
  QtCommDialogs qtDialogs;
  QTimer guard;
};

// All checks run inside the modal loop; `checked` proves the lambda really ran before
// mnuProRead_Click returned.
TEST_F(QtDialogs, ProgressDialogLivesExactlyAsLongAsTheExchange) {
  bool checked = false;
  WhileShown([&] {
    auto open = ProgressDialogs();
    ASSERT_EQ(open.size(), 1u);
    FrmProgress* dialog = open[0];
    EXPECT_EQ(dialog->windowTitle(), "Read data from radio");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Completion percentage:");
    EXPECT_FALSE(dialog->findChild<QPushButton*>("Command1")->isVisible()) << "no Cancel outside the search";
    EXPECT_EQ(Frames(Kind::Link), 1) << "the handshake went out from the modal loop";
    // Esc and the close box do nothing while the exchange runs.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &esc);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    // On the manual clock nothing moves until it is advanced; two seconds carry the read far
    // enough that the bar has left zero.
    clock.Advance(2000);  // part of the read
    EXPECT_GT(dialog->findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    EXPECT_EQ(dialog->findChild<QLabel*>("Label2")->text(),
              QString::number(dialog->findChild<QProgressBar*>("ProgressBar1")->value()) + "%");
    // Finishing the exchange here closes the dialog and ends its modal loop, which lets the menu
    // command below return.
    RunToEnd();
    checked = true;
  });
  RadioCommands::mnuProRead_Click();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(ProgressDialogs().empty());
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_TRUE(qtDialogs.OpenProgress().empty());
  // No dialog is open at this point, so this call has nothing to unload.
  qtDialogs.UnloadProgress();  // safe to repeat
}

// A failed handshake send ends the exchange before the progress dialog is shown, leaving only the
// confirmation and the two result messages.
TEST_F(QtDialogs, HandshakeThatCannotBeSentLeavesNoDialog) {
  FakeLink::Port failing;
  failing.sendFails = true;
  link->SetPort(1, failing);
  RadioCommands::MnuProWrite_Click();
  EXPECT_TRUE(ProgressDialogs().empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::WriteConfirmText), Text(2002),
                                               Text(2007)}));
  EXPECT_FALSE(ModCommFun::IsCommRunning());
}

TEST_F(QtDialogs, CancelButtonAsksTheExchangeToStop) {
  // With the radio silent, the exchange can end only through the cancel.
  radio.Silence(Kind::Any, -1);
  WhileShown([&] {
    FrmProgress* dialog = ProgressDialogs().at(0);
    auto* cancel = dialog->findChild<QPushButton*>("Command1");
    // Outside the settings search the button stays hidden, so it is shown by hand to be clicked.
    cancel->show();  // as the settings search does
    cancel->click();
    EXPECT_TRUE(ModCommFun::CancelRequested);
    // The request is only a flag; the exchange sees it at its next reply time-out and ends there,
    // after its single handshake.
    clock.Advance(ModCommFun::kReplyTimeoutMs);
  });
  RadioCommands::mnuProRead_Click();
  EXPECT_TRUE(ProgressDialogs().empty());
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(Frames(Kind::Link), 1);
}

// While the settings search runs, the dialog shows the search's caption and its Cancel button;
// the button ends the search within one reply time-out.
TEST_F(QtDialogs, SearchShowsItsCaptionAndCancelEndsIt) {
  FakeLink::Port noRadio;
  noRadio.radio = false;
  // Neither the saved port 1 nor port 33 (listed as ttyUSB0) has a radio, so the search finds
  // nothing and runs until cancelled.
  link->SetPort(1, noRadio);
  devices.Write("dev/ttyUSB0", "");
  link->SetPort(33, noRadio);
  bool checked = false;
  WhileShown([&] {
    FrmProgress* dialog = ProgressDialogs().at(0);
    auto* cancel = dialog->findChild<QPushButton*>("Command1");
    EXPECT_FALSE(cancel->isVisible());
    // Three unanswered handshakes on the saved port hand the exchange over to the search.
    clock.Advance(3 * ModCommFun::kReplyTimeoutMs);  // the saved port is silent: the search starts
    ASSERT_EQ(ModCommFun::CommMode, ModCommFun::kModeSearch);
    EXPECT_EQ(dialog->windowTitle(), "Search for communication setting,please wait for a few minutes...");
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text(), "&Cancel");
    cancel->click();
    clock.Advance(ModCommFun::kReplyTimeoutMs);
    checked = true;
  });
  RadioCommands::mnuProRead_Click();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(ProgressDialogs().empty());
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_FALSE(ModCommFun::IsCommRunning());
}

TEST(FrmPassWordTest, OffersTheLastPasswordAndKeepsWhatOkConfirms) {
  ProgramDir dir;
  ModFunLang::SetLanguage(1);
  ModPassWord::EnteredPassword = "AB";
  {
    FrmPassWord dialog;
    auto* text = dialog.findChild<QLineEdit*>("Text1");
    EXPECT_EQ(dialog.windowTitle().toStdString(), ModFunLang::GetLangText(3100));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text().toStdString(), ModFunLang::GetLangText(3101));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), "OK");
    EXPECT_EQ(text->text(), "AB");
    EXPECT_EQ(text->echoMode(), QLineEdit::Password);
    text->setText("");
    // The fifth character is refused, so the box keeps four, the trailing space included.
    Type(text, "Xy9 Z");
    EXPECT_EQ(text->text(), "Xy9 ") << "at most four characters";
    dialog.findChild<QPushButton*>("CommandOK")->click();
    EXPECT_TRUE(ModPassWord::PasswordEntered);
    EXPECT_EQ(ModPassWord::EnteredPassword, "Xy9") << "trailing spaces go";
  }
  {
    FrmPassWord dialog;
    dialog.findChild<QLineEdit*>("Text1")->setText("QQ");
    // Cancel keeps the password confirmed by the first dialog and clears only PasswordEntered.
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    EXPECT_FALSE(ModPassWord::PasswordEntered);
    EXPECT_EQ(ModPassWord::EnteredPassword, "Xy9");
  }
  // The password is a global, so it is cleared for the tests that follow.
  ModPassWord::EnteredPassword.clear();
}

}  // namespace
}  // namespace exchange_test
