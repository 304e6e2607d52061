#pragma once
// The print dialogs answered from a script, in order, and a clock that stands still. A print
// dialog's answer is the surface to print on, or nullptr for Cancel; when the script runs out,
// the dialog is cancelled.
#include <deque>
#include <initializer_list>

#include "printing/print_device.h"

class ScriptedPrintDevice : public PrintDevice::Interface {
 public:
  ScriptedPrintDevice() {
    PrintDevice::Install(this);
    PrintDevice::InstallClock([this] { return now; });
  }
  ~ScriptedPrintDevice() override {
    if (PrintDevice::Installed() == this) PrintDevice::Install(nullptr);
    PrintDevice::InstallClock({});
  }

  void Answer(std::initializer_list<PageSurface*> answers) {
    for (auto* a : answers) script_.push_back(a);
  }

  PageSurface* ShowPrintDialog() override {
    ++printDialogs;
    if (script_.empty()) return nullptr;
    PageSurface* s = script_.front();
    script_.pop_front();
    return s;
  }
  void ShowPageSetup() override { ++pageSetups; }

  int printDialogs = 0;
  int pageSetups = 0;
  PrintDevice::DateTime now{"03/14/25", "14:15:09"};

 private:
  std::deque<PageSurface*> script_;
};
