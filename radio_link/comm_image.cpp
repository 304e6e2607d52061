#include "radio_link/comm_image.h"

namespace ModComm {
std::array<std::uint8_t, kCommDataSize> CommData{};
}  // namespace ModComm
