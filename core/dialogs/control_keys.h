#pragma once
// Keys of the controls other than text boxes (those have TextKeys).
class QWidget;

namespace ControlKeys {

// Enter (either key) on the control moves the focus on as Tab does, and goes no further: it
// neither presses a button nor the dialog's default button, nor ticks a check box. A list whose
// drop-down is open keeps Enter for its choice.
void EnterAsTab(QWidget* control);
// EnterAsTab on every list, check box, option button and push button of the form.
void EnterAsTabOnListsChecksAndButtons(QWidget* form);

// Moves the focus from the control to the next one in the tab order, as Tab does.
void MoveFocusOn(QWidget* control);

}  // namespace ControlKeys
