/*
 * Forwards the print and page set-up dialogs to the installed device, and with none installed the
 * print dialog counts as cancelled. Supplies the header's date and time from the installed clock,
 * or else from the C library's local time.
 */
#include "printing/print_device.h"

#include <ctime>

namespace PrintDevice {
namespace {

Interface* g_device = nullptr;
Clock g_clock;

std::string Formatted(const char* format, const std::tm& t) {
  char text[128];
  const std::size_t n = std::strftime(text, sizeof text, format, &t);
  // strftime returns 0 when the text does not fit in 128 bytes, so the result is then empty.
  return std::string(text, n);
}

}  // namespace

void Install(Interface* device) { g_device = device; }
Interface* Installed() { return g_device; }

PageSurface* ShowPrintDialog() { return g_device ? g_device->ShowPrintDialog() : nullptr; }

void ShowPageSetup() {
  if (g_device) g_device->ShowPageSetup();
}

void InstallClock(Clock clock) { g_clock = std::move(clock); }

DateTime Now() {
  if (g_clock) return g_clock();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {Formatted("%x", local), Formatted("%X", local)};
}

}  // namespace PrintDevice
