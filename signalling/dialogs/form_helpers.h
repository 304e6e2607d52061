#pragma once
// What the signalling dialogs share between their views and their controls.
#include "core/dialog_view.h"
#include "signalling/control_enables.h"

class FlexGrid;
class QWidget;

// Each named control of the form enabled or disabled.
void ApplyEnables(const Enables& enables, QWidget* form);

// Rows first..last of the grid from the cells of its view (row 0 the header row).
void ShowGridRows(FlexGrid* grid, const ControlView& view, int first, int last);
