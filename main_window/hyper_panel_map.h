#pragma once
// Which field of a hyper set each control of the hyper options panel shows and stores: the lists
// Combo2(0..18) and the check boxes Check1(0..18). Most lists store the chosen position; the
// right VFO band list stores the position plus 4; the two channel lists store a channel number
// minus 1; the speaker list stores into the set's HyperSpeaker.
#include "core/records.h"

namespace HyperPanel {

inline constexpr int kControls = 19;  // per control array

struct ComboField {
  int word;    // word of HyperOptions; -1: DataImage.HyperSpeaker of the set
  int offset;  // stored value = position + offset
  bool channelList;  // the item's text is a channel number; stored as that number - 1
  bool shown;        // the user sees it; the others are filled and stored alike, but hidden
};

struct CheckField {
  int word;
  bool shown;
};

// The field of control index 0..18.
const ComboField& Combo(int index);
const CheckField& Check(int index);

// The stored value a control stands for, in hyper set 0 or 1 of the live configuration; nullptr
// for a control index outside 0..18 or another set.
Integer* ComboValue(int set, int index);
Integer* CheckValue(int set, int index);

}  // namespace HyperPanel
