#pragma once
// The view of the embedded-information viewer FrmEMG (radio_link/dialogs/frm_emg.*): what its
// load shows, computed from the embedded-information record without a window. The viewer fills
// its controls from it and the printed report reads the same captions and values.
#include "core/dialog_view.h"

// The captions in the language of ModGlobeV::Language (English for 1, Chinese otherwise):
// the window, Label2, Label1(0..13), Frame1. The values as the last read left them:
// Combo1(0) the program's model name, alone and selected; Combo1(1) "Band 1", "Band 2" at the
// record's band ("Band 1" for any band but 1); Text1(0..11) the record's texts cut at their
// NUL, the firmware version as stored. The viewer stores nothing, so it has no store function.
DialogView FrmEMGView();
