#pragma once
// The program's message boxes on QMessageBox.
#include "platform/prompter.h"

class QtPrompter : public Prompter::Interface {
 public:
  Prompter::Answer Show(const std::string& text, Prompter::Buttons buttons, Prompter::Icon icon,
                        const std::string& title) override;
};
