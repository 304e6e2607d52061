#pragma once
// Small conversions shared by dialogs and codecs (ModPubFun).
#include <cstdint>
#include <string>

namespace ModPubFun {

// Two upper-case hexadecimal digits ("0A", "FF").
std::string ByteToHex2(std::uint8_t value);

}  // namespace ModPubFun
