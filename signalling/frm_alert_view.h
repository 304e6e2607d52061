#pragma once
// The view and store of the emergency-alarm dialog FrmAlert (signalling/dialogs/frm_alert.*),
// without a window. The dialog works on its own copy of the AlarmSet; only OK writes the live
// record. The printed report reads the same view.
#include <string>
#include <vector>

#include "core/binding_table.h"
#include "core/control_enables.h"
#include "core/dialog_view.h"
#include "core/records.h"

namespace AlertRules {

// Alarm mode (Combo1(0)) at a position: 0 enables the alarm time and disables the ID type, ID
// code, transmit and receive times; any other position the reverse.
Enables AlarmModeEnables(int position);
// Channel selection (Combo1(6)): 0 enables the emergency group and channel lists, 1 disables
// them, no selection changes nothing.
Enables ChannelSelectEnables(int position);
// Automatic detection (Check1): ticked enables both lone-worker times, clear disables them.
Enables AutoDetectEnables(int checked);

// The ID code list (Combo1(2)) for an ID type position and a stored IdCode: DTMF "M1".."M16" for
// each memory holding a code, showing "M" IdCode + 1 else the first item; 5-Tone the numbers of
// the codes that are set ("0" alone when none is), showing IdCode else the first; otherwise empty.
// Reads the live DTMF and 5-Tone settings, as they are when the dialog opens.
ControlView IdCodeList(int idType, Byte idCode);
// The IdCode OK stores for the shown type and code: a DTMF memory's number - 1, a 5-Tone code's
// number; 0 for the first type or no code.
Byte IdCodeOf(int idType, const ControlView& idCodeList);

// The lines of the dialog's lists and check box bound to AlarmSet fields. The ID code stays
// outside: its list is the ID type's, and its value depends on that type.
const Binding::Table<AlarmSet>& Bindings();

}  // namespace AlertRules

// What the dialog shows after its load from a copy of the alarm record: the caption (text
// 2600), the labels (Label1(i) text 2602 + i, Frame1 2612, Check1 2613, Label2(0..1) 2614-2615),
// every list with its shown item, the hidden emergency group (Label1(7), Combo1(7)) and the
// enabled state the interlocks give. The record is only read.
DialogView FrmAlertView(const AlarmSet& alarm);

// OK: the controls' values into the dialog's copy (disabled lists too).
void FrmAlertStore(const DialogView& shown, AlarmSet& alarm);
