#pragma once
// The program's file dialogs on QFileDialog.
#include <QString>

#include "platform/file_dialogs.h"

class QtFileDialogs : public FileDialogs::Interface {
 public:
  std::optional<std::string> Open(const FileDialogs::Request& request) override;
  std::optional<std::string> Save(const FileDialogs::Request& request) override;

  // "Description (*.ext)|*.ext|..." as Qt writes it ("Description (*.ext);;..."), and the
  // extension of the first entry's first pattern ("ext"; empty when it has none).
  static QString QtFilter(const std::string& filter);
  static QString FirstExtension(const std::string& filter);
};
