#pragma once
// What the channel grid and the TV/VFO grid show, as plain texts: one row of the channel grid
// from a channel record, the row labels and row counts of each channel kind, which record goes
// into which row, and the window caption. The main window only puts these texts into its grids.
//
// Rows and columns are numbered as the grid shows them: row 0 is the header row, column 0 the
// label column; a data row's number is the number of the channel it shows.
#include <array>
#include <string>
#include <vector>

#include "core/records.h"

namespace GridRows {

// Columns of the channel grid.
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

// The columns a channel row writes, in the order they are written.
inline constexpr std::array<int, 9> kRowColumns = {kRxCol,    kTxCol,    kNameCol,  kStepCol,     kBandwidthCol,
                                                   kPowerCol, kDecodeCol, kEncodeCol, kOptSignalCol};

// The step texts, by a channel's Step.
inline constexpr std::array<const char*, 10> kStepTexts = {"2.5K", "5K",  "6.25K", "10K", "12.5K",
                                                           "15K",  "20K", "25K",   "30K", "50K"};

// The language texts a row can show, read once per set-up of the grid.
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

// The texts of one channel row, by column; the columns a row does not write stay empty.
using RowCells = std::array<std::string, kColumns>;

// One channel as a row of the grid. Values outside their lists never fail: a CTCSS index above 51
// shows the first tone, a DCS code above 511 code 000, a power above 3 the first power; a step
// outside the list, a negative power, tone index or code shows the empty text.
RowCells RenderChannelRow(const ChannelRecord& r, const RowTexts& texts);

// The transmit frequency shown for a receive text: empty unless the receive text is a frequency
// in receive band 1 or 4; else the receive frequency moved by the offset in its direction.
std::string TxFreqText(const std::string& rxText, const ChannelRecord& r);
// A tone column: type 1 a CTCSS tone, type 2 a DCS code ("D023N", "D023I"), else the off text.
std::string ToneText(Integer type, Integer ctcss, Integer dcs, Integer invert, const RowTexts& texts);
std::string PowerText(Integer power, const RowTexts& texts);
std::string StepText(Integer step);
std::string OptSignalText(const ChannelRecord& r, const RowTexts& texts);

// The data rows of a channel kind: 758, 10, 12, 12; 0 for any other kind.
int DataRows(Integer kind);
// The label of a data row: "1".."758"; "L1", "U1" .. "L5", "U5"; the hyper channel labels.
std::string RowLabel(Integer kind, int row);

// The record each data row of the kind shows (index = row, 0 unused), nullptr for a row without
// a channel. Memory channels go to the row of their number (a later entry of one number wins,
// a number outside 1..758 has no row); limit and hyper channels show only while Used is 1.
std::vector<const ChannelRecord*> RecordsByRow(Integer kind);
// The record of one row of the kind (the first memory channel of that number); nullptr when the
// row has no channel.
const ChannelRecord* RecordOfRow(Integer kind, int row);

// The TV/VFO list's text of an entry: its frequency "#0.0000" while it is used, else empty.
std::string FrequencyEntryText(const FrequencyEntry& e);
// The TV/VFO grid's row label: "1".."128", "VFO" for row 129.
std::string FrequencyRowLabel(int row);

// The memory channel numbers in ascending order; with transmitOnly, only those whose receive
// frequency is a transmit frequency.
std::vector<int> MemoryChannelNumbers(bool transmitOnly);

// "LRP7140KR_USA[<model>][<text 2012>:<data file>]".
std::string WindowCaption();

}  // namespace GridRows
