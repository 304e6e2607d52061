/*
 * Runs the program's open and save dialogs on QFileDialog through one shared Run. The request's
 * filter, in "description|patterns|..." form, is turned into Qt's form, and its first extension
 * becomes the default suffix.
 */
#include "platform/qt_file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {

std::optional<std::string> Run(const FileDialogs::Request& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(nullptr, QString::fromStdString(request.title));
  dialog.setAcceptMode(mode);
  // Open accepts only an existing file; Save accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilter(QtFileDialogs::QtFilter(request.filter));
  // A name typed without an extension gets the one of the filter, so the file shows up again.
  dialog.setDefaultSuffix(QtFileDialogs::FirstExtension(request.filter));
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  // Cancelling, or accepting with nothing selected, gives nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::Open(const FileDialogs::Request& request) {
  return Run(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogs::Save(const FileDialogs::Request& request) {
  return Run(request, QFileDialog::AcceptSave);
}

QString QtFileDialogs::QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList entries;
  // Parts are taken in pairs; a trailing description without patterns is dropped. "Text
  // files|*.txt;*.log" gives "Text files (*.txt *.log)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    // Qt reads the patterns from the parentheses of the description.
    const QString description = parts[i].trimmed();
    // A description that already ends with the joined patterns is kept unchanged.
    entries << (description.endsWith("(" + patterns + ")") ? description : description + " (" + patterns + ")");
  }
  return entries.join(";;");
}

QString QtFileDialogs::FirstExtension(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  if (parts.size() < 2) return {};
  const QString first = parts[1].split(';').front().trimmed();
  // "*.csv" gives "csv"; "*.*" gives empty because a second "*" follows, and "*" gives empty
  // because it lacks the "*." prefix.
  return first.startsWith("*.") && first.indexOf('*', 1) < 0 ? first.mid(2) : QString();
}
