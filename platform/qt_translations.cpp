/*
 * Keeps at most one Qt translation installed: each Use removes and deletes the previous one, then
 * installs the qtbase translation for the new locale unless English is asked for.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace QtTranslations {

namespace {
QTranslator* g_current = nullptr;
}  // namespace

bool Use(const std::string& locale) {
  if (g_current) {
    QCoreApplication::removeTranslator(g_current);
    delete g_current;
    g_current = nullptr;
  }
  // rfind at position 0 tests for the prefix, so "en_GB" counts as English too.
  if (locale.empty() || locale.rfind("en", 0) == 0) return true;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QLocale(QString::fromStdString(locale)), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  g_current = translator.release();
  return true;
}

}  // namespace QtTranslations
