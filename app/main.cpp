// The program's entry: the start-up procedure, then the event loop.
#include <QApplication>

#include "app/startup.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_prompter.h"
#include "platform/qt_timer.h"
#include "printing/dialogs/qt_print_device.h"
#include "radio_link/dialogs/qt_comm_dialogs.h"

// QApplication is built before any other Qt object, and each service object below is a local of
// main, so it stays alive for the whole event loop that exec runs.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("LRP7140KR_USA");
  QtPrompter prompter;
  Prompter::Install(&prompter);
  QtFileDialogs fileDialogs;
  FileDialogs::Install(&fileDialogs);
  QtPrintDevice printDevice;
  PrintDevice::Install(&printDevice);
  PrintDevice::InstallClock(PrintingQt::LocaleDateTime);
  QtTimerFactory timers;
  Timers::Install(&timers);
  RadioLinkQt::Install();
  // Run returns nullptr when the first-run link test closed before a radio answered; the program
  // then ends with 0 and never enters the event loop.
  if (!Startup::Run()) return 0;
  return QApplication::exec();
}
