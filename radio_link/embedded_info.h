#pragma once
// The radio's embedded production and dealer record (ModComm).

namespace ModComm {

// Decodes 0x0020-0x00FF of the image into the embedded-information variables.
void GetCommDataByEMG();

}  // namespace ModComm
