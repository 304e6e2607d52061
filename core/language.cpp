/*
 * Holds the built-in two-language message tables and reads texts by section and key from the
 * language file that SetLanguage chooses. Every read asks TextFilePath which file to use and falls
 * back to the built-in texts when it gets none. Only the Init functions fill the tables, and
 * Current picks an entry by ModGlobeV::Language.
 */
#include "core/language.h"

#include "core/globals.h"
#include "platform/app_paths.h"
#include "platform/profile_ini.h"

namespace ModFunLang {

// Entry 0 of each table is only ever set to "", so it stays empty.
std::array<LangTable, 3> ProgressCaptionText;
LangTable PercentLabelText;
LangTable ReadConfirmText;
LangTable WriteConfirmText;
LangTable ModelWrongText;
LangTable RadioKilledText;
LangTable RadioStunnedText;
LangTable VersionWrongText;
LangTable BandWrongText;
LangTable DataClearedText;
LangTable FileErrorText;
LangTable OverwriteText;
LangTable ModifiedSaveText;
LangTable DataFileText;
LangTable FreqClearedText;
LangTable WarningText;
LangTable CloseCaption;
LangTable HelpCaption;

namespace {
std::string Read(std::string_view section, std::string_view key, std::size_t buffer) {
  // The path is chosen anew on every read, so a change of language takes effect at the next text
  // with no reload.
  const std::string file = TextFilePath();
  if (file.empty()) return BuiltInLangText(section, key);
  // The empty default gives "" for a missing key; buffer is the size handed to ReadString (255 or
  // 512 in the readers below).
  std::string s = ProfileIni::ReadString(file, section, key, "", buffer);
  // The reading rule: the text ends at its NUL.
  if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
  return s;
}
}  // namespace

std::string LanguageFilePath() { return AppPaths::InProgramDir(ModMain::LanguageIniPath); }

void SetLanguage(Integer language) {
  ModGlobeV::Language = language;
  // Any value other than 2, including 0, selects english.ini.
  ModMain::LanguageIniPath = std::string("\\language\\") + (language == 2 ? "chinese.ini" : "english.ini");
}

// The id's decimal text is the key, so id 1000 reads key "1000".
std::string GetLangText(int id) { return Read("OTHER", std::to_string(id), 255); }
std::string GetMsgText(std::string_view key) { return Read("MSG", key, 512); }
std::string GetOptionText(int key) { return Read("OPTION", std::to_string(key), 255); }

void InitMessageTexts() {
  const std::string crlf = "\r\n";
  // ProgressCaptionText[0] is left as it is; only modes 1 and 2 are set.
  ProgressCaptionText[1] = {"", "Read data from radio", "从对讲机读取数据"};
  ProgressCaptionText[2] = {"", "Write data to radio", "向对讲机写入数据"};
  PercentLabelText = {"", "Completion percentage:", "完成进度:"};
  ReadConfirmText = {"", "Read data from radio." + crlf + "Do you wish continue?", "从对讲机读取数据。" + crlf + "是否继续？"};
  WriteConfirmText = {"", "Write data to radio." + crlf + "Do you wish continue?", "向对讲机写入数据。" + crlf + "是否继续？"};
  ModelWrongText = {"", "Model type is wrong. Overwrite?", "机型类型错误。"};
  RadioKilledText = {"", "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
  RadioStunnedText = {"", "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
  VersionWrongText = {"", "Version is wrong. Overwrite?", "版本错误。"};
  BandWrongText = {"", "Frequencys is wrong!", "频段类型错误！"};
  DataClearedText = {"", "All data will be cleared.", "所有数据将被清空。"};
  FileErrorText = {"", "file error.", "文件错误。"};
  OverwriteText = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
  ModifiedSaveText = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
  DataFileText = {"", "Data File", "数据文件"};
  FreqClearedText = {"", "Frequency data will be cleared.", "频率数据将被清除。"};
  WarningText = {"", "Warning", "警告"};
}

void InitCommonCaptions() {
  CloseCaption = {"", "&Close", "关闭(&C)"};
  HelpCaption = {"", "&Help", "帮助(&H)"};
}

const std::string& Current(const LangTable& table) {
  // Language 1 or 2 picks that column. Any other value picks index 0, the empty entry, so the
  // table shows "" rather than English.
  const int i = ModGlobeV::Language == 2 ? 2 : ModGlobeV::Language == 1 ? 1 : 0;
  return table[static_cast<std::size_t>(i)];
}

// Unlike Current, any value but 1 (0 included) gives Chinese here.
std::string InLanguage(const BuiltInText& text) { return ModGlobeV::Language == 1 ? text.english : text.chinese; }

}  // namespace ModFunLang
