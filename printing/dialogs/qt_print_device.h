#pragma once
// The system's print and page set-up dialogs on the program's one printer (created at its first
// use, kept for the whole run, so that what the user sets up holds for later prints), and the
// page header's clock in the system's locale.
#include <memory>

#include "printing/print_device.h"

class QPrinter;
class QtPageSurface;

class QtPrintDevice : public PrintDevice::Interface {
 public:
  QtPrintDevice();
  ~QtPrintDevice() override;
  // Portrait; the printer, paper and the rest as the user picks them. Page ranges are not
  // offered: the report prints whole.
  PageSurface* ShowPrintDialog() override;
  // Paper, margins and source; no orientation, the report prints portrait.
  void ShowPageSetup() override;

 private:
  QPrinter& Printer();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QtPageSurface> surface_;
};

namespace PrintingQt {
// The date in the locale's short form and the time with seconds, without a time zone.
PrintDevice::DateTime LocaleDateTime();
}  // namespace PrintingQt
