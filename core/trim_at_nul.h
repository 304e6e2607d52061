#pragma once
// Fixed-width texts read from records, files and the radio image end at their first NUL and
// carry trailing blanks; every subsystem cuts them the same way.
#include <string>
#include <string_view>

namespace ModShowFreFun {

// The text right-trimmed of spaces, then cut before its first NUL character.
inline std::string TrimAtNul(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const auto nul = text.find('\0');
  return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}

}  // namespace ModShowFreFun
