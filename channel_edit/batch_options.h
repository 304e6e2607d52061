#pragma once
// The batch channel dialog's field selection: which of its fields an apply writes. It lives in
// BatchFun.ini in the program's folder, one record of 21 bytes.
#include <array>
#include <cstdint>
#include <string>

namespace ModCHBatch {

constexpr std::size_t kBatchFunSize = 21;
extern std::array<std::uint8_t, kBatchFunSize> BatchFun;

// The bytes of the selection, by the field they select.
enum BatchByte : int {
  kRxFreqByte = 0,
  kTxFreqByte = 1,
  kDecodeByte = 2,
  kEncodeByte = 3,
  kNameByte = 4,
  kStepByte = 5,
  kSpacingByte = 6,
  kPowerByte = 7,
  kOptSignalByte = 8,
  kSquelchByte = 9,
  kPttIdByte = 10,
  kScramblerByte = 11,
  kBusyLockByte = 12,
  kModulationByte = 13,
  kCustomCtcssByte = 14,
  kTxInhibitByte = 15,
  kCompanderByte = 16,
  kScanByte = 17,
  kReverseByte = 18,
  kTalkaroundByte = 19,  // shown, never offered
  kAmAutoByte = 20,      // cleared at every load
};

// The selection boxes Check2(0)..Check2(21). Box 21 (group) has no byte; box 18 (talkaround)
// shows byte 19 but a click on it stores nothing.
constexpr int kSelectionBoxes = 22;
// The byte a box shows; -1 for a box without one.
int ByteOfBox(int box);
// Whether a click on the box stores its state in its byte.
bool BoxStoresByte(int box);

std::string BatchFunPath();
// Reads BatchFun.ini into BatchFun and clears its last byte. A missing file: the first 20 bytes
// 1, the last 0, and the file is created with them. A file that cannot be read (or is shorter
// than the record) leaves BatchFun as it was. Nothing is reported.
void LoadBatchOptions();
// Bytes 0..19 selected, byte 20 not.
void SetDefaultBatchOptions();
// 1 when the byte is non-zero, else 0: the state of a check box.
int IsOptionOn(std::uint8_t flag);
// Writes BatchFun over the first 21 bytes of BatchFun.ini, keeping any longer tail; a missing
// file, or one shorter than the record, becomes the 21 bytes. A file that is there but cannot be
// read (or is larger than 1 MiB) is left alone: its tail could not be kept. False when nothing
// was written; silent.
bool SaveBatchOptions();

}  // namespace ModCHBatch
