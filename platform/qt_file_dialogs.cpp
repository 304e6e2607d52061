#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {

std::optional<std::string> Run(const FileDialogs::Request& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(save ? "SaveFileDialog" : "OpenFileDialog");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromStdString(request.filter));
  // The dialog adds the suffix itself, so its question about replacing a file sees the name
  // that will really be written.
  if (save) dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.front().toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::ShowOpen(const FileDialogs::Request& request) { return Run(request, false); }

std::optional<std::string> QtFileDialogs::ShowSave(const FileDialogs::Request& request) { return Run(request, true); }
