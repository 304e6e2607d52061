/*
 * Bumps the last hexadecimal digit of a DTMF code when it equals another code, and applies this to
 * the kill and stun codes against the own ID and against each other.
 */
#include "core/kill_stun_codes.h"

#include <utility>

#include "core/pub_fun.h"
#include "core/trim_at_nul.h"

namespace ModSelfKillStun {

void MakeCodeDiffer(std::string_view reference, std::string& code) {
  if (reference.empty() || code.empty() || reference != code) return;
  const int d = ModPubFun::HexDigitValue(code.back());
  if (d < 0) return;
  // The result is upper case: "1234a" gives "1234B", and "1234F" wraps to "12340".
  code.back() = "0123456789ABCDEF"[(d + 1) % 16];
}

void MakeCodesDistinct(std::string_view ownId, std::string& killCode, std::string& stunCode) {
  const std::string own = ModShowFreFun::TrimAtNul(ownId);
  std::string kill = ModShowFreFun::TrimAtNul(killCode);
  std::string stun = ModShowFreFun::TrimAtNul(stunCode);
  MakeCodeDiffer(own, kill);
  MakeCodeDiffer(own, stun);
  // The stun code is compared with the kill code as already changed by the first call.
  MakeCodeDiffer(kill, stun);
  killCode = std::move(kill);
  stunCode = std::move(stun);
}

}  // namespace ModSelfKillStun
