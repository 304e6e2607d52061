#pragma once
// The 2-Tone areas of the radio image (ModComm): the header, the 24 codes and their
// empty-entry bitmap.

namespace ModComm {

// On failure: WriteDataOk cleared and "SetCommDataBy2ToneError".
void SetCommDataBy2Tone();
// Replaces the whole 2-Tone record.
void GetCommDataBy2Tone();

}  // namespace ModComm
