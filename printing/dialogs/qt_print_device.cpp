#include "printing/dialogs/qt_print_device.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include "printing/dialogs/qt_page_surface.h"

namespace {

// The report's pages are laid out for portrait paper: five channel blocks and the book's fifty
// lines a page do not fit the height of landscape paper, so the set-up offers no orientation
// (which the print would not follow) rather than one that loses rows off the sheet.
void HideOrientation(QWidget* dialog) {
  if (auto* landscape = dialog->findChild<QRadioButton*>("landscape"))
    if (QWidget* group = landscape->parentWidget(); group && group != dialog) group->hide();
}

}  // namespace

QtPrintDevice::QtPrintDevice() = default;
QtPrintDevice::~QtPrintDevice() = default;

QPrinter& QtPrintDevice::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QApplication::applicationName());
  }
  return *printer_;
}

PageSurface* QtPrintDevice::ShowPrintDialog() {
  surface_.reset();
  QPrinter& printer = Printer();
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintDialog dialog(&printer, QApplication::activeModalWidget());
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  surface_ = std::make_unique<QtPageSurface>(printer);
  return surface_.get();
}

void QtPrintDevice::ShowPageSetup() {
  QPageSetupDialog dialog(&Printer(), QApplication::activeModalWidget());
  HideOrientation(&dialog);
  dialog.exec();
  Printer().setPageOrientation(QPageLayout::Portrait);
}

namespace PrintingQt {

PrintDevice::DateTime LocaleDateTime() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  // The long time format has the seconds; its time-zone fields ("t") are left out.
  QString format = locale.timeFormat(QLocale::LongFormat);
  QString time;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') continue;
    time += c;
  }
  return {locale.toString(now.date(), QLocale::ShortFormat).toStdString(),
          locale.toString(now.time(), time.trimmed()).toStdString()};
}

}  // namespace PrintingQt
