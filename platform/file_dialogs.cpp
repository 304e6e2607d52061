#include "platform/file_dialogs.h"

namespace FileDialogs {
namespace {
Interface* g_dialogs = nullptr;
}

void Install(Interface* dialogs) { g_dialogs = dialogs; }
Interface* Installed() { return g_dialogs; }

std::optional<std::string> Open(const Request& request) {
  return g_dialogs ? g_dialogs->ShowOpen(request) : std::nullopt;
}

std::optional<std::string> Save(const Request& request) {
  return g_dialogs ? g_dialogs->ShowSave(request) : std::nullopt;
}

}  // namespace FileDialogs
