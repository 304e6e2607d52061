/*
 * Keeps the batch dialog's 21-byte field selection in the global BatchFun and moves it to and from
 * BatchFun.ini in the program folder. LoadBatchOptions fills BatchFun, and creates the file from
 * the defaults when it is absent. The dialog maps its boxes to bytes through ByteOfBox and
 * BoxStoresByte. SaveBatchOptions writes the bytes back.
 */
#include "channel_edit/batch_options.h"

#include <algorithm>

#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModCHBatch {

// All zero until LoadBatchOptions or SetDefaultBatchOptions runs.
std::array<std::uint8_t, kBatchFunSize> BatchFun{};

namespace {

// Byte of each selection box Check2(0)..Check2(21).
constexpr std::array<int, kSelectionBoxes> kByteOfBox = {
    kRxFreqByte,  kTxFreqByte,    kDecodeByte,     kEncodeByte,    kNameByte,        kStepByte,
    kSpacingByte, kPowerByte,     kOptSignalByte,  kSquelchByte,   kPttIdByte,       kModulationByte,
    kScramblerByte, kBusyLockByte, kTxInhibitByte, kCompanderByte, kScanByte,        kReverseByte,
    kTalkaroundByte, kAmAutoByte, kCustomCtcssByte, -1};

// A longer file keeps what follows the record; one larger than this is not rewritten.
constexpr std::size_t kLargestKeptFile = 1 << 20;

std::vector<std::uint8_t> Record() { return std::vector<std::uint8_t>(BatchFun.begin(), BatchFun.end()); }

}  // namespace

// For example box 11 shows kModulationByte (13), while box 21 and any box outside 0..21 give -1.
int ByteOfBox(int box) { return box >= 0 && box < kSelectionBoxes ? kByteOfBox[static_cast<std::size_t>(box)] : -1; }

// Box 18 maps to the talkaround byte yet returns false here, as box 21 does for having no byte at
// all.
bool BoxStoresByte(int box) { return ByteOfBox(box) >= 0 && box != 18; }

std::string BatchFunPath() { return AppPaths::InProgramDir("BatchFun.ini"); }

void SetDefaultBatchOptions() {
  BatchFun.fill(1);
  BatchFun[kAmAutoByte] = 0;
}

int IsOptionOn(std::uint8_t flag) { return flag != 0 ? 1 : 0; }

void LoadBatchOptions() {
  const std::string path = BatchFunPath();
  const SafeFile::ReadResult file = SafeFile::ReadRecord(path, kBatchFunSize);
  if (file.failure == SafeFile::ReadFailure::Missing) {
    SetDefaultBatchOptions();
    SafeFile::WriteAll(path, Record());
    return;
  }
  if (!file.Ok()) return;
  std::copy_n(file.bytes.begin(), kBatchFunSize, BatchFun.begin());
  // Cleared after the copy, so an AM-auto byte read as selected from the file never takes effect.
  BatchFun[kAmAutoByte] = 0;
}

bool SaveBatchOptions() {
  const std::string path = BatchFunPath();
  std::vector<std::uint8_t> record = Record();
  const SafeFile::ReadResult old = SafeFile::ReadWholeFile(path, kLargestKeptFile);
  if (old.failure != SafeFile::ReadFailure::None && old.failure != SafeFile::ReadFailure::Missing) return false;
  // A 30-byte file, say, is written back as the 21 current bytes followed by its old bytes 21..29.
  if (old.bytes.size() > kBatchFunSize) record.insert(record.end(), old.bytes.begin() + kBatchFunSize, old.bytes.end());
  return SafeFile::WriteAll(path, record);
}

}  // namespace ModCHBatch
