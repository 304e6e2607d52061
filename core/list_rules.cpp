/*
 * Maps stored list positions to the item texts of an ItemList and back. Out-of-range positions and
 * unmatched texts fall back to item 0 or to a default the caller gives. It also turns a shown item
 * into a 16-bit number.
 */
#include "core/list_rules.h"

#include "platform/number_text.h"

namespace ModPubFun {

namespace {
bool InList(const ItemList& items, int index) { return index >= 0 && index < static_cast<int>(items.size()); }
}  // namespace

int IndexOfItem(const ItemList& items, std::string_view text) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

std::string GetComboItem(const ItemList& items, int index) {
  if (items.empty()) return {};
  // A negative or too-large index falls back to item 0, so {"A","B"} with 5 gives "A".
  return items[static_cast<std::size_t>(InList(items, index) ? index : 0)];
}

std::string GetComboItemOrDefault(int index, const ItemList& items, int defaultIndex) {
  const int i = InList(items, index) ? index : defaultIndex;
  // The default index is range-checked too, so a bad default yields "" instead of an out-of-range
  // access.
  return InList(items, i) ? items[static_cast<std::size_t>(i)] : std::string();
}

std::string FindComboItem(const ItemList& items, std::string_view text) {
  if (items.empty()) return {};
  const int i = IndexOfItem(items, text);
  return items[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

int SelectComboTextPosition(const ItemList& items, std::string_view text) {
  const std::string item = FindComboItem(items, text);
  // Because item 0 is the fallback, an unmatched text gives 0. The result is -1 only when the item
  // is empty: an empty list, or an item 0 that is itself "".
  return item.empty() ? -1 : IndexOfItem(items, item);
}

int FindComboIndex(const ItemList& items, std::string_view text, int defaultIndex) {
  if (items.empty() || text.empty()) return defaultIndex;
  const int i = IndexOfItem(items, text);
  // A non-empty text with no match gives 0, not defaultIndex.
  return i < 0 ? 0 : i;
}

void AddComboItemUnique(ItemList& items, std::string_view text) {
  if (IndexOfItem(items, text) < 0) items.emplace_back(text);
}

std::optional<std::int16_t> ComboNumberOf(std::string_view shownItem, std::int16_t offset) {
  const auto number = NumberText::CInt(shownItem);
  if (!number) return std::nullopt;
  // The sum is taken in int so the range test catches overflow: "32767" with offset 1 sums to
  // 32768 and gives nullopt.
  const int sum = *number + offset;
  if (sum < INT16_MIN || sum > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(sum);
}

void GetComboNumberOfText(std::string_view shownItem, std::int16_t& value, std::int16_t offset) {
  if (const auto number = ComboNumberOf(shownItem, offset)) value = *number;
}

void GetComboNumber(const ItemList& items, int position, std::int16_t& value, std::int16_t offset) {
  if (InList(items, position)) GetComboNumberOfText(items[static_cast<std::size_t>(position)], value, offset);
}

}  // namespace ModPubFun
