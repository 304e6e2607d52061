#pragma once
// The view of the batch channel dialog FrmCHBatch (channel_edit/dialogs/frm_ch_batch.*), and its
// apply, without a window. The dialog opens on its input page with the default inputs and the
// kept field selection (BatchFun); Apply reads the controls into BatchInputs, repairs them and
// writes the selected fields into the memory channels of the range.
#include <string>
#include <vector>

#include "channel_edit/batch_apply.h"
#include "core/dialog_view.h"

namespace ModCHBatch {

constexpr int kBatchLists = 16;  // Combo1(0)..Combo1(15)
constexpr int kInputPageButtonId = 4005;      // CommandFun on the input page
constexpr int kSelectionPageButtonId = 4006;  // and on the selection page
constexpr const char* kAmAutoCaption = "SM/AM Auto";

// A caption: the control's objectName and its text id.
struct Caption {
  std::string control;
  int id;
};
// Every caption of the dialog taken from the language file, but the page button's.
const std::vector<Caption>& BatchCaptions();

// The controls (objectNames) that a field's byte shows.
const std::vector<std::string>& ControlsOfByte(int byte);
// Controls that are never shown: the talkaround, AM-auto and group selection boxes, the
// talkaround box and the group list with its label.
const std::vector<std::string>& NeverShownControls();

// What the dialog shows when it opens, in the current language: captions; the lists (the tone
// list, the fixed lists, the DTMF memories, 2-Tone entries and 5-Tone codes that hold a code),
// each at its first item (none for an empty list); the default inputs; the selection boxes from
// BatchFun, the inputs of the selected fields shown.
DialogView FrmCHBatchView();

// The inputs as the controls hold them.
BatchInputs FrmCHBatchInputs(const DialogView& shown);

// A choice of PTT ID other than off and AM exclude each other: the list changed last (7 PTT ID,
// 8 modulation) keeps its choice; the other's new position.
int ExcludePttIdAndAm(int changedList, int pttId, int modulation);

// Apply: the controls' inputs repaired, then applied to the channels by the selection, with the
// tone list's items from Combo1(0). Returns the repaired inputs, for the boxes to show.
BatchInputs FrmCHBatchApply(const DialogView& shown, const std::array<std::uint8_t, kBatchFunSize>& options,
                            const RandomSource& random);

}  // namespace ModCHBatch
