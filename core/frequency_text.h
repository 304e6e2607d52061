#pragma once
// Frequency texts and band checks (ModShowFreFun).
#include <string>
#include <string_view>

namespace ModShowFreFun {

// The text right-trimmed of spaces, then cut before its first NUL character. Used on every
// fixed text read from a record or from the radio image.
std::string TrimAtNul(std::string_view text);

}  // namespace ModShowFreFun
