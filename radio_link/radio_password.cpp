/*
 * Accepts a reply only as the answer to the password-block request and compares the password
 * inside it with EnteredPassword; RequestPasswordBlock sends the request that produces that reply.
 */
#include "radio_link/radio_password.h"

#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "radio_link/comm_engine.h"

namespace ModPassWord {

bool PasswordEntered = false;
Integer PasswordRetries = 3;

bool IsPasswordReplyValid(const ModCommFun::Bytes& reply, int commState) {
  return commState == ModCommFun::kStatePassword && ModCommFun::IsDataReply(reply) &&
         ModCommFun::DataReplyAddress(reply) == kPasswordBlockAddress;
}

void RequestPasswordBlock() { ModCommFun::SendCommand(PasswordBlockFrame()); }

bool CheckRadioPassword(const ModCommFun::Bytes& reply) {
  // Skips the echo and the four header bytes, then goes 12 bytes into the block.
  const std::size_t from = ModCommFun::EchoSize() + 4 + kPasswordOffset;
  std::string raw;
  for (std::size_t i = from; i < from + kPasswordLength && i < reply.size(); ++i) {
    if (reply[i] == 0x00 || reply[i] == 0xFF) break;
    raw.push_back(static_cast<char>(reply[i]));
  }
  const std::string password = ModShowFreFun::TrimAtNul(AnsiCodec::Decode(raw));
  // A radio without a password accepts any entry.
  return password.empty() || password == EnteredPassword;
}

}  // namespace ModPassWord
