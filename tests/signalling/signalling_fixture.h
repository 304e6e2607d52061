#pragma once
// The settings dialogs' tests: channel lists made in the test, the check of a list's items; for
// the plain tests, the program's language files and new data.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/defaults.h"
#include "core/dialog_view.h"
#include "core/globals.h"
#include "core/language.h"
#include "program_dir.h"

// The memory channels, numbered in this order.
inline void Channels(std::initializer_list<int> numbers) {
  ModGlobeV::DataImage.ChannelCount = 0;
  for (int n : numbers) {
    ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(ModGlobeV::DataImage.ChannelCount++)];
    r = ChannelRecord{};
    r.Number = static_cast<Integer>(n);
    r.Used = 1;
  }
}

// A choice list's items are none of them empty, and no two are the same.
inline void ExpectDistinctItems(const ModPubFun::ItemList& items, const std::string& list) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_FALSE(items[i].empty()) << list << " item " << i;
    EXPECT_EQ(ModPubFun::IndexOfItem(items, items[i]), static_cast<int>(i)) << list << " repeats " << items[i];
  }
}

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

  // The user's choice of an item by its text; a failure when the list lacks it.
  static void Choose(DialogView& view, const std::string& list, const std::string& item) {
    ControlView& c = view[list];
    c.index = ModPubFun::IndexOfItem(c.items, item);
    EXPECT_GE(c.index, 0) << list << " lacks " << item;
  }

  ProgramDir dir;
};
