#pragma once
// Five-tone calls as the 5-Tone dialog shows and stores them: decoding repeat tones, carrying a
// new own ID into the calls that hold the old one, the stored form of a list call, and the texts
// of a call-list row.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace FiveToneCalls {

constexpr int kCodeCount = 100;
constexpr int kMaxCodeLength = 40;
// The PTT-ID begin and end codes: the radio takes at most 24 digits.
constexpr int kMaxPttIdLength = 24;
constexpr int kDefaultPeriod = 70;
// The placeholder a composed call holds for the own ID until it is stored.
inline constexpr std::string_view kSelfId = "SelfID";

// The text without the blanks before and after it.
std::string_view TrimBlanks(std::string_view s);

// Up to length characters of text from the 1-based position start on, each "E" replaced by the
// character just before it in the text (an "E" in the first position stays "E"). Positions past
// the end add nothing.
std::string Mid5ToneNoE(std::string_view text, int start, int length);

// The text cut to length characters, or followed by "E"s up to length.
std::string FitToLength(std::string_view text, int length);

// Re-targets the 100 list calls, then the PTT-ID begin and end calls, from previousOwnId to the
// own ID now in the box: "E2"/"E6" calls get the new ID, calls ending in the previous ID (plainly
// or repeat-coded, with or without separator) get it in its place, plain and not yet coded.
void ReplaceSelfIDInCodes(FiveToneSet& set, std::string_view previousOwnId, std::string_view ownId);

// The stored form of a list call under the own ID: a call of more than two characters gets the
// own ID into its "E2"/"E6" or own-ID tail (the "SelfID" placeholder included) and is
// repeat-coded; Length becomes the number of characters of the call.
void StoreCallForm(FiveToneCode& code, std::string_view ownId);

// The code typed into a code cell, stored: repeat-coded, Length its characters, empty when empty.
// Returns the stored text (what the cell shows).
std::string CommitCode(FiveToneCode& code, std::string_view typed, std::string_view ownId);

// The open cell's editor committed into its entry and into the row's cells: column 2 the typed
// code (CommitCode), 3 the standard at the editor's position (an empty period cell becomes "70"
// and gives the period), 4 the period the editor shows, 5 the name (cut at a NUL, right-trimmed,
// stored as 7 characters; a name that is still what the entry shows keeps its bytes). Any other
// column changes nothing.
void SaveGridCell(FiveToneCode& code, std::array<std::string, 6>& row, int col, std::string_view editorText,
                  int editorPosition, std::string_view ownId);

// A standard picked in the standard editor of a call's row (its list text): the call takes the
// standard's default period, which column 4 shows. The standard itself is stored when the cell
// is committed (SaveGridCell).
void ChooseStandard(FiveToneCode& code, std::array<std::string, 6>& row, std::string_view standard);

// A list entry's special call cleared: no code (Length 0, Code empty) and columns 1 and 2 empty;
// its standard, period and name stay.
void ClearSpecialCall(FiveToneCode& code, std::array<std::string, 6>& row);

// A list call's out-of-range fields brought back: Length above 40 to 0, Standard above 15 to 0,
// Period outside 30..100 to 70. A PTT-ID call keeps its period (repairPeriod false).
void RepairCode(FiveToneCode& code, bool repairPeriod);

// The period text a call shows: its period when in 30..100, else "70".
std::string PeriodText(int period);

// Texts of the call-list row of an entry.
struct RowCaptions {
  std::string dataCall;  // the data call's type
  std::string message;   // before a data call's message
  std::vector<std::string> standards;  // the 16 standard list items
};
RowCaptions CurrentRowCaptions();

// Row of entry n (1..100): column 0 the number n - 1, column 1 the special-call type ("" for a
// plain call), column 2 the code or the special call's summary, columns 3-5 standard, period and
// name. The entry has been repaired (RepairCode).
std::array<std::string, 6> CodeRow(int n, const FiveToneCode& code, std::string_view ownId,
                                   const RowCaptions& captions);

}  // namespace FiveToneCalls
