#include "radio_link/radio_password.h"

namespace ModPassWord {

bool IsPasswordReplyValid(const ModCommFun::Bytes& reply, int commState) {
  if (commState != 3) return false;
  const std::size_t e = ModCommFun::EchoLength < 0 ? 0 : static_cast<std::size_t>(ModCommFun::EchoLength);
  if (reply.size() < e + 22 || reply[e] != ModCommFun::kDataFrame) return false;
  if (((Long{reply[e + 1]} << 8) | reply[e + 2]) != kPasswordBlockAddress) return false;
  if (reply.size() != e + reply[e + 3] + 6) return false;
  return reply.back() == ModCommFun::kAck && ModCommFun::IsCheckSumOK(reply, e + 1);
}

}  // namespace ModPassWord
