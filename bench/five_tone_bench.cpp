// The 5-Tone dialog (target: its load and its OK each under 50 ms): the load with every call of
// the list in use, and OK with 758 memory channels on 5-Tone signalling, whose references OK
// repairs before the main window redraws its channel grid. Offscreen, with the real main window.
#include <QPushButton>

#include <memory>
#include <string>

#include "bench_window.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "full_configuration.h"

namespace {

// A full configuration: 758 channels on 5-Tone signalling spread over the 100 calls, every call
// in use in its own form (plain, repeat-coded, with the own ID, data, PTT-ID).
void FullConfiguration() {
  ModDataDefine::InitAllData();
  FillFiveToneCalls(ModGlobeV::DataImage.Functions.FiveTone);
  ModGlobeV::DataImage.ChannelCount = kMaxChannels;
  for (int n = 1; n <= kMaxChannels; ++n) {
    ChannelRecord r = ModDataDefine::DefaultChannel(static_cast<Integer>(n), n % 2 ? "145.5" : "438.5");
    r.OptSignal = 3;
    r.FiveTonePttId = static_cast<Integer>(n % 100);
    ModGlobeV::ChannelList[static_cast<std::size_t>(n - 1)] = r;
  }
}

// Opening the dialog: its controls, lists, captions, the working copy and the 100 grid rows.
void BM_LoadFrm5Tone(benchmark::State& state) {
  BenchWindow w(kMaxChannels);
  FullConfiguration();
  for (auto _ : state) {
    auto dialog = std::make_unique<Frm5Tone>();
    state.PauseTiming();
    dialog.reset();  // closing is not part of the load
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadFrm5Tone)->Unit(benchmark::kMillisecond);

// OK: the open cell, the controls and the 100 calls into the working copy, the copy into the
// configuration, 758 channel references repaired and the channel grid redrawn.
void BM_OkWith758ChannelsOnFiveTone(benchmark::State& state) {
  BenchWindow w(kMaxChannels);
  FullConfiguration();
  for (auto _ : state) {
    state.PauseTiming();
    FullConfiguration();
    // A call that some channels point at goes empty, so OK re-points them.
    auto dialog = std::make_unique<Frm5Tone>();
    ModGlobeV::FunctionEdit.FiveTone.Codes[7].EmptyFlag() = 1;
    auto* ok = dialog->findChild<QPushButton*>("CommandOK");
    state.ResumeTiming();
    ok->click();
    state.PauseTiming();
    dialog.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OkWith758ChannelsOnFiveTone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
