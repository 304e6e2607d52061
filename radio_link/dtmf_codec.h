#pragma once
// The DTMF areas of the radio image (ModComm): settings and own ID, kill and stun codes, PTT-ID
// codes and the 16 code memories.

namespace ModComm {

// Encodes from a repaired private copy; the completed own ID is stored back into the live
// DTMF record. On failure: WriteDataOk cleared and "SetCommDataByDTMFError".
void SetCommDataByDTMF();
// Starts from the live record, so the send time and pre-send delay decoded with the function
// settings (and Ani, PttId) survive.
void GetCommDataByDTMF();

}  // namespace ModComm
