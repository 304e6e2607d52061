/*
 * One global factory pointer that is not owned; Create returns null while none is installed.
 */
#include "platform/timer.h"

namespace Timers {
namespace {
TimerFactory* g_factory = nullptr;
}
void Install(TimerFactory* factory) { g_factory = factory; }
TimerFactory* Installed() { return g_factory; }
std::unique_ptr<Timer> Create() { return g_factory ? g_factory->Create() : nullptr; }
}  // namespace Timers
