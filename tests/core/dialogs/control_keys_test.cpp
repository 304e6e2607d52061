// Keys of lists, check boxes and buttons; the one-character boxes; the OK / Cancel row without
// a default button; selections made by code.
#include "core/dialogs/control_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

#include "core/dialogs/combo_helpers.h"
#include "core/dialogs/ok_cancel_row.h"
#include "core/dialogs/text_keys.h"
#include "platform/ansi_codec.h"

namespace {

// A dialog in the shape of the settings dialogs: a text box, a list, a check box, a button of
// its own, then OK and Cancel.
class Form : public QDialog {
 public:
  // The widgets are made in tab order: box, list, check, special, then OK and Cancel. The focus
  // moves tested below follow that order.
  explicit Form(OkCancel kind) {
    auto* layout = new QVBoxLayout(this);
    for (auto* w : std::initializer_list<QWidget*>{box = new QLineEdit(this), list = new QComboBox(this),
                                                   check = new QCheckBox("Side Tone", this),
                                                   special = new QPushButton("Special", this)})
      layout->addWidget(w);
    list->addItems({"A", "B"});
    // MakeOkCancelRow sets ok and cancel through its reference arguments, so it must run before
    // the connects that use them.
    layout->addLayout(MakeOkCancelRow(this, ok, cancel, kind));
    // Each button counts its presses, so a test can tell which handler ran and how often, not only
    // whether the dialog closed.
    connect(ok, &QPushButton::clicked, this, [this] { ++oks; accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { ++cancels; reject(); });
    connect(special, &QPushButton::clicked, this, [this] { ++specials; });
  }
  // Key events from QTest reach the focus logic only in an active window, so the test stops if
  // activation fails.
  void ShowActive() {
    show();
    activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(this));
  }
  QLineEdit* box;
  QComboBox* list;
  QCheckBox* check;
  QPushButton* special;
  QPushButton* ok;
  QPushButton* cancel;
  int oks = 0, cancels = 0, specials = 0;
};

void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

}  // namespace

TEST(ControlKeys, EnterMovesOnFromListsChecksAndButtons) {
  Form form(OkCancel::OkIsDefault);
  // Installed before showing, so the key handling is in place when the first key arrives.
  ControlKeys::EnterAsTabOnListsChecksAndButtons(&form);
  form.ShowActive();
  const struct {
    QWidget* from;
    QWidget* to;
  } moves[] = {{form.list, form.check}, {form.check, form.special}, {form.special, form.ok}};
  for (const auto& m : moves) {
    m.from->setFocus();
    Enter(m.from);
    EXPECT_EQ(QApplication::focusWidget(), m.to) << m.from->metaObject()->className();
  }
  EXPECT_FALSE(form.check->isChecked()) << "Enter ticks nothing";
  EXPECT_EQ(form.specials, 0) << "Enter presses no button";
  EXPECT_EQ(form.oks, 0) << "nor the default button";
  // Still visible: neither accept nor reject ran.
  EXPECT_TRUE(form.isVisible());
  // Only Enter is changed; Space keeps its usual press on a button.
  QTest::keyClick(form.special, Qt::Key_Space);
  EXPECT_EQ(form.specials, 1) << "Space still presses a button";
}

// Without a default button Enter in a box presses nothing; Escape runs Cancel's handler.
TEST(ControlKeys, NoDefaultButtonAndEscapeAsCancel) {
  // Each kind gets a fresh form, so every counter starts at 0.
  for (OkCancel kind : {OkCancel::OkIsDefault, OkCancel::NoDefault}) {
    const bool none = kind == OkCancel::NoDefault;
    SCOPED_TRACE(none ? "no default" : "OK default");
    Form form(kind);
    form.ShowActive();
    // OkIsDefault makes OK the default and gives both buttons autoDefault; NoDefault clears all
    // three.
    EXPECT_EQ(form.ok->isDefault(), !none);
    EXPECT_EQ(form.ok->autoDefault(), !none);
    EXPECT_EQ(form.cancel->autoDefault(), !none);
    form.box->setFocus();
    Enter(form.box);
    EXPECT_EQ(form.oks, none ? 0 : 1);
    // In the OK-default run Enter in the box accepted and hid the dialog, so it is shown again
    // before the next key.
    form.show();
    form.cancel->setFocus();
    // With autoDefault, Enter on the focused Cancel presses it; without it, nothing happens.
    Enter(form.cancel);
    EXPECT_EQ(form.cancels, none ? 0 : 1) << "a focused button without autoDefault ignores Enter";
    form.show();
    form.box->setFocus();
    // Cancel may already have counted a press above, so only the change is checked.
    const int cancels = form.cancels;
    QTest::keyClick(form.box, Qt::Key_Escape);
    // With OK as default, Escape closes the dialog without clicking Cancel, so the count stays;
    // with no default it goes through Cancel's handler.
    EXPECT_EQ(form.cancels - cancels, none ? 1 : 0) << "Escape runs Cancel's handler";
    EXPECT_FALSE(form.isVisible()) << "and closes the dialog either way";
  }
}

// A button that is no default: Enter on it presses it, and only it.
TEST(ControlKeys, EnterPressesTheFocusedButton) {
  Form form(OkCancel::NoDefault);
  // EnterPresses is installed on all three buttons, so each one answers Enter only when it has the
  // focus.
  for (QPushButton* b : {form.special, form.ok, form.cancel}) ControlKeys::EnterPresses(b);
  form.ShowActive();
  form.special->setFocus();
  Enter(form.special);
  // Both Return and the keypad Enter press the button, giving two presses.
  QTest::keyClick(form.special, Qt::Key_Enter);
  EXPECT_EQ(form.specials, 2);
  EXPECT_EQ(form.oks + form.cancels, 0);
  form.box->setFocus();
  Enter(form.box);
  EXPECT_EQ(form.oks + form.cancels, 0) << "Enter in a box still presses nothing";
  form.cancel->setFocus();
  Enter(form.cancel);
  EXPECT_EQ(form.cancels, 1);
  // Cancel's handler calls reject, which hides the dialog.
  EXPECT_FALSE(form.isVisible());
}

// One character per box: a printable one moves on, one above 126 (a code-page character) stays.
TEST(ControlKeys, OneCharacterBoxesMoveOn) {
  // The code page is set before any typing, so a character above 126 such as é can be taken into a
  // box.
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  QLineEdit* boxes[3];
  for (auto*& b : boxes) {
    b = new QLineEdit(&window);
    layout->addWidget(b);
    // Each box selects its text on focus, holds one character and moves focus on after a typed
    // one.
    TextKeys::Install(b, {.selectOnFocus = true, .codePageChars = true, .maxLength = 1, .moveOnAfterChar = true});
  }
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  boxes[0]->setFocus();
  QTest::keyClicks(boxes[0], "W");
  EXPECT_EQ(boxes[0]->text(), "W");
  EXPECT_EQ(QApplication::focusWidget(), boxes[1]);
  // keyClicks cannot type é from a key code, so a key event carrying only the text is sent
  // directly.
  QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("é"));
  QApplication::sendEvent(boxes[1], &accented);
  EXPECT_EQ(boxes[1]->text(), QString::fromUtf8("é"));
  EXPECT_EQ(QApplication::focusWidget(), boxes[1]) << "a character above 126 stays";
  QTest::keyClicks(boxes[1], "x");
  // maxLength is 1, so "x" is refused and the focus stays.
  EXPECT_EQ(boxes[1]->text(), QString::fromUtf8("é")) << "a full box takes no more";
  EXPECT_EQ(QApplication::focusWidget(), boxes[1]);
  // Backspace empties the box, so the next "e" is taken and moves focus on.
  QTest::keyClick(boxes[1], Qt::Key_Backspace);
  QTest::keyClicks(boxes[1], "e");
  EXPECT_EQ(boxes[1]->text(), "e");
  EXPECT_EQ(QApplication::focusWidget(), boxes[2]);
  // Typed over itself (the box selects its text on entry), a character still moves on.
  boxes[1]->setFocus();
  // The events let the box select its text on focus; without that, the full box would refuse the
  // "e".
  QApplication::processEvents();
  QTest::keyClicks(boxes[1], "e");
  EXPECT_EQ(boxes[1]->text(), "e");
  EXPECT_EQ(QApplication::focusWidget(), boxes[2]) << "the same character typed over itself";
}

// A box's leave action runs when the focus goes to another control, not when the window loses it
// to another window or a popup.
TEST(ControlKeys, FocusLeftRunsForAnotherControlOnly) {
  Form form(OkCancel::NoDefault);
  int left = 0;
  // Two installs on one box: the second must not add its own action, so each leave counts 1, not
  // 101.
  ControlKeys::OnFocusLeft(form.box, [&] { ++left; });
  ControlKeys::OnFocusLeft(form.box, [&] { left += 100; });  // a second install changes nothing
  form.ShowActive();
  const struct {
    const char* how;
    std::function<void()> leave;
    int runs;
  } cases[] = {
      {"Tab", [&] { QTest::keyClick(form.box, Qt::Key_Tab); }, 1},
      {"a click elsewhere", [&] { form.list->setFocus(Qt::MouseFocusReason); }, 1},
      {"another window", [&] {
         // Sent straight to the box with the window-switch reason, so focus does not really move
         // and the box keeps it for the next case.
         QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
         QApplication::sendEvent(form.box, &out);
       }, 0},
      {"a popup", [&] {
         QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
         QApplication::sendEvent(form.box, &out);
       }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case starts with the box focused and the count at 0.
    form.box->setFocus();
    ASSERT_TRUE(form.box->hasFocus());
    left = 0;
    c.leave();
    EXPECT_EQ(left, c.runs);
  }
}

TEST(ControlKeys, SelectionsByCodeRunTheHandlerOnce) {
  QComboBox list;
  list.addItems({"A", "B", "C"});
  int signalled = 0, handled = 0;
  // Counts the list's own change signal, which SelectAndRun must not trigger.
  QObject::connect(&list, &QComboBox::currentIndexChanged, [&] { ++signalled; });
  // 1 is chosen twice to cover an unchanged selection; -1 clears it; 7 is past the end and also
  // leaves -1.
  const struct {
    int position;
    int selected;
  } steps[] = {{1, 1}, {1, 1}, {-1, -1}, {7, -1}};
  for (const auto& s : steps) {
    const int before = handled;
    // Whatever the position, the handler runs once per call, and the list itself stays silent, as
    // the check at the end shows.
    ModPubFun::SelectAndRun(&list, s.position, [&] { ++handled; });
    EXPECT_EQ(list.currentIndex(), s.selected) << s.position;
    EXPECT_EQ(handled, before + 1) << "once, also for the position already selected";
  }
  EXPECT_EQ(signalled, 0) << "the list's own signals stay quiet";
}
