/*
 * Reads and writes text values in an INI store under the group "Settings": each call opens a new
 * QSettings, either on the user's store or on the file SetStoreForTesting named.
 */
#include "platform/qt_window_placement.h"

#include <QSettings>

#include <memory>

namespace WindowPlacement {
namespace {
std::string g_testStore;

std::unique_ptr<QSettings> Store() {
  std::unique_ptr<QSettings> s;
  if (!g_testStore.empty())
    s = std::make_unique<QSettings>(QString::fromStdString(g_testStore), QSettings::IniFormat);
  else
    s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "LRP7140KR_USA", "LRP7140KR_USA");
  s->beginGroup("Settings");
  return s;
}
}  // namespace

std::string Read(const std::string& key) {
  // A key that was never stored gives an invalid QVariant, whose text is empty.
  return Store()->value(QString::fromStdString(key)).toString().toStdString();
}

void Write(const std::string& key, const std::string& value) {
  Store()->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

void SetStoreForTesting(const std::string& iniPath) { g_testStore = iniPath; }

}  // namespace WindowPlacement
