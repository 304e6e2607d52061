/*
 * Ties the test bytes to data-file loads and saves. Every function first checks TestMode, so
 * outside factory mode nothing is read or changed. A load fills the baseline, not TestData.
 */
#include "core/test_data_hooks.h"

#include "core/test_data.h"

namespace ModTestData {

void TakeTestDataAsBaseline() {
  if (TestMode) TestDataFile = TestData;
}

void RestoreTestDataFromBaseline() {
  if (TestMode) TestData = TestDataFile;
}

void LoadTestDataByDataFile(const std::string& dataPath) {
  if (!TestMode) return;
  const std::string companion = CompanionFileName(dataPath);
  if (!companion.empty()) LoadTestDataFile(companion, TestDataFile);
}

std::optional<CompanionFile> SaveTestDataByDataFile(const std::string& dataPath) {
  if (!TestMode) return std::nullopt;
  const std::string companion = CompanionFileName(dataPath);
  if (companion.empty()) return std::nullopt;
  // The path is set before any write, so it stays changed even if the caller's write fails.
  LastTestDataPath = companion;
  return CompanionFile{companion, std::vector<std::uint8_t>(TestData.begin(), TestData.end())};
}

bool IsTestDataUnchanged() { return !TestMode || TestData == TestDataFile; }

}  // namespace ModTestData
