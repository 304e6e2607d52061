#pragma once
// The key filter of the program's text boxes. The clipboard keys are swallowed, Enter goes to the
// box's owner, and a character above 127 or a printable character the box's rule refuses never
// arrives. A validator holds every other change (a paste by mouse, an input method) to the same
// rule, so nothing the keys refuse gets in another way; characters the box already held when
// the program set its text may stay, and may be deleted.
#include <functional>

#include <QString>

class QLineEdit;

namespace TextKeys {

// Whether a printable character (32..126) belongs in the box.
using CharRule = bool (*)(char32_t);

struct Options {
  CharRule accepts = nullptr;
  // Called for Enter, which is then swallowed; without it Enter goes on as usual.
  std::function<void()> onEnter;
  // A box that gets the focus selects its whole text.
  bool selectOnFocus = false;
};

// Installs the filter and the validator on a box; a second install replaces the first.
void Install(QLineEdit* box, Options options);

// The program's own text for a box: kept whole, also characters the rule does not take (a name
// read from a file). Set a filtered box's text only through this.
void SetText(QLineEdit* box, const QString& text);

}  // namespace TextKeys
