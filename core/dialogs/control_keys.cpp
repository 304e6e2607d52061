#include "core/dialogs/control_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace ControlKeys {

namespace {

constexpr const char* kFilterName = "EnterAsTabFilter";

class EnterFilter : public QObject {
 public:
  explicit EnterFilter(QObject* parent) : QObject(parent) { setObjectName(kFilterName); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) return false;
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->view() && list->view()->isVisible()) return false;
    MoveFocusOn(control);
    return true;
  }
};

}  // namespace

void MoveFocusOn(QWidget* control) {
  if (!control) return;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(control, &tab);
}

void EnterAsTab(QWidget* control) {
  if (!control || control->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly)) return;
  control->installEventFilter(new EnterFilter(control));
}

void EnterAsTabOnListsChecksAndButtons(QWidget* form) {
  if (!form) return;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (w->objectName().startsWith("qt_")) continue;  // Qt's own parts
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) EnterAsTab(w);
  }
}

}  // namespace ControlKeys
