#pragma once
// What the signalling dialogs share between their views and their controls.
#include "core/dialog_view.h"
#include "signalling/control_enables.h"

class QWidget;

// Each named control of the form enabled or disabled.
void ApplyEnables(const Enables& enables, QWidget* form);
