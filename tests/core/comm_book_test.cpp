#include "core/comm_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"

namespace {

class SortCommBook : public ::testing::Test {
 protected:
  // The book from (call ID, name) pairs, the rest empty; slots numbered as the book keeps them.
  void SetBook(const std::vector<std::pair<std::string, std::string>>& entries) {
    ModGlobeV::DataImage = DataImage{};
    for (int n = 0; n < kCommBookEntries; ++n) {
      CommBookEntry& e = Book()[n];
      e.Slot = static_cast<Integer>(n);
      const bool given = n < static_cast<int>(entries.size());
      e.CallId.SetRaw(given ? entries[n].first : std::string(1, '\0'));
      e.Name.SetRaw(given ? entries[n].second : "E" + std::to_string(n));
    }
  }
  static CommBook& Book() { return ModGlobeV::DataImage.CommBook; }
  static std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int n = 0; n < count; ++n) names.push_back(Book()[n].Name.Raw().substr(0, Book()[n].Name.Raw().find(' ')));
    return names;
  }
};

std::string WithNul(std::string s) {
  s.push_back('\0');
  return s;
}

TEST_F(SortCommBook, OrdersByTheHexadecimalKeyOfTheCallId) {
  // Keys: 12345, 123BB, 12BBB, 5BBBB, A1BBB (a space reads as A), and BBBBB for the empty IDs.
  SetBook({{WithNul("5"), "five"}, {WithNul(""), "empty"}, {"12345", "full"}, {WithNul("123"), "three"},
           {WithNul("12"), "two"}, {WithNul(" 1"), "space"}});
  ASSERT_TRUE(ModCommBook::SortCommBook());
  EXPECT_EQ(Names(6), (std::vector<std::string>{"full", "three", "two", "five", "space", "empty"}));
  EXPECT_EQ(Book()[0].CallId.Raw(), "12345") << "the entries keep their contents";
  EXPECT_EQ(Book()[4].CallId.Raw(), WithNul(" 1") + "  ");
  for (int n = 0; n < kCommBookEntries; ++n) EXPECT_EQ(Book()[n].Slot, n);
}

TEST_F(SortCommBook, KeepsTheExchangeSortsOrderAmongEqualKeys) {
  // i = 0 swaps with the smaller key at 2, which carries "first" behind "second".
  SetBook({{WithNul("2"), "first"}, {WithNul("2"), "second"}, {WithNul("1"), "one"}});
  ASSERT_TRUE(ModCommBook::SortCommBook());
  EXPECT_EQ(Names(3), (std::vector<std::string>{"one", "second", "first"}));
  // The empty entries compare equal and keep their order.
  for (int n = 3; n < kCommBookEntries; ++n) EXPECT_EQ(Names(n + 1)[n], "E" + std::to_string(n));
}

TEST_F(SortCommBook, AnIdThatIsNotHexadecimalLeavesTheBookUntouched) {
  for (const std::string id : {"12G", "1-2", "1.5", "+1"}) {
    SetBook({{WithNul("9"), "nine"}, {WithNul(id), "bad"}, {WithNul("1"), "one"}});
    Book()[2].Slot = 7;  // even a stale slot stays as it was
    const CommBook before = Book();
    EXPECT_FALSE(ModCommBook::SortCommBook()) << id;
    EXPECT_EQ(Book(), before) << id;
  }
}

TEST_F(SortCommBook, StaleSlotsLoseNoEntry) {
  // A book file whose slots do not match their positions: every entry survives the sort once.
  SetBook({{WithNul("3"), "c"}, {WithNul("1"), "a"}, {WithNul("2"), "b"}});
  for (int n = 0; n < kCommBookEntries; ++n) Book()[n].Slot = 0;
  ASSERT_TRUE(ModCommBook::SortCommBook());
  EXPECT_EQ(Names(3), (std::vector<std::string>{"a", "b", "c"}));
  for (int n = 3; n < kCommBookEntries; ++n) EXPECT_EQ(Names(n + 1)[n], "E" + std::to_string(n));
  for (int n = 0; n < kCommBookEntries; ++n) EXPECT_EQ(Book()[n].Slot, n);
}

}  // namespace
