#include "radio_link/set_comm.h"

#include "core/globals.h"
#include "platform/port_table.h"

namespace ModSetComm2 {

bool IsComPortExist(Integer port) { return port > 0 && PortTable::IsPresent(port); }

Integer GetFirstComPort() {
  for (const PortTable::Entry& e : PortTable::List())
    if (e.port != 0) return static_cast<Integer>(e.port);
  return 0;
}

void CheckSavedComPort() {
  if (ModMain::IsWindowsVista == 1) return;
  if (!IsComPortExist(ModGlobeV::ComPort)) ModGlobeV::ComPort = GetFirstComPort();
}

}  // namespace ModSetComm2
