#pragma once
// What the 2-Tone dialog Frm2Tone shows and what its OK stores, without a window. The view is
// what the dialog's load shows for a 2-Tone record, its repairs made in what is shown only; the
// printed report reads the same. The store writes the header from the controls at OK.
#include <array>
#include <string>

#include "core/binding_table.h"
#include "core/dialog_view.h"
#include "core/records.h"
#include "signalling/two_tone_rules.h"

// The lists and the side-tone box over the header bytes: Combo2(0) format (byte 4), Combo2(1)
// decode option (10), Combo1(0..2) times (20-22, shown less 5), Combo1(3) delay (23), Combo1(4)
// reset time (9), Check1 side tone (11). A position outside its list shows item 0, item 5 (1.0)
// for Combo1(2) and item 10 (1000) for Combo1(3); a side tone above 1 shows clear.
const Binding::Table<TwoToneSet>& Frm2ToneBindings();

// In the current language: the window, SSTab1's two tabs, the labels, OK and Cancel; the lists
// and the side tone from the bindings; Text2(0..3) the tones A-D, the format's boxes enabled
// (those of "A-B" for a format outside the list); MSHFlexGrid1 the 25 x 4 code table (header
// row, code numbers 0-23, each entry's tones and name).
DialogView Frm2ToneView(const TwoToneSet& twoTone);

// The header from the controls at OK: the lists and the side tone, then each tone box limited
// (LimitToneText) and the tones and dividers of the format. Returns the boxes' limited texts,
// for the boxes to show.
std::array<std::string, TwoToneRules::kToneBoxes> Frm2ToneStore(const DialogView& shown, TwoToneSet& twoTone);
