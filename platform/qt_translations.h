#pragma once
// Qt's own texts (the buttons of message boxes, the file dialog's labels, buttons and questions)
// in the language in use: Qt's translations from its translations folder.
#include <string>

namespace QtTranslations {

// Loads Qt's translation for a locale ("zh_CN"), in place of the one loaded before; "en" or an
// empty name leaves Qt's own English. False when no translation of the locale is installed (Qt's
// texts are then English).
bool Use(const std::string& locale);

}  // namespace QtTranslations
