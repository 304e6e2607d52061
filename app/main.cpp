// The program's entry: the start-up procedure, then the Qt event loop.
#include <QApplication>
#include <QMainWindow>

#include "core/globals.h"
#include "core/language.h"
#include "platform/ansi_codec.h"
#include "platform/qt_prompter.h"
#include "platform/qt_timer.h"
#include "platform/system_locale.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QtPrompter prompter;
  Prompter::Install(&prompter);
  QtTimerFactory timers;
  Timers::Install(&timers);

  const bool chinese = SystemLocale::IsChineseChina();
  AnsiCodec::Select(chinese ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
  ModFunLang::SetLanguage(chinese ? 2 : 1);
  ModFunLang::InitMessageTexts();
  ModFunLang::InitCommonCaptions();

  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(ModMain::ModelName));
  window.resize(900, 600);
  window.show();
  const int rc = app.exec();
  ModMain::RestoreDecimalSeparator();
  return rc;
}
