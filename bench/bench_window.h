#pragma once
// The benchmarks' real main window on the offscreen platform, and their main.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>

#include "core/band_table.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/language.h"
#include "main_window/frm_main.h"
#include "platform/app_paths.h"
#include "platform/qt_window_placement.h"
#include "offscreen_main.h"

// New data in English, band variant 0, the memory channels shown; the program folder is the
// build's.
inline void ResetBenchData() {
  AppPaths::SetProgramDirForTesting(LRP_BIN_DIR);
  ModFunLang::SetLanguage(1);
  ModFunLang::InitMessageTexts();
  ModFunLang::InitCommonCaptions();
  ModFunEnable::InitFeatureFlags();
  ModPreFile::SetBandVariant(0);
  ModDataDefine::InitAllData();
  ModGlobeV::ChannelKind = ChannelKinds::kMemory;
}

// The main window over new data that counts `channels` memory channels.
class BenchWindow {
 public:
  explicit BenchWindow(int channels) {
    WindowPlacement::SetStoreForTesting((std::filesystem::temp_directory_path() / "lrp-bench-placement.ini").string());
    ResetBenchData();
    ModGlobeV::DataImage.ChannelCount = static_cast<Integer>(channels);
    form = std::make_unique<frmMain>();
    form->show();
    QApplication::processEvents();
    // Larger than the offscreen screen: sized after the window has fitted itself to the screen
    // at its first show.
    form->resize(1280, 1000);
    QApplication::processEvents();
  }
  std::unique_ptr<frmMain> form;
};

