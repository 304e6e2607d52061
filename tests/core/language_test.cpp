#include "core/language.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "bounded_call.h"
#include "core/globals.h"
#include "core/text_ids.h"
#include "platform/profile_ini.h"
#include "program_dir.h"
#include "view_fixture.h"

// Tests that switch the language: English again at their end, after a failed assertion too.
class GetLangTextInLanguages : public ViewFixture {};

TEST_F(GetLangTextInLanguages, ReadsTheCurrentLanguageFile) {
  ModFunLang::SetLanguage(1);
  EXPECT_EQ(ModMain::LanguageIniPath, "\\language\\english.ini");
  EXPECT_EQ(ModFunLang::GetLangText(101), "OK");
  EXPECT_EQ(ModFunLang::GetLangText(1501), "English");
  EXPECT_EQ(ModFunLang::GetLangText(999999), "") << "a missing key gives an empty text";
  ModFunLang::SetLanguage(2);
  EXPECT_EQ(ModMain::LanguageIniPath, "\\language\\chinese.ini");
  EXPECT_EQ(ModFunLang::GetLangText(101), "确定");
  EXPECT_EQ(ModFunLang::GetLangText(1502), "中文");
}

TEST(GetLangText, MissingFileGivesEmptyTexts) {
  TempDir empty;
  AppPaths::SetProgramDirForTesting(empty.path());
  ModFunLang::SetLanguage(1);
  EXPECT_EQ(ModFunLang::GetLangText(101), "");
  EXPECT_EQ(ModFunLang::GetMsgText("9001"), "");
  AppPaths::SetProgramDirForTesting("");
}

TEST(MessageTables, IndexedByLanguage) {
  ModFunLang::InitMessageTexts();
  ModFunLang::InitCommonCaptions();
  EXPECT_EQ(ModFunLang::FileErrorText[1], "file error.");
  EXPECT_EQ(ModFunLang::FileErrorText[2], "文件错误。");
  EXPECT_EQ(ModFunLang::ReadConfirmText[1], "Read data from radio.\r\nDo you wish continue?");
  EXPECT_EQ(ModFunLang::ProgressCaptionText[2][2], "向对讲机写入数据");
  EXPECT_EQ(ModFunLang::CloseCaption[2], "关闭(&C)");
  ModGlobeV::Language = 2;
  EXPECT_EQ(ModFunLang::Current(ModFunLang::HelpCaption), "帮助(&H)");
  ModGlobeV::Language = 1;
  EXPECT_EQ(ModFunLang::Current(ModFunLang::HelpCaption), "&Help");
}

// Every key the program reads exists, non-empty, in both language files.
TEST(LanguageFiles, HoldEveryUsedIdInBothLanguages) {
  const std::string dir = std::string(LRP_SOURCE_DIR) + "/language/";
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& use : UsedTextIds()) {
    EXPECT_TRUE(seen.insert({use.section, use.key}).second) << "listed twice: " << use.section << "/" << use.key;
    for (const char* file : {"english.ini", "chinese.ini"}) {
      EXPECT_FALSE(ProfileIni::ReadString(dir + file, use.section, use.key).empty())
          << file << " lacks [" << use.section << "] " << use.key;
    }
  }
}

// Built-in captions: English only for language 1; any other value reads Chinese.
TEST(BuiltInText, EnglishOnlyForLanguageOne) {
  const ModFunLang::BuiltInText text{"Seller", "经手人"};
  for (const auto& [language, expected] : {std::pair<Integer, const char*>{1, "Seller"}, {2, "经手人"}, {0, "经手人"}}) {
    ModGlobeV::Language = language;
    EXPECT_EQ(ModFunLang::InLanguage(text), expected) << language;
  }
  ModGlobeV::Language = 1;
}

namespace {

// The ways a language file can be there and yet unusable, each with the reason its message gives
// ("<f>" stands for the file).
struct Broken {
  const char* name;
  std::function<bool(const std::string&)> make;  // false: cannot be made here
  const char* why;
};

std::vector<Broken> BrokenFiles() {
  const auto write = [](const std::string& path, const std::string& bytes) {
    std::filesystem::remove_all(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return true;
  };
  return {
      {"garbage", [=](const std::string& p) { return write(p, std::string("\x01\xFF\x7F[\x00=\x9C\n\x02", 10)); },
       "The language file \"<f>\" holds no texts."},
      {"empty", [=](const std::string& p) { return write(p, ""); }, "The language file \"<f>\" holds no texts."},
      {"folder", [](const std::string& p) { MakeNotAFile(NotAFile::Folder, p); return true; },
       "The language file \"<f>\" is a folder."},
      {"named pipe", [](const std::string& p) { MakeNotAFile(NotAFile::Pipe, p); return true; },
       "The language file \"<f>\" is not a regular file."},
      {"link to /dev/zero", [](const std::string& p) { MakeNotAFile(NotAFile::Device, p); return true; },
       "The language file \"<f>\" is not a regular file."},
      {"link loop",
       [](const std::string& p) {
         std::filesystem::remove_all(p);
         std::filesystem::create_symlink(std::filesystem::path(p).filename(), p);
         return true;
       },
       "The language file \"<f>\" cannot be read."},
      {"unreadable",
       [=](const std::string& p) {
         // Root reads any file: there is nothing to refuse then.
         return ::geteuid() != 0 && write(p, "[OTHER]\n1000=&File\n") && ::chmod(p.c_str(), 0) == 0;
       },
       "You are not allowed to read the language file \"<f>\"."},
      {"1 GB, sparse",
       [=](const std::string& p) {
         std::error_code ec;
         write(p, "[OTHER]\n1000=&File\n");
         std::filesystem::resize_file(p, std::uintmax_t{1} << 30, ec);
         return !ec;
       },
       "The language file \"<f>\" is too large."},
      {"over 1 MiB",
       [=](const std::string& p) { return write(p, "[OTHER]\n1000=&File\n;" + std::string(1 << 20, 'x') + "\n"); },
       "The language file \"<f>\" is too large."},
  };
}

std::string Named(std::string text, const std::string& file) {
  for (auto at = text.find("<f>"); at != std::string::npos; at = text.find("<f>")) text.replace(at, 3, file);
  return text;
}

// What a folder holds: each entry's kind, a link's target, a small file's bytes, and every
// modification time. Nothing may write the language files.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const fs::path& p = e.path();
    if (fs::is_symlink(fs::symlink_status(p))) {
      out[p.string()] = {"link to " + fs::read_symlink(p).string(), {}};
      continue;
    }
    std::string what = std::to_string(static_cast<int>(fs::status(p).type()));
    if (fs::is_regular_file(p) && fs::file_size(p) <= (2u << 20)) {
      std::ifstream in(p, std::ios::binary);
      what = std::string(std::istreambuf_iterator<char>(in), {});
    }
    out[p.string()] = {what, fs::last_write_time(p)};
  }
  return out;
}

}  // namespace

// A language file that is there but cannot be used gives way to the other language's file; when
// neither can be used, the main window's captions, OK/Cancel, the language dialog and the save
// question come built in (in English) and other texts are empty. The message names each file
// and says why; neither file is written.
TEST(LanguageFiles, AnUnusableFileGivesWayToTheOtherOrToBuiltInCaptions) {
  for (const Broken& broken : BrokenFiles()) {
    SCOPED_TRACE(broken.name);
    ProgramDir dir;
    const std::string english = dir.File("language/english.ini"), chinese = dir.File("language/chinese.ini");
    if (!broken.make(english)) continue;
    ModFunLang::SetLanguage(1);

    EXPECT_EQ(ModFunLang::GetLangText(1000), "文件(&F)");
    EXPECT_EQ(ModFunLang::GetLangText(101), "确定");
    EXPECT_EQ(ModFunLang::GetMsgText("9001"), ProfileIni::ReadString(chinese, "MSG", "9001"));
    EXPECT_EQ(ModFunLang::GetOptionText(60024), ProfileIni::ReadString(chinese, "OPTION", "60024"));
    EXPECT_EQ(ModFunLang::LanguageFileProblem(),
              Named(broken.why, english) + "\r\nThe program shows the texts of the language file \"" + chinese + "\".");

    // Neither file: built-in captions, every other text empty.
    std::ofstream(chinese, std::ios::trunc).flush();
    const auto files = Snapshot(dir.File("language"));
    for (const Integer language : {1, 2}) {
      ModFunLang::SetLanguage(language);
      EXPECT_EQ(ModFunLang::GetLangText(1000), "&File");
      EXPECT_EQ(ModFunLang::GetLangText(1501), "English");
      EXPECT_EQ(ModFunLang::GetLangText(101), "OK");
      EXPECT_EQ(ModFunLang::GetMsgText("9001"), "The data have been modified. Save them now?");
      EXPECT_EQ(ModFunLang::GetLangText(20), "") << "no font name: the window keeps its own";
      EXPECT_EQ(ModFunLang::GetLangText(1755), "");
      EXPECT_EQ(ModFunLang::GetOptionText(60024), "");
    }
    ModFunLang::SetLanguage(1);
    EXPECT_EQ(ModFunLang::LanguageFileProblem(),
              Named(broken.why, english) + "\r\nThe language file \"" + chinese +
                  "\" holds no texts.\r\nThe menus, the grid headings and the tree show built-in English captions.");
    EXPECT_EQ(Snapshot(dir.File("language")), files) << "nothing is written to the language files";
    ::chmod(english.c_str(), 0644);
  }
  ModFunLang::SetLanguage(1);
}

// The message is in the language chosen, whichever file the texts then come from.
TEST(LanguageFiles, TheMessageSpeaksTheLanguageChosen) {
  ProgramDir dir;
  const std::string english = dir.File("language/english.ini"), chinese = dir.File("language/chinese.ini");
  std::ofstream(chinese, std::ios::trunc).flush();
  ModFunLang::SetLanguage(2);
  EXPECT_EQ(ModFunLang::GetLangText(1000), "&File");
  EXPECT_EQ(ModFunLang::LanguageFileProblem(),
            "语言文件“" + chinese + "”中没有文字。\r\n程序显示语言文件“" + english + "”中的文字。");
  MakeNotAFile(NotAFile::Pipe, english);
  EXPECT_EQ(ModFunLang::LanguageFileProblem(), "语言文件“" + chinese + "”中没有文字。\r\n语言文件“" + english +
                                                   "”不是普通文件。\r\n菜单、表格标题和树形目录显示内置的英文名称。");
  ModFunLang::SetLanguage(1);
}

// A language file that reads, and a missing one, give their own texts (a missing file none) and
// no message.
TEST(LanguageFiles, AReadableOrMissingFileIsNotReported) {
  ProgramDir dir;
  ModFunLang::SetLanguage(2);
  EXPECT_EQ(ModFunLang::LanguageFileProblem(), "");
  std::filesystem::remove(dir.File("language/chinese.ini"));
  EXPECT_EQ(ModFunLang::LanguageFileProblem(), "");
  EXPECT_EQ(ModFunLang::GetLangText(101), "");
  ModFunLang::SetLanguage(1);
  EXPECT_EQ(ModFunLang::GetLangText(101), "OK");
}

// The built-in captions are the English file's texts of the same ids.
TEST(LanguageFiles, BuiltInCaptionsMatchTheEnglishFile) {
  std::ifstream in(std::string(LRP_SOURCE_DIR) + "/language/english.ini");
  std::string line, section;
  int builtIn = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), text = ModFunLang::BuiltInLangText(section, key);
    if (text.empty()) continue;
    ++builtIn;
    EXPECT_EQ(text, line.substr(eq + 1)) << section << "/" << key;
  }
  EXPECT_GT(builtIn, 70);
}
