#pragma once
// Why a file the report was to be written to could not be written, in the current language: the
// line that follows the file's name in the failure message.
#include <cstdint>
#include <string>

namespace ModPrint {

// Looks at the target and its folder after a failed write of `size` bytes: a folder, not a
// regular file, no permission for the file or its folder, no such folder, a full disk; else that
// it could not be written.
std::string WriteProblem(const std::string& path, std::uintmax_t size);

}  // namespace ModPrint
