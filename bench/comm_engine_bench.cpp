// The exchange engine's cost per block.
//
// FullReadOnSimRadio: a whole read of a full radio (2,046 data blocks and the password block)
// against the simulated radio on the manual clock, so the time is the program's own work per
// block (the simulated radio's included). Target: under 50 µs a block, so that a real read is
// bound by the line.
//
// PacedFullRead: the same read through the program's serial port and tools/virtual_radio
// paced at 9600 baud, as the ratio of the time taken to the line's minimum, the sum of echo and
// reply bytes x 10 bits / 9600 baud (target: under 1.05). It takes about a minute and is not run
// under CI (CI set in the environment).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "fake_link.h"
#include "platform/app_paths.h"
#include "platform/manual_clock.h"
#include "platform/qt_serial_link.h"
#include "platform/qt_timer.h"
#include "radio_link/comm_engine.h"
#include "radio_link/radio_commands.h"
#include "sim_radio.h"
#include "virtual_radio_process.h"

namespace {

constexpr int kReadRequests = 2046 + 1;

void Prepare() {
  ModFunEnable::InitFeatureFlags();
  ModHyper::InitHyperBands();
  ModMain::BandVariant = 0;
  ModPreFile::SetBandVariant(0);
  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
  ModGlobeV::Handshaking = 0;
  ModGlobeV::StopBit = 1;
}

// A radio whose every channel slot and code entry is in use, so no block is skipped.
void FillMemory(std::uint8_t* memory) {
  for (int a = 0x0020; a < 0x8000; ++a) memory[a] = static_cast<std::uint8_t>(a * 7 + (a >> 8));
  for (int a = 0x0100; a < 0x0280; ++a) memory[a] &= static_cast<std::uint8_t>(~0x44);
  for (int a = 0x0380; a < 0x0390; ++a) memory[a] = 0x00;
  for (int a = 0x006C; a < 0x0070; ++a) memory[a] = 0xFF;  // no password
}

void FullReadOnSimRadio(benchmark::State& state) {
  Prepare();
  ManualClock clock;
  Timers::Install(&clock);
  SimRadio radio;
  FillMemory(radio.Memory().data());
  FakeLink link(clock, radio);
  ModCommFun::InstallLink(&link);
  ModGlobeV::ComPort = 1;
  for (auto _ : state) {
    RadioCommands::mnuProRead_Click();
    while (ModCommFun::IsCommRunning() && clock.AdvanceToNext()) {
    }
    radio.ClearLog();
  }
  state.counters["block"] = benchmark::Counter(static_cast<double>(state.iterations()) * kReadRequests,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ModCommFun::InstallLink(nullptr);
  Timers::Install(nullptr);
}
BENCHMARK(FullReadOnSimRadio)->Unit(benchmark::kMillisecond);

void PacedFullRead(benchmark::State& state) {
  if (std::getenv("CI")) {
    state.SkipWithError("paced at 9600 baud: run by hand, not under CI");
    for (auto _ : state) {
    }
    return;
  }
  int argc = 1;
  char name[] = "comm_engine_bench";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  AppPaths::SetProgramDirForTesting(folder);
  Prepare();
  std::vector<char> memory(0x8000, static_cast<char>(0xFF));
  FillMemory(reinterpret_cast<std::uint8_t*>(memory.data()));
  std::ofstream(folder + "/radio.bin", std::ios::binary).write(memory.data(), static_cast<std::streamsize>(memory.size()));

  VirtualRadioProcess tool(folder + "/radio",
                           {"--real-time", "--memory", QString::fromStdString(folder + "/radio.bin")});
  if (!tool.Ready()) {
    state.SkipWithError("virtual_radio did not start");
    for (auto _ : state) {
    }
    return;
  }
  std::filesystem::create_directories(folder + "/language");
  std::ofstream(folder + "/language/mysetup.ini") << "[ports]\n161=" << folder << "/radio\n";
  ModGlobeV::ComPort = 161;

  QtTimerFactory timers;
  Timers::Install(&timers);
  QtSerialLink link;
  ModCommFun::InstallLink(&link);
  // Echo and reply bytes: handshake, identification, password block, the blocks, "END".
  const double lineBytes = (7 + 3) + (1 + 16) + (4 + 22) + 2046.0 * (4 + 22) + (3 + 1);
  const double minimum = lineBytes * 10 / 9600;
  double ratio = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RadioCommands::mnuProRead_Click();
    while (ModCommFun::IsCommRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    ratio = seconds / minimum;
  }
  state.counters["ratio"] = ratio;
  state.counters["line_s"] = minimum;
  ModCommFun::InstallLink(nullptr);
  Timers::Install(nullptr);
  tool.Stop();
  AppPaths::SetProgramDirForTesting("");
}
BENCHMARK(PacedFullRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
