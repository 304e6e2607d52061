#pragma once
// Whole-file reads and safe replacement: a write goes to a temporary beside the target and is
// renamed over it, so a failed write never destroys what was there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SafeFile {

bool Exists(const std::string& path);
// The file's bytes; nullopt when it cannot be opened or read. Never creates the file.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path);
// Replaces the file with the bytes; false (and the old file untouched) on any failure.
bool WriteAll(const std::string& path, std::string_view bytes);
bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Several files replaced together: every temporary is written first, then renamed in the
// order given. A failure while writing the temporaries leaves every target untouched.
class Batch {
 public:
  ~Batch();
  // Writes the temporary of one target; false on failure.
  bool Stage(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // Renames every staged temporary over its target, in order; false when a rename failed, after
  // the targets already replaced were put back (where the file system keeps hard links).
  bool Commit();

 private:
  std::vector<std::pair<std::string, std::string>> staged_;  // temporary, target
};

}  // namespace SafeFile
