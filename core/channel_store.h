#pragma once
// The channel store: channels found, created, changed column by column, copied, pasted and
// deleted in the list of the channel kind shown (ModGlobeV::ChannelKind, see ChannelKinds: memory
// channels in append order, limit channels 1..10, hyper channels 1..12 of set 0 or 1).
#include <string>
#include <string_view>

#include "core/channel_texts.h"
#include "core/records.h"

namespace ModShowFreFun {

// Channel n exists in the kind shown; false for any other kind.
bool ChannelExists(Integer n);

// DataImage.ChannelCount held to 0..758: the memory channels in the list.
int MemoryChannelCount();
// Appends the record to the memory channels; nothing when 758 are there.
void AppendMemoryChannel(const ChannelRecord& record);

// The channel's receive frequency as shown ("000.00000"); "" when it has none.
std::string ChannelRxText(const ChannelRecord& r);

// The grid's clipboard keys. They act only for grid 0 and always on the memory channels.
// Copy: the clipboard takes channel n, or is marked empty (Used 0) when there is none.
void CopyChannel(int grid, Integer n);
// Paste: a full clipboard overwrites channel n (keeping its position) or is appended as
// channel n; an empty clipboard deletes channel n. Refused without change when channel n is
// absent and 758 channels exist, or n is not a memory channel number.
void PasteChannel(int grid, Integer n);
// Cut: copy, then delete channel n when it was copied.
void CutChannel(int grid, Integer n);

}  // namespace ModShowFreFun

namespace ModFreDataFun {

// The tone fields the grid's tone editors read, by key: "De_CTC_Type", "De_CTCSS", "De_CDCSS",
// "En_CTC_Type", "En_CTCSS", "En_CDCSS". A DCS value is invert flag x 512 + code. Reads channel
// n of the kind shown; 0 when it is not there or the key is none of these.
Integer GetChannelToneField(Integer n, std::string_view key);

// Creates channel n in the kind shown with the receive frequency value (brought into a band,
// text 2001 when it was changed), the transmit offset and direction towards the nearest
// transmit frequency, and the bandwidth of the band. Nothing when there is no room: 758 memory
// channels, or n outside 1..758, 1..10 or 1..12 for its kind. Channel n must not exist yet.
void CreateChannelWithRxFreq(Integer n, std::string_view value);

// Changes one field group of channel n of the kind shown, by the grid's column: receive
// frequency, transmit frequency (value is rewritten to the offset it produced), name, step,
// bandwidth, power, decode and encode tone (part 0 type, 1 CTCSS, 2 DCS as invert x 512 + code),
// optional signalling. A memory channel that does not exist shows "No Find Data!"; out-of-range
// numbers, other columns and values that are not whole numbers where one is needed change nothing.
void SetChannelColumn(Integer n, std::string& value, GridRows::Column column, int part);

// The memory kind removes memory channel n, keeping the order of the others; the limit kind
// empties limit channel n (1..10) and keeps its fields; hyper channels cannot be deleted.
void DeleteChannel(Integer n, Integer kind);

// An empty record for channel n: no frequency, no offset, an empty name, Scan 1, both CTCSS
// indexes 20, every other field 0.
ChannelRecord NewBlankChannel(Integer n);

}  // namespace ModFreDataFun

namespace ModPreFile {

// The position of the memory channel with the record's number (or with that number); -1 when
// there is none.
Integer FindChannelIndex(const ChannelRecord& record);
Integer FindChannelIndex(Integer number);

}  // namespace ModPreFile
