#pragma once
// Keys of the controls other than text boxes (those have TextKeys).
#include <functional>

class QWidget;

namespace ControlKeys {

// Enter (either key) on the control moves the focus on as Tab does, and goes no further: it
// neither presses a button nor the dialog's default button, nor ticks a check box. A list whose
// drop-down is open keeps Enter for its choice.
void EnterAsTab(QWidget* control);
// EnterAsTab on every list, check box, option button and push button of the form.
void EnterAsTabOnListsChecksAndButtons(QWidget* form);

// Enter (either key) on a focused button presses it, as Space does (a button that is no default
// ignores Enter otherwise); it goes no further, so no other button is pressed.
void EnterPresses(QWidget* button);

// Enter (either key) on the control runs the action and goes no further (a list whose drop-down
// is open keeps Enter for its choice): a grid editor's own Enter rule.
void OnEnter(QWidget* control, std::function<void()> action);

// Moves the focus from the control to the next one in the tab order, as Tab does.
void MoveFocusOn(QWidget* control);

// The action runs each time the focus leaves the control for another control of the program
// (Tab, Enter moving on, a click, another dialog opening), not when the window only loses the
// focus to another application or to a popup: a box's leave repair must not rewrite a text the
// user is still typing when switching windows.
void OnFocusLeft(QWidget* control, std::function<void()> action);

}  // namespace ControlKeys
