/*
 * Tests the ModPubFun helpers that look up, select and read items of a QComboBox filled by Fill.
 * An absent text or an out-of-range index falls back to the first item. An empty combo gives an
 * empty string or the caller's default, and GetComboNumber writes its output only when it can form
 * a 16-bit value.
 */
#include "core/dialogs/combo_helpers.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace ModPubFun;

namespace {

// "B" twice, to show that the first equal item counts.
void Fill(QComboBox& combo, QStringList items = {"A", "B", "C", "B"}) {
  // Clearing first lets a test refill the same combo, as SelectComboText does with an empty list.
  combo.clear();
  combo.addItems(items);
}

}  // namespace

TEST(ComboHelpers, FindAndGetItems) {
  QComboBox combo;
  Fill(combo);
  EXPECT_EQ(FindComboItem(&combo, "C"), "C");
  // "Z" is absent, so the first item, "A", is returned.
  EXPECT_EQ(FindComboItem(&combo, "Z"), "A");
  EXPECT_EQ(FindComboItem(&combo, "c"), "A") << "comparisons are case-sensitive";
  EXPECT_EQ(FindComboItem(&combo, "B "), "A") << "and whole-text";
  EXPECT_EQ(GetComboItem(&combo, 2), "C");
  EXPECT_EQ(GetComboItem(&combo, -1), "A");
  EXPECT_EQ(GetComboItem(&combo, 4), "A");
  // "B" sits at 1 and 3; the first match, 1, wins and the default 9 is unused.
  EXPECT_EQ(FindComboIndex(&combo, "B", 9), 1);
  EXPECT_EQ(FindComboIndex(&combo, "Z", 9), 0) << "an absent text gives 0, not the default";
  // An empty text gives the default 9 even though the combo has items, unlike an absent text,
  // which gives 0.
  EXPECT_EQ(FindComboIndex(&combo, "", 9), 9);

  QComboBox empty;
  EXPECT_EQ(FindComboItem(&empty, "A"), "");
  EXPECT_EQ(GetComboItem(&empty, 0), "");
  // With no items every lookup falls to its empty value: "" for texts, the default for the index.
  EXPECT_EQ(FindComboIndex(&empty, "A", 9), 9);
}

TEST(ComboHelpers, SelectComboText) {
  QComboBox combo;
  Fill(combo);
  SelectComboText(&combo, "B");
  EXPECT_EQ(combo.currentIndex(), 1);
  SelectComboText(&combo, "Z");
  EXPECT_EQ(combo.currentIndex(), 0);
  Fill(combo, {});
  SelectComboText(&combo, "A");
  // With no items the selection stays at -1 whatever the text.
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ComboHelpers, AddComboItemUniqueAppendsOnlyNewTexts) {
  QComboBox combo;
  Fill(combo, {"1", "2"});
  AddComboItemUnique(&combo, "2");
  AddComboItemUnique(&combo, "3");
  // A second "3" is found and not appended again, so the count stays at 3.
  AddComboItemUnique(&combo, "3");
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(2), "3");
}

TEST(ComboHelpers, GetComboNumberLeavesTheValueWhenItCannotGiveOne) {
  struct Case {
    QStringList items;
    int index;
    std::int16_t offset;
    std::int16_t expected;  // the value starts as 99
  };
  // The offset is added to the selected number: "12" with -1 gives 11. "32767" + 1 = 32768 and
  // "-32768" - 1 = -32769 both leave 16 bits, so the value stays 99, while "-32767" - 1 = -32768
  // just fits. "2.5" reads as 2.
  const Case cases[] = {
      {{"1", "12"}, 1, -1, 11},
      {{"1", "12"}, 0, 0, 1},
      {{"1", "12"}, -1, -1, 99},          // nothing selected
      {{"x"}, 0, 0, 99},                  // not a number
      {{"32767"}, 0, 1, 99},              // beyond 16 bits
      {{"-32768"}, 0, -1, 99},
      {{"-32767"}, 0, -1, INT16_MIN},
      {{"2.5"}, 0, 0, 2},
  };
  for (const auto& c : cases) {
    QComboBox combo;
    Fill(combo, c.items);
    combo.setCurrentIndex(c.index);
    std::int16_t value = 99;
    GetComboNumber(&combo, value, c.offset);
    EXPECT_EQ(value, c.expected) << c.items.join(",").toStdString() << " @" << c.index;
  }
}

TEST(ComboHelpers, GetComboItemOrDefault) {
  QComboBox combo;
  Fill(combo);
  // Index 3 is the second "B"; -1 and 4 are out of range and take default index 2, "C"; with
  // default 9 also out of range the result is empty.
  const struct {
    int index, defaultIndex;
    const char* item;
  } cases[] = {{0, 2, "A"}, {3, 2, "B"}, {-1, 2, "C"}, {4, 2, "C"}, {4, 9, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(GetComboItemOrDefault(c.index, &combo, c.defaultIndex), c.item) << c.index << "/" << c.defaultIndex;
  QComboBox empty;
  EXPECT_EQ(GetComboItemOrDefault(0, &empty, 0), "");
}
