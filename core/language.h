#pragma once
// Language texts: the lookup of text ids in the current language file, the readers of its
// sections "MSG" and "OPTION", and the built-in two-language message tables.
#include <array>
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModFunLang {

// Two-language table: index 1 English, 2 Chinese (index 0 stays empty).
using LangTable = std::array<std::string, 3>;

// The current language file (the program's folder followed by ModMain::LanguageIniPath).
std::string LanguageFilePath();

// Sets ModGlobeV::Language and ModMain::LanguageIniPath ("\language\chinese.ini" for 2, else
// "\language\english.ini").
void SetLanguage(Integer language);

// A language file that is there but cannot be used (unreadable, not a regular file, too large,
// or holding no texts) is not read (a missing one gives empty texts): the texts come from the other language's file when that one
// can be used, else from the built-in English captions of the main window's menus, tree and
// grid headings, OK and Cancel, the language dialog and the save question (every other text is
// empty). Nothing is ever written to a language file.
// The file texts are read from now; empty when neither file can be used.
std::string TextFilePath();
// The built-in text of a key of section "OTHER" or "MSG"; empty for any other.
std::string BuiltInLangText(std::string_view section, std::string_view key);
// The message that names the current language file, says why it cannot be used and where the
// texts come from instead; empty when the file can be used.
std::string LanguageFileProblem();
// Shows that message, when there is one: at start and after a change of language.
void ReportLanguageFile();

// The text of an id in section "OTHER" of the current language file; empty when missing.
std::string GetLangText(int id);
// Section "MSG" ("9001", "900C", ...), buffer of 512 characters.
std::string GetMsgText(std::string_view key);
// Section "OPTION", buffer of 255 characters.
std::string GetOptionText(int key);

// Fills the message tables below (all but CloseCaption and HelpCaption).
void InitMessageTexts();
// Fills CloseCaption and HelpCaption.
void InitCommonCaptions();

// Indexed by mode (1 read, 2 write) and by language.
extern std::array<LangTable, 3> ProgressCaptionText;
extern LangTable PercentLabelText;
extern LangTable ReadConfirmText;
extern LangTable WriteConfirmText;
extern LangTable ModelWrongText;
extern LangTable RadioKilledText;
extern LangTable RadioStunnedText;
extern LangTable VersionWrongText;
extern LangTable BandWrongText;
extern LangTable DataClearedText;
extern LangTable FileErrorText;
extern LangTable OverwriteText;
extern LangTable ModifiedSaveText;
extern LangTable DataFileText;
extern LangTable FreqClearedText;
extern LangTable WarningText;
extern LangTable CloseCaption;
extern LangTable HelpCaption;

// The entry of a table in the current language.
const std::string& Current(const LangTable& table);

// A caption built into a window in both languages, for the windows that read theirs from no
// language file; a window keeps them in a table of these.
struct BuiltInText {
  const char* english;
  const char* chinese;
};
// English when Language is 1, Chinese otherwise.
std::string InLanguage(const BuiltInText& text);

}  // namespace ModFunLang
