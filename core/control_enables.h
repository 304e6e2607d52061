#pragma once
// The controls a dialog's interlock enables (true) or disables (false), by name. One list serves
// the view, for what the load shows, and the dialog, when the user's choice runs the interlock
// (ViewControls::ApplyEnables, core/dialogs/view_controls.h).
#include <string>
#include <utility>
#include <vector>

#include "core/dialog_view.h"

using Enables = std::vector<std::pair<std::string, bool>>;

// Each named control of the view enabled or disabled.
inline void ApplyEnables(const Enables& enables, DialogView& view) {
  for (const auto& [name, on] : enables) view[name].enabled = on;
}
