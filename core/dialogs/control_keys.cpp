/*
 * Installs event filters that give Enter and focus loss their meaning on controls. Each filter is
 * a QObject child of its control with a fixed object name. The installers first look for a direct
 * child of that name, so a second install keeps one filter, and the filter is destroyed with its
 * control. EnterAsTab, EnterPresses and OnEnter share EnterFilter under three names. When one
 * control carries several, Qt asks the filter installed last first, and its handling of Enter
 * stops the others.
 */
#include "core/dialogs/control_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>

namespace ControlKeys {

namespace {

// These names are the markers the installers search for; two kinds sharing a name would block each
// other's install.
constexpr const char* kTabFilterName = "EnterAsTabFilter";
constexpr const char* kPressFilterName = "EnterPressesFilter";
constexpr const char* kActionFilterName = "EnterActionFilter";
constexpr const char* kFocusLeftFilterName = "FocusLeftFilter";

// Enter (either key) on the control runs the action and goes no further; a list whose drop-down
// is open keeps Enter for its choice.
class EnterFilter : public QObject {
 public:
  EnterFilter(QWidget* control, const char* name, std::function<void()> action)
      : QObject(control), action_(std::move(action)) {
    setObjectName(name);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses are examined; the matching key release passes through untouched.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Returning false leaves Enter to the open popup, which takes it as choosing the highlighted
    // item.
    if (auto* list = qobject_cast<QComboBox*>(watched); list && list->view() && list->view()->isVisible()) return false;
    action_();
    // Returning true consumes the press, so neither the control nor the dialog's default button
    // sees this Enter.
    return true;
  }

 private:
  std::function<void()> action_;
};

// One filter of each kind per control: a second install changes nothing.
void InstallEnter(QWidget* control, const char* name, std::function<void()> action) {
  if (!control || control->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  new EnterFilter(control, name, std::move(action));
}

class FocusLeftFilter : public QObject {
 public:
  FocusLeftFilter(QWidget* control, std::function<void()> action) : QObject(control), action_(std::move(action)) {
    setObjectName(kFocusLeftFilterName);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) action_();
    // The filter returns false in every case, so the control still handles its own focus-out after
    // the action.
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void EnterPresses(QWidget* button) {
  InstallEnter(button, kPressFilterName, [button] {
    // Whether the button is enabled is checked at each press. A disabled button still has its
    // Enter consumed by the filter and nothing is clicked.
    if (auto* b = qobject_cast<QAbstractButton*>(button); b && b->isEnabled()) b->click();
  });
}

void OnEnter(QWidget* control, std::function<void()> action) {
  InstallEnter(control, kActionFilterName, std::move(action));
}

void MoveFocusOn(QWidget* control) {
  if (!control) return;
  // A synthesized Tab press is delivered straight to the control, which handles it as a keyboard
  // Tab; no release event follows.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(control, &tab);
}

void OnFocusLeft(QWidget* control, std::function<void()> action) {
  if (!control || control->findChild<QObject*>(kFocusLeftFilterName, Qt::FindDirectChildrenOnly)) return;
  new FocusLeftFilter(control, std::move(action));
}

void EnterAsTab(QWidget* control) {
  // Capturing the raw pointer holds because the filter is the control's child and is destroyed
  // with it.
  InstallEnter(control, kTabFilterName, [control] { MoveFocusOn(control); });
}

void EnterAsTabOnListsChecksAndButtons(QWidget* form) {
  if (!form) return;
  // findChildren searches all descendants, so controls inside group boxes and tab pages are
  // reached as well.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (w->objectName().startsWith("qt_")) continue;  // Qt's own parts
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) EnterAsTab(w);
  }
}

}  // namespace ControlKeys
