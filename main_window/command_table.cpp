#include "main_window/command_table.h"

#include <string>
#include <vector>

#include "channel_edit/dialogs/frm_ch_batch.h"
#include "channel_edit/dialogs/frm_ch_edit.h"
#include "core/dialogs/frm_language.h"
#include "core/dialogs/frm_model.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "main_window/frm_about.h"
#include "main_window/frm_main.h"
#include "printing/dialogs/frm_print_list.h"
#include "radio_link/dialogs/frm_com_set.h"
#include "radio_link/dialogs/frm_emg.h"
#include "radio_link/dialogs/frm_password.h"
#include "radio_link/dialogs/frm_test_data.h"
#include "radio_link/radio_commands.h"
#include "signalling/dialogs/frm_alert.h"
#include "signalling/dialogs/frm_commu_book.h"
#include "signalling/dialogs/frm_dtmf.h"
#include "signalling/dialogs/frm_note.h"
#include "signalling/dialogs/frm_option.h"
#include "signalling/dialogs/frm_scan.h"
#include "signalling/dialogs/frm_two_tone.h"

namespace MainCommands {
namespace {

// A settings dialog: created when needed, shown modally without an owner window. The main
// window does nothing after it closes; a dialog that changes what the grid shows redraws it.
template <class Dialog>
void Modal(frmMain&) {
  Dialog dialog;
  dialog.exec();
}

template <class Dialog>
std::unique_ptr<QDialog> Make() {
  return std::make_unique<Dialog>();
}

struct Entry {
  std::string menuItem;
  Target target;
  // The dialog the command shows, for the dialogs' contract test; empty for other commands.
  DialogFactory dialog = {};
};

// A command that shows a dialog of its own, modally and fresh each time.
template <class Dialog>
Entry ShowsDialog(std::string menuItem) {
  return {std::move(menuItem), Modal<Dialog>, Make<Dialog>};
}

// One line per command; an empty target until its window or engine is there. A command that
// shows a dialog names it (ShowsDialog, or its factory as the third item), which puts the dialog
// under the contract test.
std::vector<Entry>& Table() {
  static std::vector<Entry> table = {
      {"mnuFileNew", &frmMain::mnuFileNew_Click},
      {"mnuFileOpen", &frmMain::mnuFileOpen_Click},
      {"mnuFileSave", &frmMain::mnuFileSave_Click},
      {"mnuFileSaveAs", &frmMain::mnuFileSaveAs_Click},
      ShowsDialog<FrmPrintList>("mnuFilePrint"),
      {"mnuFileExit", &frmMain::mnuFileExit_Click},
      ShowsDialog<FrmModel>("MnuModelInfo"),
      {"mnuEditCH_Normal", &frmMain::mnuEditCH_Normal_Click},
      {"mnuEditCH_Limit", &frmMain::mnuEditCH_Limit_Click},
      {"mnuEditCH_Hyper1", &frmMain::mnuEditCH_Hyper1_Click},
      {"mnuEditCH_Hyper2", &frmMain::mnuEditCH_Hyper2_Click},
      {"MnuViewRadio", &frmMain::MnuViewRadio_Click},
      ShowsDialog<FrmOption>("MnuViewSetMode"),
      ShowsDialog<FrmDTMF>("MnuViewDTMF"),
      ShowsDialog<Frm2Tone>("MnuView2Tone"),
      ShowsDialog<Frm5Tone>("MnuView5Tone"),
      ShowsDialog<FrmScan>("MnuViewScan"),
      ShowsDialog<FrmAlert>("MnuViewAlert"),
      ShowsDialog<FrmCommuBook>("MnuCommBook"),
      ShowsDialog<FrmNote>("MnuViewNote"),
      // The viewer opens at the end of the read.
      {"MnuEMg", [](frmMain&) { RadioCommands::ReadRMGDataFromRadio(); }, Make<FrmEMG>},
      ShowsDialog<FrmTestData>("mnuTestData"),
      ShowsDialog<FrmCHBatch>("MnuCHBatch"),
      // Not a menu item: the channel grid's ">>" column opens the single-channel dialog.
      ShowsDialog<FrmCHEdit>("FrmCHEdit"),
      ShowsDialog<FrmComSet>("MnuSetCom"),
      ShowsDialog<FrmLanguage>("MnuSetLanguage"),
      {"MnuSetInit", &frmMain::MnuSetInit_Click},
      {"mnuProRead", [](frmMain&) { RadioCommands::mnuProRead_Click(); }},
      {"MnuProWrite", [](frmMain&) { RadioCommands::MnuProWrite_Click(); }},
      {"MnuProPassWord", [](frmMain&) { ModPassWord::ShowPasswordDialog(); }, Make<FrmPassWord>},
      {"MnuViewToolBar", &frmMain::MnuViewToolBar_Click},
      {"MnuViewStatusBar", &frmMain::MnuViewStatusBar_Click},
      {"MnuHelpContent", &frmMain::MnuHelpContent_Click},
      {"MnuHelpAbout", &frmMain::MnuHelpAbout_Click, Make<frmAbout>},
  };
  return table;
}

Entry* FindEntry(std::string_view menuItem) {
  for (auto& e : Table())
    if (e.menuItem == menuItem) return &e;
  return nullptr;
}

}  // namespace

Target Find(std::string_view menuItem) {
  const Entry* e = FindEntry(menuItem);
  return e ? e->target : Target{};
}

bool HasTarget(std::string_view menuItem) { return static_cast<bool>(Find(menuItem)); }

void Run(frmMain& form, std::string_view menuItem) {
  // A copy: the command may replace table entries (tests do) while it runs.
  if (Target t = Find(menuItem)) t(form);
}

std::vector<std::pair<std::string, DialogFactory>> Dialogs() {
  std::vector<std::pair<std::string, DialogFactory>> dialogs;
  for (const auto& e : Table())
    if (e.dialog) dialogs.emplace_back(e.menuItem, e.dialog);
  return dialogs;
}

Target ReplaceForTesting(std::string_view menuItem, Target target) {
  Entry* e = FindEntry(menuItem);
  if (!e) {
    Table().push_back({std::string(menuItem), std::move(target)});
    return {};
  }
  std::swap(e->target, target);
  return target;
}

}  // namespace MainCommands
