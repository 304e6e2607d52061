// Redrawing the channel grid with 758 memory channels (target: ReShowListByData under 15 ms),
// in the real main window on the offscreen platform; and the row texts alone. The channel dialog
// opened from the grid on the last of 758 channels, its OK and the row's redraw (target: under
// 30 ms).
#include <array>
#include <string>

#include "bench_window.h"
#include "channel_edit/dialogs/frm_ch_edit.h"
#include "main_window/grid_rows.h"

namespace {

using ChannelArray = std::array<ChannelRecord, kMaxChannels>;

// 758 channels with every column filled; the variant changes every cell of every row.
ChannelArray FullList(int variant) {
  ChannelArray list;
  for (int n = 1; n <= kMaxChannels; ++n) {
    ChannelRecord r = ModDataDefine::DefaultChannel(static_cast<Integer>(n), (n + variant) % 2 ? "145.5" : "438.5");
    r.TxOffset.Assign(variant ? "000060000" : "000500000");
    r.OffsetDir = static_cast<Integer>(1 + variant);
    r.Name.AssignWithNul(("CH" + std::to_string(n + variant)).c_str());
    r.Step = static_cast<Integer>((n + variant) % 10);
    r.Bandwidth = static_cast<Integer>(variant * 2);
    r.Power = static_cast<Integer>((n + variant) % 4);
    r.RxToneType = static_cast<Integer>(1 + variant);
    r.RxCtcss = static_cast<Integer>((n + variant) % 51);
    r.RxDcs = static_cast<Integer>((n + variant) % 512);
    r.TxToneType = static_cast<Integer>(2 - variant);
    r.TxCtcss = r.RxCtcss;
    r.TxDcs = r.RxDcs;
    r.OptSignal = static_cast<Integer>(1 + (n + variant) % 3);
    r.DtmfPttId = static_cast<Integer>(n % 16);
    list[static_cast<std::size_t>(n - 1)] = r;
  }
  return list;
}

class Window : public BenchWindow {
 public:
  Window() : BenchWindow(kMaxChannels) {}
};

// Every cell of every row changes at each redraw (new data, a file opened, a radio read).
void BM_ReShowListByData_758ChangedChannels(benchmark::State& state) {
  Window w;
  const ChannelArray lists[2] = {FullList(0), FullList(1)};
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ModGlobeV::ChannelList = lists[i++ % 2];
    state.ResumeTiming();
    w.form->ReShowListByData();
  }
}
BENCHMARK(BM_ReShowListByData_758ChangedChannels)->Unit(benchmark::kMillisecond);

// A redraw that finds the same data (a batch dialog that changed little).
void BM_ReShowListByData_758SameChannels(benchmark::State& state) {
  Window w;
  ModGlobeV::ChannelList = FullList(0);
  for (auto _ : state) w.form->ReShowListByData();
}
BENCHMARK(BM_ReShowListByData_758SameChannels)->Unit(benchmark::kMillisecond);

// The redraw together with the window painting what it shows.
void BM_ReShowListByDataAndPaint_758Channels(benchmark::State& state) {
  Window w;
  const ChannelArray lists[2] = {FullList(0), FullList(1)};
  int i = 0;
  for (auto _ : state) {
    ModGlobeV::ChannelList = lists[i++ % 2];
    w.form->ReShowListByData();
    w.form->repaint();
  }
}
BENCHMARK(BM_ReShowListByDataAndPaint_758Channels)->Unit(benchmark::kMillisecond);

// Switching from the limit channels to the 758 memory channels: the set-up and the redraw.
void BM_ShowListByData_LimitToMemoryChannels(benchmark::State& state) {
  Window w;
  ModGlobeV::ChannelList = FullList(0);
  for (auto _ : state) {
    state.PauseTiming();
    ModGlobeV::ChannelKind = ChannelKinds::kLimit;
    w.form->ShowListByData();
    ModGlobeV::ChannelKind = ChannelKinds::kMemory;
    state.ResumeTiming();
    w.form->ShowListByData();
  }
}
BENCHMARK(BM_ShowListByData_LimitToMemoryChannels)->Unit(benchmark::kMillisecond);

// The channel dialog on channel 758, the last of a full list: its load, OK (the channel stored,
// its row redrawn, the channel references checked), its unload, and the window painting the row
// as the event loop turns.
void BM_ChannelDialogOpenOkRedraw_Channel758(benchmark::State& state) {
  Window w;
  ModGlobeV::ChannelList = FullList(0);
  w.form->ReShowListByData();
  for (auto _ : state) {
    ModGlobeV::CurrentChannelId = kMaxChannels;
    {
      FrmCHEdit dialog;
      dialog.CommandOK_Click();
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ChannelDialogOpenOkRedraw_Channel758)->Unit(benchmark::kMillisecond);

// Its load and unload alone.
void BM_ChannelDialogOpen_Channel758(benchmark::State& state) {
  Window w;
  ModGlobeV::ChannelList = FullList(0);
  for (auto _ : state) {
    ModGlobeV::CurrentChannelId = kMaxChannels;
    {
      FrmCHEdit dialog;
      benchmark::DoNotOptimize(&dialog);
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ChannelDialogOpen_Channel758)->Unit(benchmark::kMillisecond);

// The texts of 758 rows, without the grid.
void BM_RenderChannelRows_758(benchmark::State& state) {
  ModPreFile::SetBandVariant(0);
  const ChannelArray list = FullList(0);
  const GridRows::RowTexts texts = {"Off", "Wide", "Narrow", "High", "Mid", "Low", "Custom"};
  for (auto _ : state)
    for (const ChannelRecord& r : list) benchmark::DoNotOptimize(GridRows::RenderChannelRow(r, texts));
}
BENCHMARK(BM_RenderChannelRows_758)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
