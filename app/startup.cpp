#include "app/startup.h"

#include "app/frm_splash.h"
#include "channel_edit/batch_options.h"
#include "core/band_table.h"
#include "core/defaults.h"
#include "core/dialogs/frm_language.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "core/settings_files.h"
#include "core/test_data.h"
#include "platform/ansi_codec.h"
#include "platform/app_paths.h"
#include "platform/number_text.h"
#include "platform/system_locale.h"
#include "printing/print_texts.h"
#include "radio_link/dialogs/load_frm_link.h"
#include "radio_link/set_comm.h"

namespace Startup {

frmSplash* Run() {
  ModGlobeV::TreeHidden = 0;
  ModGlobeV::IsInitializing = 0;

  // Number texts are always read and written in the C locale here, so the user's decimal
  // separator is never changed and there is nothing to remember of it.

  // The language and the code page of stored texts follow the system locale.
  const bool chinese = SystemLocale::IsChineseChina();
  AnsiCodec::Select(chinese ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(chinese ? 2 : 1);
  ModFunLang::UseQtTexts();

  ModGlobeV::CurrentChannelId = 0;
  ModGlobeV::EnteredPassword.clear();
  ModGlobeV::FreqListLow = 10.0;
  ModGlobeV::FreqListHigh = 999.0;
  ModMain::ModelId = "VZ714KR";
  ModMain::ModelName = ModPreFile::ModelDisplayName(ModMain::ModelId);
  ModMain::VersionId = "V101";
  ModGlobeV::ChannelKind = 0;
  ModMain::BandVariant = 0;
  ModPreFile::SetBandVariant(0);
  ModMain::EchoLength = 0;
  ModMain::ReadBlockLen = 16;
  ModMain::WriteBlockLen = 16;
  ModMain::IsWindowsVista = 0;

  ModMain::ReadSetupIni();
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

  ModHyper::InitHyperBands();
  ModMain::ClearGridEditState();
  ModDataDefine::InitAllData();
  ModDataDefine::InitEmbeddedInfo();
  ModFunLang::InitMessageTexts();
  ModFunLang::InitCommonCaptions();
  ModPrintEnglish::InitPrintText();
  ModFunEnable::InitFeatureFlags();

  auto* splash = new frmSplash;
  splash->Show();

  ModTestData::CheckTestMode();
  if (ModFunEnable::FeatureHelp != 0)
    ModMain::HelpFile = AppPaths::InProgramDir(ModGlobeV::Language == 2 ? "LRP7140KR_USAC.chm" : "LRP7140KR_USAE.chm");
  ModCHBatch::LoadBatchOptions();
  ModMain::LoadSettingFlags();
  return splash;
}

}  // namespace Startup
