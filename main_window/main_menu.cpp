/*
 * Describes the main window's menu bar and toolbar as fixed tables, and decides from feature flags
 * which menu items are shown. Items lists every menu, command and separator together with the
 * object name of its parent, and each menu comes before the entries that name it. Buttons lists
 * the toolbar buttons, each with the menu command it stands for. IsShown reads the flags at each
 * call, so a change of a flag or of test mode takes effect at the next check.
 */
#include "main_window/main_menu.h"

#include "core/globals.h"
#include "core/test_data.h"

namespace MainMenu {

bool IsShown(Shown shown) {
  // Scan, Alert and Help follow ModFunEnable flags, where any non-zero value shows the item;
  // TestMode follows ModTestData::TestMode as it is.
  switch (shown) {
    case Shown::Always: return true;
    case Shown::Never: return false;
    case Shown::Scan: return ModFunEnable::FeatureScan != 0;
    case Shown::Alert: return ModFunEnable::FeatureAlert != 0;
    case Shown::Help: return ModFunEnable::FeatureHelp != 0;
    case Shown::TestMode: return ModTestData::TestMode;
  }
  // Reached only for a value outside the listed enumerators, and such an item stays hidden.
  return false;
}

const std::vector<Item>& Items() {
  using enum Kind;
  using enum Shown;
  // Built once on the first call and kept for the program's life, so the returned reference stays
  // valid. Top-level menus have a null parent and run File, Model, Edit, Set, Pro, View, Help.
  // MnuViewRadio is marked Never, so it is never shown.
  static const std::vector<Item> items = {
      {Menu, "mnuFile", nullptr, 1000, "", 100, Always},
      {Command, "mnuFileNew", "mnuFile", 1001, "Ctrl+N", 101, Always},
      {Command, "mnuFileOpen", "mnuFile", 1002, "Ctrl+O", 102, Always},
      {Command, "mnuFileSave", "mnuFile", 1003, "Ctrl+S", 103, Always},
      {Command, "mnuFileSaveAs", "mnuFile", 1004, "", 104, Always},
      {Separator, "mnuFileBar0", "mnuFile", 0, "", 0, Always},
      {Command, "mnuFilePrint", "mnuFile", 1005, "", 105, Always},
      {Separator, "mnuFileBar1", "mnuFile", 0, "", 0, Always},
      {Command, "mnuFileExit", "mnuFile", 1006, "", 106, Always},
      {Menu, "MnuModel", nullptr, 1060, "", 200, Always},
      {Command, "MnuModelInfo", "MnuModel", 1061, "", 201, Always},
      {Menu, "mnuEdit", nullptr, 1010, "", 300, Always},
      {Menu, "mnuEditCH", "mnuEdit", 1011, "", 3100, Always},
      {Command, "mnuEditCH_Normal", "mnuEditCH", 1070, "", 0, Always},
      {Command, "mnuEditCH_Limit", "mnuEditCH", 1071, "", 0, Always},
      {Command, "mnuEditCH_Hyper1", "mnuEditCH", 1072, "", 0, Always},
      {Command, "mnuEditCH_Hyper2", "mnuEditCH", 1073, "", 0, Always},
      {Command, "MnuViewRadio", "mnuEdit", 1022, "", 0, Never},
      {Command, "MnuViewSetMode", "mnuEdit", 1021, "", 3200, Always},
      {Command, "MnuViewDTMF", "mnuEdit", 1023, "", 3300, Always},
      {Command, "MnuView2Tone", "mnuEdit", 1024, "", 3400, Always},
      {Command, "MnuView5Tone", "mnuEdit", 1025, "", 3500, Always},
      {Command, "MnuViewScan", "mnuEdit", 2401, "", 0, Scan},
      {Command, "MnuViewAlert", "mnuEdit", 2601, "", 3600, Alert},
      {Command, "MnuCommBook", "mnuEdit", 1804, "", 3700, Always},
      {Command, "MnuViewNote", "mnuEdit", 3301, "", 0, Always},
      {Command, "MnuEMg", "mnuEdit", 1028, "", 3800, Always},
      {Command, "mnuTestData", "mnuEdit", 8001, "", 0, TestMode},
      {Separator, "mnuEditBar0", "mnuEdit", 0, "", 0, Always},
      {Command, "MnuCHBatch", "mnuEdit", 1029, "", 3900, Always},
      {Menu, "MnuSet", nullptr, 1030, "", 500, Always},
      {Command, "MnuSetCom", "MnuSet", 1031, "", 501, Always},
      {Command, "MnuSetLanguage", "MnuSet", 1032, "", 502, Always},
      {Command, "MnuSetInit", "MnuSet", 1033, "", 503, Always},
      {Menu, "mnuPro", nullptr, 1040, "", 400, Always},
      {Command, "mnuProRead", "mnuPro", 1041, "", 401, Always},
      {Command, "MnuProWrite", "mnuPro", 1042, "", 402, Always},
      {Command, "MnuProPassWord", "mnuPro", 1043, "", 403, Always},
      {Menu, "MnuView", nullptr, 1020, "", 600, Always},
      {Command, "MnuViewToolBar", "MnuView", 1026, "", 601, Always},
      {Command, "MnuViewStatusBar", "MnuView", 1027, "", 602, Always},
      {Menu, "MnuHelp", nullptr, 1050, "", 800, Always},
      {Command, "MnuHelpContent", "MnuHelp", 1051, "", 801, Help},
      {Command, "MnuHelpAbout", "MnuHelp", 1052, "", 802, Always},
  };
  return items;
}

const std::vector<Button>& Buttons() {
  using enum Picture;
  // Each button's number and command repeat those of its menu item, such as 1001 with mnuFileNew.
  // The exception is TCommPort, whose number is 0 although MnuSetCom has 1031. The two entries
  // with a null name and command sit after Save and after Write, splitting the buttons into three
  // groups.
  static const std::vector<Button> buttons = {
      {"TNewFile", 1001, "mnuFileNew", New},
      {"TOpenFile", 1002, "mnuFileOpen", Open},
      {"TSaveFile", 1003, "mnuFileSave", Save},
      {nullptr, 0, nullptr, New},
      {"TCommRead", 1041, "mnuProRead", Read},
      {"TCommPort", 0, "MnuSetCom", Port},
      {"TCommWrite", 1042, "MnuProWrite", Write},
      {nullptr, 0, nullptr, New},
      {"TAbout", 1052, "MnuHelpAbout", About},
  };
  return buttons;
}

}  // namespace MainMenu
