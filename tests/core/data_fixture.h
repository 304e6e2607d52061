#pragma once
// Data-model tests: a program folder without templates, the real language files, a scripted
// prompter, a window double counting redraws, and the program's state as start-up leaves it
// (band variant 0, new data from the defaults).
#include <gtest/gtest.h>

#include <string>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "core/program_state.h"
#include "counting_window.h"
#include "program_dir.h"
#include "scripted_prompter.h"

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ModMain::InitProgramState();
    ModFunLang::SetLanguage(1);
    ModFunLang::InitMessageTexts();
    ModHyper::InitHyperBands();
    ModGlobeV::FactoryFres = 0;
    ModGlobeV::IsInitializing = 0;
    ModGlobeV::ChannelKind = 0;
    MainWindow::InstallHooks(&hooks);
    NewDataInVariant(0);
    hooks.redraws = 0;
  }
  void TearDown() override {
    ModFunLang::SetLanguage(1);
    ModFunLang::InitMessageTexts();
    MainWindow::InstallHooks(nullptr);
    ModGlobeV::FactoryFres = 0;
    ModGlobeV::IsInitializing = 0;
    ModGlobeV::ChannelKind = 0;
    ModMain::ModelId = "VZ714KR";
    UseVariant(0);
  }

  static void UseVariant(Integer variant) {
    ModMain::BandVariant = variant;
    ModPreFile::SetBandVariant(variant);
  }
  static void NewDataInVariant(Integer variant) {
    UseVariant(variant);
    ModDataDefine::InitAllData();
  }

  // Memory channel at a list position, and the numbers of the list in order.
  static ChannelRecord& At(int position) { return ModGlobeV::ChannelList[static_cast<std::size_t>(position)]; }
  static std::vector<int> Numbers() {
    std::vector<int> out;
    for (int i = 0; i < ModGlobeV::DataImage.ChannelCount; ++i) out.push_back(At(i).Number);
    return out;
  }
  // Appends default memory channels with these numbers on these receive frequencies (MHz).
  static void AddChannels(std::initializer_list<std::pair<int, const char*>> channels) {
    for (const auto& [n, f] : channels) ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), f, 0, 0);
  }
  // The shown receive frequency of a stored record.
  static std::string Rx(const ChannelRecord& r) { return ModShowFreFun::ChannelRxText(r); }

  ProgramDir dir;
  ScriptedPrompter prompter;
  CountingWindow hooks;
};
