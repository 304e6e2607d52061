// The program's settings files, each of any content: mysetup.ini (with its "ports" section), a
// language file, Setting.ini, BatchFun.ini, a .ted test-data file and a communication book file;
// and the profile-string functions on any file: a value written reads back as written, and no
// other value changes.
//
// Input: which file; then the file's bytes. For the profile-string file, the section, key and
// value to write come first.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "channel_edit/batch_options.h"
#include "core/settings_files.h"
#include "core/test_data.h"
#include "core/text_ids.h"
#include "fuzz_support.h"
#include "platform/port_table.h"
#include "signalling/comm_book_file.h"

namespace {

// Names as the program's files use them; sections and keys compare without case.
constexpr const char* kSections[] = {"language", "ports", "OTHER", "MSG", "Language"};
constexpr const char* kKeys[] = {"comPort", "161", "1001", "IsFirstRun", "COMPORT"};

std::string Lower(std::string t) {
  for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return t;
}

// A write of one value, then every value of the file compared with what it was.
void ProfileWriteReadsBack(fuzz::Input& in, const std::string& path) {
  const std::string section = kSections[in.Pick(std::size(kSections))];
  const std::string key = kKeys[in.Pick(std::size(kKeys))];
  std::string value;
  for (int n = in.Pick(24); n > 0; --n) {
    static constexpr char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-./";
    value += kChars[in.Pick(sizeof kChars - 1)];
  }
  fuzz::WriteFile(path, in.Rest());

  std::string before[std::size(kSections)][std::size(kKeys)];
  for (std::size_t s = 0; s < std::size(kSections); ++s)
    for (std::size_t k = 0; k < std::size(kKeys); ++k) before[s][k] = ProfileIni::ReadString(path, kSections[s], kKeys[k]);
  if (!ProfileIni::WriteString(path, section, key, value)) return;
  ProfileIni::ClearCache();
  for (std::size_t s = 0; s < std::size(kSections); ++s) {
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      const std::string now = ProfileIni::ReadString(path, kSections[s], kKeys[k]);
      const bool same = Lower(kSections[s]) == Lower(section) && Lower(kKeys[k]) == Lower(key);
      if (same ? now != value : now != before[s][k]) std::abort();
    }
  }
}

struct Reader {
  const char* file;  // in the program's folder
  std::function<void(const std::string& path)> read;
};

// Every settings file the program reads. A reader of a new file gets a row here and a seed in
// fuzz_seeds.cpp.
const Reader kReaders[] = {
    {"language/mysetup.ini",
     [](const std::string&) {
       ModMain::ReadSetupIni();
       for (int port = PortTable::kFirstExtraPort; port <= PortTable::kLastPort; ++port) PortTable::PortText(port);
     }},
    {"Setting.ini", [](const std::string&) { ModMain::LoadSettingFlags(); }},
    {"BatchFun.ini", [](const std::string&) { ModCHBatch::LoadBatchOptions(); }},
    {"fuzz.ted",
     [](const std::string& path) {
       ModTestData::TestBytes buffer{};
       ModTestData::LoadTestDataFile(path, buffer);
     }},
    {"fuzz.cb",
     [](const std::string& path) {
       // A book the reader takes is written and read back unchanged.
       const auto book = BookFile::Read(path).book;
       if (!book) return;
       const std::string copy = path + ".copy";
       if (!BookFile::Write(copy, *book)) std::abort();
       const auto again = BookFile::Read(copy).book;
       if (!again || BookFile::Bytes(*again) != BookFile::Bytes(*book)) std::abort();
     }},
    {"language/english.ini",
     [](const std::string&) {
       ModFunLang::SetLanguage(1);
       ModFunLang::InitMessageTexts();
       ModFunLang::InitCommonCaptions();
       for (const TextIdUse& use : UsedTextIds()) ProfileIni::ReadString(ModFunLang::LanguageFilePath(), use.section, use.key);
       // A file that cannot be used gives way to the other language's or to built-in captions.
       (void)ModFunLang::LanguageFileProblem();
       (void)ModFunLang::GetLangText(1000);
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Bytes english = fuzz::ReadFile(fuzz::Folder().File("language/english.ini"));
  fuzz::Input in(data, size);
  fuzz::AnsweringPrompter prompter(in);
  AnsiCodec::Select(in.Flag() ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
  ProfileIni::ClearCache();

  const int which = in.Pick(std::size(kReaders) + 1);
  if (which == static_cast<int>(std::size(kReaders))) {
    ProfileWriteReadsBack(in, fuzz::Folder().File("profile.ini"));
    return 0;
  }
  const Reader& reader = kReaders[which];
  const std::string path = fuzz::Folder().File(reader.file);
  fuzz::WriteFile(path, in.Rest());
  reader.read(path);
  // The language file stays the program's own for the next input.
  if (std::string(reader.file) == "language/english.ini") fuzz::WriteFile(path, english);
  return 0;
}
