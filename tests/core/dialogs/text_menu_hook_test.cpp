/*
 * Checks that HookTextMenu stops right- and middle-button events, the context-menu key and text
 * drag-in before a text box's own event() sees them, and that UnhookTextMenu undoes this.
 * RecordingBox counts those event types in its event() override. Reaches sends one event and
 * reports whether that count rose, so an unchanged count means something in front of event()
 * consumed the event. ExpectWorking confirms after each hook or unhook that typing and the left
 * button still get through. The last test also covers repeated hooks, repeated unhooks, null, and
 * deleting a box that is still hooked.
 */
#include "core/dialogs/text_menu_hook.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

using ModRidTextMenu::HookTextMenu;
using ModRidTextMenu::UnhookTextMenu;

namespace {

// A text box that counts the events reaching it. Its context menu is counted, never opened.
class RecordingBox : public QLineEdit {
 public:
  // Counts only the event kinds listed below; Reaches compares it before and after a single send.
  int reached = 0;

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::ContextMenu:
        ++reached;
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::DragEnter:
        ++reached;
        // Mouse and drag events go on to QLineEdit after being counted, so the left button keeps
        // working normally.
        break;
      default:
        break;
    }
    return QLineEdit::event(e);
  }
};

enum class Kind { Press, Release, DoubleClick, ContextMenu, DragEnter };

// Sends one event the way the window system delivers it: through the box's event filters.
bool Reaches(RecordingBox& box, Kind kind, Qt::MouseButton button = Qt::NoButton) {
  // The counter is read before sending, so the result reflects this one event only.
  const int before = box.reached;
  const QPointF at(5, 5);
  // mapToGlobal gives a global point even for a box that was never shown, which is enough for
  // these synthetic events.
  const QPointF global = box.mapToGlobal(at.toPoint());
  switch (kind) {
    case Kind::Press: {
      QMouseEvent e(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &e);
      break;
    }
    case Kind::Release: {
      // The release carries NoButton as the held-buttons state, because the released button is no
      // longer down.
      QMouseEvent e(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &e);
      break;
    }
    case Kind::DoubleClick: {
      QMouseEvent e(QEvent::MouseButtonDblClick, at, global, button, button, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &e);
      break;
    }
    case Kind::ContextMenu: {
      QContextMenuEvent e(QContextMenuEvent::Keyboard, at.toPoint(), global.toPoint());
      QCoreApplication::sendEvent(&box, &e);
      break;
    }
    case Kind::DragEnter: {
      // The drag event holds a pointer to this mime data, so it must stay alive until sendEvent
      // returns.
      QMimeData data;
      data.setText("999");
      QDragEnterEvent e(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&box, &e);
      break;
    }
  }
  return box.reached > before;
}

void Type(QLineEdit& box, const QString& text) {
  for (QChar ch : text) {
    // Key code 0 with a text is enough for QLineEdit to insert the character.
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(&box, &e);
  }
}

struct Blocked {
  Kind kind;
  Qt::MouseButton button;
  const char* name;
};
// The eight events must all be stopped on a hooked box and all arrive once the box is unhooked.
const Blocked kBlocked[] = {
    {Kind::Press, Qt::RightButton, "right press"},
    {Kind::Release, Qt::RightButton, "right release"},
    {Kind::DoubleClick, Qt::RightButton, "right double click"},
    {Kind::Press, Qt::MiddleButton, "middle press"},
    {Kind::Release, Qt::MiddleButton, "middle release (selection paste)"},
    {Kind::DoubleClick, Qt::MiddleButton, "middle double click"},
    {Kind::ContextMenu, Qt::NoButton, "context menu key"},
    {Kind::DragEnter, Qt::NoButton, "dropped text"},
};

// What a hooked box must still do: take typed text and the left button.
void ExpectWorking(RecordingBox& box) {
  // The box is cleared first so that the typed "145" must appear exactly.
  box.clear();
  Type(box, "145");
  EXPECT_EQ(box.text(), "145");
  EXPECT_TRUE(Reaches(box, Kind::Press, Qt::LeftButton));
  EXPECT_TRUE(Reaches(box, Kind::Release, Qt::LeftButton));
}

}  // namespace

TEST(TextMenuHook, AHookedBoxGetsNoMenuButTypingAndTheLeftButtonWork) {
  RecordingBox box;
  HookTextMenu(&box);
  for (const auto& b : kBlocked) EXPECT_FALSE(Reaches(box, b.kind, b.button)) << b.name;
  ExpectWorking(box);
}

TEST(TextMenuHook, UnhookGivesTheBoxItsOwnHandlingBack) {
  RecordingBox box;
  HookTextMenu(&box);
  UnhookTextMenu(&box);
  for (const auto& b : kBlocked) EXPECT_TRUE(Reaches(box, b.kind, b.button)) << b.name;
  ExpectWorking(box);
}

TEST(TextMenuHook, TwoBoxesAndRepeatedHooksAreSafe) {
  RecordingBox first, second;
  HookTextMenu(&first);
  HookTextMenu(&second);
  // Hooking a box twice must not stack: the single unhook below is expected to restore it fully.
  HookTextMenu(&first);  // a second hook of the same box
  EXPECT_FALSE(Reaches(first, Kind::Press, Qt::RightButton));
  EXPECT_FALSE(Reaches(second, Kind::Press, Qt::RightButton));

  UnhookTextMenu(&first);
  EXPECT_TRUE(Reaches(first, Kind::Press, Qt::RightButton)) << "one unhook undoes both hooks";
  EXPECT_FALSE(Reaches(second, Kind::Press, Qt::RightButton)) << "the other box stays hooked";
  UnhookTextMenu(&second);
  UnhookTextMenu(&second);  // unhooking twice, or a box never hooked, does nothing
  UnhookTextMenu(nullptr);
  EXPECT_TRUE(Reaches(second, Kind::Press, Qt::RightButton));
  ExpectWorking(first);
  ExpectWorking(second);

  // Hooking again after an unhook works, and a hooked box can simply be destroyed.
  auto* third = new RecordingBox;
  // third is hooked and then deleted while still hooked; the test only needs this to pass without
  // failure.
  HookTextMenu(third);
  EXPECT_FALSE(Reaches(*third, Kind::ContextMenu));
  delete third;
}
