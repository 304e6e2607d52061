#pragma once
// Which field of a hyper set each control of the hyper options panel shows and stores: the lists
// Combo2(0..18) and the check boxes Check1(0..18), as one binding table per hyper set. Most
// lists store the chosen position; the right VFO band list stores the position plus 4; the two
// channel lists store a channel number minus 1; the speaker list stores into the set's
// HyperSpeaker. The panel's lists are filled by the main window.
#include "core/binding_table.h"
#include "core/records.h"

namespace HyperPanel {

inline constexpr int kControls = 19;  // per control array

// The lines of hyper set 0 or 1 of a configuration: Combo2(0..18), then Check1(0..18).
const Binding::Table<DataImage>& Fields(int set);

// The line of a control index 0..18 of set 0 or 1; nullptr for any other set or index.
const Binding::Entry<DataImage>* Combo(int set, int index);
const Binding::Entry<DataImage>* Check(int set, int index);

// Whether the user sees the control; the others are filled and stored alike, but hidden.
bool ComboShown(int index);
bool CheckShown(int index);

}  // namespace HyperPanel
