/*
 * Keeps a dialog's controls as name/control pairs in first-named order, found by a linear scan of
 * names. Writers go through operator[], which appends a missing control. The four readers go
 * through FindForReading, which records each absent name in one set shared by every DialogView
 * until TakeMissingReads takes it.
 */
#include "core/dialog_view.h"

#include <set>

namespace {

// The names read but not held, each once, so that the record stays small whatever runs.
std::set<std::string, std::less<>>& MissingNames() {
  static std::set<std::string, std::less<>> names;
  return names;
}

const ControlView* FindForReading(const DialogView& view, std::string_view name) {
  const ControlView* c = view.Find(name);
  // The transparent comparator lets contains test a string_view without building a string; the set
  // keeps each missing name once.
  if (!c && !MissingNames().contains(name)) MissingNames().emplace(name);
  return c;
}

}  // namespace

std::string ControlView::Shown() const {
  // Example: items {"A","B"} with index 1 gives "B"; index -1 gives "" because the list has items;
  // a control with no items gives its text.
  if (index >= 0 && index < static_cast<int>(items.size())) return items[static_cast<std::size_t>(index)];
  return items.empty() ? text : std::string();
}

std::string ControlName(std::string_view base, int index) {
  std::string name(base);
  if (index >= 0) name += "(" + std::to_string(index) + ")";
  return name;
}

ControlView& DialogView::operator[](std::string_view name) {
  for (auto& [n, c] : controls_)
    if (n == name) return c;
  // The reference stays valid only until another control is added, since emplace_back may
  // reallocate the vector.
  return controls_.emplace_back(std::string(name), ControlView{}).second;
}

const ControlView* DialogView::Find(std::string_view name) const {
  for (const auto& [n, c] : controls_)
    if (n == name) return &c;
  return nullptr;
}

void DialogView::SetList(std::string_view name, ModPubFun::ItemList items, int index) {
  ControlView& c = (*this)[name];
  c.items = std::move(items);
  c.index = index;
}

std::string DialogView::Text(std::string_view name) const {
  const ControlView* c = FindForReading(*this, name);
  return c ? c->text : std::string();
}

std::string DialogView::Shown(std::string_view name) const {
  const ControlView* c = FindForReading(*this, name);
  return c ? c->Shown() : std::string();
}

int DialogView::Index(std::string_view name) const {
  const ControlView* c = FindForReading(*this, name);
  return c ? c->index : -1;
}

int DialogView::Checked(std::string_view name) const {
  const ControlView* c = FindForReading(*this, name);
  return c ? c->checked : 0;
}

std::vector<std::string> DialogView::TakeMissingReads() {
  // Names come out in the set's sorted order, not in the order they were read.
  std::vector<std::string> names(MissingNames().begin(), MissingNames().end());
  MissingNames().clear();
  return names;
}
