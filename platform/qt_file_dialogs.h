#pragma once
// The program's open and save dialogs on QFileDialog.
#include "platform/file_dialogs.h"

class QtFileDialogs : public FileDialogs::Interface {
 public:
  std::optional<std::string> ShowOpen(const FileDialogs::Request& request) override;
  std::optional<std::string> ShowSave(const FileDialogs::Request& request) override;
};
