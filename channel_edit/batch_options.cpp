#include "channel_edit/batch_options.h"

#include <algorithm>

#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModCHBatch {

std::array<std::uint8_t, kBatchFunSize> BatchFun{};

std::string BatchFunPath() { return AppPaths::InProgramDir("BatchFun.ini"); }

void LoadBatchOptions() {
  const std::string path = BatchFunPath();
  if (!SafeFile::Exists(path)) {
    BatchFun.fill(1);
    BatchFun[kBatchFunSize - 1] = 0;
    SafeFile::WriteAll(path, std::vector<std::uint8_t>(BatchFun.begin(), BatchFun.end()));
    return;
  }
  const auto bytes = SafeFile::ReadAll(path);
  if (!bytes || bytes->size() < kBatchFunSize) return;
  std::copy_n(bytes->begin(), kBatchFunSize, BatchFun.begin());
  BatchFun[kBatchFunSize - 1] = 0;
}

}  // namespace ModCHBatch
