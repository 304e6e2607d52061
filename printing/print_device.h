#pragma once
// The system's print and page set-up dialogs on the program's one printer, and the clock of the
// page header. The window layer installs the Qt versions; tests install scripted doubles.
#include <functional>
#include <string>

class PageSurface;

namespace PrintDevice {

class Interface {
 public:
  virtual ~Interface() = default;
  // Shows the print dialog. The surface of the document the user chose to print (on the printer
  // or into a file), or nullptr when the dialog was cancelled. The surface is the caller's until
  // the next call.
  virtual PageSurface* ShowPrintDialog() = 0;
  // Shows the page set-up dialog on the same printer; what is chosen there holds for later runs,
  // a cancel changes nothing.
  virtual void ShowPageSetup() = 0;
};

// Installs the dialogs for the rest of the run (nullptr: every print dialog counts as cancelled).
void Install(Interface* device);
Interface* Installed();

PageSurface* ShowPrintDialog();
void ShowPageSetup();

// Now, as the page header shows it: the date in the locale's short form and the time with
// seconds.
struct DateTime {
  std::string date;
  std::string time;
};
using Clock = std::function<DateTime()>;
// Installs the clock (an empty one: the C library's local time, "%x" and "%X").
void InstallClock(Clock clock);
DateTime Now();

}  // namespace PrintDevice
