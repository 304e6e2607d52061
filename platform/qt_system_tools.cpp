#include "platform/qt_system_tools.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace SystemInfoTool {

bool Start() {
  // Graphical system-information programs of the usual desktops, the most complete first.
  for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"}) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) continue;
    return QProcess::startDetached(path, {});
  }
  return false;
}

}  // namespace SystemInfoTool

namespace HelpViewer {
void Show(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
}  // namespace HelpViewer
