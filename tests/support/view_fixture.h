#pragma once
// Tests of a dialog's view and store without a window: the program's state as start-up leaves
// it, in a temporary program folder with the real language files, in English unless a test
// switches, with the windows-1252 code page.
#include <gtest/gtest.h>

#include "core/dialog_view.h"
#include "core/language.h"
#include "core/program_state.h"
#include "platform/ansi_codec.h"
#include "program_dir.h"

class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
    DialogView::TakeMissingReads();
  }
  void TearDown() override {
    // A name read from a view that holds no such control is a misspelt name.
    EXPECT_EQ(DialogView::TakeMissingReads(), std::vector<std::string>{}) << "names read that no view holds";
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
  }

  ProgramDir dir;
};
