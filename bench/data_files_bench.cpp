// Saving and reopening a full configuration of 758 memory channels (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"

namespace {

// Builds a full configuration of 758 channels in a fresh temporary folder and removes that folder
// when the benchmark ends.
class FullData {
 public:
  FullData() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lrp-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder.
    folder_ = mkdtemp(tmpl.data());
    ModDataDefine::InitAllData();
    // The count starts at zero so the loop's adds fill channels 1 to 758 from an empty list, odd
    // ones at 145.5 and even ones at 438.5.
    ModGlobeV::DataImage.ChannelCount = 0;
    for (int n = 1; n <= kMaxChannels; ++n)
      ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), n % 2 ? "145.5" : "438.5", 0, 0);
    // WriteDataFile saves to this name, so every save lands inside the temporary folder.
    ModGlobeV::DataFileName = folder_ + "/radio.dat";
  }
  ~FullData() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_;
};

void BM_SaveAndReopen758Channels(benchmark::State& state) {
  FullData data;
  const std::string path = ModGlobeV::DataFileName;
  for (auto _ : state) {
    if (!ModPreFile::WriteDataFile() || !ModPreFile::ReadDataFile(path)) state.SkipWithError("file error");
    benchmark::DoNotOptimize(ModGlobeV::DataImage.ChannelCount);
  }
  // After the last round trip the list must still count 758 channels and the reopened data must
  // report no change.
  if (ModGlobeV::DataImage.ChannelCount != kMaxChannels || ModPreFile::IsDataModified())
    state.SkipWithError("the data did not survive");
}
BENCHMARK(BM_SaveAndReopen758Channels)->Unit(benchmark::kMicrosecond);

// The two halves apart, to see where the time goes.
void BM_Save758Channels(benchmark::State& state) {
  FullData data;
  for (auto _ : state)
    if (!ModPreFile::WriteDataFile()) state.SkipWithError("file error");
}
BENCHMARK(BM_Save758Channels)->Unit(benchmark::kMicrosecond);

void BM_Reopen758Channels(benchmark::State& state) {
  FullData data;
  const std::string path = ModGlobeV::DataFileName;
  // Written once before the loop so each iteration times only the read.
  if (!ModPreFile::WriteDataFile()) state.SkipWithError("file error");
  for (auto _ : state)
    if (!ModPreFile::ReadDataFile(path)) state.SkipWithError("file error");
}
BENCHMARK(BM_Reopen758Channels)->Unit(benchmark::kMicrosecond);

void BM_IsDataModified758Channels(benchmark::State& state) {
  FullData data;
  // The image is taken once before the loop, which then times the comparison alone.
  ModPreFile::CopyDataToImage();
  for (auto _ : state) benchmark::DoNotOptimize(ModPreFile::IsDataModified());
}
BENCHMARK(BM_IsDataModified758Channels)->Unit(benchmark::kMicrosecond);

}  // namespace
