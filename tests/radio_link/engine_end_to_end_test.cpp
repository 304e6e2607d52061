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
#include "radio_link/test_data_link.h"

#ifndef VIRTUAL_RADIO_PATH
#error "VIRTUAL_RADIO_PATH must be defined by the build"
#endif

namespace exchange_test {
namespace {

class EngineEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    Timers::Install(&timers);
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
    QObject::connect(&guard, &QTimer::timeout, [this] { dialogs.UnloadProgress(); });
    guard.start(60000);
  }
  void TearDown() override {
    ModTestData::TestMode = false;
    ModTestData::TestData = {};
    ModTestData::TestDataFile = {};
    if (tool.state() != QProcess::NotRunning) {
      tool.terminate();
      tool.waitForFinished(5000);
    }
    ModCommFun::InstallLink(nullptr);
    ModCommFun::InstallDialogs(nullptr);
    Timers::Install(nullptr);
  }
  // Ends the virtual radio and returns the memory it saved.
  std::string RadioMemory() {
    tool.terminate();
    EXPECT_TRUE(tool.waitForFinished(5000));
    return program.Read("radio.bin");
  }

  ProgramDir program;
  ScriptedPrompter prompter;
  QtTimerFactory timers;
  QtSerialLink link;
  QtCommDialogs dialogs;
  QProcess tool;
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

}  // namespace
}  // namespace exchange_test
