#pragma once
// The channel dialog's OK (FrmCHEdit): the values of its controls turned into the channel record
// and stored, added or deleted in the channel list shown (ModGlobeV::ChannelKind), with every
// check and message, then the channel's grid row redrawn and the channel references repaired.
#include "core/dialog_view.h"
#include "core/records.h"

enum class ChEditOk {
  Done,     // stored, added, deleted or left alone: the dialog closes
  IdError,  // the channel number lies outside its list ("Channel ID Error!"): the focus goes to
            // Text1(0), the dialog stays open
};

// OK for channel `id` from what the controls hold (their names as in frm_ch_edit_view.h). Writes
// back what the dialog writes into its boxes: Text3 normalised first of all, and on the store's
// road Text1(0) corrected, Text1(10), Text1(1) and Combo2 from the computed transmit side.
// A receive box that is empty or no number deletes the channel where it exists (a memory channel
// leaves the list, a limit channel is emptied, a hyper channel stays).
ChEditOk FrmCHEditStore(DialogView& shown, Integer id);

// The record of channel n built from the controls and stored in the kind shown:
// over the stored channel ("No Find Data!" for a memory channel not in the list), or as a new
// channel (a memory channel goes after the last one).
void FrmCHEditModify(Integer n, DialogView& shown);
void FrmCHEditAdd(Integer n, DialogView& shown);
