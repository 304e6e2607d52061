#pragma once
// The 2-Tone settings without a window: the dialog's lists, the decode formats, the 24 header
// bytes written from the controls' texts and shown back, and the code table's entries committed
// from a tone or name text. Frm2Tone (signalling/dialogs/frm_two_tone.*) and its view
// (signalling/frm_two_tone_view.*) use them.
//
// Header (bytes 0-23): 0-1 the format's first tone and 2-3 its second (Hz x 10, high byte
// first; 0 for a one-tone format), 4 the format, 5-6 and 7-8 their dividers (high byte first),
// 9 the reset time, 10 the decode option, 11 the side tone, 12-19 tones A-D (Hz x 10, low byte
// first), 20-22 the three times (+5), 23 the delay.
#include <array>
#include <string>
#include <string_view>

#include "core/list_rules.h"
#include "core/records.h"

namespace TwoToneRules {

inline constexpr int kToneBoxes = 4;   // Text2(0..3): tones A-D
inline constexpr int kCodes = 24;      // code table rows 1-24
inline constexpr int kHeaderFormat = 4;
inline constexpr int kHeaderSideTone = 11;
inline constexpr int kHeaderToneBoxes = 12;  // box k at bytes 12 + 2k (low), 13 + 2k (high)

// Where a tone box's value is kept within reach: leaving a box, a table cell, and OK.
inline constexpr double kToneHigh = 3116;
inline constexpr double kToneLowOnLeave = 288;
inline constexpr double kToneLowOnOk = 280;

// A decode format: its item and the tone boxes (0 A .. 3 D) of its first and second tone;
// second is -1 for the one-tone ("Long") formats.
struct DecodeFormat {
  const char* item;
  int first;
  int second;
};
inline constexpr int kFormats = 15;
extern const std::array<DecodeFormat, kFormats> kDecodeFormats;
// The format of a list position; a position outside the list is "A-B".
const DecodeFormat& FormatAt(int position);
// Whether tone box k belongs to the format (the boxes the format enables).
bool FormatUsesBox(int position, int box);

// The dialog's lists.
ModPubFun::ItemList TimeItems();       // Combo1(0..2): 0.5 .. 10.0
ModPubFun::ItemList DelayItems();      // Combo1(3): 0, 100 .. 2000
ModPubFun::ItemList ResetTimeItems();  // Combo1(4): 0.0 .. 25.0
ModPubFun::ItemList FormatItems();     // Combo2(0): "A-B" .. "Long C"

// Whether a text holds a digit. A tone text without one ("", ".") counts as empty.
bool HasDigit(std::string_view text);

// What a tone box or the tone editor, and the name editor, take by typing.
inline constexpr int kToneTextLength = 6;
inline constexpr int kNameLength = 7;

// What tone box k shows for the header: its tone in Hz with one decimal, or the box's own
// default (321.7, 928.1, 626.5, 2043.8) when the high byte is 0 or 255.
std::string ToneBoxText(const Byte (&header)[24], int box);

// A tone box left by the focus: a text without a digit counts as 0; the value is kept within
// 288-3116 Hz and shown in its shortest form ("288", "321.7").
std::string ToneTextOnLeave(std::string_view text);
// A tone box at OK: a text that is no number becomes "2000"; a number is kept within 280-3116 Hz
// and shown in its shortest form.
std::string LimitToneText(std::string_view text);

// Bytes 0-8 and 12-19 from the decode format (byte 4) and the four tone boxes' texts, which
// LimitToneText has put in reach: the format's tones (high byte first) and their dividers
// 9,600,000 / (2 f), then every box's tone (low byte first).
void StoreTones(Byte (&header)[24], int format, const std::array<std::string, kToneBoxes>& tones);

// A code table row: the texts of columns 1-3 (tone A, tone B, name).
using RowCells = std::array<std::string, 3>;
// What a row shows for its entry: blank unless the entry holds a code (flag 0 and a tone-A
// divider); tone B blank without its divider; the name cut at its first NUL.
RowCells EntryCells(const TwoToneEntry& entry);

// Commits an editor's text for column 1 (tone A), 2 (tone B) or 3 (name) of a row into its entry
// and into the row's cells (other cells keep their text):
// - a tone without a digit: column 1 empties the entry (flag 1, zeros, a blank name) and blanks
//   the row; column 2 removes tone B and blanks its cell;
// - a tone is kept within 288-3116 Hz and stored with its divider 9,600,000 / (16 f); its cell
//   shows the stored tone; column 1 marks the entry as holding a code and leaves tone B and the
//   name;
// - a name is stored cut at its first NUL, padded with blanks to 7 characters; a name that is
//   still what the entry shows keeps its bytes.
// A tone text with a digit that is no number changes nothing.
void CommitCell(TwoToneEntry& entry, int col, std::string_view text, RowCells& cells);

}  // namespace TwoToneRules
