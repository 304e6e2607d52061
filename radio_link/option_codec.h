#pragma once
// The function-settings area with the power-on password and text, and the two hyper-option
// blocks of the radio image (ModComm).
#include "core/records.h"

namespace ModComm {

// Function settings, DTMF send time and pre-send delay, beep tone, external speaker, power-on
// password and text. On failure: WriteDataOk cleared and "SetCommDataByOptionError".
void SetCommDataByOption();
void GetCommDataByOption();

// The option block of hyper set n - 1 (n = 1 or 2) with its hyper speaker and, for the set that
// the display style selects, the newest-note index. On failure: WriteDataOk cleared and
// "SetCommDataByHyperError".
void SetCommDataByHyper(Integer n);
// Decodes after the function settings: the display style decides which block holds the
// newest-note index.
void GetCommDataByHyper(Integer n);

}  // namespace ModComm
