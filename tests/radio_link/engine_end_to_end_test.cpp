// End to end: the program's engine and its serial port on QSerialPort write a whole
// configuration into tools/virtual_radio through a pseudo-terminal and read it back, the port
// closed and reopened between the two exchanges, with the real progress dialog and timers.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTimer>
#include <filesystem>

#include "exchange_fixture.h"
#include "platform/qt_serial_link.h"
#include "platform/qt_timer.h"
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

}  // namespace
}  // namespace exchange_test
