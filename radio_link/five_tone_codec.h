#pragma once
// The 5-Tone areas of the radio image (ModComm): settings and own ID, PTT-ID codes, the
// user-defined tone standard, the 16 information codes and the 100 codes with their
// empty-entry bitmap.
#include "core/records.h"

namespace ModComm {

// On failure: WriteDataOk cleared and "SetCommDataBy5ToneError".
void SetCommDataBy5Tone();
void GetCommDataBy5Tone();

// One information code at address a (32-byte slot). False when a value cannot be stored; the
// bytes stored before stay.
bool SetCommDataByInfoCode(const FiveToneInfoCode& code, int a);
void GetCommDataByInfoCode(FiveToneInfoCode& code, int a);

// One code at address a: with its name for the 100 codes (32-byte slot, up to 40 digits),
// without for the two PTT-ID codes (16-byte slot, up to 24 digits). False when a value cannot
// be stored.
bool SetCommDataByCodeEntry(const FiveToneCode& code, int a, bool withName);
void GetCommDataByCodeEntry(FiveToneCode& code, int a, bool withName);

}  // namespace ModComm
