#pragma once
// The built-in two-language texts of printing (ModPrintEnglish): the print dialog's captions,
// the section names, the report title, the page-header labels, the OFF/ON texts and the
// warning. Index 1 English, 2 Chinese; filled once at start-up.
#include <array>
#include <string>

namespace ModPrintEnglish {

using LangTable = std::array<std::string, 3>;

extern LangTable FileNameText;
extern LangTable SelectAllText;
extern LangTable ClearAllText;
extern LangTable SetupText;
extern LangTable ChannelInfoText;
extern LangTable VhfChannelInfoText;
extern LangTable RadioChannelInfoText;
extern LangTable OptionText;
extern LangTable DtmfText;
extern LangTable TwoToneText;
extern LangTable FiveToneText;
extern LangTable CommBookText;
extern LangTable EmbeddedInfoText;
extern LangTable ReportTitleText;
extern LangTable OkText;
extern LangTable CancelText;
extern LangTable ModelTypeText;
extern LangTable SelectWarningText;
// A print run that failed (a printer or file not opened, a section failing); the reason follows.
extern LangTable PrintFailedText;
// Indexed by (flag value + 1, language): [1] OFF, [2] ON.
extern std::array<LangTable, 3> OnOffText;

void InitPrintText();

// The entry of the language: 2 Chinese, any other English.
inline const std::string& InLanguage(const LangTable& texts, int language) { return texts[language == 2 ? 2 : 1]; }

}  // namespace ModPrintEnglish
