#pragma once
// The exchange engine's dialogs on Qt (the progress and password dialogs), and the program's
// serial port, handed to the engine at start-up.
#include <vector>

#include "radio_link/comm_engine.h"

class FrmProgress;

class QtCommDialogs : public ModCommFun::CommDialogs {
 public:
  void ShowProgress() override;
  void UnloadProgress() override;
  bool ProgressVisible() const override;
  void SetProgressValue(int percent) override;
  bool AskPassword() override;
  std::string ProgressCaption() const override;
  void SetProgressCaption(const std::string& caption) override;
  void ShowProgressCancel(bool shown) override;

  // The progress dialogs open now (tests look at them).
  const std::vector<FrmProgress*>& OpenProgress() const { return open_; }

 private:
  std::vector<FrmProgress*> open_;
};

namespace RadioLinkQt {
// Creates the program's serial port (QSerialPort) and the dialogs and installs them in the
// exchange engine; a successful embedded-information read ends by showing FrmEMG. Call once
// after the timer factory has been installed; they live until the application object goes.
void Install();
}  // namespace RadioLinkQt
