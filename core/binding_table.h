#pragma once
// The binding table of a settings dialog: one line per control that shows and stores one field
// of a record (control name, field, its list, its conversion, visibility). A dialog declares its
// table once and uses it for the load (Binding::Load into its view) and for OK (Binding::Store
// from the controls' values); the report reads the view the load fills.
//
// A field may be of any width (Byte, Integer, Long) and is reached through a member, a numbered
// word (OptionSet::Word, HyperOptions::Word) or any function that gives a reference to it.
// A field that fits no line (a value found by text in a list of its own making, a code box)
// stays outside the table; its dialog says so.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/dialog_view.h"
#include "core/list_rules.h"
#include "core/records.h"

namespace Binding {

// A reference to a stored field of any width.
class FieldRef {
 public:
  FieldRef(Byte& b) : p_(&b) {}
  FieldRef(Integer& i) : p_(&i) {}
  FieldRef(Long& l) : p_(&l) {}
  long Get() const;
  // Stores the value cut to the field's width, as an assignment to it would.
  void Set(long value) const;

 private:
  std::variant<Byte*, Integer*, Long*> p_;
};

// How a record gives the field of a line.
template <class R>
using FieldOf = std::function<FieldRef(R&)>;

// A member of the record: Member(&AlarmSet::AlarmMode), Member(&ScanSet::Priority1).
template <class R, class T>
FieldOf<R> Member(T R::*member) {
  return [member](R& r) { return FieldRef(r.*member); };
}
// Word k of a record numbering its words: Word<OptionSet>(14).
template <class R>
FieldOf<R> Word(int k) {
  return [k](R& r) { return FieldRef(r.Word(k)); };
}

// How a control's position (a list) or state (a check box) maps to the stored value.
struct Rule {
  enum class Kind { Position, ItemNumber, Check, ChannelRef };
  Kind kind = Kind::Position;
  // Position: stored = position + offset. ItemNumber: stored = the item's number + offset.
  int offset = 0;
  // A conversion of the line's own, in place of the offset (position or state <-> stored).
  int (*toShown)(long stored) = nullptr;
  long (*toStored)(int shown) = nullptr;
};

// The list position is the stored value less the offset; a value outside the list shows item 0
// (no item in an empty list).
inline Rule Position(int offset = 0) { return {Rule::Kind::Position, offset}; }
// The list's items are numbers and the stored value is the chosen one's number plus the offset;
// a value whose item the list lacks shows item 0; a choice that is no number keeps the value.
inline Rule ItemNumber(int offset = 0) { return {Rule::Kind::ItemNumber, offset}; }
// A stored channel reference (channel number - 1) in a list of channel numbers: it shows the
// item of its channel, item 0 (the lowest number) when the list lacks it, and no item for
// kNoChannelRef ("none"). A choice stores its number - 1; no choice keeps "none" and stores 0
// for anything else (an empty list). The number is reckoned in 32 bits, so "none" + 1 names no
// channel.
inline Rule ChannelReference() { return {Rule::Kind::ChannelRef}; }
// A conversion of the list's own, e.g. position 0 <-> 255, else position + 9. A position it
// gives outside the list shows item 0.
inline Rule Converted(int (*toPosition)(long), long (*toStored)(int)) {
  return {Rule::Kind::Position, 0, toPosition, toStored};
}
// A check box: ticked for a stored 1, stored 1 ticked and 0 clear; or by a conversion of its own
// between the stored value and the box's state (0 clear, 1 ticked).
inline Rule Check(int (*toState)(long) = nullptr, long (*toStored)(int) = nullptr) {
  return {Rule::Kind::Check, 0, toState, toStored};
}

template <class R>
struct Entry {
  std::string control;  // ControlName("Combo1", 3)
  FieldOf<R> field;
  Rule rule = Position();
  // The list's items at the load; empty: the dialog fills the list itself, before Load.
  std::function<ModPubFun::ItemList()> items = {};
  // False: filled and stored like the others, but never shown.
  bool shown = true;
};

template <class R>
using Table = std::vector<Entry<R>>;

// The rules for one line, given the list's items.
int ShownPosition(const Rule& rule, long stored, const ModPubFun::ItemList& items);
int ShownState(const Rule& rule, long stored);
// The stored value after a choice; `stored` keeps its value where the rule takes none.
void StoreShown(const Rule& rule, int shown, const ModPubFun::ItemList& items, FieldRef stored);

template <class R>
const Entry<R>* Find(const Table<R>& table, std::string_view control) {
  for (const auto& e : table)
    if (e.control == control) return &e;
  return nullptr;
}

// Into the view, line by line: the list (from the line's items, else as the view already holds
// it), the position or state the record's value shows, and the visibility.
template <class R>
void Load(const Table<R>& table, const R& record, DialogView& view) {
  R& r = const_cast<R&>(record);  // only read
  for (const auto& e : table) {
    ControlView& c = view[e.control];
    const long value = e.field(r).Get();
    if (e.rule.kind == Rule::Kind::Check) {
      c.checked = ShownState(e.rule, value);
    } else {
      if (e.items) c.items = e.items();
      c.index = ShownPosition(e.rule, value, c.items);
    }
    c.visible = e.shown;
  }
}

// From the controls' values (their positions, states and lists), line by line into the record.
template <class R>
void Store(const Table<R>& table, const DialogView& shown, R& record) {
  for (const auto& e : table) {
    const ControlView* c = shown.Find(e.control);
    if (!c) continue;
    const bool check = e.rule.kind == Rule::Kind::Check;
    StoreShown(e.rule, check ? c->checked : c->index, c->items, e.field(record));
  }
}

// Lists built from language texts and numbers, for the lines' `items`.
ModPubFun::ItemList LangTexts(std::initializer_list<int> ids);    // section OTHER
ModPubFun::ItemList OptionTexts(std::initializer_list<int> keys);  // section OPTION
ModPubFun::ItemList Numbers(int first, int last, int step = 1);   // "first", ..., "last"
// Tenths first/10 .. last/10 (first, last >= 0) with one decimal: Tenths(5, 10) is "0.5" .. "1.0".
ModPubFun::ItemList Tenths(int first, int last);

}  // namespace Binding
