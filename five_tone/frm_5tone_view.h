#pragma once
// The view and store of the 5-Tone dialog Frm5Tone (five_tone/dialogs/frm_5tone.*), without a
// window. The dialog works on a working copy: FunctionEdit for the five-tone settings and a
// decode time of its own, which reaches DataImage.FiveToneDecodeTime only on OK.
//
// The settings lists and the side-tone box are bound to their fields by the binding tables
// below; the own ID, the PTT-ID codes and the call list fit no line and are shown and stored here.
#include <string>
#include <string_view>

#include "core/binding_table.h"
#include "core/dialog_view.h"
#include "core/records.h"

namespace Frm5ToneData {

constexpr int kOwnIdLength = 5;
// Grid rows: the header row and the 100 calls.
constexpr int kGridRows = 101;
constexpr int kGridCols = 6;

// Combo1(1)..Combo1(10), Combo1(12), Check1, Combo4(0..1), Combo5(0..1).
const Binding::Table<FiveToneSet>& Bindings();
// Combo1(11): the decode time.
const Binding::Table<Byte>& DecodeTimeBinding();

// The load's repairs of the working copy: periods outside 30..100 to 70, TimeD below 5 to 0; the
// calls' Length above 40 to 0 and Standard above 15 to 0, the list calls' periods too.
void RepairFiveTone(FiveToneSet& set);

// What the 5-Tone dialog's load gives: its view, and the copy of the live functions it shows.
struct Loaded {
  DialogView view;
  FunctionSet functions;  // the live functions, the five-tone part repaired
  Byte decodeTime = 0;
};

// The table box's text for a standard's list text: its 21 lines.
std::string StandardInfoText(std::string_view name, const FiveToneSet& set);

// Whether the own-ID box holds an ID OK and the box's check accept: exactly 5 characters.
bool IsOwnIdComplete(std::string_view text);
// The same check with its message ("900C") when it fails.
bool CheckOwnId(std::string_view text);

}  // namespace Frm5ToneData

// InitComboLists: every fixed list of the dialog in its item order, none selected.
DialogView Frm5ToneLists();

// What the dialog's ShowFormData shows of the (repaired) working copy: Text2, the bound lists and
// Check1, Combo1(9)'s enabled state, the grid's cells (MSHFlexGrid1, header row included),
// Text4(0..1) and Text1 (the PTT-ID end standard's table, as the load's last list handler leaves
// it).
DialogView Frm5ToneFormView(const FiveToneSet& set, Byte decodeTime);

// The dialog after its load over the live configuration: every caption and list, the values of
// Frm5ToneFormView and the info-code editor on code 1, shown from a repaired copy of the live
// five-tone settings. The live records stay as they are.
Frm5ToneData::Loaded Frm5ToneView(const FunctionSet& functions, Byte decodeTime);

// The dialog's SaveFormData: the controls into the working copy. The own ID and its length from
// Text2; the bound lists and Check1; the PTT-ID codes from Text4(0..1) repeat-coded under the own
// ID; each list call in its stored form with standard, period and name from its grid row (a name
// the row still shows as stored keeps its bytes).
void Frm5ToneFormStore(const DialogView& shown, FiveToneSet& set, Byte& decodeTime);

// OK after its checks: the working copy into DataImage.Functions and the decode time into
// DataImage.FiveToneDecodeTime, then the channels' and the alarm's references to the calls
// repaired (the channel grid redraws).
void Frm5ToneStore(const FunctionSet& working, Byte decodeTime);
