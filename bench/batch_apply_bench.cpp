// The batch dialog's apply over all 758 memory channels with every field selected (offset mode,
// stepped tones, numbered names), from an empty list and over a full one; alone, and with the
// main window's redraw that follows it (target: under 50 ms together).
#include "bench_window.h"
#include "channel_edit/batch_apply.h"
#include "channel_edit/batch_options.h"
#include "channel_edit/dialogs/frm_ch_batch.h"

namespace {

using namespace ModCHBatch;

BatchInputs EveryField() {
  BatchInputs in = DefaultBatchInputs();
  in.text2[0] = "145.00625";
  in.text2[1] = "12.5";
  in.txMode = 1;
  in.text2[2] = "0.6";
  in.encodeFollows = false;
  in.decodeTone = 50;
  in.text2[5] = "3";
  in.encodeTone = 60;
  in.text2[6] = "7";
  in.encodeDown = true;
  in.numberedName = true;
  in.text2[7] = "CH";
  in.text2[8] = "001";
  in.text2[9] = "1";
  in.step = 4;
  in.spacing = 1;
  in.power = 2;
  in.optSignal = 1;
  in.dtmfCode = "M3";
  in.squelch = 3;
  in.scrambler = 5;
  in.busyLock = 1;
  in.scan = 2;
  in.txInhibit = in.compander = in.reverse = true;
  return in;
}

std::array<std::uint8_t, kBatchFunSize> AllSelected() {
  std::array<std::uint8_t, kBatchFunSize> o{};
  o.fill(1);
  return o;
}

void ApplyOnce(const BatchLists& lists) {
  BatchInputs in = EveryField();
  RepairInputs(in, AllSelected());
  ApplyBatch(in, AllSelected(), lists, [] { return 0.5; });
}

const BatchLists& Lists() {
  static const BatchLists lists{ToneListItems("Off", "Custom CTCSS"), "Custom CTCSS"};
  return lists;
}

void BM_BatchApply_FromEmptyList(benchmark::State& state) {
  ResetBenchData();
  for (auto _ : state) {
    state.PauseTiming();
    ModGlobeV::DataImage.ChannelCount = 0;
    state.ResumeTiming();
    ApplyOnce(Lists());
  }
}
BENCHMARK(BM_BatchApply_FromEmptyList)->Unit(benchmark::kMillisecond);

void BM_BatchApply_OverFullList(benchmark::State& state) {
  ResetBenchData();
  ApplyOnce(Lists());
  for (auto _ : state) ApplyOnce(Lists());
}
BENCHMARK(BM_BatchApply_OverFullList)->Unit(benchmark::kMillisecond);

// The window over new data (one channel) that the apply then fills.
class Window : public BenchWindow {
 public:
  Window() : BenchWindow(1) {}
};

// What the user waits for after pressing Apply: the apply and the grid's redraw.
void BM_BatchApplyAndRedraw_FromEmptyList(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    state.PauseTiming();
    ModGlobeV::DataImage.ChannelCount = 0;
    w.form->ReShowListByData();
    state.ResumeTiming();
    ApplyOnce(Lists());
    w.form->ReShowListByData();
  }
}
BENCHMARK(BM_BatchApplyAndRedraw_FromEmptyList)->Unit(benchmark::kMillisecond);

void BM_BatchApplyAndRedraw_OverFullList(benchmark::State& state) {
  Window w;
  ApplyOnce(Lists());
  w.form->ReShowListByData();
  for (auto _ : state) {
    ApplyOnce(Lists());
    w.form->ReShowListByData();
  }
}
BENCHMARK(BM_BatchApplyAndRedraw_OverFullList)->Unit(benchmark::kMillisecond);

// Apply pressed in the dialog with every field selected and its default inputs: the controls read,
// the inputs repaired, the apply over all channels and the window's redraw.
void BM_DialogApply_OverFullList(benchmark::State& state) {
  Window w;
  SetDefaultBatchOptions();
  FrmCHBatch dialog;
  dialog.CommandApply_Click();
  for (auto _ : state) dialog.CommandApply_Click();
}
BENCHMARK(BM_DialogApply_OverFullList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
