/*
 * Shows a Prompter message on a modal QMessageBox parented to the active window. The icon and the
 * button set are mapped to Qt's standard buttons, and each button carries its Answer. The first
 * button of the set is the default, and the pressed standard button is mapped back to its Answer.
 * A result that matches no button falls back to Cancel or to the only button.
 */
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using Prompter::Answer;
using Prompter::Buttons;
using Prompter::Icon;

Answer QtPrompter::Show(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    // Qt has no separate exclamation icon; Warning stands for it.
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    Answer answer;
  };
  std::vector<Choice> choices;
  switch (buttons) {
    case Buttons::Ok: choices = {{QMessageBox::Ok, Answer::Ok}}; break;
    case Buttons::OkCancel: choices = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Buttons::AbortRetryIgnore:
      choices = {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
      break;
    case Buttons::YesNoCancel:
      choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
      break;
    case Buttons::YesNo: choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
    case Buttons::RetryCancel: choices = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}; break;
  }
  QMessageBox::StandardButtons set;
  for (const auto& c : choices) set |= c.button;
  box.setStandardButtons(set);
  // The default is the first button, the same answer MsgBox gives when no prompter is installed.
  box.setDefaultButton(choices.front().button);
  // The close box / Esc gives Cancel where there is one, else the only button.
  const auto result = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& c : choices)
    if (c.button == result) return c.answer;
  // An unmatched result gives Cancel when the set has a Cancel button.
  for (const auto& c : choices)
    if (c.answer == Answer::Cancel) return Answer::Cancel;
  // For AbortRetryIgnore and YesNo an unmatched result gives Cancel, although neither set shows a
  // Cancel button.
  return choices.size() == 1 ? choices.front().answer : Answer::Cancel;
}
