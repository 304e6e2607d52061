// The exchange engine through a whole read, a whole write and an embedded-information read with
// the simulated radio on the manual clock, every frame answered as the input says: the radio's
// own answer, none, garbled, short, long, twice, in parts, late (before or after the reply
// timer's tick), for another block, with bytes of the input, followed by unsolicited bytes, or
// with the port vanishing; questions, the password dialog and Cancel answered from the input
// too. Once the input runs out the radio answers every frame at once and every question gives
// up, so each exchange must end, idle, its port closed and its dialog gone.
//
// Input: language and code page; the data and the radio's memory; the radio's identity
// (model, band, version, killed, stunned, password) and factory mode; then one choice per frame,
// question and password dialog, in the order they come.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "configurations.h"
#include "core/test_data.h"
#include "fake_link.h"
#include "fuzz_support.h"
#include "platform/manual_clock.h"
#include "platform/port_table.h"
#include "radio_link/comm_engine.h"
#include "radio_link/comm_image.h"
#include "radio_link/radio_commands.h"
#include "radio_link/radio_password.h"
#include "radio_link/test_data_link.h"
#include "sim_radio.h"

namespace {

using Kind = SimRadio::FrameKind;
using Answer = SimRadio::Answer;

constexpr int kPort = 33;  // ttyUSB0
constexpr char kRadioPassword[] = "1234";
// Far beyond any exchange that ends: every block of the image resent to the last retry, and a
// whole settings search.
constexpr std::int64_t kLimitMs = 24LL * 3600 * 1000;

// The progress dialog shows at once (its load sends the first frame); the password dialog and
// the Cancel button answer from the input.
struct Dialogs : ModCommFun::CommDialogs {
  explicit Dialogs(fuzz::Input& in) : in(in) {}
  void ShowProgress() override {
    open = true;
    ModCommFun::ProgressLoaded();
  }
  void UnloadProgress() override { open = false; }
  bool ProgressVisible() const override { return open; }
  void SetProgressValue(int) override {}
  bool AskPassword() override {
    switch (in.Pick(3)) {
      case 1: ModPassWord::EnteredPassword = kRadioPassword; return true;
      case 2: ModPassWord::EnteredPassword = "0000"; return true;
      default: return false;  // Cancel
    }
  }
  fuzz::Input& in;
  bool open = false;
};

// The data a read, write and embedded read start from: the default configuration, or one with
// 758 memory channels and every limit channel.
struct Configuration {
  DataImage image;
  ModPreFile::ChannelArray channels;
};

const Configuration& FullConfiguration() {
  static const Configuration full = [] {
    fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
    fuzz::FillChannels();
    return Configuration{ModGlobeV::DataImage, ModGlobeV::ChannelList};
  }();
  return full;
}

// The radio's memory holding a configuration: its image with every channel slot marked in use.
std::array<std::uint8_t, SimRadio::kMemorySize> MemoryHolding(const Configuration& c) {
  fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
  ModGlobeV::DataImage = c.image;
  ModGlobeV::ChannelList = c.channels;
  auto memory = fuzz::ImageOfData();
  for (int a = 0x0100; a < 0x0280; ++a) memory[static_cast<std::size_t>(a)] &= static_cast<std::uint8_t>(~0x44);
  return memory;
}

// The radio's answer to the next frame, from the input.
Answer NextAnswer(fuzz::Input& in) {
  Answer a;
  const int op = in.Pick(32);
  if (op < 16) return a;  // most frames get the radio's own answer, so exchanges get far
  switch (op) {
    case 16: a.silent = true; break;
    case 17: a.echo = false; break;
    case 18: a.mangle = Answer::Mangle::Garbage; break;
    case 19: a.mangle = Answer::Mangle::Short; break;
    case 20: a.mangle = Answer::Mangle::Long; break;
    case 21: a.mangle = Answer::Mangle::Duplicate; break;
    case 22: a.reply = in.Take(static_cast<std::size_t>(in.Pick(48))); break;
    case 23: a.replyAddress = in.Word() & 0x7FF0; break;
    case 24: a.replyLength = in.Pick(40); break;
    case 25: a.delayMs = ModCommFun::kReplyTimeoutMs - 1 + in.Pick(3); break;  // around the tick
    case 26: a.delayMs = in.Word() % 2000; break;
    case 27:
      a.splitAt = {static_cast<std::size_t>(in.Pick(24))};
      a.splitGapMs = in.Pick(2) ? ModCommFun::kReplyTimeoutMs + 1 : in.Pick(200);
      break;
    case 28:
      a.unsolicited = in.Take(static_cast<std::size_t>(1 + in.Pick(24)));
      a.unsolicitedDelayMs = in.Word() % 1000;
      break;
    case 29: a.store = false; break;
    case 30: a.vanish = in.Pick(8) == 0; break;
    default: ModCommFun::RequestCancel(); break;
  }
  return a;
}

// Runs the exchange started last to its end; a hang (no timer left while it runs, or far too
// long) stops the target.
void RunToEnd(ManualClock& clock) {
  const std::int64_t limit = clock.Now() + kLimitMs;
  while (ModCommFun::IsCommRunning()) {
    if (!clock.AdvanceToNext() || clock.Now() > limit) std::abort();
  }
}

void ExpectIdle(const FakeLink& link, const Dialogs& dialogs) {
  if (ModCommFun::CommMode != 0 || ModCommFun::CommState != 0 || link.IsOpen() || dialogs.open) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Configuration& full = FullConfiguration();
  static const auto fullMemory = MemoryHolding(full);
  // The system's serial ports: ttyUSB0 alone, which the settings search tries too.
  static TempDir devices;
  static const bool portsListed = [] {
    devices.Write("dev/ttyUSB0", "");
    std::filesystem::create_directories(devices.File("sys/class/tty"));
    PortTable::SetFoldersForTesting(devices.File("dev"), devices.File("sys"));
    return true;
  }();
  (void)portsListed;

  fuzz::Input in(data, size);
  fuzz::AnsweringPrompter prompter(in);
  fuzz::InitProgramState(in);
  ModGlobeV::ComPort = kPort;
  ModGlobeV::Handshaking = 0;
  ModGlobeV::StopBit = 1;
  ModGlobeV::SettingFlags = {};
  ModGlobeV::DataFileName = "radio.dat";
  ModGlobeV::IsUntitled = false;
  ModPassWord::EnteredPassword.clear();
  ModCommFun::CommMode = 0;
  ModCommFun::CommState = 0;
  ModCommFun::CancelRequested = false;

  SimRadio radio;
  const int setup = in.Byte();
  if (setup & 1) {
    ModGlobeV::DataImage = full.image;
    ModGlobeV::ChannelList = full.channels;
    ModPreFile::CopyDataToImage();
  }
  if (setup & 2) radio.Memory() = fullMemory;
  if (setup & 4) radio.SetPassword(kRadioPassword);
  if (setup & 8) {
    // Another radio: its model, band and version, and whether it is killed or stunned.
    const int who = in.Byte();
    if (who & 1) radio.SetModel(who & 2 ? "VZ714K" : "VZ714KX");
    if (who & 4) radio.SetBand(in.Byte());
    if (who & 8) radio.SetVersion(who & 16 ? "V100" : "V1");
    radio.SetKilled(who & 32);
    radio.SetStunned(who & 64);
  }
  ModTestData::TestMode = setup & 16;
  ModTestData::TestData = {};
  ModTestData::TestDataFile = {};
  ModTestData::FactorySession = false;
  ModTestData::TestDataWritten = false;

  ManualClock clock;
  Timers::Install(&clock);
  FakeLink link(clock, radio);
  link.RemovePort(1);
  link.SetPort(kPort);
  link.onSend = [&](const SerialLink::Bytes&) {
    radio.ClearScripts();
    radio.Script(Kind::Any, {}, NextAnswer(in));
  };
  Dialogs dialogs(in);
  ModCommFun::InstallLink(&link);
  ModCommFun::InstallDialogs(&dialogs);

  RadioCommands::mnuProRead_Click();
  RunToEnd(clock);
  ExpectIdle(link, dialogs);
  RadioCommands::MnuProWrite_Click();
  RunToEnd(clock);
  ExpectIdle(link, dialogs);
  RadioCommands::ReadRMGDataFromRadio();
  RunToEnd(clock);
  ExpectIdle(link, dialogs);

  ModCommFun::InstallLink(nullptr);
  ModCommFun::InstallDialogs(nullptr);
  Timers::Install(nullptr);
  ModTestData::TestMode = false;
  return 0;
}
