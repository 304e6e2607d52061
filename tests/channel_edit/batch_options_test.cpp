#include "channel_edit/batch_options.h"

#include <gtest/gtest.h>

#include "program_dir.h"

using ModCHBatch::BatchFun;

TEST(LoadBatchOptions, AMissingFileIsCreatedWithTheDefaults) {
  ProgramDir dir;
  BatchFun.fill(7);
  ModCHBatch::LoadBatchOptions();
  const std::string expected = std::string(20, '\x01') + '\x00';
  EXPECT_EQ(std::string(BatchFun.begin(), BatchFun.end()), expected);
  EXPECT_EQ(dir.Read("BatchFun.ini"), expected);
}

TEST(LoadBatchOptions, ReadsTheSavedSelectionAndClearsItsLastByte) {
  ProgramDir dir;
  std::string saved;
  for (int i = 0; i < 21; ++i) saved += static_cast<char>(i % 2);
  saved.back() = '\x05';
  dir.Write("BatchFun.ini", saved);
  BatchFun.fill(7);
  ModCHBatch::LoadBatchOptions();
  std::string expected = saved;
  expected.back() = '\x00';
  EXPECT_EQ(std::string(BatchFun.begin(), BatchFun.end()), expected);
  EXPECT_EQ(dir.Read("BatchFun.ini"), saved) << "the file itself is not rewritten";
}

TEST(LoadBatchOptions, AFileTooShortToReadLeavesTheSelectionAsItWas) {
  ProgramDir dir;
  dir.Write("BatchFun.ini", std::string(10, '\x00'));
  BatchFun.fill(7);
  ModCHBatch::LoadBatchOptions();
  EXPECT_EQ(std::string(BatchFun.begin(), BatchFun.end()), std::string(21, '\x07'));
  EXPECT_EQ(dir.Read("BatchFun.ini"), std::string(10, '\x00'));
}
