#include "platform/safe_file.h"

#include <gtest/gtest.h>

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
