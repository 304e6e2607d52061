/*
 * Hands each request to the installed Interface; while none is installed, every dialog returns
 * nullopt, the same as a cancel.
 */
#include "platform/file_dialogs.h"

namespace FileDialogs {
namespace {
Interface* g_dialogs = nullptr;
}  // namespace

void Install(Interface* dialogs) { g_dialogs = dialogs; }
Interface* Installed() { return g_dialogs; }

std::optional<std::string> ShowOpen(const Request& request) {
  if (!g_dialogs) return std::nullopt;
  return g_dialogs->Open(request);
}

std::optional<std::string> ShowSave(const Request& request) {
  if (!g_dialogs) return std::nullopt;
  return g_dialogs->Save(request);
}

}  // namespace FileDialogs
