#include "radio_link/radio_password.h"

#include "core/frequency_text.h"
#include "platform/ansi_codec.h"
#include "radio_link/comm_engine.h"

namespace ModPassWord {

bool PasswordEntered = false;
Integer PasswordRetries = 3;

bool IsPasswordReplyValid(const ModCommFun::Bytes& reply, int commState) {
  if (commState != 3) return false;
  const std::size_t e = ModCommFun::EchoLength < 0 ? 0 : static_cast<std::size_t>(ModCommFun::EchoLength);
  if (reply.size() < e + 22 || reply[e] != ModCommFun::kDataFrame) return false;
  if (((Long{reply[e + 1]} << 8) | reply[e + 2]) != kPasswordBlockAddress) return false;
  if (reply.size() != e + reply[e + 3] + 6) return false;
  return reply.back() == ModCommFun::kAck && ModCommFun::IsCheckSumOK(reply, e + 1);
}

void RequestPasswordBlock() { ModCommFun::SendCommand(PasswordBlockFrame()); }

bool CheckRadioPassword(const ModCommFun::Bytes& reply) {
  const std::size_t from = (ModCommFun::EchoLength < 0 ? 0 : static_cast<std::size_t>(ModCommFun::EchoLength)) + 4 +
                           kPasswordOffset;
  std::string raw;
  for (std::size_t i = from; i < from + kPasswordLength && i < reply.size(); ++i) {
    if (reply[i] == 0x00 || reply[i] == 0xFF) break;
    raw.push_back(static_cast<char>(reply[i]));
  }
  const std::string password = ModShowFreFun::TrimAtNul(AnsiCodec::Decode(raw));
  return password.empty() || password == EnteredPassword;
}

}  // namespace ModPassWord
