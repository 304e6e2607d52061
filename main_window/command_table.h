#pragma once
// The main window's commands, by the name of their menu item. The menu, the toolbar and the
// settings tree all run a command through this one table. A command whose window or engine is
// not part of the program yet has no target: its menu item, toolbar button and tree node are
// shown disabled, and running it does nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QDialog;
class frmMain;

namespace MainCommands {

using Target = std::function<void(frmMain&)>;
// Builds, loads and returns the dialog a command ends in, without showing it.
using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

// The target of a menu item's command; empty when it has none.
Target Find(std::string_view menuItem);
bool HasTarget(std::string_view menuItem);
// Runs the command of a menu item; nothing when it has no target.
void Run(frmMain& form, std::string_view menuItem);

// Tests put their own target in place of a command's; returns the one it replaced.
Target ReplaceForTesting(std::string_view menuItem, Target target);

// Every command that shows a dialog, with the dialog's factory, in the table's order: the
// contract every dialog keeps is tested over this list.
std::vector<std::pair<std::string, DialogFactory>> Dialogs();

}  // namespace MainCommands
