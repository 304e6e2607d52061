// The port dialog and the first-run link test on Qt: the live port list (a fake /dev refreshed on
// the manual clock), what OK and Cancel keep, and the first-run handshake against the simulated
// radio.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "core/globals.h"
#include "core/language.h"
#include "dialog_fixture.h"
#include "fake_link.h"
#include "platform/manual_clock.h"
#include "platform/port_table.h"
#include "platform/profile_ini.h"
#include "program_dir.h"
#include "radio_link/dialogs/frm_com_set.h"
#include "radio_link/dialogs/load_frm_link.h"
#include "scripted_prompter.h"
#include "sim_radio.h"

namespace {

using Bytes = SerialLink::Bytes;

// Each test gets its own temporary device tree and program folder, and runs on a manual clock, so
// timers fire only when a test calls clock.Advance.
class PortDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(devices.File("dev"));
    std::filesystem::create_directories(devices.File("sys/class/tty"));
    // PortTable lists what is in these folders, so Device and Unplug decide alone which ports the
    // dialogs see.
    PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));
    // With the manual clock installed, the refresh tick, the reply wait and the close delay each
    // run at the exact step a test advances to, and never on their own.
    Timers::Install(&clock);
    ModFunLang::SetLanguage(1);
    // The settings file and the globals start from the same values (port 5, handshaking 0, stop
    // bit 1, first run), so SavedPort can tell a value written to disk from one changed only in
    // memory.
    dir.Write("language/mysetup.ini", "[language]\nIsFirstRun=1\ncomPort=5\nHandshaking=0\nStopBit=1\n");
    ModGlobeV::ComPort = 5;
    ModGlobeV::Handshaking = 0;
    ModGlobeV::StopBit = 1;
    ModGlobeV::IsFirstRun = true;
  }
  // The language, the clock and the folder override are static, so they are reset here and do not
  // leak into the next test.
  void TearDown() override {
    ModFunLang::SetLanguage(1);
    Timers::Install(nullptr);
    PortTable::SetFoldersForTesting("", "");
  }

  // An empty file is enough, because only the name under dev decides whether a port appears.
  void Device(const std::string& name) { devices.Write("dev/" + name, ""); }
  void Unplug(const std::string& name) { std::filesystem::remove(devices.File("dev/" + name)); }
  // This is the full path that each combo item shows in parentheses after its COM name.
  std::string Dev(const std::string& name) const { return devices.File("dev/" + name); }
  // This reads what was written to disk, as opposed to ModGlobeV::ComPort in memory; the two
  // differ after Cancel or after an OK with no port.
  std::string SavedPort() const {
    return ProfileIni::ReadString(dir.File("language/mysetup.ini"), "language", "comPort");
  }

  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  static QString Chosen(const QComboBox* combo) { return combo->currentText(); }
  // The user picks an item, as a click on the list does.
  static void Pick(QComboBox* combo, const QString& startOfText) {
    // MatchStartsWith lets a test pick "COM97" without spelling out the device path, and the
    // ASSERT leaves the helper with the searched text printed when no item matches.
    const int index = combo->findText(startOfText, Qt::MatchStartsWith);
    ASSERT_GE(index, 0) << startOfText.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand; the dialogs act
    // on activated, as a user click would trigger it.
    emit combo->activated(index);
  }
  static void Click(QWidget* dialog, const char* name) { FindControl<QPushButton>(dialog, name)->click(); }

  ProgramDir dir;
  TempDir devices;
  ManualClock clock;
  ScriptedPrompter prompter;
};

// ---- The port dialog ----

TEST_F(PortDialogTest, ListFollowsTheSystemAndKeepsTheChoice) {
  Device("ttyUSB0");
  Device("ttyUSB1");
  Device("ttyACM0");
  // A saved port other than the first item shows that the preselection follows ComPort rather than
  // defaulting to index 0.
  ModGlobeV::ComPort = 34;
  FrmComSet dialog;
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  EXPECT_EQ(dialog.windowTitle().toStdString(), ModFunLang::GetLangText(1401));
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text().toStdString(), ModFunLang::GetLangText(1402));
  // Names map as ttyUSB0 to COM33, ttyUSB1 to COM34 and ttyACM0 to COM97, and each item keeps its
  // port number as data.
  EXPECT_EQ(Items(combo), (QStringList{QString::fromStdString("COM33 (" + Dev("ttyUSB0") + ")"),
                                       QString::fromStdString("COM34 (" + Dev("ttyUSB1") + ")"),
                                       QString::fromStdString("COM97 (" + Dev("ttyACM0") + ")")}));
  EXPECT_EQ(combo->currentData().toInt(), 34) << "the saved port is preselected";

  Pick(combo, "COM97");
  EXPECT_EQ(dialog.PortID(), 97);
  // A cable plugged in appears within a second; the choice stays.
  Device("ttyUSB2");
  clock.Advance(FrmComSet::kRefreshMs);
  EXPECT_EQ(combo->count(), 4);
  // The new ttyUSB2 becomes COM35 and lands at index 2, between 34 and 97, so the list is ordered
  // by port number and not by the order devices appear.
  EXPECT_EQ(combo->itemData(2).toInt(), 35);
  EXPECT_EQ(combo->currentData().toInt(), 97);
  // The chosen one pulled out: the selection moves to the first port.
  Unplug("ttyACM0");
  clock.Advance(FrmComSet::kRefreshMs);
  EXPECT_EQ(combo->count(), 3);
  // Once the chosen item is gone, selection falls to index 0 (COM33) and PortID follows it.
  EXPECT_EQ(combo->currentData().toInt(), 33);
  EXPECT_EQ(dialog.PortID(), 33);
  EXPECT_EQ(ModGlobeV::ComPort, 34) << "nothing is kept before OK";

  Click(&dialog, "CommandCancel");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(ModGlobeV::ComPort, 34);
  // Cancel writes nothing, so the file still holds the 5 written in SetUp.
  EXPECT_EQ(SavedPort(), "5");
  EXPECT_EQ(clock.ActiveTimers(), 0) << "the refresh stops with the dialog";
}

TEST_F(PortDialogTest, SavedPortNotListedSelectsTheFirst) {
  Device("ttyUSB3");
  Device("ttyUSB1");
  FrmComSet dialog;  // the saved port 5 is not there
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  // Port 5 is absent, so the first item is chosen; it is COM34 even though ttyUSB3 was created
  // first, because items sort by number.
  EXPECT_EQ(combo->currentData().toInt(), 34);
  Click(&dialog, "CommandOK");
  EXPECT_EQ(ModGlobeV::ComPort, 34);
  EXPECT_EQ(SavedPort(), "34");
}

TEST_F(PortDialogTest, OkStoresThePortOfTheItemNotItsText) {
  // A port named in the settings file: its item text holds a path, digits and all.
  dir.Write("language/mysetup.ini", "[language]\ncomPort=5\n[ports]\n161=" + Dev("radio-2") + "\n");
  Device("radio-2");
  Device("ttyUSB0");
  FrmComSet dialog;
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  Pick(combo, "COM161");
  Click(&dialog, "CommandOK");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(ModGlobeV::ComPort, 161);
  EXPECT_EQ(SavedPort(), "161");
}

// An empty dev gives an empty combo at index -1 and PortID 0; OK then sets ComPort to 0 in memory
// but leaves the file at 5.
TEST_F(PortDialogTest, OkWithNoPortClearsThePortButNotTheFile) {
  FrmComSet dialog;
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  EXPECT_EQ(combo->count(), 0);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(dialog.PortID(), 0);
  Click(&dialog, "CommandOK");
  EXPECT_EQ(ModGlobeV::ComPort, 0);
  EXPECT_EQ(SavedPort(), "5");
}

// ---- The first-run link test ----

class FirstRunTest : public PortDialogTest {
 protected:
  // ttyUSB0 (COM33) is listed and the fake link knows port 33, so the dialog's preselected port is
  // also one the link can open.
  void SetUp() override {
    PortDialogTest::SetUp();
    Device("ttyUSB0");
    link.SetPort(33);
    ModGlobeV::ComPort = 33;
  }
  // The dialog is shown because later checks read isVisible to tell whether it has closed.
  std::unique_ptr<LoadFrmLink> Show() {
    auto dialog = std::make_unique<LoadFrmLink>(&link);
    dialog->show();
    return dialog;
  }

  SimRadio radio;
  // radio is declared before link, so it is already built when link takes a reference to it.
  FakeLink link{clock, radio};
};

// The help text names the buttons as they are captioned, which is the same in both languages.
TEST_F(FirstRunTest, TheHelpTextNamesTheButtonAsCaptioned) {
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    auto dialog = Show();
    // Removing '&' strips the mnemonic marker, which is not part of the caption as the help text
    // spells it.
    const QString ok = dialog->findChild<QPushButton*>("Command1")->text().remove('&');
    const QString help = dialog->findChild<QPlainTextEdit*>("Text1")->toPlainText();
    EXPECT_TRUE(help.contains(ok)) << language << ": " << help.toStdString();
  }
}

TEST_F(FirstRunTest, RadioThatAnswersPassesAndTheDialogClosesAfter100ms) {
  auto dialog = Show();
  // These English texts are expected because SetUp selects language 1.
  EXPECT_EQ(dialog->windowTitle(), "Initial Setup");
  EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Com Port");
  const auto msg = [](const char* key) { return ModFunLang::GetMsgText(key); };
  EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Text1")->toPlainText().toStdString(),
            msg("9014") + "\n\n" + msg("9010") + "\n" + msg("9011") + "\n" + msg("9012") + "\n" + msg("9013"));
  // The link answer arrives 50 ms after the request, so the first-run flag can clear only once the
  // clock reaches 50.
  radio.Late(SimRadio::FrameKind::Link, 50);

  Click(dialog.get(), "Command1");
  // The port is opened with ComPort 33, Handshaking 0 and StopBit 1 taken from the globals.
  EXPECT_EQ(link.LastSettings(), (SerialLink::Settings{33, 0, 1}));
  // The chosen port is saved when OK is pressed, before the radio has answered.
  EXPECT_EQ(SavedPort(), "33");
  clock.Advance(50);
  EXPECT_FALSE(ModGlobeV::IsFirstRun);
  // After the answer, the dialog stays open one step short of kCloseDelayMs and closes on the next
  // millisecond.
  clock.Advance(LoadFrmLink::kCloseDelayMs - 1);
  EXPECT_TRUE(dialog->isVisible());
  clock.Advance(1);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(clock.ActiveTimers(), 0);
}

// Each case pairs a readable name with a script that makes the radio give one kind of wrong link
// answer; PrintTo lets gtest print that name instead of the raw struct.
struct BadAnswer {
  const char* name;
  void (*script)(SimRadio&);
};
void PrintTo(const BadAnswer& c, std::ostream* os) { *os << c.name; }

class FirstRunFailure : public FirstRunTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(FirstRunFailure, SaysCommunicationErrorAfter300msAndStaysOpen) {
  GetParam().script(radio);
  auto dialog = Show();
  Click(dialog.get(), "Command1");
  // The failure message appears at exactly kReplyTimeoutMs after OK and not a millisecond before.
  clock.Advance(LoadFrmLink::kReplyTimeoutMs - 1);
  EXPECT_TRUE(prompter.texts().empty());
  clock.Advance(1);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Communication Error!"}));
  EXPECT_TRUE(ModGlobeV::IsFirstRun);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(link.IsOpen()) << "the port stays open for the next try";

  // The next OK reopens the port and tries again; this time the radio answers.
  radio.ClearScripts();
  Click(dialog.get(), "Command1");
  EXPECT_EQ(link.Opens(), 2);
  clock.Advance(LoadFrmLink::kCloseDelayMs);
  EXPECT_FALSE(ModGlobeV::IsFirstRun);
  EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstRunFailure,
    ::testing::Values(BadAnswer{"Silent", [](SimRadio& r) { r.Silence(SimRadio::FrameKind::Link); }},
                      BadAnswer{"NoEcho", [](SimRadio& r) { r.NoEcho(SimRadio::FrameKind::Link); }},
                      BadAnswer{"ElevenBytes", [](SimRadio& r) { r.LongReply(SimRadio::FrameKind::Link); }},
                      BadAnswer{"Garbled", [](SimRadio& r) { r.Garbage(SimRadio::FrameKind::Link); }}),
    [](const auto& info) { return std::string(info.param.name); });

// IsLink2 accepts exactly ten bytes: any seven bytes, then 'V', 'Z' and 0x06; a longer head, a
// longer tail, a bare tail, a different last byte, swapped letters and empty input all fail.
TEST(LinkAnswer, IsExactlyTheEchoThenVZAck) {
  const Bytes echo = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
  // The tail comes first in the argument list but is appended after the head.
  auto with = [&](Bytes tail, const Bytes& head) {
    Bytes b = head;
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  EXPECT_TRUE(LoadFrmLink::IsLink2(with({'V', 'Z', 0x06}, echo)));
  EXPECT_TRUE(LoadFrmLink::IsLink2(with({'V', 'Z', 0x06}, Bytes(7, 0xEE)))) << "the echo is not compared";
  EXPECT_FALSE(LoadFrmLink::IsLink2(with({'V', 'Z', 0x06, 0x00}, echo))) << "11 bytes";
  EXPECT_FALSE(LoadFrmLink::IsLink2(with({'V', 'Z', 0x06}, Bytes(8, 'P'))));
  EXPECT_FALSE(LoadFrmLink::IsLink2({'V', 'Z', 0x06}));
  EXPECT_FALSE(LoadFrmLink::IsLink2(with({'V', 'Z', 0x15}, echo)));
  EXPECT_FALSE(LoadFrmLink::IsLink2(with({'Z', 'V', 0x06}, echo)));
  EXPECT_FALSE(LoadFrmLink::IsLink2({}));
}

TEST_F(FirstRunTest, PortThatCannotBeOpenedSaysSoAndSendsNothing) {
  // No port at all: nothing is chosen and port 0 cannot be opened.
  Unplug("ttyUSB0");
  auto dialog = Show();
  // With nothing listed, the dialog selects no port and sets ComPort to 0 as soon as it opens.
  EXPECT_EQ(ModGlobeV::ComPort, 0);
  Click(dialog.get(), "Command1");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].text.rfind("Cannot Open Communication Port.", 0), 0u);
  EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
  EXPECT_TRUE(link.Sent().empty());
  EXPECT_EQ(SavedPort(), "5");

  // A listed port held by another program: the port chosen is saved all the same.
  Device("ttyUSB1");
  FakeLink::Port busy;
  busy.open = {SerialLink::OpenFailure::Busy, ""};
  link.SetPort(34, busy);
  // Here the refresh writes the new selection straight into ComPort, unlike FrmComSet, which
  // changes it only on OK.
  clock.Advance(LoadFrmLink::kRefreshMs);
  EXPECT_EQ(ModGlobeV::ComPort, 34) << "the refresh selects the new port";
  Click(dialog.get(), "Command1");
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_NE(prompter.shown()[1].text.find("in use by another program"), std::string::npos);
  // The port is saved even though opening it failed, and nothing is sent, so no reply wait starts
  // and no timeout message follows.
  EXPECT_EQ(SavedPort(), "34");
  EXPECT_TRUE(link.Sent().empty());
  clock.Advance(1000);
  EXPECT_EQ(prompter.shown().size(), 2u) << "no wait runs without a handshake";
  EXPECT_TRUE(ModGlobeV::IsFirstRun);
}

// OK pressed again while the first handshake is still awaited: only the new attempt counts, so a
// port that now fails to open gives its own message and no late "Communication Error!".
TEST_F(FirstRunTest, SecondOkReplacesTheFirstWait) {
  // The radio never answers; at 100 ms the first wait is still running when the second OK reopens
  // a port that is now busy.
  radio.Silence(SimRadio::FrameKind::Link);
  auto dialog = Show();
  Click(dialog.get(), "Command1");
  clock.Advance(100);
  FakeLink::Port busy;
  busy.open = {SerialLink::OpenFailure::Busy, ""};
  link.SetPort(33, busy);
  Click(dialog.get(), "Command1");
  clock.Advance(1000);
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0].rfind("Cannot Open Communication Port.", 0), 0u);
}

// Cancel during a wait closes the port, stops every timer and keeps the first-run flag set.
TEST_F(FirstRunTest, CancelLeavesTheFlagSetAndClosesThePort) {
  radio.Silence(SimRadio::FrameKind::Link);
  auto dialog = Show();
  Click(dialog.get(), "Command1");
  ASSERT_TRUE(link.IsOpen());
  Click(dialog.get(), "Command2");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_TRUE(ModGlobeV::IsFirstRun);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(clock.ActiveTimers(), 0);
  clock.Advance(1000);
  EXPECT_TRUE(prompter.texts().empty()) << "no wait outlives the dialog";
}

TEST_F(FirstRunTest, ListKeepsTheChosenPortAcrossRefreshes) {
  Device("ttyACM0");
  auto dialog = Show();
  auto* combo = dialog->findChild<QComboBox*>("Combo1");
  EXPECT_EQ(combo->currentData().toInt(), 33);
  Pick(combo, "COM97");
  // In this dialog picking an item updates ComPort immediately, and the choice of 97 survives the
  // refresh that adds ttyUSB5.
  EXPECT_EQ(ModGlobeV::ComPort, 97);
  Device("ttyUSB5");
  clock.Advance(LoadFrmLink::kRefreshMs);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentData().toInt(), 97);
  EXPECT_EQ(ModGlobeV::ComPort, 97);
}

}  // namespace
