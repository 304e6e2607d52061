// Encoding a full configuration (758 memory channels, the limit and hyper channels, every
// 2-Tone and 5-Tone code) into the radio image and decoding it back (target: under 1 ms for
// both together).
#include <benchmark/benchmark.h>

#include <string>

#include "core/defaults.h"
#include "core/globals.h"
#include "radio_link/comm_image.h"

namespace {

// Refills the shared configuration that every benchmark here encodes: 758 memory channels, the
// limit channels at "430", and every 2-Tone entry and 5-Tone code marked as in use.
void FillConfiguration() {
  ModDataDefine::InitDataBlocks();
  auto& d = ModGlobeV::DataImage;
  // The count starts at 0, and the channel count the decode check expects back is kMaxChannels.
  d.ChannelCount = 0;
  // n % 6 picks the frequency, so channel 1 gets "438.5" and channel 6 gets "145.5".
  const char* frequencies[] = {"145.5", "438.5", "146.52", "120.0", "230.0", "360.125"};
  for (int n = 1; n <= kMaxChannels; ++n) {
    ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), frequencies[n % 6], 0, 0);
    ChannelRecord& c = ModGlobeV::ChannelList[n - 1];
    c.Scan = static_cast<Integer>(n % 4);
    // n % 512 keeps the code within the 512 DCS codes 0..511.
    c.TxDcs = static_cast<Integer>(n % 512);
    c.Name.AssignWithNul("CH" + std::to_string(n));
  }
  for (int i = 0; i < kLimitChannels; ++i) {
    d.LimitChannels[i] = ModDataDefine::DefaultChannel(static_cast<Integer>(i + 1), "430");
  }
  for (auto& e : d.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : d.Functions.FiveTone.Codes) {
    c.Empty = 0;
    c.Length = 5;
    c.Code.Assign("12345");
  }
}

// Each iteration resets the comm buffer and the write flag, encodes DataImage into CommData and
// decodes it back into DataImage.
void BM_EncodeAndDecodeFullConfiguration(benchmark::State& state) {
  ModMain::VersionId = "V101";
  FillConfiguration();
  for (auto _ : state) {
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
    ModComm::SetCommData();
    ModComm::GetCommData();
    benchmark::DoNotOptimize(ModGlobeV::DataImage.ChannelCount);
  }
  // Only the state left by the last iteration is checked.
  if (!ModGlobeV::WriteDataOk || ModGlobeV::DataImage.ChannelCount != kMaxChannels)
    state.SkipWithError("the configuration did not travel");
}
BENCHMARK(BM_EncodeAndDecodeFullConfiguration)->Unit(benchmark::kMicrosecond);

// The two halves, to see where the time goes.
void BM_EncodeFullConfiguration(benchmark::State& state) {
  FillConfiguration();
  for (auto _ : state) {
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
    ModComm::SetCommData();
    // Keeps the encoded buffer observable, so the encoding is not dropped as unused.
    benchmark::DoNotOptimize(ModComm::CommData.data());
  }
}
BENCHMARK(BM_EncodeFullConfiguration)->Unit(benchmark::kMicrosecond);

// The configuration is encoded once, before the timed loop, so only GetCommData is timed, and
// every iteration decodes the same CommData.
void BM_DecodeFullConfiguration(benchmark::State& state) {
  ModMain::VersionId = "V101";
  FillConfiguration();
  ModComm::InitCommData();
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  for (auto _ : state) {
    ModComm::GetCommData();
    benchmark::DoNotOptimize(ModGlobeV::DataImage.ChannelCount);
  }
}
BENCHMARK(BM_DecodeFullConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
