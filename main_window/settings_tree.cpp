// The settings tree of the main window and the switching of the grid pages: a node either
// shows a channel kind in the channel grid or runs the command of its page's menu item.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <map>

#include "core/globals.h"
#include "core/language.h"
#include "main_window/command_table.h"
#include "main_window/frm_main.h"
#include "main_window/main_menu.h"
#include "widgets/flex_grid.h"

namespace {

using MainMenu::Shown;

struct Node {
  const char* key;
  const char* parent;    // nullptr for the root
  int textId;            // 0: the fixed text below
  const char* menuItem;  // the command a click runs; nullptr for the nodes handled here
  Shown shown;           // the rule of its menu item
};

// In the order the nodes are added.
constexpr Node kNodes[] = {
    {"N0", nullptr, 0, nullptr, Shown::Always},
    {"N1", "N0", 0, nullptr, Shown::Always},
    {"N100", "N1", 5070, "mnuEditCH_Normal", Shown::Always},
    {"N101", "N1", 5071, "mnuEditCH_Limit", Shown::Always},
    {"N102", "N1", 5072, "mnuEditCH_Hyper1", Shown::Always},
    {"N103", "N1", 5073, "mnuEditCH_Hyper2", Shown::Always},
    {"N4", "N0", 5021, "MnuViewSetMode", Shown::Always},
    {"N5", "N0", 5023, "MnuViewDTMF", Shown::Always},
    {"N6", "N0", 5024, "MnuView2Tone", Shown::Always},
    {"N7", "N0", 5025, "MnuView5Tone", Shown::Always},
    {"N10", "N0", 2400, "MnuViewScan", Shown::Scan},
    {"N11", "N0", 2600, "MnuViewAlert", Shown::Alert},
    {"N8", "N0", 5804, "MnuCommBook", Shown::Always},
    {"N15", "N0", 3300, "MnuViewNote", Shown::Always},
    {"N9", "N0", 5028, "MnuEMg", Shown::Always},
    {"N14", "N0", 8000, "mnuTestData", Shown::TestMode},
};

QString NodeText(const Node& node) {
  if (node.textId) return QString::fromStdString(ModFunLang::GetLangText(node.textId));
  if (!node.parent) return QString::fromStdString(ModMain::ModelName);
  return "CH";
}

}  // namespace

void frmMain::LoadShowTree() {
  dataFileFilter_ = QString::fromStdString(ModFunLang::Current(ModFunLang::DataFileText)) + " (*.dat)";
  tvTreeView_->clear();
  std::map<QString, QTreeWidgetItem*> added;
  for (const Node& node : kNodes) {
    if (!MainMenu::IsShown(node.shown)) continue;
    QTreeWidgetItem* item = node.parent ? new QTreeWidgetItem(added.at(node.parent))
                                        : new QTreeWidgetItem(tvTreeView_);
    item->setText(0, NodeText(node));
    item->setData(0, Qt::UserRole, QString(node.key));
    if (node.menuItem && !MainCommands::HasTarget(node.menuItem))
      item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    added[node.key] = item;
    if (!node.parent || QString(node.key) == "N1") item->setExpanded(true);
  }
}

void frmMain::tvTreeView_NodeClick(const QString& key) {
  CommitOpenEditors();
  Text1_->hide();
  Text2_->hide();
  Combo1_->hide();
  if (key == "N1") {
    // The channel kind, the grid's contents and the hyper options stay as they are.
    MSFlexGrid1_[0]->show();
    MSFlexGrid1_[1]->hide();
    MSFlexGrid1_[2]->hide();
    return;
  }
  for (const Node& node : kNodes)
    if (node.menuItem && key == node.key) MenuItem_Click(node.menuItem);
}

void frmMain::ShowGridPage(int page) {
  Text1_->hide();
  Text2_->hide();
  Combo1_->hide();
  if (page == 0) {
    Frame1_->setVisible(ChannelKinds::IsHyper(ModGlobeV::ChannelKind));
    MSFlexGrid1_[0]->show();
    MSFlexGrid1_[1]->hide();
    MSFlexGrid1_[2]->hide();
  } else if (page == 2) {
    Frame1_->hide();
    MSFlexGrid1_[0]->hide();
    MSFlexGrid1_[1]->hide();
    MSFlexGrid1_[2]->show();
  }
}

void frmMain::SelectChannelKind(Integer kind) {
  ModGlobeV::ChannelKind = kind;
  ShowGridPage(0);
  ShowListByData();
  MSFlexGrid1_DblClick(0);
}

void frmMain::mnuEditCH_Normal_Click() { SelectChannelKind(ChannelKinds::kMemory); }
void frmMain::mnuEditCH_Limit_Click() { SelectChannelKind(ChannelKinds::kLimit); }
void frmMain::mnuEditCH_Hyper1_Click() { SelectChannelKind(ChannelKinds::kHyper1); }
void frmMain::mnuEditCH_Hyper2_Click() { SelectChannelKind(ChannelKinds::kHyper2); }

void frmMain::MnuViewRadio_Click() {
  ShowGridPage(2);
  ShowListByData();
}
