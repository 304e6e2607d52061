#pragma once
// The settings dialogs' plain tests: the program's language files, new data, and channel lists
// made in the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/defaults.h"
#include "core/dialog_view.h"
#include "core/globals.h"
#include "core/language.h"
#include "program_dir.h"

class SignallingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ModFunLang::SetLanguage(1);
    ModDataDefine::InitAllData();
  }
  void TearDown() override {
    ModFunLang::SetLanguage(1);
    ModDataDefine::InitAllData();
  }

  // The memory channels, numbered in this order.
  static void Channels(std::initializer_list<int> numbers) {
    ModGlobeV::DataImage.ChannelCount = 0;
    for (int n : numbers) {
      ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(ModGlobeV::DataImage.ChannelCount++)];
      r = ChannelRecord{};
      r.Number = static_cast<Integer>(n);
      r.Used = 1;
    }
  }

  // The user's choice of an item by its text; a failure when the list lacks it.
  static void Choose(DialogView& view, const std::string& list, const std::string& item) {
    ControlView& c = view[list];
    c.index = ModPubFun::IndexOfItem(c.items, item);
    EXPECT_GE(c.index, 0) << list << " lacks " << item;
  }

  ProgramDir dir;
};
