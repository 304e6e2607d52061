/*
 * Checks how the 21-byte batch selection, BatchFun, is loaded from and saved to BatchFun.ini in a
 * program folder made by ProgramDir. A load creates a missing file with the defaults, reads a long
 * enough file with its last byte cleared, and leaves the selection as it was when the file is too
 * short. A save writes the record over the start of the file and keeps any tail. It returns false,
 * and leaves the path alone, when the path is a folder or a link to itself.
 */
#include "channel_edit/batch_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "program_dir.h"

using ModCHBatch::BatchFun;

// The selection a load leaves (from a selection of 7s) and the file afterwards.
TEST(LoadBatchOptions, TakesTheFileOrCreatesItOrLeavesTheSelection) {
  // The defaults are twenty 1s, then a 0 in byte 20.
  const std::string defaults = std::string(20, '\x01') + '\x00';
  std::string saved;
  // Alternating 0 and 1 makes a shifted or partial read visible. The final 5 shows that the load
  // clears byte 20.
  for (int i = 0; i < 21; ++i) saved += static_cast<char>(i % 2);
  saved.back() = '\x05';
  std::string savedRead = saved;
  savedRead.back() = '\x00';  // the last byte is cleared
  const std::string tooShort(10, '\x00');
  struct Row {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    std::string selection;
    std::string after;
  };
  const Row rows[] = {
      {"a missing file is created with the defaults", std::nullopt, defaults, defaults},
      {"a saved selection is read, the file not rewritten", saved, savedRead, saved},
      {"a file too short to read leaves the selection as it was", tooShort, std::string(21, '\x07'), tooShort},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramDir dir;
    if (row.before) dir.Write("BatchFun.ini", *row.before);
    // 7 is a sentinel for a selection the load never touched.
    BatchFun.fill(7);
    ModCHBatch::LoadBatchOptions();
    EXPECT_EQ(std::string(BatchFun.begin(), BatchFun.end()), row.selection);
    EXPECT_EQ(dir.Read("BatchFun.ini"), row.after);
  }
}

// A load at start-up, then the step box unticked (byte 5 cleared) and the selection written: what
// the file holds afterwards.
TEST(SaveBatchOptions, WritesTheRecordOverTheFileAndKeepsWhatMustSurvive) {
  const std::string defaults = std::string(20, '\x01') + '\x00';
  std::string loadedByte20 = defaults;  // a file written with AM auto selected
  loadedByte20[20] = '\x01';
  std::string noTalkaround = defaults;
  noTalkaround[19] = '\x00';
  // 21 record bytes plus 1979 filler bytes make a 2,000-byte file whose tail must survive the
  // save.
  std::string longFile = defaults + std::string(1979, '\x5A');
  auto withStepCleared = [](std::string s) {
    s[5] = '\x00';
    return s;
  };
  struct Row {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    std::string after;
  };
  const Row rows[] = {
      {"missing", std::nullopt, withStepCleared(defaults)},
      {"byte 20 written back as 0", loadedByte20, withStepCleared(defaults)},
      {"byte 19 = 0 survives", noTalkaround, withStepCleared(noTalkaround)},
      {"the tail of a 2,000-byte file", longFile, withStepCleared(longFile)},
      // Loads as unreadable (the selection stays as the process began, all 0), then replaced.
      {"shorter than the record", std::string(10, '\x01'), std::string(21, '\x00')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramDir dir;
    if (row.before) dir.Write("BatchFun.ini", *row.before);
    // All 0, so a load that cannot read the file leaves a selection of zeros to be written.
    BatchFun.fill(0);
    ModCHBatch::LoadBatchOptions();
    // The byte is cleared after the load, as unticking the step box would do. Every expected file
    // therefore has byte 5 at 0, which shows the save wrote BatchFun rather than the bytes it
    // loaded.
    BatchFun[ModCHBatch::kStepByte] = 0;
    EXPECT_TRUE(ModCHBatch::SaveBatchOptions());
    EXPECT_EQ(dir.Read("BatchFun.ini"), row.after);
  }
}

TEST(SaveBatchOptions, LeavesAFileThatCannotBeReadAsItWas) {
  ProgramDir dir;
  // Each row makes the path unreadable as a file. SaveBatchOptions must report false, and neither
  // the save nor the load that follows may replace, remove or write through the path.
  const std::string path = ModCHBatch::BatchFunPath();
  struct Row {
    const char* name;
    std::function<void()> make;
    std::function<bool()> unchanged;
  };
  const Row rows[] = {
      {"a link to itself", [&] { std::filesystem::create_symlink(path, path); },
       [&] { return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == path; }},
      {"a folder", [&] { std::filesystem::create_directory(path); },
       [&] { return std::filesystem::is_directory(path) && std::filesystem::is_empty(path); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.make();
    ModCHBatch::SetDefaultBatchOptions();
    EXPECT_FALSE(ModCHBatch::SaveBatchOptions());
    ModCHBatch::LoadBatchOptions();
    EXPECT_TRUE(row.unchanged());
    // Removed so that the next row can create its own kind of path.
    std::filesystem::remove(path);
  }
  // Nothing was left beside it either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "only the language folder";
}
