#include "signalling/channel_numbers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/channel_store.h"
#include "core/globals.h"

namespace ChannelNumbers {

ModPubFun::ItemList Items() {
  // Sorted as numbers before they become texts: a list of 758 channels in any order costs one
  // sort, not an exchange sort of texts.
  std::vector<int> numbers;
  const int count = ModShowFreFun::MemoryChannelCount();
  numbers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers.push_back(ModGlobeV::ChannelList[static_cast<std::size_t>(i)].Number);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  ModPubFun::ItemList items;
  items.reserve(numbers.size());
  for (int n : numbers) items.push_back(std::to_string(n));
  return items;
}

}  // namespace ChannelNumbers
