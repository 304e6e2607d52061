#pragma once
// The system's serial ports as the program numbers them (ModSetComm2), for the port check at
// start-up, the port dialog, the first-run test and the settings search.
#include <string>

#include "core/records.h"
#include "platform/serial_link.h"

namespace ModSetComm2 {

// True when the system lists the port now.
bool IsComPortExist(Integer port);
// The first port the system lists, 0 when there is none.
Integer GetFirstComPort();

// Start-up's port check: a saved port the system no longer lists is replaced by the first one
// listed (0 when there is none). Start-up writes "comPort" back afterwards.
void CheckSavedComPort();

// Writes "comPort" = ComPort into mysetup.ini; a failed write is ignored (the port holds for this
// run).
void SaveComPort();

// Why a port did not open, in the user's language, for a line under the message that says so;
// empty when there is nothing to add.
std::string OpenFailureText(const SerialLink::OpenResult& why, int port);

}  // namespace ModSetComm2
