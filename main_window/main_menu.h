#pragma once
// The main window's menu bar and toolbar, as data: every menu item with its text id, shortcut,
// help id and visibility rule, in menu order, and the toolbar buttons left to right.
#include <QString>

#include <vector>

namespace MainMenu {

enum class Kind { Menu, Command, Separator };
// When an item is shown: always, never (defined but hidden), or while a feature switch or the
// factory test mode is on at the window's load.
enum class Shown { Always, Never, Scan, Alert, Help, TestMode };
// Whether what follows a rule is shown under the current feature switches and test mode.
bool IsShown(Shown shown);

struct Item {
  Kind kind;
  const char* name;
  const char* parent;  // nullptr for the menus of the menu bar
  int textId;          // 0 for a separator
  QString shortcut;
  int helpId;
  Shown shown;
};

// In menu order; a menu comes before its items.
const std::vector<Item>& Items();

enum class Picture { New, Open, Save, Read, Port, Write, About };

struct Button {
  const char* key;       // nullptr for a separator
  int tooltipId;         // 0: no tooltip
  const char* menuItem;  // the menu item whose command the button runs
  Picture picture;
};

const std::vector<Button>& Buttons();

}  // namespace MainMenu
