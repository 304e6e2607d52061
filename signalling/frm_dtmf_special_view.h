#pragma once
// The view and the composed code of the DTMF special call FrmDTMFSpecial
// (signalling/dialogs/frm_dtmf_special.*), without a window. It composes an ANI call (party
// code, separator, own ID) or a PTT-ID (separator, own ID) for a code box of the DTMF settings.
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_view.h"

// The load: the window "DTMF Special Call", Combo1(0) "ANI", "PTTID" on "ANI", Label1 and Label2
// (section OPTION keys 60064, 60076), Frame1 shown and without caption, Text1 "000".
DialogView FrmDTMFSpecialView();

// OK: the code for the target box, with sep and ownId as the DTMF settings show them now;
// nothing when no call type is chosen.
std::optional<std::string> FrmDTMFSpecialCode(const DialogView& shown, std::string_view sep, std::string_view ownId);
