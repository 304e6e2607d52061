#include "core/language.h"

#include <gtest/gtest.h>

#include <set>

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
