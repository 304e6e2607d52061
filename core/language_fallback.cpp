// What the program shows when its language file cannot be used: the texts of the other
// language's file, or built-in English captions for what the main window cannot do without, and
// one message naming the file and why.
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/file_problems.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/app_paths.h"
#include "platform/profile_ini.h"
#include "platform/prompter.h"

namespace ModFunLang {
namespace {

// The English captions the main window cannot do without, as in english.ini: the menus, the
// tree, the grid headings and the window's caption word, OK and Cancel, and the language dialog
// (so another language can be chosen).
constexpr std::pair<int, const char*> kBuiltInCaptions[] = {
    // menus
    {1000, "&File"}, {1001, "New"}, {1002, "Open..."}, {1003, "Save"}, {1004, "Save As..."},
    {1005, "Print..."}, {1006, "Exit"}, {1060, "&Model"}, {1061, "Model Information..."}, {1010, "&Edit"},
    {1011, "Channels"}, {1070, "Memory Channels"}, {1071, "Limit Channels"}, {1072, "Hyper Channels 1"},
    {1073, "Hyper Channels 2"}, {1022, "TV/VFO Frequencies"}, {1021, "Function Settings..."},
    {1023, "DTMF..."}, {1024, "2-Tone..."}, {1025, "5-Tone..."}, {2401, "Scan..."},
    {2601, "Emergency Alarm..."}, {1804, "Communication Book..."}, {3301, "Notes..."},
    {1028, "Read Embedded Information"}, {8001, "Test Data..."}, {1029, "Batch Channel Settings..."},
    {1030, "&Settings"}, {1031, "Communication Port..."}, {1032, "Language..."}, {1033, "Initialize Data"},
    {1040, "&Program"}, {1041, "Read from Radio"}, {1042, "Write to Radio"}, {1043, "Radio Password..."},
    {1020, "&View"}, {1026, "Toolbar"}, {1027, "Status Bar"}, {1050, "&Help"}, {1051, "Help Contents"},
    {1052, "About"},
    // tree
    {5070, "Memory Channels"}, {5071, "Limit Channels"}, {5072, "Hyper Channels 1"},
    {5073, "Hyper Channels 2"}, {5021, "Function Settings"}, {5023, "DTMF"}, {5024, "2-Tone"},
    {5025, "5-Tone"}, {2400, "Scan"}, {2600, "Emergency Alarm"}, {5804, "Communication Book"},
    {3300, "Notes"}, {5028, "Embedded Information"}, {8000, "Test Data"},
    // grid headings, the caption's "File"
    {3006, "CH"}, {1101, "RX Frequency"}, {1140, "TX Frequency"}, {1103, "Name"}, {1104, "Step"},
    {1106, "Bandwidth"}, {1108, "Offset"}, {1109, "Power"}, {1107, "CTCSS/DCS"}, {1112, "Decode"},
    {1113, "Encode"}, {1110, "Signalling"}, {1117, "More"}, {2012, "File"},
    // OK, Cancel; the language dialog
    {101, "OK"}, {102, "Cancel"}, {1501, "English"}, {1502, "Chinese"}, {1503, "Language"},
};

// The save question before New, Initialise and the close.
constexpr const char* kBuiltInSaveQuestion = "The data have been modified. Save them now?";

std::string OtherLanguageFilePath() {
  return AppPaths::InProgramDir(std::string("\\language\\") + (ModGlobeV::Language == 2 ? "english.ini" : "chinese.ini"));
}

// A language file can be used when it reads and holds texts in section "OTHER": an empty file,
// or one of anything else, gives none.
ProfileIni::FileCheck CheckFile(const std::string& path) { return ProfileIni::Check(path, "OTHER"); }
bool Usable(const ProfileIni::FileCheck& check) {
  return check.failure == SafeFile::ReadFailure::None && check.keys > 0;
}
// The current file is read as it is when it can be used, and when it is missing: a missing
// language file gives empty texts and is not reported.
bool ReadAsItIs(const ProfileIni::FileCheck& check) {
  return Usable(check) || check.failure == SafeFile::ReadFailure::Missing;
}

// Why a language file cannot be used, as a sentence naming it.
std::string Problem(const std::string& path, const ProfileIni::FileCheck& check) {
  if (check.failure != SafeFile::ReadFailure::None)
    return FileProblems::ReadProblem(path, check.failure, FileProblems::FileKind::LanguageFile);
  return FileProblems::AboutFile(path, FileProblems::FileKind::LanguageFile, "holds no texts.", "中没有文字。");
}

}  // namespace

std::string TextFilePath() {
  const std::string current = LanguageFilePath();
  if (ReadAsItIs(CheckFile(current))) return current;
  const std::string other = OtherLanguageFilePath();
  if (Usable(CheckFile(other))) return other;
  return {};
}

std::string BuiltInLangText(std::string_view section, std::string_view key) {
  if (section == "MSG") return key == "9001" ? kBuiltInSaveQuestion : "";
  if (section != "OTHER") return "";
  const auto found = std::find_if(std::begin(kBuiltInCaptions), std::end(kBuiltInCaptions),
                                  [&](const auto& e) { return std::to_string(e.first) == key; });
  return found == std::end(kBuiltInCaptions) ? "" : found->second;
}

std::string LanguageFileProblem() {
  const std::string current = LanguageFilePath();
  const ProfileIni::FileCheck check = CheckFile(current);
  if (ReadAsItIs(check)) return "";
  std::string text = Problem(current, check);
  const std::string other = OtherLanguageFilePath();
  const ProfileIni::FileCheck otherCheck = CheckFile(other);
  if (Usable(otherCheck)) {
    text += "\r\n" + Current({"", "The program shows the texts of the language file \"" + other + "\".",
                              "程序显示语言文件“" + other + "”中的文字。"});
  } else {
    text += "\r\n" + Problem(other, otherCheck);
    text += "\r\n" + Current({"", "The menus, the grid headings and the tree show built-in English captions.",
                              "菜单、表格标题和树形目录显示内置的英文名称。"});
  }
  return text;
}

void ReportLanguageFile() {
  if (const std::string text = LanguageFileProblem(); !text.empty())
    Prompter::MsgBox(text, Prompter::Buttons::Ok, Prompter::Icon::Exclamation);
}

}  // namespace ModFunLang
