#include "core/pub_fun.h"

namespace ModPubFun {

std::string ByteToHex2(std::uint8_t value) {
  static const char kHex[] = "0123456789ABCDEF";
  return {kHex[value >> 4], kHex[value & 0x0F]};
}

}  // namespace ModPubFun
