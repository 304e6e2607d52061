/*
 * Resets the shared program globals to start-up values, then runs the data and text initialisers
 * in a fixed sequence.
 */
#include "core/program_state.h"

#include "core/band_table.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"

namespace ModMain {

void InitProgramState() {
  ModGlobeV::TreeHidden = 0;
  ModGlobeV::IsInitializing = 0;
  ModGlobeV::CurrentChannelId = 0;
  ModGlobeV::EnteredPassword.clear();
  ModGlobeV::FreqListLow = 10.0;
  ModGlobeV::FreqListHigh = 999.0;
  ModelId = "VZ714KR";
  // The name is derived from ModelId, so this must follow the line that sets it.
  ModelName = ModPreFile::ModelDisplayName(ModelId);
  VersionId = "V101";
  ModGlobeV::ChannelKind = ChannelKinds::kMemory;
  BandVariant = 0;
  // Both BandVariant and the band table's variant are set to 0 here.
  ModPreFile::SetBandVariant(0);
  EchoLength = 0;
  ReadBlockLen = 16;
  WriteBlockLen = 16;
  IsWindowsVista = 0;

  ModHyper::InitHyperBands();
  ClearGridEditState();
  ModDataDefine::InitAllData();
  ModDataDefine::InitEmbeddedInfo();
  ModFunLang::InitMessageTexts();
  ModFunLang::InitCommonCaptions();
  ModFunEnable::InitFeatureFlags();
}

}  // namespace ModMain
