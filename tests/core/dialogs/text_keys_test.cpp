/*
 * Checks how TextKeys::Install makes a QLineEdit accept or refuse characters, handle Enter and the
 * clipboard keys, and select its text on focus. The fixture box is installed with the Digits rule
 * and an Enter callback that counts into enters; other tests build their own boxes with other
 * options. Text is brought in four ways: typed key events, insert or paste, input-method commits,
 * and TextKeys::SetText. Each way is then checked through the resulting text, the clipboard, the
 * focus or the returnPressed signal. Every test reads state only after sendEvent or keyClick has
 * returned, since these deliver the event synchronously.
 */
#include "core/dialogs/text_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/ansi_codec.h"

namespace {

// Accepts the ASCII digits and the point as single characters, so repeated points pass: typing
// "1a4.5.x 9" keeps "14.5.9".
bool Digits(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; }
// Refuses only the tilde, so spaces and backslashes pass: "A~b c\\" keeps "Ab c\\".
bool NoTilde(char32_t c) { return c != U'~'; }

class TextKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A cap of 9 leaves room for every text the fixture tests build, the longest being "124.58".
    box.setMaxLength(9);
    // The callback captures this and only increments enters, so an Enter on the fixture box never
    // reaches QLineEdit's own handling.
    TextKeys::Install(&box, {Digits, [this] { ++enters; }, false});
  }
  // Text composed by an input method and committed into the box.
  void Compose(const QString& text) {
    // Only a commit string is set, with no preedit, so the box receives finished text exactly as a
    // committed input-method entry would arrive.
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(&box, &e);
  }

  QLineEdit box;
  int enters = 0;
};

}  // namespace

TEST_F(TextKeysTest, TypedCharactersFollowTheRule) {
  const struct {
    TextKeys::CharRule rule;
    const char* typed;
    const char* kept;
  } cases[] = {
      {Digits, "1a4.5.x 9", "14.5.9"},
      {NoTilde, "A~b c\\", "Ab c\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit b;
    // A fresh box for each rule, with no Enter callback and no focus selection, so no earlier case
    // leaves text behind.
    TextKeys::Install(&b, {c.rule, {}, false});
    QTest::keyClicks(&b, c.typed);
    // Nothing above 127 is typed, whatever the rule.
    QTest::keyClick(&b, Qt::Key_E, Qt::NoModifier);
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(&b, &accented);
    // Key_E types "e", which Digits refuses and NoTilde accepts, giving "14.5.9" and "Ab c\\e".
    // The "é" key event adds nothing under either rule.
    const QString expected = QString(c.kept) + (c.rule('e') ? "e" : "");
    EXPECT_EQ(b.text(), expected);
    // Backspace deletes the last kept character, for example "14.5.9" to "14.5.".
    QTest::keyClick(&b, Qt::Key_Backspace);
    EXPECT_EQ(b.text(), expected.chopped(1)) << "Backspace passes";
  }
}

// Under the default options Ctrl+C, Ctrl+X, Ctrl+V and Shift+Insert are swallowed. Copy and cut
// leave the clipboard at "123" and the box at "45". "123" passes Digits and the box has room for
// it, so only the key blocking keeps the paste out.
TEST_F(TextKeysTest, ClipboardKeysDoNothing) {
  QApplication::clipboard()->setText("123");
  box.setText("45");
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.text(), "45");
  EXPECT_EQ(QApplication::clipboard()->text(), "123");
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box.text(), "45");
}

// Enter goes to the owner and no further; without an owner's call it goes on as usual.
TEST_F(TextKeysTest, EnterGoesToTheOwner) {
  int returns = 0;
  QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++returns; });
  // Return and keypad Enter both call the owner's callback, which brings enters to 2.
  // returnPressed stays silent for both.
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(returns, 0);

  QLineEdit plain;
  // An empty callback means there is no owner's call, so Return reaches QLineEdit and emits
  // returnPressed once, taking returns from 0 to 1.
  TextKeys::Install(&plain, {Digits, {}, false});
  QObject::connect(&plain, &QLineEdit::returnPressed, [&] { ++returns; });
  QTest::keyClick(&plain, Qt::Key_Return);
  EXPECT_EQ(returns, 1);
}

// A box that moves on: Enter goes to the next control as Tab does, and no further.
TEST_F(TextKeysTest, EnterMovesOnWhereAsked) {
  // Focus can only move between controls of a shown, active window, hence the wait for activation.
  // second is created after first and so follows it in the default tab order.
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  second->move(0, 40);
  TextKeys::Install(first, {.accepts = Digits, .enterMovesOn = true});
  int returns = 0;
  QObject::connect(first, &QLineEdit::returnPressed, [&] { ++returns; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Focus is put back on first for each key, so Return and Enter are each checked from the same
    // start.
    first->setFocus();
    QTest::keyClick(first, key);
    EXPECT_EQ(QApplication::focusWidget(), second) << key;
  }
  EXPECT_EQ(returns, 0);
}

// A paste by mouse or an input method cannot bring in what the keys refuse.
TEST_F(TextKeysTest, PastedAndComposedTextFollowTheRule) {
  box.insert("12");
  // An insert is refused as a whole when any character fails: "3a" adds nothing, not "3".
  box.insert("3a");
  EXPECT_EQ(box.text(), "12");
  QApplication::clipboard()->setText("4.5");
  box.paste();
  EXPECT_EQ(box.text(), "124.5");
  QApplication::clipboard()->setText("6 7");
  // "6 7" is refused whole because of the space, although both digits pass.
  box.paste();
  EXPECT_EQ(box.text(), "124.5");
  // The full-width digit is refused, because Digits tests only the ASCII range.
  Compose(QString::fromUtf8("８"));  // a full-width digit
  Compose("x");
  EXPECT_EQ(box.text(), "124.5");
  Compose("8");
  EXPECT_EQ(box.text(), "124.58");
}

// A text the program puts into the box keeps every character and can still be edited; only
// new characters must follow the rule.
TEST_F(TextKeysTest, TheProgramsTextStaysEditable) {
  QLineEdit name;
  name.setMaxLength(7);
  TextKeys::Install(&name, {NoTilde, {}, false});
  // SetText bypasses the rule, so the tilde and the CJK character both stay.
  TextKeys::SetText(&name, QString::fromUtf8("AB~中"));
  EXPECT_EQ(name.text(), QString::fromUtf8("AB~中"));
  name.insert("C");
  EXPECT_EQ(name.text(), QString::fromUtf8("AB~中C"));
  // A new tilde is still refused, although the program's tilde remains in place.
  name.insert("~");
  EXPECT_EQ(name.text(), QString::fromUtf8("AB~中C"));
  // Position 4 is just after "中", so Backspace deletes it and leaves "AB~C".
  name.setCursorPosition(4);
  QTest::keyClick(&name, Qt::Key_Backspace);
  EXPECT_EQ(name.text(), "AB~C");
  // "中" is refused here because it lies above 127, even though NoTilde alone would accept it.
  name.insert(QString::fromUtf8("中"));
  EXPECT_EQ(name.text(), "AB~C") << "a character once deleted does not come back";
}

TEST_F(TextKeysTest, FocusSelectsTheWholeText) {
  QWidget window;
  auto* selecting = new QLineEdit("145.5", &window);
  auto* plain = new QLineEdit("145.5", &window);
  plain->move(0, 40);
  // The third positional option turns on whole-text selection on focus; plain leaves it off for
  // comparison.
  TextKeys::Install(selecting, {Digits, {}, true});
  TextKeys::Install(plain, {Digits, {}, false});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  plain->setFocus();
  // The short waits let the focus change events be processed before the selection is read.
  QTest::qWait(20);
  // The selection is cleared while another box holds focus, so the selection checked below can
  // only come from focusing selecting.
  selecting->deselect();
  ASSERT_TRUE(selecting->selectedText().isEmpty());
  selecting->setFocus();
  QTest::qWait(20);
  EXPECT_EQ(selecting->selectedText(), "145.5");
  plain->setFocus();
  QTest::qWait(20);
  EXPECT_TRUE(plain->selectedText().isEmpty());
}

namespace {

// Only upper-case hex digits pass, so lower-case input survives only when upperCase converts it
// before the rule is applied.
bool HexDigits(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F'); }
// The check runs on the whole resulting text, not on each character. "1.2" plus "." fails because
// the result would hold two points.
bool AtMostOnePoint(std::string_view t) { return std::count(t.begin(), t.end(), '.') <= 1; }

}  // namespace

// The further rules of a box: each holds typing, pasting and composing alike, and leaves a text
// the program set as it is until the user shrinks it.
TEST_F(TextKeysTest, FurtherRulesHoldEveryWayIn) {
  // Windows-1252 decides which characters above 127 codePageChars lets in: é, ä and ü are in it, 中
  // is not.
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  enum Way { Typed, Pasted, Composed, Backspace };
  const struct {
    const char* name;
    TextKeys::Options options;
    const char* programText;
    std::vector<std::pair<Way, const char*>> steps;
    const char* expected;
  } cases[] = {
      {"upper case", {.accepts = HexDigits, .upperCase = true}, "", {{Typed, "a5g"}, {Pasted, "bc"}, {Composed, "d"}}, "A5BCD"},
      {"upper case refuses what the rule refuses", {.accepts = HexDigits, .upperCase = true}, "", {{Pasted, "ag"}, {Typed, "z"}}, ""},
      {"one point typed", {.wholeText = AtMostOnePoint}, "", {{Typed, "1.2.3"}}, "1.23"},
      {"one point pasted", {.wholeText = AtMostOnePoint}, "1.2", {{Pasted, "4.5"}, {Composed, "."}}, "1.2"},
      {"two points set by the program shrink", {.wholeText = AtMostOnePoint}, "1.2.3", {{Backspace, ""}}, "1.2."},
      {"two points set by the program never grow", {.wholeText = AtMostOnePoint}, "1.2.3", {{Typed, "4"}}, "1.2.3"},
      {"code page characters", {.codePageChars = true}, "", {{Typed, "é中"}, {Pasted, "ä中"}, {Composed, "ü"}, {Composed, "中"}}, "éü"},
      {"no code page characters", {}, "", {{Typed, "é"}, {Pasted, "ä"}, {Composed, "ü"}}, ""},
      {"typing limit", {.maxLength = 3}, "", {{Typed, "12345"}, {Pasted, "6"}}, "123"},
      {"a longer program text stays", {.maxLength = 3}, "123456", {{Typed, "7"}, {Backspace, ""}, {Typed, "8"}}, "12345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit b;
    TextKeys::Install(&b, c.options);
    TextKeys::SetText(&b, QString::fromUtf8(c.programText));
    for (const auto& [way, text] : c.steps) {
      switch (way) {
        case Typed:
          // Each UTF-16 unit is sent as a key press with key code 0, so only the event's text
          // carries the character.
          for (QChar ch : QString::fromUtf8(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&b, &press);
          }
          break;
        // insert stands in for any paste, since paste and insert are held to the same rule.
        case Pasted: b.insert(QString::fromUtf8(text)); break;
        case Composed: {
          QInputMethodEvent e;
          e.setCommitString(QString::fromUtf8(text));
          QApplication::sendEvent(&b, &e);
          break;
        }
        case Backspace: QTest::keyClick(&b, Qt::Key_Backspace); break;
      }
    }
    EXPECT_EQ(b.text().toStdString(), c.expected);
  }
}

// With the clipboard keys let through, a paste still follows the rule and Enter goes on as usual.
TEST_F(TextKeysTest, ClipboardKeysLetThroughStillFollowTheRule) {
  QLineEdit b;
  // The designated initialisers leave the Enter callback empty, so Return reaches QLineEdit here
  // as well.
  TextKeys::Install(&b, {.accepts = Digits, .clipboardKeys = true});
  int returns = 0;
  QObject::connect(&b, &QLineEdit::returnPressed, [&] { ++returns; });
  QApplication::clipboard()->setText("1a");
  // The clipboard text "1a" is refused as a whole, so nothing of it is pasted, not even the "1".
  QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(b.text(), "") << "a pasted letter";
  QApplication::clipboard()->setText("12");
  QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(b.text(), "12");
  b.selectAll();
  // With clipboardKeys on, the cut works: the box empties and the clipboard keeps "12".
  QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "12");
  QTest::keyClick(&b, Qt::Key_Return);
  EXPECT_EQ(returns, 1);
}
