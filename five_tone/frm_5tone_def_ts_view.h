#pragma once
// The user-defined standard dialog Frm5ToneDefTS (five_tone/dialogs/frm_5tone_def_ts.*) without a
// window: the 16 tone boxes of FiveToneSet::UserTones (digits 0..F, in 0.1 Hz), their check when
// a box is left and their store at OK.
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_view.h"
#include "core/records.h"

namespace Frm5ToneDefTSData {

constexpr int kTones = 16;
constexpr int kBoxLength = 6;
// The range a box holds, in Hz.
constexpr double kLowest = 288.5;
constexpr double kHighest = 3106.0;

// A tone as its box shows it: Hz with one decimal and no leading zero ("#.0": 24000 "2400.0").
std::string ToneText(Integer tenths);

// A box left by the focus: a text that is no number becomes "288.5", one below the range "288.5",
// one above "3106.0"; a number in the range stays as typed ("1000").
std::string CheckedText(std::string_view text);

// A box's number in 0.1 Hz: ten times the value, a value exactly halfway going to the even
// neighbour ("1000.25" 10002, "1000.75" 10008), computed on the decimal digits; nothing for a text
// that is no number or a value beyond 16 bits.
std::optional<Integer> StoredTenths(std::string_view text);

}  // namespace Frm5ToneDefTSData

// The load: the caption (text 3103), the digit labels Label1(0..15) and the boxes Text1(0..15).
DialogView Frm5ToneDefTSView(const FiveToneSet& set);

// OK (after the check of the focused box): each box that holds a number into its entry of
// UserTones; any other box leaves its entry as it was.
void Frm5ToneDefTSStore(const DialogView& shown, FiveToneSet& set);
