#pragma once
// The open and save file dialogs. The window layer installs a Qt implementation; tests install a
// scripted double. A cancelled dialog gives no file name, and the caller then does nothing.
#include <optional>
#include <string>

namespace FileDialogs {

struct Request {
  std::string title;     // empty: the dialog's own title
  // "Description (*.ext)|*.ext", pairs of description and patterns separated by "|";
  // several patterns of one entry are separated by ";".
  std::string filter;
  std::string fileName;  // the file (or folder) the dialog starts at; may be empty
};

class Interface {
 public:
  virtual ~Interface() = default;
  virtual std::optional<std::string> Open(const Request& request) = 0;
  virtual std::optional<std::string> Save(const Request& request) = 0;
};

// Installs the dialogs for the rest of the run (nullptr: every dialog counts as cancelled).
void Install(Interface* dialogs);
Interface* Installed();

// The chosen file, or nullopt when the dialog was cancelled.
std::optional<std::string> ShowOpen(const Request& request);
std::optional<std::string> ShowSave(const Request& request);

}  // namespace FileDialogs
