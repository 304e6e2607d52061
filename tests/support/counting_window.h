#pragma once
// The main window as the model sees it (MainWindowHooks), counting what it is asked to do.
#include <array>
#include <functional>
#include <vector>

#include "platform/main_window_hooks.h"

struct CountingWindow : MainWindowHooks {
  void ReShowListByData() override { ++redraws; }
  void ReShowGrid(int gridIndex, int row, int col) override { rowRedraws.push_back({gridIndex, row, col}); }
  void Form_ReLoad() override {
    ++reloads;
    if (onReLoad) onReLoad();
  }
  void mnuFileSave_Click() override { ++saves; }
  void RadioBusyChanged(bool busy) override { busyChanges.push_back(busy); }

  int redraws = 0;                            // the whole grid
  std::vector<std::array<int, 3>> rowRedraws;  // one row: grid, row, column
  int reloads = 0;                            // relabelled after a language change
  int saves = 0;                              // the File menu's Save
  std::vector<bool> busyChanges;              // an exchange started (true) or ended
  // Run at each relabelling, as a window relabelling itself would.
  std::function<void()> onReLoad;
};

// A counting window that is the main window for as long as it lives.
struct InstalledCountingWindow : CountingWindow {
  InstalledCountingWindow() { MainWindow::InstallHooks(this); }
  ~InstalledCountingWindow() override { MainWindow::InstallHooks(nullptr); }
  InstalledCountingWindow(const InstalledCountingWindow&) = delete;
  InstalledCountingWindow& operator=(const InstalledCountingWindow&) = delete;
};
