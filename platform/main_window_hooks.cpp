/*
 * Hooks() gives the installed hooks, or a do-nothing default while none is installed.
 */
#include "platform/main_window_hooks.h"

namespace MainWindow {
namespace {
MainWindowHooks g_none;
MainWindowHooks* g_hooks = nullptr;
}  // namespace
void InstallHooks(MainWindowHooks* hooks) { g_hooks = hooks; }
MainWindowHooks& Hooks() { return g_hooks ? *g_hooks : g_none; }
}  // namespace MainWindow
