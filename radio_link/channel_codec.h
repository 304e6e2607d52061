#pragma once
// The channel records of the radio image (ModComm): memory, limit and hyper channels, 32 bytes
// each, with the flag nibbles of the memory and limit slots.
//
// Slots: memory channel n is slot n - 1 (0..757), limit record i (L1, U1 .. U5) slot 758 + i,
// hyper channel n (1..12) of set s slot 767 + 6s + n for n <= 6 and 773 + 6s + n for n >= 7
// (768..791). Limit and hyper records take the slot of their position, never of their stored
// Number.
#include "core/records.h"

namespace ModComm {

constexpr Integer kFirstLimitSlot = 758;
constexpr Integer kFirstHyperSlot = 768;
constexpr Integer kLastSlot = 791;

// Flag nibble bits of a memory or limit slot; a slot nothing is encoded into keeps 0xF.
constexpr int kFlagScanMask = 0x3;
constexpr int kFlagEmpty = 0x4;  // no channel, or one whose Used is not 1
constexpr int kFlagNoTx = 0x8;   // the receive frequency cannot transmit

// The radio address of a slot's record; -1 for a slot outside 0..791.
int ChannelRecordAddress(int slot);
// The flag nibble of slot 0..767 as it stands in the image.
int ChannelFlagNibble(int slot);

// Encodes one record into its slot (and, for slots 0..767, the slot's nibble). A slot outside
// 0..791 writes nothing. Recomputes the record's TxDcsHigh and RxDcsHigh from TxDcs and RxDcs.
// False when a value cannot be stored (a frequency digit that is not hexadecimal, a field
// wider than its bits, a name character that does not fit one byte); the bytes stored before
// stay.
bool SetCommDataByChannel(Integer slot, ChannelRecord& record);

// Decodes one record of a channel kind (ChannelKinds). Memory: channel `number` (1..758),
// appended to ChannelList unless its receive bytes mean no frequency; limit: the limit record of
// slot number - 1 (number 759..768); hyper 1 and 2: hyper channel `number` (1..12) of set 0 or
// 1. `scan` becomes the channel's Scan.
void GetCommDataByChannel(Integer number, Integer scan, Integer kind);

// Encodes every channel: the memory channels in list order (numbers above 758 are not sent),
// the limit records whose Used is 1, then hyper channels 1-6 and 7-12 of both sets whose Used
// is 1. On failure: WriteDataOk cleared and "SetCommDataByFrequencyError"; nothing after the
// failing channel is encoded.
void SetCommDataByFrequency();

// Rebuilds ChannelList (ascending channel numbers) and DataImage.ChannelCount, the limit
// records and both hyper sets from the image. A memory channel keeps the Group of the channel
// that had its number before the read (else 0). For a radio of version "V100", hyper channels
// 7-12 become their defaults.
void GetCommDataByFrequency();

}  // namespace ModComm
