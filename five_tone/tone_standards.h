#pragma once
// The 16 tone standards of a five-tone call: their list order (the stored value), default tone
// periods and frequency tables, and the table text the 5-Tone dialog shows beside its lists.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace ToneStandards {

constexpr int kCount = 16;
// The last item: the user-defined standard, whose tones are FiveToneSet::UserTones.
constexpr int kUserDefined = 15;
// The period a name that is no fixed standard gets (the user-defined standard's).
constexpr int kUserDefinedPeriod = 70;

// The names of standards 0..14, as their list items show them.
const std::array<std::string_view, kUserDefined>& FixedNames();
// Index 0..14 of a fixed name (whole text, case-sensitive); -1 for any other text.
int FixedIndex(std::string_view name);
// The 16 list items: the fixed names, then the user-defined standard's language text.
std::vector<std::string> ListItems();

// The default tone period in ms of a standard's list text; 70 for a text that is no fixed name.
int DefaultPeriod(std::string_view name);
// The frequency text of digit 0..15 of a fixed standard ("" where the standard has none).
std::string_view ToneText(int standard, int digit);

// The four captions of the table text, in the current language.
struct InfoCaptions {
  std::string heading;  // before "(Hz)"
  std::string period;   // before "(ms) " and the period
  std::string aLine;    // before " A"
  std::string eLine;    // before " E"
};
InfoCaptions CurrentInfoCaptions();

// The 21 lines the table box shows for a standard's list text: the name, the heading, one line per
// digit 0..F, the period line, the A and E lines. A text that is no fixed name (the empty text too)
// shows the user table, in 0.1 Hz units.
std::vector<std::string> StandardInfo(std::string_view name, const Integer (&userTones)[16],
                                      const InfoCaptions& captions);

}  // namespace ToneStandards
