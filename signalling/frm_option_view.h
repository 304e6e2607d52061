#pragma once
// The view and store of the function settings dialog FrmOption (signalling/dialogs/frm_option.*),
// without a window. The dialog edits a working copy of the option record (ModGlobeV::OptionEdit);
// the beep tone and the external speaker live in the configuration itself and are read at OK.
//
// What the view holds (after the load, in the current language), which the printed report reads:
// - the caption (text 1701); Label1(i) for the lists (1702 + i for i = 0..17, 1701 + i for
//   19..24, 7985 + i for 25..28), Label2 (the power-on text), Label3 (the password), Label4,
//   Label5(0), Label5(1) (the scramblers); Check1(0..8) and Check2 with their captions;
// - every list Combo1(0..28) (no 18 label) with its items and the position its stored value
//   shows (item 0 for a value outside the list); Combo1(18) is visible only while Combo1(0)
//   stands at position 1;
// - the ticks of Check1(0..8) and Check2: a stored non-zero value shows ticked;
// - Text1(0..13) one character each of the power-on text, a blank shown as an empty box;
//   Text2 the password (visible with Label3 only while Check2 is ticked); Text4(0), Text4(1)
//   the scramblers in Hz;
// - the visibility of the controls the user never sees (Check1(0), (2), (3), (4), (5),
//   Combo1(12) and its label, Text1(7..13), Label4 and Text3).
#include "core/binding_table.h"
#include "core/dialog_view.h"
#include "core/records.h"

// The records the dialog binds: the option words and RF squelch levels in `option` (the working
// copy while the dialog is open), the beep tone and external speaker in `image`.
struct OptionRecords {
  OptionSet& option;
  DataImage& image;
};

// One line per list and check box. Combo1(10) stores the long-press time as (position + 2) x 5;
// Check2 (word 34), Combo1(28) (the beep tone) and Check1(8) (the external speaker) are read
// only at OK. The boxes (scramblers, password, power-on text) are outside the table.
const Binding::Table<OptionRecords>& FrmOptionBindings();

// The dialog after its load, from the live configuration; OptionEdit is left alone.
DialogView FrmOptionView();

// The user's pick in list Combo1(index) or click on check box Check1(index), into the working
// copy. Leaving display mode 1 stores 0 into word 16 (its list goes back to item 0). Lists and
// boxes read at OK store nothing here.
void FrmOptionComboClick(OptionRecords records, int index, int position);
void FrmOptionCheckClick(OptionRecords records, int index, int state);

// OK: the scramblers, the password switch and text, the power-on text into the working copy,
// the beep tone and external speaker into the configuration, then the working copy into the
// configuration. An empty scrambler box stores 0.
void FrmOptionStore(const DialogView& shown, OptionRecords records);
