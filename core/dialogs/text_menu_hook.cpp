#include "core/dialogs/text_menu_hook.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ModRidTextMenu {

namespace {

constexpr const char* kFilterName = "NoContextMenuFilter";

// Lives as a child of the hooked box, so it goes with the box and a second hook finds it.
class NoContextMenuFilter : public QObject {
 public:
  explicit NoContextMenuFilter(QWidget* box) : QObject(box) { setObjectName(kFilterName); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        return button == Qt::RightButton || button == Qt::MiddleButton;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

// A scroll area (a multi-line box) takes its mouse input in its viewport.
QWidget* MouseTarget(QWidget* box) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) return area->viewport();
  return nullptr;
}

NoContextMenuFilter* FilterOf(QWidget* box) {
  return dynamic_cast<NoContextMenuFilter*>(box->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void HookTextMenu(QWidget* box) {
  if (!box || FilterOf(box)) return;
  auto* filter = new NoContextMenuFilter(box);
  box->installEventFilter(filter);
  if (QWidget* viewport = MouseTarget(box)) viewport->installEventFilter(filter);
}

void UnhookTextMenu(QWidget* box) {
  if (!box) return;
  if (NoContextMenuFilter* filter = FilterOf(box)) {
    box->removeEventFilter(filter);
    if (QWidget* viewport = MouseTarget(box)) viewport->removeEventFilter(filter);
    delete filter;
  }
}

}  // namespace ModRidTextMenu
