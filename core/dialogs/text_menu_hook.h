#pragma once
// Keeps the context menu (and with it cut, copy, paste) away from a text box, so text can
// only come in through the box's own key filter (ModRidTextMenu). The middle-button paste of
// the X selection and dropped text are held back for the same reason.
class QWidget;

namespace ModRidTextMenu {

// Hooking a box that is already hooked changes nothing.
void HookTextMenu(QWidget* box);
// Gives the box back its own handling of the mouse; nothing for a box that is not hooked.
void UnhookTextMenu(QWidget* box);

}  // namespace ModRidTextMenu
