#pragma once
// What a dialog shows, as plain data: its window caption and, by control name ("Label1(6)",
// "Combo1(1)", "Text1(4)", "Check1"), each control's caption or text, list, tick, visibility,
// enabled state and grid cells.
//
// A dialog's view function computes one from the records after the load's repairs; the dialog's
// Qt class fills its controls from it (ShowView in core/dialogs/view_controls.h) and the printed
// report reads the same, so the report never builds a hidden dialog. At OK the dialog reads its
// controls back into one (ReadControls) and hands it to its store function.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/list_rules.h"

// One control. A control shows what the fields of its kind hold:
// - label, button, frame: `text` (its caption);
// - text box: `text`;
// - list: `items` and `index` (-1: no item selected);
// - check box or option button: `text` (caption) and `checked` (0 clear, 1 ticked);
// - tab control: `items` (the tab captions) and `index` (the tab shown);
// - grid: `cells` (rows of columns, header row 0 and label column 0 included).
struct ControlView {
  std::string text;
  ModPubFun::ItemList items;
  int index = -1;
  int checked = 0;
  std::vector<std::vector<std::string>> cells;
  // Set only where the dialog's load decides them; otherwise the dialog's own state stands.
  std::optional<bool> visible;
  std::optional<bool> enabled;

  // What the control shows as text: the selected item of a list (or tab), else its text.
  std::string Shown() const;
};

// "Combo1(3)"; a control without index ("Check1") for index < 0.
std::string ControlName(std::string_view base, int index = -1);

class DialogView {
 public:
  // The window's caption; empty in a view of some controls only, which leaves the window's own.
  std::string caption;

  // The control of that name, created empty (and placed last) when the view has none yet.
  ControlView& operator[](std::string_view name);
  ControlView& At(std::string_view base, int index) { return (*this)[ControlName(base, index)]; }
  // nullptr when the view has no such control.
  const ControlView* Find(std::string_view name) const;

  // Shorthands that fill one field of a control.
  void SetText(std::string_view name, std::string text) { (*this)[name].text = std::move(text); }
  void SetList(std::string_view name, ModPubFun::ItemList items, int index);
  void SetChecked(std::string_view name, int checked) { (*this)[name].checked = checked; }

  // Readers for the report and the store functions: "", -1 or 0 for a control not in the view.
  // Such a read is almost always a misspelt name, which would print an empty cell or store a
  // default without a word: it is noted (MissingReads) and the read goes on as said.
  std::string Text(std::string_view name) const;
  std::string Shown(std::string_view name) const;
  int Index(std::string_view name) const;
  int Checked(std::string_view name) const;

  // The names the readers above were asked for and no view held, each once, since the last call;
  // the list is emptied. The tests' fixtures check that it stays empty. (Find asks whether a
  // control is there and notes nothing.)
  static std::vector<std::string> TakeMissingReads();

  // Every control, in the order they were first named.
  const std::vector<std::pair<std::string, ControlView>>& Controls() const { return controls_; }

 private:
  std::vector<std::pair<std::string, ControlView>> controls_;
};
