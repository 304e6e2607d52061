#pragma once
// Report tests without a printer: the program's state as start-up leaves it (print texts
// included), the real language files (ViewFixture), a scripted prompter, and print dialogs that answer with a
// RecordingSurface and a clock that stands still. Sections a test puts into the run's table are
// put back at its end.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "core/globals.h"
#include "printing/mod_print.h"
#include "printing/print_texts.h"
#include "recording_surface.h"
#include "scripted_print_device.h"
#include "scripted_prompter.h"
#include "view_fixture.h"

// Sections a test puts into the run's table, put back when it ends.
class TestSections {
 public:
  TestSections() = default;
  TestSections(const TestSections&) = delete;
  TestSections& operator=(const TestSections&) = delete;
  ~TestSections() {
    for (auto& [position, printer] : replaced_) ModPrint::ReplaceSectionForTesting(position, printer);
  }
  void Use(int position, ModPrint::SectionPrinter printer) {
    auto old = ModPrint::ReplaceSectionForTesting(position, std::move(printer));
    replaced_.try_emplace(position, std::move(old));
  }

 private:
  std::map<int, ModPrint::SectionPrinter> replaced_;
};

class PrintFixture : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    ModPrintEnglish::InitPrintText();
    ModPrint::PrintDone = 0;
    ModPrint::PrintChoice = {};
  }
  // Puts a section of the test's own at a position for this test.
  void UseSection(int position, ModPrint::SectionPrinter printer) { sections_.Use(position, std::move(printer)); }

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

  ScriptedPrompter prompter;
  ScriptedPrintDevice device;
  std::unique_ptr<RecordingSurface> surface;

 private:
  TestSections sections_;
};
