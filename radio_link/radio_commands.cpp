#include "radio_link/radio_commands.h"

#include "core/data_files.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/main_window_hooks.h"
#include "platform/prompter.h"
#include "radio_link/comm_engine.h"
#include "radio_link/comm_image.h"
#include "radio_link/block_skip.h"

namespace RadioCommands {

namespace {

using namespace ModCommFun;

// Sets the mode and opens the port; false (and idle again) when the port did not open.
bool Begin(Long mode) {
  SetCommMode(mode);
  if (InitComm()) return true;
  SetCommMode(kIdle);
  return false;
}

void Abandon() {
  ClosePort();
  SetCommMode(kIdle);
}

bool Confirm(const ModFunLang::LangTable& text) {
  return Prompter::MsgBox(ModFunLang::Current(text), Prompter::Buttons::OkCancel, Prompter::Icon::Question) ==
         Prompter::Answer::Ok;
}

}  // namespace

void mnuProRead_Click() {
  if (IsCommRunning()) return;
  const std::string savePrompt = ModFunLang::GetMsgText("9001");
  // Only Yes saves; No and Cancel both go on to the read, whose confirmation can still stop it.
  if (ModPreFile::IsDataModified() &&
      Prompter::MsgBox(savePrompt, Prompter::Buttons::YesNoCancel, Prompter::Icon::Exclamation) ==
          Prompter::Answer::Yes)
    MainWindow::Hooks().mnuFileSave_Click();
  if (!Begin(kModeRead)) return;
  if (!Confirm(ModFunLang::ReadConfirmText)) {
    Abandon();
    return;
  }
  ModComm::InitCommData();
  ModCommSpeed::InitReadSpeed(0);
  Dialogs().ShowProgress();
}

void MnuProWrite_Click() {
  if (IsCommRunning()) return;
  if (!Begin(kModeWrite)) return;
  if (!Confirm(ModFunLang::WriteConfirmText)) {
    Abandon();
    return;
  }
  ModComm::InitCommData();
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  ModCommSpeed::InitWriteSpeed();
  if (!ModGlobeV::WriteDataOk) {
    // An area could not be encoded and has said so: nothing is sent.
    Abandon();
    return;
  }
  Dialogs().ShowProgress();
}

void ReadRMGDataFromRadio() {
  if (IsCommRunning()) return;
  if (!Begin(kModeEmbedded)) return;
  ModComm::InitCommData();
  WriteLink();
}

}  // namespace RadioCommands
