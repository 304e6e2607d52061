#pragma once
// Band-table tests: the real language files, a scripted prompter, band variant 0 and the hyper
// bands put back as start-up leaves them.
#include <gtest/gtest.h>

#include <string>

#include "core/band_table.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "program_dir.h"
#include "scripted_prompter.h"

class BandFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ModFunLang::SetLanguage(1);
    UseVariant(0);
    ModHyper::InitHyperBands();
  }
  void TearDown() override { UseVariant(0); }

  static void UseVariant(Integer variant) {
    ModMain::BandVariant = variant;
    ModPreFile::SetBandVariant(variant);
  }

  // How many times text 2001 was shown, with the warning icon and an OK button.
  int Warnings() const {
    int n = 0;
    for (const auto& s : prompter.shown())
      if (s.text == ModFunLang::GetLangText(2001) && s.icon == Prompter::Icon::Exclamation &&
          s.buttons == Prompter::Buttons::Ok)
        ++n;
    return n;
  }

  ProgramDir dir;
  ScriptedPrompter prompter;
};
