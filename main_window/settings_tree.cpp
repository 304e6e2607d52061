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
#include "core/test_data_hooks.h"
#include "main_window/command_table.h"
#include "main_window/flex_grid.h"
#include "main_window/frm_main.h"

namespace {

enum class When { Always, Scan, Alert, TestMode };

struct Node {
  const char* key;
  const char* parent;    // nullptr for the root
  int textId;            // 0: the fixed text below
  const char* menuItem;  // the command a click runs; nullptr for the nodes handled here
  When when;
};

// In the order the nodes are added.
constexpr Node kNodes[] = {
    {"N0", nullptr, 0, nullptr, When::Always},
    {"N1", "N0", 0, nullptr, When::Always},
    {"N100", "N1", 5070, "mnuEditCH_Normal", When::Always},
    {"N101", "N1", 5071, "mnuEditCH_Limit", When::Always},
    {"N102", "N1", 5072, "mnuEditCH_Hyper1", When::Always},
    {"N103", "N1", 5073, "mnuEditCH_Hyper2", When::Always},
    {"N4", "N0", 5021, "MnuViewSetMode", When::Always},
    {"N5", "N0", 5023, "MnuViewDTMF", When::Always},
    {"N6", "N0", 5024, "MnuView2Tone", When::Always},
    {"N7", "N0", 5025, "MnuView5Tone", When::Always},
    {"N10", "N0", 2400, "MnuViewScan", When::Scan},
    {"N11", "N0", 2600, "MnuViewAlert", When::Alert},
    {"N8", "N0", 5804, "MnuCommBook", When::Always},
    {"N15", "N0", 3300, "MnuViewNote", When::Always},
    {"N9", "N0", 5028, "MnuEMg", When::Always},
    {"N14", "N0", 8000, "mnuTestData", When::TestMode},
};

bool Present(When when) {
  switch (when) {
    case When::Always: return true;
    case When::Scan: return ModFunEnable::FeatureScan != 0;
    case When::Alert: return ModFunEnable::FeatureAlert != 0;
    case When::TestMode: return ModTestData::TestMode;
  }
  return false;
}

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
    if (!Present(node.when)) continue;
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
    Frame1_->setVisible(ModGlobeV::ChannelKind == 2 || ModGlobeV::ChannelKind == 3);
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

void frmMain::mnuEditCH_Normal_Click() { SelectChannelKind(0); }
void frmMain::mnuEditCH_Limit_Click() { SelectChannelKind(1); }
void frmMain::mnuEditCH_Hyper1_Click() { SelectChannelKind(2); }
void frmMain::mnuEditCH_Hyper2_Click() { SelectChannelKind(3); }

void frmMain::MnuViewRadio_Click() {
  ShowGridPage(2);
  ShowListByData();
}
