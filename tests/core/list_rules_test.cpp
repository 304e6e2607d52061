/*
 * Checks the list helpers that turn a stored position into the shown text, a shown text into a
 * position, a new text into a unique appended item, and an entry into a 16-bit number. Each table
 * row pairs one list and input with what every helper must give, including the fallbacks when the
 * list cannot serve the input.
 */
#include "core/list_rules.h"

#include <gtest/gtest.h>

using namespace ModPubFun;

namespace {
// "B" twice: the first equal item counts.
const ItemList kItems = {"A", "B", "C", "B"};
const ItemList kEmpty = {};
}  // namespace

TEST(ListRules, StoredPositionsToShownItems) {
  const struct {
    const ItemList& items;
    int index;
    const char* item;         // GetComboItem
    const char* orDefault2;   // GetComboItemOrDefault with default 2
    const char* orDefault9;   // ... with a default outside the list
  } cases[] = {
      {kItems, 2, "C", "C", "C"},     {kItems, 0, "A", "A", "A"},  {kItems, -1, "A", "C", ""},
      {kItems, 4, "A", "C", ""},      {kEmpty, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetComboItem(c.items, c.index), c.item);
    // With index -1 or 4 the default 2 picks "C"; a default of 9 is itself outside the list, so
    // the result is empty.
    EXPECT_EQ(GetComboItemOrDefault(c.index, c.items, 2), c.orDefault2);
    EXPECT_EQ(GetComboItemOrDefault(c.index, c.items, 9), c.orDefault9);
  }
}

TEST(ListRules, ShownTextsToPositions) {
  const struct {
    const ItemList& items;
    const char* text;
    const char* found;  // FindComboItem
    int selected;       // SelectComboTextPosition
    int index;          // FindComboIndex with default 9
  } cases[] = {
      {kItems, "B", "B", 1, 1},  {kItems, "C", "C", 2, 2},
      {kItems, "Z", "A", 0, 0},  // absent: item 0, not the default
      {kItems, "c", "A", 0, 0},  // case-sensitive
      {kItems, "B ", "A", 0, 0},  // whole text
      {kItems, "", "A", 0, 9},   // an empty text gives the default index
      {kEmpty, "A", "", -1, 9},
  };
  // An absent text gives item 0 from FindComboItem and SelectComboTextPosition, but FindComboIndex
  // gives the default only for an empty text or an empty list; an empty list makes
  // SelectComboTextPosition give -1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindComboItem(c.items, c.text), c.found);
    EXPECT_EQ(SelectComboTextPosition(c.items, c.text), c.selected);
    EXPECT_EQ(FindComboIndex(c.items, c.text, 9), c.index);
  }
}

TEST(ListRules, AddComboItemUniqueAppendsOnlyNewTexts) {
  ItemList items = {"1", "2"};
  for (const char* t : {"2", "3", "3"}) AddComboItemUnique(items, t);
  EXPECT_EQ(items, (ItemList{"1", "2", "3"}));
}

TEST(ListRules, GetComboNumberLeavesTheValueWhenItCannotGiveOne) {
  const ItemList items = {"7", "x", "32767", "-32768"};
  const struct {
    int position;
    std::int16_t offset;
    std::int16_t expected;  // from 100
  } cases[] = {{0, -1, 6}, {1, 0, 100}, {2, 1, 100}, {3, -1, 100}, {3, 5, -32763}, {-1, 0, 100}, {4, 0, 100}};
  for (const auto& c : cases) {
    std::int16_t value = 100;
    // The item's number plus the offset is stored; "x", a sum outside int16 (32767 + 1, -32768 -
    // 1) or a position outside the list leaves value at 100, while -32768 + 5 gives -32763.
    GetComboNumber(items, c.position, value, c.offset);
    EXPECT_EQ(value, c.expected) << c.position << " " << c.offset;
  }
}
