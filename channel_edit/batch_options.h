#pragma once
// The batch channel dialog's field selection: which of its fields an apply writes. It lives in
// BatchFun.ini in the program's folder, one record of 21 bytes.
#include <array>
#include <cstdint>
#include <string>

namespace ModCHBatch {

constexpr std::size_t kBatchFunSize = 21;
extern std::array<std::uint8_t, kBatchFunSize> BatchFun;

std::string BatchFunPath();
// Reads BatchFun.ini into BatchFun and clears its last byte. A missing file: the first 20 bytes
// 1, the last 0, and the file is created with them. A file that cannot be read (or is shorter
// than the record) leaves BatchFun as it was. Nothing is reported.
void LoadBatchOptions();

}  // namespace ModCHBatch
