#include "app/startup.h"

#include "app/frm_splash.h"
#include "channel_edit/batch_options.h"
#include "core/dialogs/frm_language.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/settings_files.h"
#include "core/test_data.h"
#include "platform/ansi_codec.h"
#include "platform/number_text.h"
#include "platform/system_locale.h"
#include "printing/print_texts.h"
#include "radio_link/dialogs/load_frm_link.h"
#include "radio_link/set_comm.h"

namespace Startup {

frmSplash* Run() {
  // Number texts are always read and written in the C locale here, so the user's decimal
  // separator is never changed and there is nothing to remember of it.

  // The language and the code page of stored texts follow the system locale.
  const bool chinese = SystemLocale::IsChineseChina();
  AnsiCodec::Select(chinese ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(chinese ? 2 : 1);
  ModFunLang::UseQtTexts();

  // Read first: FactoryFres decides which channels the model template gives the new data.
  ModMain::ReadSetupIni();
  // The constants, new data with the model template, the message tables and the feature
  // switches: the state every test starts from too.
  ModMain::InitProgramState();

  // A saved port the system no longer lists gives way to the first one it lists.
  ModSetComm2::CheckSavedComPort();
  if (ModGlobeV::IsFirstRun) {
    // The first-run link test, shown modally; a radio that answered clears IsFirstRun.
    RadioLinkQt::ShowLoadFrmLink();
    if (ModGlobeV::IsFirstRun) {  // closed before a radio answered
      ModMain::EndProgram(false);
      return nullptr;
    }
    ModMain::WriteSetupValue("IsFirstRun", "0");
  }
  ModMain::WriteSetupValue("comPort", NumberText::ToText(ModGlobeV::ComPort));

  ModPrintEnglish::InitPrintText();

  auto* splash = new frmSplash;
  splash->Show();

  ModTestData::CheckTestMode();
  if (ModFunEnable::FeatureHelp != 0)
    ModMain::HelpFile = ModMain::HelpFilePath();
  ModCHBatch::LoadBatchOptions();
  ModMain::LoadSettingFlags();
  return splash;
}

}  // namespace Startup
