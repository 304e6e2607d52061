#include "channel_edit/batch_options.h"

#include <algorithm>
#include <filesystem>

#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModCHBatch {

std::array<std::uint8_t, kBatchFunSize> BatchFun{};

namespace {

// Byte of each selection box Check2(0)..Check2(21).
constexpr std::array<int, kSelectionBoxes> kByteOfBox = {
    kRxFreqByte,  kTxFreqByte,    kDecodeByte,     kEncodeByte,    kNameByte,        kStepByte,
    kSpacingByte, kPowerByte,     kOptSignalByte,  kSquelchByte,   kPttIdByte,       kModulationByte,
    kScramblerByte, kBusyLockByte, kTxInhibitByte, kCompanderByte, kScanByte,        kReverseByte,
    kTalkaroundByte, kAmAutoByte, kCustomCtcssByte, -1};

// Something (a file, a directory, a link even a broken one) is at the path.
bool SomethingAt(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::uint8_t> Record() { return std::vector<std::uint8_t>(BatchFun.begin(), BatchFun.end()); }

}  // namespace

int ByteOfBox(int box) { return box >= 0 && box < kSelectionBoxes ? kByteOfBox[static_cast<std::size_t>(box)] : -1; }

bool BoxStoresByte(int box) { return ByteOfBox(box) >= 0 && box != 18; }

std::string BatchFunPath() { return AppPaths::InProgramDir("BatchFun.ini"); }

void SetDefaultBatchOptions() {
  BatchFun.fill(1);
  BatchFun[kAmAutoByte] = 0;
}

int IsOptionOn(std::uint8_t flag) { return flag != 0 ? 1 : 0; }

void LoadBatchOptions() {
  const std::string path = BatchFunPath();
  if (!SomethingAt(path)) {
    SetDefaultBatchOptions();
    SafeFile::WriteAll(path, Record());
    return;
  }
  const auto bytes = SafeFile::ReadAll(path);
  if (!bytes || bytes->size() < kBatchFunSize) return;
  std::copy_n(bytes->begin(), kBatchFunSize, BatchFun.begin());
  BatchFun[kAmAutoByte] = 0;
}

bool SaveBatchOptions() {
  const std::string path = BatchFunPath();
  std::vector<std::uint8_t> file = Record();
  if (SomethingAt(path)) {
    const auto old = SafeFile::ReadAll(path);
    if (!old) return false;
    if (old->size() > kBatchFunSize) file.insert(file.end(), old->begin() + kBatchFunSize, old->end());
  }
  return SafeFile::WriteAll(path, file);
}

}  // namespace ModCHBatch
