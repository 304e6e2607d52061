#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_dir.h"

TEST(SafeFile, ReplacesAndReads) {
  TempDir dir;
  const auto path = dir.File("a.bin");
  EXPECT_FALSE(SafeFile::ReadAll(path).has_value());
  EXPECT_FALSE(SafeFile::Exists(path)) << "a read never creates the file";
  ASSERT_TRUE(SafeFile::WriteAll(path, std::string("one")));
  ASSERT_TRUE(SafeFile::WriteAll(path, std::string("two!")));
  EXPECT_EQ(dir.Read("a.bin"), "two!");
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "a.bin") << "no temporary left";
}

// Whole files of any size come back byte for byte; a folder is not a file to read.
TEST(SafeFile, ReadsWholeFilesOnly) {
  TempDir dir;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{200000}}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    dir.Write("f.bin", bytes);
    const auto read = SafeFile::ReadAll(dir.File("f.bin"));
    ASSERT_TRUE(read.has_value()) << size;
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes) << size;
  }
  // A file whose size the system does not know in advance.
  const auto status = SafeFile::ReadAll("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(std::string(status->begin(), status->end()).rfind("Name:", 0), 0u);
  std::filesystem::create_directories(dir.File("folder"));
  EXPECT_FALSE(SafeFile::ReadAll(dir.File("folder")).has_value());
}

TEST(SafeFile, AFailedBatchLeavesEveryTargetUntouched) {
  TempDir dir;
  dir.Write("a.fre", std::string("old channels"));
  dir.Write("blocker", std::string("a file where a folder should be"));
  {
    SafeFile::Batch batch;
    ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
    EXPECT_FALSE(batch.Stage(dir.File("blocker/a.dat"), {'n', 'e', 'w'}));
  }  // abandoned without Commit
  EXPECT_EQ(dir.Read("a.fre"), "old channels");
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2) << "the abandoned temporary is removed";
}

// A rename that fails after earlier ones succeeded puts the earlier targets back, so files that
// belong together are never left half old, half new.
TEST(SafeFile, AFailedCommitPutsBackWhatItReplaced) {
  TempDir dir;
  const auto names = [&dir] {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  dir.Write("a.fre", std::string("old channels"));
  std::filesystem::create_directories(dir.File("a.dat"));  // a folder: the last rename fails
  {
    SafeFile::Batch batch;
    ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
    ASSERT_TRUE(batch.Stage(dir.File("a.ted"), {'n', 'e', 'w'}));
    ASSERT_TRUE(batch.Stage(dir.File("a.dat"), {'n', 'e', 'w'}));
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(dir.Read("a.fre"), "old channels");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.fre"})) << "the new a.ted and every temporary are gone";

  // A commit that succeeds leaves only the targets.
  SafeFile::Batch batch;
  ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
  ASSERT_TRUE(batch.Stage(dir.File("b.dat"), {'b'}));
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(dir.Read("a.fre"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.fre", "b.dat"}));
}
