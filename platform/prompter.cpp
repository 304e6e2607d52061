/*
 * Routes every message box to the installed Interface and counts how many are showing. Without an
 * installed prompter, MsgBox answers at once with the first button of the set and counts nothing.
 */
#include "platform/prompter.h"

namespace Prompter {
namespace {
Interface* g_prompter = nullptr;
// Nesting depth of boxes currently shown; IsOpen reads it.
int g_open = 0;

Answer FirstButton(Buttons b) {
  switch (b) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::YesNoCancel:
    case Buttons::YesNo: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
  }
  // Reached only for a value outside the enum's listed members.
  return Answer::Ok;
}
}  // namespace

const std::string& DefaultTitle() {
  static const std::string title = "LRP7140KR_USA";
  return title;
}

void Install(Interface* prompter) { g_prompter = prompter; }
Interface* Installed() { return g_prompter; }

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  if (!g_prompter) return FirstButton(buttons);
  ++g_open;
  // The guard lowers the count whether Show returns or throws.
  struct Close {
    ~Close() { --g_open; }
  } close;
  return g_prompter->Show(text, buttons, icon, title.empty() ? DefaultTitle() : title);
}

bool IsOpen() { return g_open > 0; }

}  // namespace Prompter
