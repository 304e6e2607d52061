#pragma once
// The system's serial ports as the numbers the program stores ("comPort" in mysetup.ini):
//   1-32     /dev/ttyS0-31      (listed only when the UART is really there)
//   33-96    /dev/ttyUSB0-63
//   97-160   /dev/ttyACM0-63
//   161-255  any device path named in the optional section "ports" of mysetup.ini
//            ("161=/dev/pts/4"), e.g. the link of a virtual radio
// Lists show "COM33 (/dev/ttyUSB0)" and keep the number as the item's data.
#include <string>
#include <vector>

#include "platform/serial_link.h"

namespace PortTable {

constexpr int kFirstPort = 1;
constexpr int kFirstUsbPort = 33;
constexpr int kFirstAcmPort = 97;
constexpr int kFirstExtraPort = 161;
constexpr int kLastPort = 255;

// The device path of a port number; empty when the number names no device (out of range, or an
// extra number without a "ports" entry). Says nothing about whether the device is there.
std::string DevicePath(int port);

// "COM33 (/dev/ttyUSB0)"; "COM300" when the number names no device.
std::string PortText(int port);

struct Entry {
  int port = 0;
  std::string path;
  std::string text;  // PortText(port)
};

// The ports present now, in the order lists show them: ttyUSB, ttyACM, the extras, then the
// real UARTs among ttyS.
std::vector<Entry> List();

// True when the port is one that List() gives.
bool IsPresent(int port);

// Why a device path could not be opened: Gone when it does not exist, Permission (with the
// group that would grant access) when this user may not read and write it, else Busy.
SerialLink::OpenResult ExplainOpenFailure(const std::string& path);

// The settings file holding the section "ports".
std::string SetupIniPath();

// Tests point the device folder ("/dev") and the sysfs folder ("/sys") elsewhere; empty puts the
// real folder back.
void SetFoldersForTesting(const std::string& devDir, const std::string& sysDir);

}  // namespace PortTable
