#pragma once
// The radio memory image: 32,768 bytes addressed 0x0000-0x7FFF, the unit of exchange with the
// radio.
#include <array>
#include <cstdint>

namespace ModComm {

constexpr int kCommDataSize = 0x8000;
extern std::array<std::uint8_t, kCommDataSize> CommData;

}  // namespace ModComm
