// Building the emergency-alarm and scan dialogs with 758 memory channels listed in descending
// order (target: under 50 ms each), on the offscreen platform: the whole load, the lists filled
// from the views; and the dialogs shown for the first time, which sizes their lists.
#include "bench_window.h"
#include "signalling/dialogs/frm_alert.h"
#include "signalling/dialogs/frm_scan.h"

namespace {

void SetUp758Descending() {
  ResetBenchData();
  for (int i = 0; i < kMaxChannels; ++i) {
    ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    r = ChannelRecord{};
    r.Number = static_cast<Integer>(kMaxChannels - i);
    r.Used = 1;
  }
  ModGlobeV::DataImage.ChannelCount = kMaxChannels;
  ModGlobeV::DataImage.Functions.Alarm.EmergencyChannel = 700;
  ModGlobeV::DataImage.Functions.Scan.Priority1 = 100;
}

template <class Dialog>
void BM_Build(benchmark::State& state) {
  SetUp758Descending();
  for (auto _ : state) {
    Dialog dialog;
    benchmark::DoNotOptimize(dialog.windowTitle());
  }
}
BENCHMARK(BM_Build<FrmAlert>)->Name("BM_BuildFrmAlert_758Descending")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build<FrmScan>)->Name("BM_BuildFrmScan_758Descending")->Unit(benchmark::kMillisecond);

template <class Dialog>
void BM_BuildAndShow(benchmark::State& state) {
  SetUp758Descending();
  for (auto _ : state) {
    Dialog dialog;
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_BuildAndShow<FrmAlert>)->Name("BM_BuildAndShowFrmAlert_758Descending")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndShow<FrmScan>)->Name("BM_BuildAndShowFrmScan_758Descending")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
