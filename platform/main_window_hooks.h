#pragma once
// Calls from the model back into the main window (redraws after the data changed). The main
// window installs its implementation at start-up; until then, and in tests that need no window,
// the calls do nothing.
class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;
  // Redraws the whole channel grid and the window caption from the data.
  virtual void ReShowListByData() {}
  // Redraws one row of a grid (grid index, row, column).
  virtual void ReShowGrid(int gridIndex, int row, int col) {}
  // Relabels the main window, rebuilds its tree and grid after a language change.
  virtual void Form_ReLoad() {}
  // The File menu's Save command (it may ask for a file name); the read command offers it first.
  virtual void mnuFileSave_Click() {}
  // An exchange with the radio started (true) or ended (false): the radio commands are disabled
  // while one runs.
  virtual void RadioBusyChanged(bool busy) {}
};

namespace MainWindow {
void InstallHooks(MainWindowHooks* hooks);
MainWindowHooks& Hooks();
}  // namespace MainWindow
