#pragma once
// The radio's programming password: it lives in the block at 0x0060, which every exchange asks
// for right after the identification.
#include "radio_link/serial_frames.h"

namespace ModPassWord {

constexpr Long kPasswordBlockAddress = ImageMap::kPasswordBlock.first;
// Bytes 12-15 of the block: up to four characters, ending at the first 00 or FF.
constexpr int kPasswordOffset = 12;
constexpr int kPasswordLength = 4;

// The password typed last: it stays for the whole run and is offered again; never saved.
using ModGlobeV::EnteredPassword;
// The password dialog was closed with OK.
extern bool PasswordEntered;
// Sends of the block request left (3 after InitRetryCount).
extern Integer PasswordRetries;

// The request of the password block: the read request of 0x0060.
inline ModCommFun::Frame PasswordBlockFrame() { return ModCommFun::ReadCommandFrame(kPasswordBlockAddress); }

// The reply to the password-block request: 'W', address 0x0060, exactly its own length byte + 6
// bytes (the length is not compared with the block length), 06 at the end, checksum right, and
// only while the exchange awaits it (`commState` kStatePassword).
bool IsPasswordReplyValid(const ModCommFun::Bytes& reply, int commState);

// Requests the password block and starts the reply timer.
void RequestPasswordBlock();

// True when the block of an accepted password reply carries no password, or one equal to
// EnteredPassword (exactly, case included).
bool CheckRadioPassword(const ModCommFun::Bytes& reply);

}  // namespace ModPassWord
