#pragma once
// tools/virtual_radio as a child process for end-to-end tests: started with a link path (for
// the section "ports" of mysetup.ini) and any further options, ended with the object.
#include <QProcess>
#include <QStringList>
#include <string>

#ifndef VIRTUAL_RADIO_PATH
#error "VIRTUAL_RADIO_PATH must be defined by the build"
#endif

class VirtualRadioProcess {
 public:
  explicit VirtualRadioProcess(const std::string& link, const QStringList& options = {}) {
    tool_.setProgram(VIRTUAL_RADIO_PATH);
    tool_.setArguments(QStringList{"--link", QString::fromStdString(link)} + options);
    tool_.start();
    // The tool prints its terminal's path once the link is in place.
    ready_ = tool_.waitForStarted(5000) && tool_.waitForReadyRead(5000);
  }
  ~VirtualRadioProcess() { Stop(); }
  VirtualRadioProcess(const VirtualRadioProcess&) = delete;
  VirtualRadioProcess& operator=(const VirtualRadioProcess&) = delete;

  bool Ready() const { return ready_; }
  // Ends the tool (it saves its memory file on the way); true when it ended in time.
  bool Stop() {
    if (tool_.state() == QProcess::NotRunning) return true;
    tool_.terminate();
    return tool_.waitForFinished(5000);
  }

 private:
  QProcess tool_;
  bool ready_ = false;
};
