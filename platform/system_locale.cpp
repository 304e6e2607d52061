/*
 * The locale name comes from the first non-empty variable, else "C"; it counts as Chinese when the
 * codec maps that name to GBK.
 */
#include "platform/system_locale.h"

#include <cstdlib>

#include "platform/ansi_codec.h"

namespace SystemLocale {
std::string Name() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}
bool IsChineseChina() { return AnsiCodec::ForLocaleName(Name()) == AnsiCodec::CodePage::Gbk; }
}  // namespace SystemLocale
