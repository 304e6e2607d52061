#pragma once
// The system's serial ports as the program numbers them (ModSetComm2), for the port check at
// start-up, the port dialog and the settings search.
#include "core/records.h"

namespace ModSetComm2 {

// True when the system lists the port now.
bool IsComPortExist(Integer port);
// The first port the system lists, 0 when there is none.
Integer GetFirstComPort();

// Start-up's port check: a saved port the system no longer lists is replaced by the first one
// listed (0 when there is none). Start-up writes "comPort" back afterwards.
void CheckSavedComPort();

}  // namespace ModSetComm2
