#pragma once
// What the channel grid and the TV/VFO grid show, as plain texts: one row of the channel grid
// from a channel record (each field as core/channel_texts.h words it), the row labels and row
// counts of each channel kind, which record goes into which row, and the window caption. The main
// window only puts these texts into its grids.
//
// Rows and columns are numbered as the grid shows them: row 0 is the header row, column 0 the
// label column; a data row's number is the number of the channel it shows.
#include <array>
#include <string>
#include <vector>

#include "core/channel_texts.h"
#include "core/records.h"

namespace GridRows {

// The columns a channel row writes, in the order they are written.
inline constexpr std::array<int, 9> kRowColumns = {kRxCol,    kTxCol,    kNameCol,  kStepCol,     kBandwidthCol,
                                                   kPowerCol, kDecodeCol, kEncodeCol, kOptSignalCol};

// The texts of one channel row, by column; the columns a row does not write stay empty.
using RowCells = std::array<std::string, kColumns>;

// One channel as a row of the grid. Values outside their lists never fail: a CTCSS index above 51
// shows the first tone, a DCS code above 511 code 000, a power above 3 the first power; a step
// outside the list, a negative power, tone index or code shows the empty text.
RowCells RenderChannelRow(const ChannelRecord& r, const RowTexts& texts);

// The transmit frequency shown for a receive text: empty unless the receive text is a frequency
// in receive band 1 or 4; else the receive frequency moved by the offset in its direction.
std::string TxFreqText(const std::string& rxText, const ChannelRecord& r);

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
