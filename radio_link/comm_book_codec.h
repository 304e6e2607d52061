#pragma once
// The communication book and the notes in the radio image (ModComm).

namespace ModComm {

// Sorts the live book first (the sorted order stays in the data model), then encodes the 100
// call IDs and names. On failure, an ID the sort cannot read included: WriteDataOk cleared and
// "SetCommDataByDTMFCommuBookError".
void SetCommDataByDTMFCommuBook();
// Replaces all 100 entries.
void GetCommDataByDTMFCommuBook();

// The 16 notes: 8 codes written per note, 7 read back. No failure path.
void SetCommDataByNote();
void GetCommDataByNote();

}  // namespace ModComm
