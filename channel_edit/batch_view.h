#pragma once
// What the batch dialog shows when it opens: the items of its lists, its captions by control,
// and the controls each selected field shows.
#include <array>
#include <string>
#include <vector>

#include "channel_edit/batch_inputs.h"

namespace ModCHBatch {

// The lists Combo1(0)..Combo1(15).
constexpr int kBatchLists = 16;

struct BatchView {
  std::array<std::vector<std::string>, kBatchLists> lists;
  BatchInputs inputs;  // the defaults
};
// From the language texts, the DTMF memories, 2-Tone entries and 5-Tone codes that hold a code,
// and the band table.
BatchView LoadBatchView();

// A caption: the control's objectName and its text id.
struct Caption {
  std::string control;
  int id;
};
// Every caption of the dialog but the page button's (4005 on the input page, 4006 on the
// selection page) and the AM-auto boxes' fixed "SM/AM Auto".
const std::vector<Caption>& BatchCaptions();
constexpr int kTitleId = 4000;
constexpr int kInputPageButtonId = 4005;
constexpr int kSelectionPageButtonId = 4006;

// The controls (objectNames) that a field's byte shows.
const std::vector<std::string>& ControlsOfByte(int byte);

}  // namespace ModCHBatch
