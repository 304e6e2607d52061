#include "channel_edit/batch_options.h"

#include <algorithm>

#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModCHBatch {

std::array<std::uint8_t, kBatchFunSize> BatchFun{};

std::string BatchFunPath() { return AppPaths::InProgramDir("BatchFun.ini"); }

void LoadBatchOptions() {
  const std::string path = BatchFunPath();
  const SafeFile::ReadResult file = SafeFile::ReadRecord(path, kBatchFunSize);
  if (file.failure == SafeFile::ReadFailure::Missing) {
    BatchFun.fill(1);
    BatchFun[kBatchFunSize - 1] = 0;
    SafeFile::WriteAll(path, std::vector<std::uint8_t>(BatchFun.begin(), BatchFun.end()));
    return;
  }
  if (!file.Ok()) return;
  std::copy_n(file.bytes.begin(), kBatchFunSize, BatchFun.begin());
  BatchFun[kBatchFunSize - 1] = 0;
}

}  // namespace ModCHBatch
