#pragma once
// The radio's embedded production and dealer record (ModComm), at 0x0020-0x00FF of the image.
// The program only reads it; the record is not kept in the data files.

namespace ModComm {

// Decodes 0x0020-0x00FF of the image into the embedded-information variables (ModGlobeV::Emg...).
// EmgVersion and EmgModel are the program's own and stay as they are.
void GetCommDataByEMG();

}  // namespace ModComm
