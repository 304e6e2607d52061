#include "core/comm_book.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/pub_fun.h"
#include "core/trim_at_nul.h"

namespace ModCommBook {
namespace {

std::optional<long> SortKey(const CommBookEntry& entry) {
  std::string id = entry.CallId.Raw();
  for (char& c : id)
    if (c == ' ') c = 'A';
  id = ModShowFreFun::TrimAtNul(id);
  while (id.size() < 5) id.push_back('B');
  long key = 0;
  for (char c : id) {
    const int digit = ModPubFun::HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    key = key * 16 + digit;
  }
  return key;
}

}  // namespace

bool SortCommBook() {
  auto& book = ModGlobeV::DataImage.CommBook;
  std::array<long, kCommBookEntries> keys{};
  for (int i = 0; i < kCommBookEntries; ++i) {
    const auto key = SortKey(book[i]);
    if (!key) return false;
    keys[i] = *key;
  }
  // The entries themselves move with their keys: a stored Slot that does not match its
  // position (a hand-made book file) cannot duplicate or lose an entry.
  for (int i = 0; i < kCommBookEntries - 1; ++i) {
    for (int j = i + 1; j < kCommBookEntries; ++j) {
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(book[i], book[j]);
      }
    }
  }
  for (int i = 0; i < kCommBookEntries; ++i) book[i].Slot = static_cast<Integer>(i);
  return true;
}

}  // namespace ModCommBook
