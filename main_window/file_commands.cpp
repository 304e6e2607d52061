// frmMain: the file commands (New, Open, Save, Save As, Initialise) and the question that the
// close asks about modified data.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/data_files.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "main_window/frm_main.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"

namespace {

constexpr const char* kDataSuffix = "dat";

using Prompter::Answer;

// The save question of key "9001": before New, before Initialise and before the close.
Answer AskSaveModified() {
  return Prompter::MsgBox(ModFunLang::GetMsgText("9001"), Prompter::Buttons::YesNoCancel, Prompter::Icon::Exclamation);
}

// "a.dat" in quotation marks, then the overwrite text; true when the user answers OK.
bool ConfirmOverwrite(const std::string& path) {
  const std::string text =
      "\"" + ModPubFun::FileNameOfPath(path) + "\"" + ModFunLang::Current(ModFunLang::OverwriteText);
  return Prompter::MsgBox(text, Prompter::Buttons::OkCancel, Prompter::Icon::Question) == Answer::Ok;
}

// A data file name ends in ".dat", in any case: its channel file is then named apart from it.
bool HasDataExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".dat";
}

// Sets a flag for the time of a scope, also when the scope is left by an exception.
struct FlagScope {
  explicit FlagScope(Integer& flag) : flag_(flag) { flag_ = -1; }
  ~FlagScope() { flag_ = 0; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
  Integer& flag_;
};

}  // namespace

void frmMain::mnuFileNew_Click() {
  const bool initializing = ModGlobeV::IsInitializing != 0;
  if (ModPreFile::IsDataModified()) {
    const Answer answer = AskSaveModified();
    // New goes on after any answer: its clearing question can still stop it. Initialise asks
    // no clearing question, so a cancelled question or save stops it here.
    if (answer == Answer::Yes) {
      if (!FileSave() && initializing) return;
    } else if (answer == Answer::Cancel && initializing) {
      return;
    }
  }
  if (!initializing && Prompter::MsgBox(ModFunLang::Current(ModFunLang::DataClearedText), Prompter::Buttons::OkCancel,
                                        Prompter::Icon::Exclamation) != Answer::Ok)
    return;
  ModPreFile::NewData();
}

void frmMain::MnuSetInit_Click() {
  FlagScope initializing(ModGlobeV::IsInitializing);
  mnuFileNew_Click();
}

void frmMain::mnuFileOpen_Click() {
  if (ModPreFile::IsDataModified()) {
    const Answer answer = Prompter::MsgBox(ModFunLang::Current(ModFunLang::ModifiedSaveText),
                                           Prompter::Buttons::YesNoCancel, Prompter::Icon::Exclamation);
    if (answer == Answer::Cancel) return;
    // The open dialog comes whatever the save did; cancelling it keeps the data.
    if (answer == Answer::Yes) FileSave();
  }
  OpenDataFile();
}

void frmMain::OpenDataFile() {
  const auto path = FileDialogs::Open({dataFileFilter_.toStdString(), dlgFileName_, ""});
  if (!path) return;
  dlgFileName_ = *path;
  // The file name changes only when the file was read: a refused file leaves the data and
  // the name of the file they came from.
  ModPreFile::ReadDataFile(*path);
}

void frmMain::mnuFileSave_Click() { FileSave(); }

bool frmMain::FileSave() {
  if (ModGlobeV::IsUntitled) return FileSaveAs();
  if (!ConfirmOverwrite(ModGlobeV::DataFileName)) return false;
  return SaveDataFile(ModGlobeV::DataFileName);
}

void frmMain::mnuFileSaveAs_Click() { FileSaveAs(); }

bool frmMain::FileSaveAs() {
  dlgFileName_ = ModGlobeV::DataFileName;
  const auto chosen = FileDialogs::Save({dataFileFilter_.toStdString(), dlgFileName_, kDataSuffix});
  if (!chosen) return false;
  dlgFileName_ = *chosen;
  std::string path = *chosen;
  // A name without an extension got ".dat" from the dialog, which also asked about an existing
  // file. One with another extension gets ".dat" here, and the question when that file exists.
  if (!HasDataExtension(path)) {
    path += std::string(".") + kDataSuffix;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !ConfirmOverwrite(path)) return false;
  }
  if (!SaveDataFile(path)) return false;
  // The caption names the file the data now belong to.
  ReShowListByData();
  return true;
}

bool frmMain::SaveDataFile(const std::string& path) {
  // The data belong to the new name only once they are written there.
  const std::string previous = ModGlobeV::DataFileName;
  ModGlobeV::DataFileName = path;
  if (ModPreFile::WriteDataFile()) return true;
  ModGlobeV::DataFileName = previous;
  return false;
}

bool frmMain::Form_QueryUnload() {
  if (!ModPreFile::IsDataModified()) return true;
  switch (AskSaveModified()) {
    case Answer::Yes: return FileSave();  // a cancelled or failed save keeps the window open
    case Answer::No: return true;
    default: return false;
  }
}
