// End to end: the program's engine and its serial port on QSerialPort write a whole
// configuration into tools/virtual_radio through a pseudo-terminal and read it back, the port
// closed and reopened between the two exchanges, with the real progress dialog and timers; and a
// read on wrong settings finds the virtual radio by the settings search.
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "exchange_fixture.h"
#include "platform/qt_serial_link.h"
#include "platform/qt_timer.h"
#include "pseudo_terminal.h"
#include "radio_link/comm_search.h"
#include "radio_link/dialogs/frm_progress.h"
#include "radio_link/dialogs/qt_comm_dialogs.h"

#ifndef VIRTUAL_RADIO_PATH
#error "VIRTUAL_RADIO_PATH must be defined by the build"
#endif

namespace exchange_test {
namespace {

TEST(EngineEndToEnd, WriteThenReadThroughAVirtualRadio) {
  ProgramDir program;
  ScriptedPrompter prompter;
  QtTimerFactory timers;
  Timers::Install(&timers);
  QtSerialLink link;
  QtCommDialogs dialogs;
  ModCommFun::InstallLink(&link);
  ModCommFun::InstallDialogs(&dialogs);
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(1);
  ModFunLang::InitMessageTexts();
  ModFunEnable::InitFeatureFlags();
  ModHyper::InitHyperBands();
  ModMain::BandVariant = 0;
  ModPreFile::SetBandVariant(0);
  ModDataDefine::InitAllData();
  ModPassWord::EnteredPassword.clear();

  QProcess tool;
  tool.setProgram(VIRTUAL_RADIO_PATH);
  tool.setArguments({"--link", QString::fromStdString(program.File("radio")), "--memory",
                     QString::fromStdString(program.File("radio.bin"))});
  tool.start();
  ASSERT_TRUE(tool.waitForStarted(5000));
  ASSERT_TRUE(tool.waitForReadyRead(5000));
  program.Write("language/mysetup.ini", "[ports]\n161=" + program.File("radio") + "\n");
  ModGlobeV::ComPort = 161;
  ModGlobeV::Handshaking = 0;
  ModGlobeV::StopBit = 1;

  // A safety net: a dialog left open would block the test for good.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] { dialogs.UnloadProgress(); });
  guard.start(60000);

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

  tool.terminate();
  ASSERT_TRUE(tool.waitForFinished(5000));
  const std::string memory = program.Read("radio.bin");
  ASSERT_EQ(memory.size(), 0x8000u);
  EXPECT_TRUE(std::equal(written.begin() + 0x0100, written.end(),
                         reinterpret_cast<const std::uint8_t*>(memory.data()) + 0x0100));

  ModCommFun::InstallLink(nullptr);
  ModCommFun::InstallDialogs(nullptr);
  Timers::Install(nullptr);
}

// The saved settings name a port where no radio answers: the read hands over to the settings
// search, which finds the virtual radio on another port, saves its setting and reads it.
TEST(EngineEndToEnd, ReadWithWrongSettingsFindsTheVirtualRadio) {
  ProgramDir program;
  TempDir devices;  // no system ports: only the two named in the settings file
  std::filesystem::create_directories(devices.File("dev"));
  std::filesystem::create_directories(devices.File("sys"));
  PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));
  ScriptedPrompter prompter;
  QtTimerFactory timers;
  Timers::Install(&timers);
  QtSerialLink link;
  QtCommDialogs dialogs;
  ModCommFun::InstallLink(&link);
  ModCommFun::InstallDialogs(&dialogs);
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(1);
  ModFunLang::InitMessageTexts();
  ModFunEnable::InitFeatureFlags();
  ModHyper::InitHyperBands();
  ModMain::BandVariant = 0;
  ModPreFile::SetBandVariant(0);
  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
  ModPassWord::EnteredPassword.clear();

  QProcess tool;
  tool.setProgram(VIRTUAL_RADIO_PATH);
  tool.setArguments({"--link", QString::fromStdString(program.File("radio"))});
  tool.start();
  ASSERT_TRUE(tool.waitForStarted(5000));
  ASSERT_TRUE(tool.waitForReadyRead(5000));
  PseudoTerminal silent;  // a port that opens, with nothing behind it
  ASSERT_TRUE(silent.Ok());
  program.Write("language/mysetup.ini", "[language]\ncomPort=162\nHandshaking=2\nStopBit=2\n[ports]\n161=" +
                                            program.File("radio") + "\n162=" + silent.SlavePath() + "\n");
  ModGlobeV::ComPort = 162;
  ModGlobeV::Handshaking = 2;
  ModGlobeV::StopBit = 2;

  // What the progress dialog shows while the search runs.
  QString searchCaption;
  bool cancelShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (FrmProgress* p : dialogs.OpenProgress()) {
      if (p->findChild<QPushButton*>("Command1")->isVisible()) {
        cancelShown = true;
        searchCaption = p->windowTitle();
      }
    }
  });
  watch.start(20);
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] { dialogs.UnloadProgress(); });
  guard.start(60000);

  RadioCommands::mnuProRead_Click();
  ASSERT_EQ(prompter.texts().back(), ModFunLang::GetLangText(2004));
  EXPECT_TRUE(cancelShown);
  EXPECT_EQ(searchCaption.toStdString(), ModTestComm::SearchCaption[1]);
  EXPECT_EQ(ModGlobeV::ComPort, 161);
  EXPECT_EQ(ModGlobeV::Handshaking, 0);
  EXPECT_EQ(ModGlobeV::StopBit, 1);
  const auto saved = [&](const char* key) {
    return ProfileIni::ReadString(program.File("language/mysetup.ini"), "language", key);
  };
  EXPECT_EQ(saved("comPort"), "161");
  EXPECT_EQ(saved("Handshaking"), "0");
  EXPECT_EQ(saved("StopBit"), "1");
  EXPECT_FALSE(ModCommFun::IsCommRunning());
  EXPECT_FALSE(link.IsOpen());

  tool.terminate();
  ASSERT_TRUE(tool.waitForFinished(5000));
  ModCommFun::InstallLink(nullptr);
  ModCommFun::InstallDialogs(nullptr);
  Timers::Install(nullptr);
  PortTable::SetFoldersForTesting("", "");
}

}  // namespace
}  // namespace exchange_test
