#pragma once
// The view and store of the DTMF settings FrmDTMF (signalling/dialogs/frm_dtmf.*), without a
// window. The dialog edits the live DTMF record in place: its load repairs the record itself,
// so those repairs stay after Cancel and after the report has read the view.
#include <string>

#include "core/binding_table.h"
#include "core/dialog_view.h"
#include "core/records.h"

namespace FrmDTMFBoxes {
// The code boxes Text2(0..19): the memories M1..M16, the PTT-ID begin and end codes, the kill and
// stun codes. The separator and own-ID rewrites reach the boxes before the kill code.
constexpr int kCount = 20;
constexpr int kMemories = 16;
constexpr int kPttIdEnd = 17;
constexpr int kKill = 18;
constexpr int kStun = 19;
}  // namespace FrmDTMFBoxes

// The lists bound to words of the record by their position: ANI Combo1(1) and PTT-ID Combo1(3)
// (both never shown; they carry the stored value to OK), send time Combo1(2), separator
// Combo1(5) (position + 10), group code Combo1(6) (position 0 is off, 255; else position + 9),
// decode response Combo1(7), first-digit delay Combo1(8), pre-send delay Combo1(9); the side
// tone Check1. The reset time, post-send delay and pause time lists show the item whose text
// matches the value, and the own ID and the code boxes are texts: they stay outside.
const Binding::Table<DtmfSet>& FrmDTMFBindings();

// The load: repairs the live record first (DtmfRules::RepairOnLoad), then the window caption
// "DTMF" and, in the current language, every caption, list, selection and text: Label3(0..12),
// Combo1(0..12), Text3 (own ID), Check1 (side tone), Frame1 and Label2 with CommandSpecial,
// Frame2 with Text1 (empty), Label1(0..19) "M1".."M16" and the PTT-ID, kill and stun captions,
// Text2(0..19) the codes. Combo1(0)/Label3(0), Combo1(1)/Label3(1), Combo1(3)/Label3(3),
// Combo1(4) and Frame2 are never shown.
DialogView FrmDTMFView(DtmfSet& live);

// The separator list's change handler: Text2(0..17) after the separator became the one that
// Combo1(5) shows (only the boxes that hold the own ID behind a separator change). The window
// caption stays.
DialogView FrmDTMFSeparatorChanged(const DialogView& shown);

// The own ID box's leave: Text3 filled on the right to three characters and Text2(0..17) with the
// composed codes ending in the present own ID. The window caption stays.
DialogView FrmDTMFOwnIdLeft(const DialogView& shown);

// OK: kill and stun codes that are equal and not empty show text 3001 and store nothing; the
// control to focus is returned ("Text2(18)"). Otherwise every control goes into the record as it
// stands, the own ID filled on the right to three characters, the kill and stun codes made
// distinct from the own ID and from each other, and "" is returned. The code boxes are stored as
// they are: only leaving the own-ID box rewrites them (FrmDTMFOwnIdLeft).
std::string FrmDTMFStore(const DialogView& shown, DtmfSet& record);
