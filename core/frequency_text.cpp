#include "core/frequency_text.h"

namespace ModShowFreFun {

std::string TrimAtNul(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const auto nul = text.find('\0');
  return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}

}  // namespace ModShowFreFun
