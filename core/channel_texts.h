#pragma once
// The texts of a channel's fields as every window shows them: the channel grid, the channel and
// batch dialogs and the report. The step, bandwidth, power, tone and signalling texts of a stored
// value, and the choice lists whose item i is the text of stored value i. Plain C++.
#include <array>
#include <string>
#include <vector>

#include "core/records.h"

namespace GridRows {

// Columns of the channel grid; the channel store changes a channel field group by its column.
enum Column : int {
  kLabelCol = 0,
  kRxCol = 1,
  kTxCol = 2,
  kNameCol = 3,
  kStepCol = 4,
  kBandwidthCol = 5,
  kUnusedCol = 6,  // zero width, never written
  kPowerCol = 7,
  kDecodeCol = 8,
  kEncodeCol = 9,
  kOptSignalCol = 10,
  kDialogCol = 11,  // ">>": opens the channel dialog
  kRestCol = 12,    // takes the rest of the grid's width, never written
  kColumns = 13,
};

// The step texts, by a channel's Step.
inline constexpr std::array<const char*, 10> kStepTexts = {"2.5K", "5K",  "6.25K", "10K", "12.5K",
                                                           "15K",  "20K", "25K",   "30K", "50K"};

// The language texts a channel's fields can show, read once per set-up of a window.
struct RowTexts {
  std::string off;     // text 1206: no tone, no signalling
  std::string wide;    // text 1200: bandwidth 0
  std::string narrow;  // text 1201: any other bandwidth
  std::string high;    // text 1204: power 0
  std::string middle;  // text 1221, followed by "1" or "2" for powers 1 and 2
  std::string low;     // text 1205: power 3
  std::string custom;  // text 4031: the custom CTCSS tone, index 51

  static RowTexts FromLanguage();
};

// A tone: type 1 a CTCSS tone, type 2 a DCS code ("D023N", "D023I"), else the off text. A CTCSS
// index above 51 shows the first tone, a DCS code above 511 code 000; a negative index or code
// shows the empty text.
std::string ToneText(Integer type, Integer ctcss, Integer dcs, Integer invert, const RowTexts& texts);
// A DCS code with its invert flag: "D023N"; a flag of 1 or more gives "I", a code above 511
// counts as 0.
std::string DcsText(Integer code, Integer invert);
// Power 1 and 2 "middle" + the number, 3 low, others high; a negative power the empty text.
std::string PowerText(Integer power, const RowTexts& texts);
// A step outside the list shows the empty text.
std::string StepText(Integer step);
std::string OptSignalText(const ChannelRecord& r, const RowTexts& texts);

// Choice lists, item i for stored value i.
std::vector<std::string> StepItems();
std::vector<std::string> BandwidthItems(const RowTexts& texts);  // wide, narrow
std::vector<std::string> PowerItems(const RowTexts& texts);
std::vector<std::string> ToneTypeItems(const RowTexts& texts);  // off, "CTCSS", "DCS"
// The 51 CTCSS tones and the custom tone (index 51).
std::vector<std::string> CtcssItems(const RowTexts& texts);
// The 512 DCS codes as octal digits and "N" ("000N" .. "777N"), item i for code i.
std::vector<std::string> DcsCodeItems();
// The 1,024 DCS items of a tone editor: every code with "N", then every code with "I", so that
// item invert x 512 + code is that code ("D000N" .. "D777N", "D000I" .. "D777I").
std::vector<std::string> DcsItems();
std::vector<std::string> OptSignalItems(const RowTexts& texts);  // off, "DTMF", "2Tone", "5Tone"

}  // namespace GridRows
