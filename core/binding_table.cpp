/*
 * Carries out the conversions behind the binding table. FieldRef reads and writes a field of any
 * width. ShownPosition and ShownState give Load a control's position or state from the stored
 * value, and StoreShown gives Store the value back from a choice. The list builders make the items
 * that lines offer.
 */
#include "core/binding_table.h"

#include "core/language.h"
#include "core/pub_fun.h"

namespace Binding {

long FieldRef::Get() const {
  // std::visit dispatches on the pointer type it holds, so one lambda serves Byte, Integer and
  // Long fields.
  return std::visit([](auto* p) { return static_cast<long>(*p); }, p_);
}

void FieldRef::Set(long value) const {
  std::visit([value](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(value); }, p_);
}

int ShownPosition(const Rule& rule, long stored, const ModPubFun::ItemList& items) {
  if (items.empty()) return -1;
  int position = 0;
  if (rule.kind == Rule::Kind::ItemNumber) {
    // The item is found by its text: a stored 12 with offset 2 looks for the item "10".
    position = ModPubFun::SelectComboTextPosition(items, std::to_string(stored - rule.offset));
  } else if (rule.kind == Rule::Kind::ChannelRef) {
    // Channel references count from 0 while the list shows channel numbers, so a stored 4 looks
    // for "5".
    position = stored == kNoChannelRef ? -1 : ModPubFun::SelectComboTextPosition(items, std::to_string(stored + 1));
  } else {
    const long p = rule.toShown ? rule.toShown(stored) : stored - rule.offset;
    // A position outside the list falls back to 0: a stored 15 in a 10-item list shows item 0.
    position = p >= 0 && p < static_cast<long>(items.size()) ? static_cast<int>(p) : 0;
  }
  return position;
}

int ShownState(const Rule& rule, long stored) {
  if (rule.toShown) return rule.toShown(stored);
  return stored == 1 ? 1 : 0;
}

void StoreShown(const Rule& rule, int shown, const ModPubFun::ItemList& items, FieldRef stored) {
  if (rule.toStored) {
    stored.Set(rule.toStored(shown));
    return;
  }
  switch (rule.kind) {
    case Rule::Kind::Check:
      stored.Set(shown == 1 ? 1 : 0);
      break;
    case Rule::Kind::Position:
      stored.Set(shown + rule.offset);
      break;
    case Rule::Kind::ChannelRef:
      // An item that is not a number parses as the default 1, and so it stores channel reference
      // 0.
      if (shown >= 0 && shown < static_cast<int>(items.size()))
        stored.Set(ModPubFun::ParseLongOrDefault(items[static_cast<std::size_t>(shown)], 1) - 1);
      else if (stored.Get() != kNoChannelRef)
        stored.Set(0);
      break;
    case Rule::Kind::ItemNumber:
      if (shown < 0 || shown >= static_cast<int>(items.size())) break;
      if (const auto number = ModPubFun::ComboNumberOf(items[static_cast<std::size_t>(shown)], static_cast<Integer>(rule.offset)))
        stored.Set(*number);
      break;
  }
}

ModPubFun::ItemList LangTexts(std::initializer_list<int> ids) {
  ModPubFun::ItemList items;
  for (int id : ids) items.push_back(ModFunLang::GetLangText(id));
  return items;
}

ModPubFun::ItemList OptionTexts(std::initializer_list<int> keys) {
  ModPubFun::ItemList items;
  for (int key : keys) items.push_back(ModFunLang::GetOptionText(key));
  return items;
}

ModPubFun::ItemList Numbers(int first, int last, int step) {
  ModPubFun::ItemList items;
  // A negative step counts down: Numbers(10, 0, -5) gives "10", "5", "0".
  for (int n = first; step > 0 ? n <= last : n >= last; n += step) items.push_back(std::to_string(n));
  return items;
}

ModPubFun::ItemList Tenths(int first, int last) {
  ModPubFun::ItemList items;
  // Integer division and remainder split the tenths: n = 25 gives "2" + "." + "5".
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n / 10) + "." + std::to_string(n % 10));
  return items;
}

}  // namespace Binding
