#pragma once
// The key filter of the program's text boxes. The clipboard keys are swallowed (unless the box
// takes them), Enter goes to the box's owner, and a character above 126 (unless the box takes
// those of the code page) or a printable character the box's rule refuses never arrives. A
// validator holds every other change (a paste by mouse, an input method) to the same rules, so
// nothing the keys refuse gets in another way; characters the box already held when the program
// set its text may stay, and may be deleted.
#include <functional>

#include <QString>

// The character rules (CharRule, TextRule) and those many boxes share.
#include "core/text_char_rules.h"

class QLineEdit;

namespace TextKeys {

struct Options {
  CharRule accepts = nullptr;
  // Called for Enter, which is then swallowed; without it Enter goes on as usual.
  std::function<void()> onEnter = {};
  // A box that gets the focus selects its whole text.
  bool selectOnFocus = false;
  // Letters typed, pasted or composed in lower case arrive in upper case ("a" as "A"); the rule
  // judges the upper-case letter.
  bool upperCase = false;
  // Held by typing, pasting and composing alike: a change that would leave a text the rule
  // refuses does not happen. A text the program set that breaks it may shrink, never grow.
  TextRule wholeText = nullptr;
  // Characters above 126 are taken when each fits one byte of the system's code page
  // (AnsiCodec::FitsOneByteEach), typed, pasted or composed; without it none is.
  bool codePageChars = false;
  // The clipboard keys (copy, paste, cut) work; a paste is still held to the rules.
  bool clipboardKeys = false;
  // At most this many characters typed, pasted or composed (0: no limit). Unlike
  // QLineEdit::maxLength it leaves a longer text the program sets whole.
  int maxLength = 0;
  // A typed character 32..126 that the box takes moves the focus on, as Tab does (with
  // maxLength 1 and selectOnFocus: one box per character). One above 126 leaves it there.
  bool moveOnAfterChar = false;
  // Enter moves the focus on, as Tab does, and is swallowed; an onEnter runs instead.
  bool enterMovesOn = false;
};

// Installs the filter and the validator on a box; a second install replaces the first.
void Install(QLineEdit* box, Options options);

// The program's own text for a box: kept whole, also characters the rule does not take (a name
// read from a file). Set a filtered box's text only through this.
void SetText(QLineEdit* box, const QString& text);

}  // namespace TextKeys
