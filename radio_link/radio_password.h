#pragma once
// The radio's programming password: it lives in the block at 0x0060, which every exchange asks
// for right after the identification.
#include "radio_link/serial_frames.h"

namespace ModPassWord {

constexpr Long kPasswordBlockAddress = 0x0060;

// The request of the password block: the read request of 0x0060.
inline ModCommFun::Frame PasswordBlockFrame() { return ModCommFun::ReadCommandFrame(kPasswordBlockAddress); }

// The reply to the password-block request: 'W', address 0x0060, exactly its own length byte + 6
// bytes (the length is not compared with the block length), 06 at the end, checksum right, and
// only while the exchange awaits it (`commState` 3).
bool IsPasswordReplyValid(const ModCommFun::Bytes& reply, int commState);

}  // namespace ModPassWord
