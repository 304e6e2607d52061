#pragma once
// The settings dialogs' tests: channel lists made in the test, a choice made in a view, the check
// of a list's items.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/dialog_view.h"
#include "core/globals.h"
#include "view_fixture.h"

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

// The user's choice of an item by its text; a failure when the list lacks it.
inline void Choose(DialogView& view, const std::string& list, const std::string& item) {
  ControlView& c = view[list];
  c.index = ModPubFun::IndexOfItem(c.items, item);
  EXPECT_GE(c.index, 0) << list << " lacks " << item;
}
