/*
 * Drives the main window through the MainWindowTest fixture (Open, form, Node, Button, Control,
 * prompter, dir). It covers menu visibility under the feature switches, the page tree, how menu
 * items, toolbar buttons and tree nodes route to the shared MainCommands table, language
 * switching, the window placement stored in twips, the splitter limits, the hidden tone lists,
 * page switching, help, the settings and print dialogs, and unusable language files. Tests that
 * swap command targets through ReplaceForTesting restore them in destructors, so later tests see
 * the real table. Modal dialogs are handled by a zero-delay timer queued before the call that
 * opens them. The timer fires inside the dialog's own event loop, where it checks the dialog and
 * closes it so the call can return.
 */
#include "main_window/frm_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "bounded_call.h"
#include "core/dialogs/frm_language.h"
#include "main_window/command_table.h"
#include "main_window/main_menu.h"
#include "main_window_fixture.h"
#include "radio_link/comm_engine.h"
#include "widgets/flex_grid.h"

namespace {

// Every menu item, menu and separator with its visibility under the default switches.
const std::vector<std::pair<const char*, bool>> kDefaultVisibility = {
    {"mnuFile", true},          {"mnuFileNew", true},        {"mnuFileOpen", true},
    {"mnuFileSave", true},      {"mnuFileSaveAs", true},     {"mnuFileBar0", true},
    {"mnuFilePrint", true},     {"mnuFileBar1", true},       {"mnuFileExit", true},
    {"MnuModel", true},         {"MnuModelInfo", true},      {"mnuEdit", true},
    {"mnuEditCH", true},        {"mnuEditCH_Normal", true},  {"mnuEditCH_Limit", true},
    {"mnuEditCH_Hyper1", true}, {"mnuEditCH_Hyper2", true},  {"MnuViewRadio", false},
    {"MnuViewSetMode", true},   {"MnuViewDTMF", true},       {"MnuView2Tone", true},
    {"MnuView5Tone", true},     {"MnuViewScan", false},      {"MnuViewAlert", true},
    {"MnuCommBook", true},      {"MnuViewNote", true},       {"MnuEMg", true},
    {"mnuTestData", false},     {"mnuEditBar0", true},       {"MnuCHBatch", true},
    {"MnuSet", true},           {"MnuSetCom", true},         {"MnuSetLanguage", true},
    {"MnuSetInit", true},       {"mnuPro", true},            {"mnuProRead", true},
    {"MnuProWrite", true},      {"MnuProPassWord", true},    {"MnuView", true},
    {"MnuViewToolBar", true},   {"MnuViewStatusBar", true},  {"MnuHelp", true},
    {"MnuHelpContent", false},  {"MnuHelpAbout", true},
};

// A command of the table replaced by one that records its name; put back at the end.
class RecordedCommands {
 public:
  // Each named command's target is swapped for one that appends the name to log. The old target is
  // kept in saved_ under that name so the destructor can put it back. The lambda captures this, so
  // the object must outlive every trigger in the test.
  explicit RecordedCommands(const std::vector<std::string>& names) {
    for (const auto& n : names)
      saved_[n] = MainCommands::ReplaceForTesting(n, [this, n](frmMain&) { log.push_back(n); });
  }
  ~RecordedCommands() {
    for (auto& [n, target] : saved_) MainCommands::ReplaceForTesting(n, target);
  }
  // Command names in the order they ran. Tests clear it before each route they check.
  std::vector<std::string> log;

 private:
  std::map<std::string, MainCommands::Target> saved_;
};

// Builds a left-button event at (x, 5) in w's own coordinates. On a release the held-button state
// is NoButton, as a real release reports. sendEvent delivers it synchronously, so the handler has
// run when this returns.
void SendMouse(QWidget* w, QEvent::Type type, int x) {
  QMouseEvent e(type, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// ASSERT_NE stops the whole test at the first missing item, since the checks that follow would
// dereference it.
TEST_F(MainWindowTest, MenuItemsHaveTheirDefaultVisibility) {
  Open();
  for (const auto& [name, visible] : kDefaultVisibility) {
    QAction* item = form->MenuItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->isVisible(), visible) << name;
  }
  EXPECT_TRUE(form->MenuItem("MnuViewToolBar")->isChecked());
  EXPECT_TRUE(form->MenuItem("MnuViewStatusBar")->isChecked());
  EXPECT_EQ(form->MenuItem("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(form->MenuItem("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(form->MenuItem("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(MainWindowTest, SwitchesAndTestModeShowTheirItemsAndNodes) {
  // -1 turns a feature's item on and 0 turns it off, as the visibility checks below show.
  ModFunEnable::FeatureScan = -1;
  ModFunEnable::FeatureHelp = -1;
  ModFunEnable::FeatureAlert = 0;
  ModTestData::TestMode = true;
  Open();
  EXPECT_TRUE(form->MenuItem("MnuViewScan")->isVisible());
  EXPECT_TRUE(form->MenuItem("MnuHelpContent")->isVisible());
  EXPECT_FALSE(form->MenuItem("MnuViewAlert")->isVisible());
  EXPECT_TRUE(form->MenuItem("mnuTestData")->isVisible());
  // Compared with the default tree: scan adds N10 after N7, the alert switch at 0 drops N11, and
  // test mode appends N14.
  EXPECT_EQ(NodeKeys(), QStringList({"N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5", "N6", "N7",
                                     "N10", "N8", "N15", "N9", "N14"}));
  // Decided at the load only: a switch changed later shows nothing new.
  ModTestData::TestMode = false;
  // Reloading with test mode off leaves the menu item as it was, while the tree is rebuilt without
  // N14.
  form->Form_ReLoad();
  EXPECT_TRUE(form->MenuItem("mnuTestData")->isVisible());
  EXPECT_EQ(Node("N14"), nullptr) << "the tree follows the mode at each build";
}

TEST_F(MainWindowTest, TreeHasEveryPageInOrder) {
  Open();
  EXPECT_EQ(NodeKeys(), QStringList({"N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5", "N6", "N7",
                                     "N11", "N8", "N15", "N9"}));
  const std::vector<std::pair<QString, QString>> texts = {
      {"N0", "VZ7140KR"},         {"N1", "CH"},
      {"N100", "Memory Channels"}, {"N103", "Hyper Channels 2"},
      {"N4", "Function Settings"}, {"N11", "Emergency Alarm"},
      {"N9", "Embedded Information"}};
  for (const auto& [key, text] : texts) EXPECT_EQ(Node(key)->text(0), text) << key.toStdString();
  EXPECT_TRUE(Node("N0")->isExpanded());
  EXPECT_TRUE(Node("N1")->isExpanded());
  EXPECT_EQ(Node("N100")->parent(), Node("N1"));
  EXPECT_EQ(Node("N4")->parent(), Node("N0"));
  // The open/save filter follows the language; the English text is checked here.
  EXPECT_EQ(form->DataFileFilter(), "Data File (*.dat)");
}

// A command without a window or engine yet is disabled wherever it can be reached from. Every
// command has its window now; the book's command, its target taken away for the test, stands for
// one that a menu item and a tree page both reach.
TEST_F(MainWindowTest, CommandsWithoutTargetAreShownDisabled) {
  // Removes the book command's target before Open, so the window is built with it missing. The
  // destructor restores it even when an assertion ends the test early.
  struct Without {
    MainCommands::Target kept = MainCommands::ReplaceForTesting("MnuCommBook", {});
    ~Without() { MainCommands::ReplaceForTesting("MnuCommBook", kept); }
  } bookWithoutTarget;
  Open();
  EXPECT_FALSE(MainCommands::HasTarget("MnuCommBook"));
  EXPECT_FALSE(form->MenuItem("MnuCommBook")->isEnabled());
  // A tree node is disabled by clearing its ItemIsEnabled flag, not by hiding it.
  EXPECT_FALSE(Node("N8")->flags() & Qt::ItemIsEnabled);
  for (const char* name : {"MnuViewAlert", "MnuModelInfo", "MnuSetLanguage", "MnuHelpAbout", "mnuFileExit", "mnuEditCH_Limit",
                           "mnuProRead", "MnuProWrite", "MnuProPassWord", "MnuEMg", "MnuSetCom", "mnuFileNew",
                           "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "MnuSetInit", "mnuFilePrint"})
    EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;
  for (const char* key : {"TAbout", "TCommRead", "TCommWrite", "TCommPort", "TNewFile", "TOpenFile", "TSaveFile"})
    EXPECT_TRUE(Button(key)->isEnabled()) << key;
  for (const char* key : {"N0", "N1", "N100", "N103", "N9", "N11"}) EXPECT_TRUE(Node(key)->flags() & Qt::ItemIsEnabled) << key;
}

// While an exchange with the radio runs, its commands are disabled; afterwards they are back.
TEST_F(MainWindowTest, RadioCommandsWaitWhileAnExchangeRuns) {
  Open();
  // Busy disables only the radio commands; unrelated items such as About stay enabled.
  form->RadioBusyChanged(true);
  for (const char* name : {"mnuProRead", "MnuProWrite", "MnuProPassWord", "MnuSetCom"})
    EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
  for (const char* key : {"TCommRead", "TCommWrite", "TCommPort"}) EXPECT_FALSE(Button(key)->isEnabled()) << key;
  EXPECT_TRUE(form->MenuItem("MnuHelpAbout")->isEnabled());
  form->RadioBusyChanged(false);
  for (const char* name : {"mnuProRead", "MnuProWrite", "MnuProPassWord", "MnuSetCom"})
    EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;
  // With the target removed, leaving the busy state no longer enables the item: enabling checks
  // for a target. The target is put back by hand right after.
  const MainCommands::Target kept = MainCommands::ReplaceForTesting("MnuSetCom", {});
  form->RadioBusyChanged(false);
  EXPECT_FALSE(form->MenuItem("MnuSetCom")->isEnabled()) << "a command without a target stays disabled";
  MainCommands::ReplaceForTesting("MnuSetCom", kept);
  EXPECT_TRUE(Button("TCommRead")->isEnabled());
}

// The menu item, its toolbar button and its tree node run one and the same command.
TEST_F(MainWindowTest, MenuToolbarAndTreeReachTheSameCommand) {
  const struct {
    const char* menuItem;
    const char* button;
    const char* node;
  } routes[] = {
      {"mnuFileNew", "TNewFile", nullptr},         {"mnuFileOpen", "TOpenFile", nullptr},
      {"mnuFileSave", "TSaveFile", nullptr},       {"mnuProRead", "TCommRead", nullptr},
      {"MnuSetCom", "TCommPort", nullptr},         {"MnuProWrite", "TCommWrite", nullptr},
      {"MnuHelpAbout", "TAbout", nullptr},         {"mnuEditCH_Normal", nullptr, "N100"},
      {"mnuEditCH_Limit", nullptr, "N101"},        {"mnuEditCH_Hyper1", nullptr, "N102"},
      {"mnuEditCH_Hyper2", nullptr, "N103"},       {"MnuViewSetMode", nullptr, "N4"},
      {"MnuViewDTMF", nullptr, "N5"},              {"MnuView2Tone", nullptr, "N6"},
      {"MnuView5Tone", nullptr, "N7"},             {"MnuViewScan", nullptr, "N10"},
      {"MnuViewAlert", nullptr, "N11"},            {"MnuCommBook", nullptr, "N8"},
      {"MnuViewNote", nullptr, "N15"},             {"MnuEMg", nullptr, "N9"},
      {"mnuTestData", nullptr, "N14"},
  };
  // Only the menu item names are recorded, because a button or a node on the same route runs the
  // same command and logs the same name.
  std::vector<std::string> names;
  for (const auto& r : routes) names.push_back(r.menuItem);
  RecordedCommands commands(names);
  // Scan and test mode are switched on so the N10 and N14 nodes exist.
  ModFunEnable::FeatureScan = -1;
  ModTestData::TestMode = true;
  Open();
  auto* toolbar = Control<QToolBar>("tbToolBar");
  for (const auto& r : routes) {
    commands.log.clear();
    form->MenuItem(r.menuItem)->trigger();
    // Clicks the widget the toolbar made for the action rather than triggering the action, so the
    // toolbar's own wiring is what runs.
    if (r.button) QTest::mouseClick(toolbar->widgetForAction(Button(r.button)), Qt::LeftButton);
    if (r.node) {
      QTreeWidgetItem* item = Node(r.node);
      ASSERT_NE(item, nullptr) << r.node;
      // A real click at the centre of the node's rectangle on the viewport goes through the tree's
      // own click handling.
      QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(item).center());
    }
    // One entry for a menu-only route and two when a button or node also reaches it. For example,
    // mnuFileNew with TNewFile gives {"mnuFileNew", "mnuFileNew"}.
    EXPECT_EQ(commands.log, std::vector<std::string>((r.button || r.node) ? 2 : 1, r.menuItem)) << r.menuItem;
  }
  // The root and "CH" run no command.
  commands.log.clear();
  for (const char* key : {"N0", "N1"})
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(Node(key)).center());
  EXPECT_TRUE(commands.log.empty());
}

TEST_F(MainWindowTest, LanguageSwitchRelabelsMenusTooltipsAndTreeAndBack) {
  Open();
  // Drives the language dialog as a user would. As the checks show, index 1 gives Chinese and
  // index 0 gives English.
  auto choose = [](int item) {
    FrmLanguage dlg;
    dlg.findChild<QComboBox*>("Combo1")->setCurrentIndex(item);
    dlg.findChild<QPushButton*>("CommandOK")->click();
  };
  struct Seen {
    QString file, about, newTip, readTip, portTip, functions, root, ch;
  };
  auto seen = [&] {
    return Seen{form->MenuItem("mnuFile")->text(), form->MenuItem("MnuHelpAbout")->text(),
                Button("TNewFile")->toolTip(),     Button("TCommRead")->toolTip(),
                Button("TCommPort")->toolTip(),    Node("N4")->text(0),
                Node("N0")->text(0),               Node("N1")->text(0)};
  };
  const Seen english = seen();
  EXPECT_EQ(english.file, "&File");
  EXPECT_EQ(english.about, "About");
  EXPECT_EQ(english.newTip, "New");
  EXPECT_EQ(english.readTip, "Read from Radio");
  // The port button has no tooltip, so the empty string is expected in both languages.
  EXPECT_EQ(english.portTip, "") << "the port button has no tooltip";
  EXPECT_EQ(english.functions, "Function Settings");

  choose(1);
  const Seen chinese = seen();
  EXPECT_EQ(chinese.file, "文件(&F)");
  EXPECT_EQ(chinese.about, "关于");
  EXPECT_EQ(chinese.newTip, "新建");
  EXPECT_EQ(chinese.readTip, "从对讲机读取");
  EXPECT_EQ(chinese.portTip, "");
  EXPECT_EQ(chinese.functions, "功能设定");
  // The root and "CH" names are the same in both languages.
  EXPECT_EQ(chinese.root, "VZ7140KR");
  EXPECT_EQ(chinese.ch, "CH");
  EXPECT_EQ(form->DataFileFilter(), "数据文件 (*.dat)");
  // The switch to Chinese also sets the window's font family.
  EXPECT_EQ(form->font().family(), "WenQuanYi Micro Hei");

  choose(0);
  const Seen back = seen();
  EXPECT_EQ(back.file, english.file);
  EXPECT_EQ(back.about, english.about);
  EXPECT_EQ(back.newTip, english.newTip);
  EXPECT_EQ(back.readTip, english.readTip);
  EXPECT_EQ(back.functions, english.functions);
  EXPECT_EQ(form->DataFileFilter(), "Data File (*.dat)");
}

TEST_F(MainWindowTest, PlacementIsSavedAtCloseAndRestored) {
  Open();
  // Nothing stored: the top left corner of the screen, with the screen's size (its border and
  // title bar included, so that all of it is on the screen).
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form->pos(), screen.topLeft());
  EXPECT_EQ(form->frameGeometry(), screen);

  form->move(40, 30);
  form->resize(500, 400);
  // Close writes the placement in twips, 15 per pixel: 40 and 30 px become 600 and 450, and 500 by
  // 400 px becomes 7500 by 6000. The position is the frame's, while the size is the client area's.
  form->close();
  EXPECT_EQ(WindowPlacement::Read("MainLeft"), "600");
  EXPECT_EQ(WindowPlacement::Read("MainTop"), "450");
  EXPECT_EQ(WindowPlacement::Read("MainWidth"), "7500");
  EXPECT_EQ(WindowPlacement::Read("MainHeight"), "6000");

  Open();
  EXPECT_EQ(form->pos(), QPoint(40, 30));
  EXPECT_EQ(form->size(), QSize(500, 400));

  // Closed while minimized: the placement of the previous run stays.
  form->showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(form->isMinimized());
  form->close();
  EXPECT_EQ(WindowPlacement::Read("MainLeft"), "600");
  EXPECT_EQ(WindowPlacement::Read("MainWidth"), "7500");
}

TEST_F(MainWindowTest, AStoredPlacementOffEveryScreenOrNotANumberIsNotTaken) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // 300000 twips is 20000 px, off the screen, so the whole stored placement is dropped and the
  // default is used.
  WindowPlacement::Write("MainLeft", "300000");
  WindowPlacement::Write("MainTop", "300000");
  WindowPlacement::Write("MainWidth", "6000");
  WindowPlacement::Write("MainHeight", "4500");
  Open();
  EXPECT_EQ(form->pos(), screen.topLeft());
  EXPECT_EQ(form->frameGeometry(), screen);

  // The screen's width from left edge 10 would reach past the screen: moved in.
  WindowPlacement::Write("MainLeft", "150");
  // 150 and 300 twips are 10 and 20 px. "wide" is not a number, so the screen width is used. From
  // x=10 that would pass the right edge, so the window moves to x=0 and keeps y=20. The height of
  // 4500 twips from before gives 300 px.
  WindowPlacement::Write("MainTop", "300");
  WindowPlacement::Write("MainWidth", "wide");
  Open();
  EXPECT_EQ(form->pos(), QPoint(0, 20));
  EXPECT_EQ(form->frameGeometry().width(), screen.width());
  EXPECT_EQ(form->height(), 300);
}

// A placement saved on a larger screen opens fitted to this one, title bar and border included,
// wherever it stood, and is saved so at the close.
TEST_F(MainWindowTest, APlacementFromALargerScreenIsFittedToThisOne) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // 15 twips per pixel, the same factor the stored values use.
  const auto twips = [](int px) { return std::to_string(px * 15); };
  const struct {
    int left, top;  // pixels
  } saved[] = {{0, 0}, {screen.width() / 2, screen.height() / 2}, {-screen.width() / 4, -20}};
  for (const auto& c : saved) {
    WindowPlacement::Write("MainLeft", twips(c.left));
    WindowPlacement::Write("MainTop", twips(c.top));
    // Twice the screen's width and five quarters of its height, both larger than this screen.
    WindowPlacement::Write("MainWidth", twips(screen.width() * 2));
    WindowPlacement::Write("MainHeight", twips(screen.height() * 5 / 4));
    Open();
    // Whatever the saved corner, the frame is fitted to exactly the available area.
    EXPECT_EQ(form->frameGeometry(), screen) << c.left << "," << c.top;
    const QSize shown = form->size();
    form->close();
    // Written back as fitted: the left is the screen's left, and the sizes are the client size
    // that was shown, in twips.
    EXPECT_EQ(WindowPlacement::Read("MainLeft"), twips(screen.left()));
    EXPECT_EQ(WindowPlacement::Read("MainWidth"), twips(shown.width()));
    EXPECT_EQ(WindowPlacement::Read("MainHeight"), twips(shown.height()));
  }
}

TEST_F(MainWindowTest, CloseUnloadsOtherWindowsAndWritesTheSettingFlags) {
  Open();
  QDialog other;
  other.show();
  // The flags get distinct values so the written file can be compared byte for byte with the
  // expected content.
  ModGlobeV::SettingFlags.Flags[0] = 0;
  ModGlobeV::SettingFlags.Flags[1] = 1;
  ModGlobeV::SettingFlags.Flags[2] = 0;
  ModGlobeV::SettingFlags.Flags[3] = 1;
  form->MenuItem("mnuFileExit")->trigger();
  EXPECT_FALSE(form->isVisible());
  // Exit also hides another top-level window that is open at the time.
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(dir.Read("Setting.ini"), std::string("\x00\x00\x01\x00\x00\x00\x01\x00", 8));
}

TEST_F(MainWindowTest, SplitterDragStaysBetweenTheMinimumAndHalfTheWindow) {
  Open();
  form->resize(800, 500);
  QApplication::processEvents();
  auto* tree = Tree();
  auto* bar = Control("imgSplitter");
  auto* grid0 = Control<QTableWidget>("MSFlexGrid1(0)");
  auto* grid2 = Control<QTableWidget>("MSFlexGrid1(2)");
  const int areaWidth = Control("ClientArea")->width();
  // 2400 twips at the start, or as wide as the longest page name needs.
  const int start = tree->width();
  // 2400 twips is 160 px at 15 per pixel.
  EXPECT_GE(start, 160) << "2400 twips at the least";
  EXPECT_EQ(grid0->x(), start + 2) << "30 twips beyond the splitter";
  // 11438 twips is 762.5 px, shown as 763 px. The grid keeps this width even though the area right
  // of the splitter is narrower.
  EXPECT_EQ(grid0->width(), 763) << "never narrower than 11438 twips: it runs past the edge";
  // The third grid fills the rest: the area width minus the tree width and the 2 px gap.
  EXPECT_EQ(grid2->width(), areaWidth - start - 2);
  EXPECT_EQ(grid0->height(), tree->height() - 2);

  // A press at x=0 on the bar shows the picSplitter guide. The move and release shift the splitter
  // by toX and hide the guide again, leaving SplitterMoving false.
  auto drag = [&](int toX) {
    SendMouse(bar, QEvent::MouseButtonPress, 0);
    EXPECT_TRUE(Control("picSplitter")->isVisible());
    SendMouse(bar, QEvent::MouseMove, toX);
    SendMouse(bar, QEvent::MouseButtonRelease, toX);
    EXPECT_FALSE(Control("picSplitter")->isVisible());
    EXPECT_FALSE(form->SplitterMoving);
  };
  // Far left clamps the tree to 2 px and far right to half the client area. The next drag is
  // relative to the current position, so -60 from half gives half minus 60.
  drag(-1000);
  EXPECT_EQ(tree->width(), 2);
  drag(2000);
  EXPECT_EQ(tree->width(), areaWidth / 2);
  drag(-60);
  EXPECT_EQ(tree->width(), areaWidth / 2 - 60);

  // A narrower window pulls the splitter in to its width minus 30 twips; the window itself
  // stops at 3000 twips.
  form->resize(100, 500);
  QApplication::processEvents();
  EXPECT_EQ(form->width(), 200);
  EXPECT_EQ(tree->width(), Control("ClientArea")->width() - 2);
}

// At the start the tree is wide enough to show every page name whole, in either language.
TEST_F(MainWindowTest, TheTreeStartsWideEnoughForItsLongestPageName) {
  // The window is opened anew for each language so the starting width is computed with that
  // language's names.
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    Open();
    QTreeWidget* tree = Tree();
    tree->expandAll();
    QApplication::processEvents();
    const QModelIndex embedded = tree->indexFromItem(Node("N9"));
    EXPECT_EQ(Node("N9")->text(0), language == 1 ? "Embedded Information" : "嵌入信息");
    // After expandAll, the last node N9 must lie fully inside the viewport.
    EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(embedded))) << language;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      const QRect r = tree->visualItemRect(*it);
      const int text = tree->fontMetrics().horizontalAdvance((*it)->text(0));
      // For each node, its indented left edge plus its text width must fit within the viewport.
      EXPECT_LE(r.left() + text, tree->viewport()->width()) << (*it)->text(0).toStdString();
    }
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << language;
    // The position is in twips and never below the 2400 starting minimum.
    EXPECT_GE(form->SplitterPosition(), 2400);
  }
}

TEST_F(MainWindowTest, BarSwitchesHideAndShowTheBarsAndRelayTheTree) {
  Open();
  auto* tree = Tree();
  const int height = tree->height();
  QAction* toolbarItem = form->MenuItem("MnuViewToolBar");
  QAction* statusItem = form->MenuItem("MnuViewStatusBar");

  toolbarItem->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(toolbarItem->isChecked());
  EXPECT_FALSE(Control("tbToolBar")->isVisible());
  EXPECT_GT(tree->height(), height);
  // With the toolbar hidden, the tree's top moves up to the bottom of the menu bar.
  EXPECT_EQ(tree->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height()) << "up to the menu bar";

  statusItem->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(statusItem->isChecked());
  EXPECT_FALSE(form->statusBar()->isVisible());
  // With the status bar hidden too, the tree reaches the bottom edge of the window.
  EXPECT_EQ(tree->mapTo(form.get(), QPoint(0, tree->height())).y(), form->height()) << "down to the bottom edge";

  toolbarItem->trigger();
  statusItem->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(toolbarItem->isChecked() && statusItem->isChecked());
  // Showing both bars again brings the tree back to its original height.
  EXPECT_EQ(tree->height(), height);
}

TEST_F(MainWindowTest, HiddenListsHoldTheToneCodes) {
  Open();
  auto* ctcss = Control<QComboBox>("ComboCTCSS");
  auto* dcs = Control<QComboBox>("ComboDCS");
  auto* dtmf = Control<QComboBox>("ComboDTMF");
  // The 51 tones, and the custom-tone entry the grid's set-up in the load appended.
  ASSERT_EQ(ctcss->count(), 52);
  EXPECT_EQ(ctcss->itemText(0), "62.5");
  EXPECT_EQ(ctcss->itemText(20), "127.3");
  EXPECT_EQ(ctcss->itemText(50), "254.1");
  EXPECT_EQ(ctcss->itemText(51), "Custom");
  // 512 DCS entries, running from 000N to 777N.
  ASSERT_EQ(dcs->count(), 512);
  EXPECT_EQ(dcs->itemText(0), "000N");
  EXPECT_EQ(dcs->itemText(19), "023N");
  EXPECT_EQ(dcs->itemText(511), "777N");
  EXPECT_EQ(dtmf->count(), 8);
  EXPECT_EQ(dtmf->itemText(7), "CP");
  // All three lists exist only to hold codes, so none of them is shown.
  for (QComboBox* c : {ctcss, dcs, dtmf}) EXPECT_FALSE(c->isVisible());
}

TEST_F(MainWindowTest, ChannelKindAndPageSwitching) {
  Open();
  QWidget* grids[3] = {Control("MSFlexGrid1(0)"), Control("MSFlexGrid1(1)"), Control("MSFlexGrid1(2)")};
  QWidget* panel = Control("Frame1");
  auto click = [&](const char* key) { form->tvTreeView_NodeClick(key); };

  // N102 sets channel kind 2 and shows the Frame1 panel over the first grid. N101 then sets kind 1
  // and hides the panel.
  click("N102");
  EXPECT_EQ(ModGlobeV::ChannelKind, 2);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(grids[0]->isVisible());
  EXPECT_FALSE(grids[1]->isVisible() || grids[2]->isVisible());
  click("N101");
  EXPECT_EQ(ModGlobeV::ChannelKind, 1);
  EXPECT_FALSE(panel->isVisible());

  // The TV/VFO page keeps the channel kind; "CH" brings the channel grid back as it was.
  form->MnuViewRadio_Click();
  EXPECT_TRUE(grids[2]->isVisible());
  EXPECT_FALSE(grids[0]->isVisible() || panel->isVisible());
  EXPECT_EQ(ModGlobeV::ChannelKind, 1);
  click("N1");
  EXPECT_TRUE(grids[0]->isVisible());
  EXPECT_FALSE(grids[1]->isVisible() || grids[2]->isVisible());
  EXPECT_EQ(ModGlobeV::ChannelKind, 1);

  // A node click hides the floating editors Text1, Text2 and Combo1.
  for (const char* editor : {"Text1", "Text2", "Combo1"}) Control(editor)->show();
  // Clicking any node, here the root, hides the floating editors.
  click("N0");
  for (const char* editor : {"Text1", "Text2", "Combo1"}) EXPECT_FALSE(Control(editor)->isVisible()) << editor;
}

namespace {
// Receives the file URLs that QDesktopServices hands to it. setUrlHandler calls the slot by its
// name, open, which is why Q_OBJECT and the moc include below are needed.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toLocalFile(); }
};
}  // namespace

TEST_F(MainWindowTest, HelpOpensTheFileOfTheLanguage) {
  UrlRecorder viewer;
  // File URLs go to the recorder instead of a real viewer. The handler is unset right after the
  // two clicks.
  QDesktopServices::setUrlHandler("file", &viewer, "open");
  Open();
  form->MnuHelpContent_Click();
  // After switching to language 2, the second click opens the C file instead of the E file.
  ModFunLang::SetLanguage(2);
  form->MnuHelpContent_Click();
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(viewer.opened, QStringList({QString::fromStdString(dir.File("LRP7140KR_USAE.chm")),
                                        QString::fromStdString(dir.File("LRP7140KR_USAC.chm"))}));
}

#include "frm_main_test.moc"

namespace {

// The embedded-information page starts the embedded read; the test-data page opens the editor.
TEST_F(MainWindowTest, EmbeddedAndTestDataPagesRunTheirCommands) {
  // Test mode makes N14 exist. The editor is expected to show TestData[2] as "5C" in Text1(2).
  ModTestData::TestMode = true;
  ModTestData::TestData[2] = 0x5C;
  Open();
  bool seen = false;
  // The timer fires inside the editor's modal loop. It checks the visible FrmTestData and cancels
  // it, so the node click can return.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "FrmTestData" || !w->isVisible()) continue;
      seen = true;
      EXPECT_EQ(w->findChild<QLineEdit*>("Text1(2)")->text(), "5C");
      w->findChild<QPushButton*>("CommandCancel")->click();
    }
  });
  form->tvTreeView_NodeClick("N14");
  // seen shows that the editor really opened; otherwise the timer found nothing.
  EXPECT_TRUE(seen);

  // No port here: the read gets as far as opening it.
  form->tvTreeView_NodeClick("N9");
  // rfind at position 0 is a prefix test: the first message starts with the text of entry 2002.
  ASSERT_FALSE(prompter.texts().empty());
  EXPECT_EQ(prompter.texts()[0].rfind(ModFunLang::GetLangText(2002), 0), 0u);
  // The failed open leaves no exchange running.
  EXPECT_FALSE(ModCommFun::IsCommRunning());
  // The test data is cleared so later tests start from empty data.
  ModTestData::TestData = {};
}


// The settings dialogs open modally from their menu item and their tree node, fresh each time:
// each opening shows the data as they are then.
TEST_F(MainWindowTest, SettingsDialogsOpenFromMenuAndTree) {
  const struct {
    const char* menuItem;
    const char* node;
    const char* form;
    std::function<void(int)> set;                  // puts a value into the data
    std::function<int(const QWidget*)> shown;  // the value the dialog shows
  } dialogs[] = {
      {"MnuViewSetMode", "N4", "FrmOption", [](int v) { ModGlobeV::DataImage.Functions.Option.SquelchLeft = v; },
       [](const QWidget* w) { return w->findChild<QComboBox*>("Combo1(1)")->currentIndex(); }},
      {"MnuViewNote", "N15", "FrmNote",
       [](int v) {
         // Fills v notes, so the list is expected to show v entries.
         for (int i = 0; i < v; ++i) ModGlobeV::DataImage.Notes.Text[i].AssignWithNul("A" + std::to_string(i));
       },
       [](const QWidget* w) { return w->findChild<QListWidget*>("List1")->count(); }},
  };
  Open();
  for (const auto& d : dialogs) {
    for (bool fromTree : {false, true}) {
      SCOPED_TRACE(std::string(d.form) + (fromTree ? " from the tree" : " from the menu"));
      // Different values for the two openings, 3 from the menu and 5 from the tree, show that each
      // dialog is built fresh and reads the data as it is then.
      const int value = fromTree ? 5 : 3;
      d.set(value);
      int seen = 0;
      // If the active modal widget is not the expected form, the handler returns without counting,
      // so seen stays 0 and the check below fails.
      QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != d.form) return;
        ++seen;
        EXPECT_EQ(d.shown(w), value);
        w->findChild<QPushButton*>("CommandCancel")->click();
      });
      if (fromTree) form->tvTreeView_NodeClick(d.node);
      else form->MenuItem(d.menuItem)->trigger();
      // Lets a timer still pending run if no dialog opened, so seen is final before it is checked.
      QApplication::processEvents();
      EXPECT_EQ(seen, 1);
    }
  }
}

// File > Print opens the print dialog modally, without an owner window and fresh each time.
TEST_F(MainWindowTest, PrintOpensFromTheFileMenu) {
  Open();
  std::vector<bool> firstBoxTicked;
  for (int opening = 0; opening < 2; ++opening) {
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w->objectName() != "FrmPrintList") return;
      // No owner window: the dialog has no parent widget.
      EXPECT_EQ(w->parentWidget(), nullptr);
      auto* box = w->findChild<QCheckBox*>("Check1(0)");
      firstBoxTicked.push_back(box->isChecked());
      // Ticks the box and closes the dialog. The second opening still finds the box unticked,
      // which shows a fresh dialog.
      box->setChecked(true);
      w->findChild<QPushButton*>("Command2")->click();
    });
    form->MenuItem("mnuFilePrint")->trigger();
    QApplication::processEvents();
  }
  EXPECT_EQ(firstBoxTicked, (std::vector<bool>{false, false}));
}

}  // namespace

// A language file that cannot be used: one message at the load names it, and the window's menus,
// tree and grid headings read, from the other language's file or, when neither reads, built in;
// a change of language says so again. Nothing is written to the language files.
TEST_F(MainWindowTest, AnUnusableLanguageFileLeavesAUsableWindow) {
  const std::string english = dir.File("language/english.ini"), chinese = dir.File("language/chinese.ini");
  // The English file is replaced by a pipe. The checks at the end show it is still one.
  MakeNotAFile(NotAFile::Pipe, english);
  // Collects the texts of the shown menu items, every tree node and the 12 headings of the first
  // grid.
  const auto captions = [this] {
    std::vector<QString> texts;
    for (const MainMenu::Item& item : MainMenu::Items())
      if (item.kind != MainMenu::Kind::Separator && MainMenu::IsShown(item.shown))
        texts.push_back(form->MenuItem(item.name)->text());
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) texts.push_back((*it)->text(0));
    auto* grid = Control<FlexGrid>("MSFlexGrid1(0)");
    for (int c = 0; c < 12; ++c) texts.push_back(grid->TextMatrix(0, c));
    return texts;
  };
  // Counts empty captions; zero means every caption got a text.
  const auto none = [](const std::vector<QString>& texts) {
    return std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
  };

  Open();
  // Exactly one message: it names the English file and says the Chinese file's texts are used
  // instead.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The language file \"" + english +
                                                       "\" is not a regular file.\r\nThe program shows the texts "
                                                       "of the language file \"" + chinese + "\"."});
  EXPECT_EQ(form->MenuItem("mnuFile")->text(), "文件(&F)");
  EXPECT_EQ(none(captions()), 0);

  // Chinese chosen, its file empty too: built-in English captions.
  std::ofstream(chinese, std::ios::trunc).flush();
  // With the Chinese file emptied and Chinese chosen, neither file reads. The reload gives one
  // message naming both files, and the captions fall back to the built-in English names.
  prompter.Clear();
  ModFunLang::SetLanguage(2);
  form->Form_ReLoad();
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "语言文件“" + chinese + "”中没有文字。\r\n语言文件“" + english +
                                     "”不是普通文件。\r\n菜单、表格标题和树形目录显示内置的英文名称。");
  EXPECT_EQ(none(captions()), 0);
  EXPECT_EQ(form->MenuItem("mnuFile")->text(), "&File");
  EXPECT_EQ(form->MenuItem("mnuFileExit")->text(), "Exit");
  EXPECT_EQ(Node("N4")->text(0), "Function Settings");
  // Neither file was rewritten: the English path is still a pipe and the Chinese file is still
  // empty.
  EXPECT_TRUE(std::filesystem::is_fifo(english));
  EXPECT_EQ(std::filesystem::file_size(chinese), 0u);
}
