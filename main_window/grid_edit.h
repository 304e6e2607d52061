#pragma once
// The in-place editing of the grids without the widgets: which characters the editors take, and
// what committing a typed text does to the data.
#include <optional>
#include <string>

#include "core/records.h"
#include "core/text_char_rules.h"

namespace GridEdit {

// The longest texts the editors take.
inline constexpr int kFreqTextLength = 9;      // receive and transmit frequency
inline constexpr int kNameTextLength = 7;      // channel name
inline constexpr int kFreqListTextLength = 8;  // a TV/VFO entry

// Printable characters (32..126) an editor takes: the frequency editors digits and "." (also more
// than once), the name editor everything but "\" and "~". Nothing above 126 is taken; control
// characters are keys (Backspace), not text.
inline constexpr TextKeys::CharRule IsFrequencyChar = TextKeys::IsDigitOrPoint;
inline constexpr TextKeys::CharRule IsNameChar = TextKeys::IsRadioTextChar;

// The receive frequency typed for channel n of the kind shown: a number changes the channel or
// creates it; anything else (the empty text, ".", "1.2.3") deletes it where the kind allows (a
// hyper channel stays). The channel references are repaired afterwards.
void CommitRxText(Integer n, const std::string& text);

// The text typed for entry `row` (1..129, 129 the VFO entry) of the TV/VFO list: a number is kept
// within the list's limits (text 2001 when corrected), the empty text empties the entry. Returns
// what the cell then shows; nullopt when nothing was stored: the VFO entry cannot be emptied
// ("TV VFO can't be null!"), and rows outside the list are ignored.
std::optional<std::string> CommitFrequencyEntry(int row, const std::string& text);

}  // namespace GridEdit
