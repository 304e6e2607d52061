/*
 * Implements the engine's dialog hooks over a list of open progress dialogs and installs the Qt
 * serial link in ModCommFun. ShowProgress registers its dialog only for the length of the modal
 * run, so the setters and UnloadProgress reach it while it is shown. With none open they do
 * nothing and the caption reads empty.
 */
#include "radio_link/dialogs/qt_comm_dialogs.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/qt_serial_link.h"
#include "radio_link/dialogs/frm_emg.h"
#include "radio_link/dialogs/frm_password.h"
#include "radio_link/dialogs/frm_progress.h"

void QtCommDialogs::ShowProgress() {
  FrmProgress dialog;
  // The dialog lives on this stack frame, so its pointer must leave open_ before the function
  // returns.
  open_.push_back(&dialog);
  dialog.ShowModal();
  open_.erase(std::remove(open_.begin(), open_.end(), &dialog), open_.end());
}

void QtCommDialogs::UnloadProgress() {
  for (FrmProgress* dialog : open_) dialog->Unload();
}

bool QtCommDialogs::ProgressVisible() const {
  return std::any_of(open_.begin(), open_.end(), [](const FrmProgress* d) { return d->isVisible(); });
}

void QtCommDialogs::SetProgressValue(int percent) {
  for (FrmProgress* dialog : open_) dialog->SetProgressValue(percent);
}

bool QtCommDialogs::AskPassword() { return ModPassWord::ShowPasswordDialog(); }

std::string QtCommDialogs::ProgressCaption() const {
  // The caption is read from the most recently opened dialog, while the setters below apply to
  // every open one.
  return open_.empty() ? std::string() : open_.back()->windowTitle().toStdString();
}

void QtCommDialogs::SetProgressCaption(const std::string& caption) {
  for (FrmProgress* dialog : open_) dialog->SetCaption(QString::fromStdString(caption));
}

void QtCommDialogs::ShowProgressCancel(bool shown) {
  for (FrmProgress* dialog : open_) dialog->ShowCancelButton(shown);
}

namespace RadioLinkQt {

void Install() {
  // Owned by the application object, so the port is closed before Qt goes.
  auto* link = new QtSerialLink(QCoreApplication::instance());
  // Static so the pointer handed to the engine stays valid after Install returns.
  static QtCommDialogs dialogs;
  ModCommFun::InstallLink(link);
  ModCommFun::InstallDialogs(&dialogs);
  ModCommFun::SetEmbeddedReadEnd(ModComm::ShowEmbeddedInfo);
  // Clears all three hooks when the application object deletes the link, so the engine is left
  // holding no pointer to a deleted port.
  QObject::connect(link, &QObject::destroyed, [] {
    ModCommFun::InstallLink(nullptr);
    ModCommFun::InstallDialogs(nullptr);
    ModCommFun::SetEmbeddedReadEnd(nullptr);
  });
}

}  // namespace RadioLinkQt
