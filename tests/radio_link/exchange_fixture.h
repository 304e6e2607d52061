#pragma once
// Exchanges with the simulated radio on the manual clock: the engine joined to SimRadio through
// FakeLink, a scripted prompter, dialog and window doubles, and configurations that fill or
// empty every skippable area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "fake_link.h"
#include "image_fixture.h"
#include "core/program_state.h"
#include "counting_window.h"
#include "platform/manual_clock.h"
#include "platform/port_table.h"
#include "program_dir.h"
#include "radio_link/comm_engine.h"
#include "radio_link/comm_image.h"
#include "radio_link/radio_commands.h"
#include "radio_link/radio_password.h"
#include "scripted_prompter.h"
#include "sim_radio.h"

namespace exchange_test {

using Bytes = SimRadio::Bytes;
using Kind = SimRadio::FrameKind;

// The progress dialog as the engine sees it: shown at once (its load sends the first frame),
// its percentages recorded; the password dialog answers from a script.
struct TestDialogs : ModCommFun::CommDialogs {
  void ShowProgress() override {
    ++shows;
    open = true;
    ModCommFun::ProgressLoaded();
  }
  void UnloadProgress() override {
    ++unloads;
    open = false;
  }
  bool ProgressVisible() const override { return open; }
  void SetProgressValue(int percent) override { values.push_back(percent); }
  std::string ProgressCaption() const override { return caption; }
  void SetProgressCaption(const std::string& text) override {
    caption = text;
    captions.push_back(text);
  }
  void ShowProgressCancel(bool shown) override { cancelShown = shown; }
  bool AskPassword() override {
    ++passwordAsked;
    offered.push_back(ModPassWord::EnteredPassword);
    if (passwords.empty()) return false;
    const auto typed = passwords.front();
    passwords.pop_front();
    if (!typed) return false;  // Cancel
    ModPassWord::EnteredPassword = *typed;
    return true;
  }

  int shows = 0;
  int unloads = 0;
  bool open = false;
  std::vector<int> values;
  std::string caption = "progress";
  std::vector<std::string> captions;  // every caption set, in order
  bool cancelShown = false;
  int passwordAsked = 0;
  std::vector<std::string> offered;              // what the dialog was pre-filled with
  std::deque<std::optional<std::string>> passwords;  // OK with this text, or nullopt: Cancel
};

// A configuration that leaves no block out: 758 memory channels, the 10 limit channels, every
// 2-Tone entry and 5-Tone code, and the settings areas filled; it becomes the baseline.
inline void FullConfiguration() {
  const DataImage full = image_test::FullConfiguration();
  DataImage& d = ModGlobeV::DataImage;
  d.Functions = full.Functions;
  d.CommBook = full.CommBook;
  d.Notes = full.Notes;
  d.HyperSets = full.HyperSets;
  std::copy(std::begin(full.HyperSpeaker), std::end(full.HyperSpeaker), std::begin(d.HyperSpeaker));
  d.FiveToneDecodeTime = full.FiveToneDecodeTime;
  for (auto& e : d.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : d.Functions.FiveTone.Codes) c.Empty = 0;
  d.ChannelCount = 0;
  for (int n = 1; n <= kMaxChannels; ++n) {
    char mhz[16];
    std::snprintf(mhz, sizeof mhz, "%.3f", 136.0 + 0.025 * (n - 1));
    ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), mhz, 0, 0);
    ModGlobeV::ChannelList[static_cast<std::size_t>(n - 1)].Name.SetRaw("CH" + std::to_string(n));
  }
  for (int i = 0; i < kLimitChannels; ++i) {
    d.LimitChannels[static_cast<std::size_t>(i)] = ModDataDefine::DefaultChannel(static_cast<Integer>(i + 1), "145.5");
  }
  ModPreFile::CopyDataToImage();  // saved: a read asks no save question
}

// Nothing in any skippable area: no channels, no limit channels, no 2-Tone or 5-Tone codes.
inline void EmptyConfiguration() {
  DataImage& d = ModGlobeV::DataImage;
  d.ChannelCount = 0;
  for (auto& c : d.LimitChannels) c.Used = 0;
  for (auto& e : d.Functions.TwoTone.Entries) e.Empty = 1;
  for (auto& c : d.Functions.FiveTone.Codes) c.Empty = 1;
  ModPreFile::CopyDataToImage();
}

// The program's state as start-up leaves it, in English: the default configuration, saved, and
// no password typed yet.
inline void InitProgramState() {
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(1);
  ModMain::InitProgramState();
  ModMain::RadioBandVariant = 0;
  ModPreFile::CopyDataToImage();
}

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramState();
    ModGlobeV::DataFileName = "radio.dat";
    ModGlobeV::IsUntitled = false;
    ModGlobeV::ComPort = 1;
    ModGlobeV::Handshaking = 0;
    ModGlobeV::StopBit = 1;
    ModGlobeV::SettingFlags = {};
    ModCommFun::CommMode = 0;
    ModCommFun::CommState = 0;

    // The system's serial ports: none, unless a test adds device files. The settings search
    // takes its ports from here; FakeLink decides what opening them gives.
    std::filesystem::create_directories(devices.File("dev"));
    std::filesystem::create_directories(devices.File("sys/class/tty"));
    PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));

    Timers::Install(&clock);
    link = std::make_unique<FakeLink>(clock, radio);
    ModCommFun::InstallLink(link.get());
    ModCommFun::InstallDialogs(&dialogs);
    MainWindow::InstallHooks(&window);
  }
  void TearDown() override {
    ModCommFun::InstallLink(nullptr);
    ModCommFun::InstallDialogs(nullptr);
    ModCommFun::SetEmbeddedReadEnd(nullptr);
    MainWindow::InstallHooks(nullptr);
    Timers::Install(nullptr);
    PortTable::SetFoldersForTesting("", "");
    ModMain::ModelId = "VZ714KR";
    ModMain::VersionId = "V101";
    ModMain::BandVariant = 0;
    ModPreFile::SetBandVariant(0);
  }

  // Lets the exchange run to its end (at most `limitMs` of simulated time).
  void RunToEnd(std::int64_t limitMs = 3'600'000) {
    while (ModCommFun::IsCommRunning() && clock.Now() < limitMs)
      if (!clock.AdvanceToNext()) break;
  }
  void Read() {
    RadioCommands::mnuProRead_Click();
    RunToEnd();
  }
  void Write() {
    RadioCommands::MnuProWrite_Click();
    RunToEnd();
  }

  // The radio's memory takes the image of the configuration now in the data model.
  void RadioHoldsTheConfiguration() {
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
    ModComm::SetCommData();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    for (int a = 0x0020; a < SimRadio::kMemorySize; ++a) radio.Memory()[a] = ModComm::CommData[a];
    // Every channel slot in use (bits 2 and 6 of the flag nibbles clear), whatever the channel
    // encoder made of them, so that a read skips none of them.
    for (int a = 0x0100; a < 0x0280; ++a) radio.Memory()[a] &= static_cast<std::uint8_t>(~0x44);
  }

  int Frames(Kind kind, std::optional<int> address = {}) const { return radio.Count(kind, address); }
  // The kinds of the frames the radio received, in order, the first `n` of them.
  std::vector<Kind> FirstKinds(std::size_t n) const {
    std::vector<Kind> kinds;
    for (const auto& f : radio.Log())
      if (kinds.size() < n) kinds.push_back(f.kind);
    return kinds;
  }
  std::vector<std::string> Texts() const { return prompter.texts(); }
  static std::string Text(int id) { return ModFunLang::GetLangText(id); }
  // The engine is idle: no mode, no state, port closed, no timer, no dialog.
  void ExpectIdle() const {
    EXPECT_EQ(ModCommFun::CommMode, 0);
    EXPECT_EQ(ModCommFun::CommState, 0);
    EXPECT_FALSE(link->IsOpen());
    EXPECT_FALSE(dialogs.open);
  }

  ProgramDir dir;
  TempDir devices;  // a /dev and /sys of the test's own
  ScriptedPrompter prompter;
  ManualClock clock;
  SimRadio radio;
  std::unique_ptr<FakeLink> link;
  TestDialogs dialogs;
  CountingWindow window;
};

}  // namespace exchange_test
