#pragma once
// Report tests without a printer: the program's state as start-up leaves it (print texts
// included), the real language files, a scripted prompter, and print dialogs that answer with a
// RecordingSurface and a clock that stands still. Sections a test puts into the run's table are
// put back at its end.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "platform/ansi_codec.h"
#include "printing/mod_print.h"
#include "printing/print_texts.h"
#include "program_dir.h"
#include "recording_surface.h"
#include "scripted_print_device.h"
#include "scripted_prompter.h"

class PrintFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
    ModPrintEnglish::InitPrintText();
    ModPrint::PrintDone = 0;
    ModPrint::PrintChoice = {};
  }
  void TearDown() override {
    for (auto& [position, printer] : replaced_) ModPrint::ReplaceSectionForTesting(position, printer);
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
  }

  // Puts a section of the test's own at a position for this test.
  void UseSection(int position, ModPrint::SectionPrinter printer) {
    auto old = ModPrint::ReplaceSectionForTesting(position, std::move(printer));
    replaced_.try_emplace(position, std::move(old));
  }

  // Ticks the positions and runs the print on a new recording surface of that size.
  RecordingSurface& Print(std::initializer_list<int> positions, double width = 4800, double height = 6800) {
    surface = std::make_unique<RecordingSurface>(width, height);
    device.Answer({surface.get()});
    ModPrint::PrintChoice = {};
    for (int p : positions) ModPrint::PrintChoice[static_cast<std::size_t>(p)] = 1;
    ModPrint::PrintSelected();
    return *surface;
  }

  // The 10-point line advance the run used.
  double TextAdvance() {
    surface->SetFontSize(10);
    return surface->LineAdvance();
  }

  ProgramDir dir;
  ScriptedPrompter prompter;
  ScriptedPrintDevice device;
  std::unique_ptr<RecordingSurface> surface;

 private:
  std::map<int, ModPrint::SectionPrinter> replaced_;
};
