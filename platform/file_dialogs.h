#pragma once
// The open and save dialogs for files. The window layer installs a Qt implementation; tests
// install a scripted double. A cancelled dialog gives no path, which every caller takes as a
// request to do nothing.
#include <optional>
#include <string>

namespace FileDialogs {

struct Request {
  std::string filter;         // "Data File (*.dat)": a description and its patterns
  std::string fileName;       // the name (or path) the dialog starts with
  std::string defaultSuffix;  // saving: added with a "." to a chosen name that has no extension
};

class Interface {
 public:
  virtual ~Interface() = default;
  // An existing file to open; nullopt when cancelled.
  virtual std::optional<std::string> ShowOpen(const Request& request) = 0;
  // A file to save to; the default suffix is added to a file name holding no "." before the
  // dialog's own question about replacing an existing file. nullopt when cancelled.
  virtual std::optional<std::string> ShowSave(const Request& request) = 0;
};

// Installs the dialogs for the rest of the run (nullptr: every dialog counts as cancelled).
void Install(Interface* dialogs);
Interface* Installed();

std::optional<std::string> Open(const Request& request);
std::optional<std::string> Save(const Request& request);

}  // namespace FileDialogs
