#pragma once
// The program's state as start-up leaves it: the language and code page given, the feature flags
// and hyper bands, the model of band variant 0, and the default configuration, saved.
#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "platform/ansi_codec.h"

inline void InitStartupState(Integer language = 1, AnsiCodec::CodePage codePage = AnsiCodec::CodePage::Windows1252) {
  AnsiCodec::Select(codePage);
  ModFunLang::SetLanguage(language);
  ModFunLang::InitMessageTexts();
  ModFunEnable::InitFeatureFlags();
  ModHyper::InitHyperBands();
  ModMain::BandVariant = 0;
  ModPreFile::SetBandVariant(0);
  ModMain::ModelId = "VZ714KR";
  ModMain::VersionId = "V101";
  ModMain::RadioBandVariant = 0;
  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
}
