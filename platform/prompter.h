#pragma once
// Every message box and question of the program goes through the Prompter: the program's own
// texts, buttons and icon. The window layer installs a Qt implementation; tests install a
// scripted double that answers in order and records every text shown.
#include <string>

namespace Prompter {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// The answers keep the values the program's callers compare with.
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Interface {
 public:
  virtual ~Interface() = default;
  virtual Answer Show(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
};

// The title a message box has when the caller gives none: the program's name.
const std::string& DefaultTitle();

// Installs the prompter for the rest of the run (nullptr: answers the first button silently).
void Install(Interface* prompter);
Interface* Installed();

// Shows a message. An empty title means DefaultTitle().
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const std::string& title = "");

// True while a message box is open (input arriving meanwhile is dropped by the radio link).
bool IsOpen();

}  // namespace Prompter
