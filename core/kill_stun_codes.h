#pragma once
// Keeps the DTMF own ID, kill code and stun code apart, so that a remote kill or stun call can
// never be mistaken for a call of the radio's own ID (ModSelfKillStun).
#include <string>
#include <string_view>

namespace ModSelfKillStun {

// When both texts are non-empty and equal, the code's last hexadecimal digit is raised by one
// ("F" wraps to "0"). A code whose last character is not a hexadecimal digit stays as it is.
void MakeCodeDiffer(std::string_view reference, std::string& code);

// Trims the three codes at their NUL, then makes the kill code differ from the own ID and the
// stun code from the own ID and from the kill code. The own ID is not written back.
void MakeCodesDistinct(std::string_view ownId, std::string& killCode, std::string& stunCode);

}  // namespace ModSelfKillStun
