#pragma once
// The look-up rules of choice lists over the list's item texts (ModPubFun): stored list positions
// to shown items and back. The view and store functions of the dialogs use them directly; the
// QComboBox helpers of core/dialogs/combo_helpers.h apply the same rules to a list on screen.
// Item comparisons are exact: case-sensitive, whole text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ModPubFun {

// A list's items in order, position 0 first.
using ItemList = std::vector<std::string>;

// Position of the first item equal to text; -1 when none is.
int IndexOfItem(const ItemList& items, std::string_view text);

// Item index; item 0 when index is outside the list; "" for an empty list.
std::string GetComboItem(const ItemList& items, int index);

// Item index when 0 <= index < count, else item defaultIndex ("" when that is outside too): a
// stored list index shown safely.
std::string GetComboItemOrDefault(int index, const ItemList& items, int defaultIndex);

// The first item equal to text; item 0 when none is; "" for an empty list.
std::string FindComboItem(const ItemList& items, std::string_view text);

// The position SelectComboText selects for text: that of FindComboItem's item, -1 (none) for an
// empty list.
int SelectComboTextPosition(const ItemList& items, std::string_view text);

// defaultIndex for an empty list or an empty text; else the position of the first item equal to
// text, 0 when none is.
int FindComboIndex(const ItemList& items, std::string_view text, int defaultIndex);

// Appends text unless an item equal to it exists.
void AddComboItemUnique(ItemList& items, std::string_view text);

// value := the item's text as an Integer + offset. A text that is not a number or a sum beyond
// 16 bits leaves value unchanged; so does a position outside the list (no item selected).
void GetComboNumber(const ItemList& items, int position, std::int16_t& value, std::int16_t offset);
void GetComboNumberOfText(std::string_view shownItem, std::int16_t& value, std::int16_t offset);
// The value GetComboNumberOfText gives; nullopt where it keeps the old one.
std::optional<std::int16_t> ComboNumberOf(std::string_view shownItem, std::int16_t offset);

}  // namespace ModPubFun
