/*
 * Holds the factory test-mode state and the files behind it. CheckTestMode zeroes the working
 * bytes and their baseline, then decides the mode from the marker file. LoadTestDataFile and
 * SaveTestDataFile move exactly kTestDataSize bytes between a file and a buffer. Each success
 * records its path in LastTestDataPath.
 */
#include "core/test_data.h"

#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModTestData {

bool TestMode = false;
TestBytes TestData{};
TestBytes TestDataFile{};
std::string LastTestDataPath;

void CheckTestMode() {
  TestData.fill(0);
  TestDataFile = TestData;
  const SafeFile::ReadResult marker = SafeFile::ReadRegularFile(AppPaths::InProgramDir(kMarkerFile), kMarkerRecordSize);
  TestMode = ModShowFreFun::TrimAtNul(std::string(marker.bytes.begin(), marker.bytes.end())) == kMarkerText;
}

std::string CompanionFileName(const std::string& dataPath) {
  const auto chars = AnsiCodec::SplitChars(dataPath);
  if (chars.size() <= 3) return {};
  std::string name;
  // Keeps all but the last four characters as SplitChars counts them: "radio.dat" has 9, so i runs
  // 0..4 and keeps "radio".
  for (std::size_t i = 0; i + 4 < chars.size(); ++i) name += chars[i];
  return name + ".ted";
}

bool LoadTestDataFile(const std::string& path, TestBytes& buffer) {
  const SafeFile::ReadResult file = SafeFile::ReadRecord(path, kTestDataSize);
  if (!file.Ok()) return false;
  std::copy(file.bytes.begin(), file.bytes.end(), buffer.begin());
  // Only a successful read updates the path; a failure leaves both it and the buffer as they were.
  LastTestDataPath = path;
  return true;
}

bool SaveTestDataFile(const std::string& path, const TestBytes& buffer) {
  if (!SafeFile::WriteAll(path, std::vector<std::uint8_t>(buffer.begin(), buffer.end()))) return false;
  LastTestDataPath = path;
  return true;
}

}  // namespace ModTestData
