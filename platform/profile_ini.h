#pragma once
// The profile-string functions the program's text settings files are read and written with
// (language files, mysetup.ini): sections and keys compare case-insensitively, values are
// trimmed, a missing file or key gives the default, and a write replaces one value in place,
// keeping every other line and its order.
#include <string>
#include <string_view>

#include "platform/safe_file.h"

namespace ProfileIni {

// The value of `key` in `section` of the file, trimmed; `defaultValue` when the file, the
// section or the key is missing. The result is cut to `bufferSize` - 1 characters, as the
// program's readers use a fixed buffer.
std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue = "", std::size_t bufferSize = 512);

// Writes one value. The file and the section are created when missing. Returns false when the
// file could not be read or written; the old file is then left as it was.
bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

// How a file reads: why it gives no values at all (SafeFile's reasons; None when it was read,
// even when it holds nothing), and how many keys its section holds.
struct FileCheck {
  SafeFile::ReadFailure failure = SafeFile::ReadFailure::None;
  std::size_t keys = 0;
};
FileCheck Check(const std::string& path, std::string_view section);

// Forgets the cached contents of every file (the reader caches a file until it changes on disk).
void ClearCache();

}  // namespace ProfileIni
