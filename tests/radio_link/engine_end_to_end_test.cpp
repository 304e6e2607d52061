// End to end: the program's engine and its serial port on QSerialPort write a whole
// configuration into tools/virtual_radio through a pseudo-terminal and read it back, the port
// closed and reopened between the two exchanges, with the real progress dialog and timers; the
// same for the factory test data; and a read on wrong settings finds the virtual radio by the
// settings search.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "exchange_fixture.h"
#include "platform/qt_serial_link.h"
#include "platform/qt_timer.h"
#include "pseudo_terminal.h"
#include "radio_link/comm_search.h"
#include "radio_link/dialogs/frm_progress.h"
#include "radio_link/dialogs/qt_comm_dialogs.h"
#include "radio_link/test_data_link.h"
#include "virtual_radio_process.h"

namespace exchange_test {
namespace {

// The program's dialogs, noting what the progress dialog shows when the settings search turns
// its Cancel button on.
struct WatchedDialogs : QtCommDialogs {
  void ShowProgressCancel(bool shown) override {
    QtCommDialogs::ShowProgressCancel(shown);
    if (!shown || OpenProgress().empty()) return;
    const FrmProgress* dialog = OpenProgress().back();
    cancelShown = dialog->findChild<QPushButton*>("Command1")->isVisibleTo(dialog);
    searchCaption = dialog->windowTitle();
  }
  bool cancelShown = false;
  QString searchCaption;
};

// The engine on the program's serial port, dialogs and timers, in a program folder of its own
// whose only serial ports are the ones named in its settings file; the virtual radio is port 161.
class EngineEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(devices.File("dev"));
    std::filesystem::create_directories(devices.File("sys"));
    PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));
    Timers::Install(&timers);
    ModCommFun::InstallLink(&link);
    ModCommFun::InstallDialogs(&dialogs);
    InitProgramState();

    tool = std::make_unique<VirtualRadioProcess>(
        program.File("radio"), QStringList{"--memory", QString::fromStdString(program.File("radio.bin"))});
    ASSERT_TRUE(tool->Ready());
    program.Write("language/mysetup.ini", "[ports]\n161=" + program.File("radio") + "\n");
    ModGlobeV::ComPort = 161;
    ModGlobeV::Handshaking = 0;
    ModGlobeV::StopBit = 1;

    // A safety net: a dialog left open would block the test for good.
    QObject::connect(&guard, &QTimer::timeout, [this] { dialogs.UnloadProgress(); });
    guard.start(60000);
  }
  void TearDown() override {
    ModTestData::TestMode = false;
    ModTestData::TestData = {};
    ModTestData::TestDataFile = {};
    tool.reset();
    ModCommFun::InstallLink(nullptr);
    ModCommFun::InstallDialogs(nullptr);
    Timers::Install(nullptr);
    PortTable::SetFoldersForTesting("", "");
  }
  // Ends the virtual radio and returns the memory it saved.
  std::string RadioMemory() {
    EXPECT_TRUE(tool->Stop());
    return program.Read("radio.bin");
  }
  std::string Saved(const char* key) const {
    return ProfileIni::ReadString(program.File("language/mysetup.ini"), "language", key);
  }

  ProgramDir program;
  TempDir devices;
  ScriptedPrompter prompter;
  QtTimerFactory timers;
  QtSerialLink link;
  WatchedDialogs dialogs;
  std::unique_ptr<VirtualRadioProcess> tool;
  QTimer guard;
};

TEST_F(EngineEndToEnd, WriteThenReadThroughAVirtualRadio) {
  FullConfiguration();
  RadioCommands::MnuProWrite_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2005));
  EXPECT_FALSE(link.IsOpen());
  const std::vector<std::uint8_t> written(ModComm::CommData.begin(), ModComm::CommData.end());

  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
  RadioCommands::mnuProRead_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2004));
  EXPECT_EQ(std::vector<std::uint8_t>(ModComm::CommData.begin() + 0x0100, ModComm::CommData.end()),
            std::vector<std::uint8_t>(written.begin() + 0x0100, written.end()));
  ModComm::InitCommData();
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  EXPECT_EQ(image_test::FirstDifferenceInSettings(image_test::Image(), written), -1);
  EXPECT_FALSE(ModCommFun::IsCommRunning());

  const std::string memory = RadioMemory();
  ASSERT_EQ(memory.size(), 0x8000u);
  EXPECT_TRUE(std::equal(written.begin() + 0x0100, written.end(),
                         reinterpret_cast<const std::uint8_t*>(memory.data()) + 0x0100));
}

TEST_F(EngineEndToEnd, FactoryWriteThenReadThroughAVirtualRadio) {
  namespace T = ModTestData;
  T::TestMode = true;
  for (int i = 0; i < T::kTestDataSize; ++i) T::TestData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x90 + i);
  RadioCommands::MnuProWrite_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2005));
  // The virtual radio's memory starts as FF: its own bytes 0 and 1 come back unchanged.
  T::TestBytes expected = T::TestData;
  EXPECT_EQ(expected[0], 0xFF);
  EXPECT_EQ(expected[1], 0xFF);

  T::TestData = {};
  RadioCommands::mnuProRead_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2004));
  EXPECT_EQ(T::TestData, expected);

  const std::string memory = RadioMemory();
  ASSERT_EQ(memory.size(), 0x8000u);
  EXPECT_EQ(std::string(memory.begin(), memory.begin() + T::kTestDataSize), std::string(expected.begin(), expected.end()));
}

// The saved settings name a port where no radio answers: the read hands over to the settings
// search, which finds the virtual radio on another port, saves its setting and reads it.
TEST_F(EngineEndToEnd, ReadWithWrongSettingsFindsTheVirtualRadio) {
  PseudoTerminal silent;  // a port that opens, with nothing behind it
  ASSERT_TRUE(silent.Ok());
  program.Write("language/mysetup.ini", "[language]\ncomPort=162\nHandshaking=2\nStopBit=2\n[ports]\n161=" +
                                            program.File("radio") + "\n162=" + silent.SlavePath() + "\n");
  ModGlobeV::ComPort = 162;
  ModGlobeV::Handshaking = 2;
  ModGlobeV::StopBit = 2;

  RadioCommands::mnuProRead_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2004));
  EXPECT_TRUE(dialogs.cancelShown);
  EXPECT_EQ(dialogs.searchCaption.toStdString(), ModTestComm::SearchCaption[1]);
  EXPECT_EQ(ModGlobeV::ComPort, 161);
  EXPECT_EQ(ModGlobeV::Handshaking, 0);
  EXPECT_EQ(ModGlobeV::StopBit, 1);
  EXPECT_EQ(Saved("comPort"), "161");
  EXPECT_EQ(Saved("Handshaking"), "0");
  EXPECT_EQ(Saved("StopBit"), "1");
  EXPECT_FALSE(ModCommFun::IsCommRunning());
  EXPECT_FALSE(link.IsOpen());
}

}  // namespace
}  // namespace exchange_test
