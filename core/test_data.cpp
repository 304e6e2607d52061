#include "core/test_data.h"

#include <fstream>

#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "platform/app_paths.h"
#include "platform/safe_file.h"

namespace ModTestData {

bool TestMode = false;
TestBytes TestData{};
TestBytes TestDataFile{};
std::string LastTestDataPath;

namespace {

// Up to `size` bytes from the start of a file; empty when it cannot be opened or read.
std::string ReadHead(const std::string& path, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string head(size, '\0');
  in.read(head.data(), static_cast<std::streamsize>(size));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

}  // namespace

void CheckTestMode() {
  TestData.fill(0);
  TestDataFile = TestData;
  TestMode = false;
  const std::string path = AppPaths::InProgramDir(kMarkerFile);
  if (!SafeFile::Exists(path)) return;
  TestMode = ModShowFreFun::TrimAtNul(ReadHead(path, kMarkerRecordSize)) == kMarkerText;
}

std::string CompanionFileName(const std::string& dataPath) {
  const auto chars = AnsiCodec::SplitChars(dataPath);
  if (chars.size() <= 3) return {};
  std::string name;
  for (std::size_t i = 0; i + 4 < chars.size(); ++i) name += chars[i];
  return name + ".ted";
}

bool LoadTestDataFile(const std::string& path, TestBytes& buffer) {
  const std::string head = ReadHead(path, kTestDataSize);
  if (head.size() != static_cast<std::size_t>(kTestDataSize)) return false;
  std::copy(head.begin(), head.end(), buffer.begin());
  LastTestDataPath = path;
  return true;
}

bool SaveTestDataFile(const std::string& path, const TestBytes& buffer) {
  if (!SafeFile::WriteAll(path, std::vector<std::uint8_t>(buffer.begin(), buffer.end()))) return false;
  LastTestDataPath = path;
  return true;
}

}  // namespace ModTestData
