#pragma once
// The main window's grids: new data (memory channel 1 on 430 MHz) plus the channels a test adds
// before the window opens, the grids' cells by the program's numbers, and the user's picks.
#include <QComboBox>

#include "core/defaults.h"
#include "main_window_fixture.h"
#include "widgets/flex_grid.h"

class GridWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ModDataDefine::InitAllData();
  }

  FlexGrid* Grid(int index = 0) const {
    return Control<FlexGrid>(QString("MSFlexGrid1(%1)").arg(index).toUtf8().constData());
  }
  QString Cell(int row, int col, int grid = 0) const { return Grid(grid)->TextMatrix(row, col); }
  // A choice the user makes in a list.
  static void Pick(QComboBox* combo, int position) {
    combo->setCurrentIndex(position);
    emit combo->activated(position);
  }
  void ShowKind(const char* menuItem) { form->MenuItem(menuItem)->trigger(); }
  static void AddChannels(std::initializer_list<std::pair<int, const char*>> channels) {
    for (const auto& [n, f] : channels) ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), f, 0, 0);
  }
};
