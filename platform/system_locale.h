#pragma once
// The system locale as the program sees it: LC_ALL, then LC_MESSAGES, then LANG. The program
// asks only whether it is Chinese (China); it never changes any locale setting.
#include <string>

namespace SystemLocale {
// The effective locale name ("zh_CN.UTF-8", "de_DE.UTF-8", "C", ...).
std::string Name();
// True for Chinese (China): the program then speaks Chinese and stores texts as GBK.
bool IsChineseChina();
}  // namespace SystemLocale
