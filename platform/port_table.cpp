/*
 * Maps the program's port numbers to device paths and decides which of those ports are present
 * right now. DevicePath chooses a node from the number's range, or for the extra numbers reads the
 * "ports" section of the setup file. Present requires that path to exist, and for ttyS numbers it
 * also asks IsRealUart, which tries the sysfs type, then the driver's serial ioctl, then the sysfs
 * device entry. List walks the ranges in display order. Every path is built from the two test
 * folder overrides, so SetFoldersForTesting affects every later call.
 */
#include "platform/port_table.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/app_paths.h"
#include "platform/number_text.h"
#include "platform/profile_ini.h"

namespace PortTable {
namespace {

// Test overrides; DevDir and SysDir read them on every call, so a change applies to the next
// lookup.
std::string g_devDir;
std::string g_sysDir;

std::string DevDir() { return g_devDir.empty() ? "/dev" : g_devDir; }
std::string SysDir() { return g_sysDir.empty() ? "/sys" : g_sysDir; }

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Numbered("ttyUSB", 0) gives "/dev/ttyUSB0" with the real folder.
std::string Numbered(const char* stem, int index) { return DevDir() + "/" + stem + NumberText::ToText(index); }

// A PC has 32 ttyS nodes whether or not a UART stands behind them; the driver reports the UART
// type as 0 (unknown) for the phantom ones.
bool IsRealUart(int index) {
  const std::string sysTty = SysDir() + "/class/tty/ttyS" + NumberText::ToText(index);
  std::ifstream typeFile(sysTty + "/type");
  std::string typeText;
  if (std::getline(typeFile, typeText)) {
    // A readable type decides alone; a missing file or a non-number text falls through to asking
    // the driver.
    if (const auto type = NumberText::CInt(typeText)) return *type != PORT_UNKNOWN;
  }
  const std::string dev = Numbered("ttyS", index);
  if (!PathExists(dev)) return false;
  // O_NONBLOCK keeps the open from waiting on modem lines, and O_NOCTTY keeps the port from
  // becoming the controlling terminal.
  const int fd = ::open(dev.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
  if (fd >= 0) {
    serial_struct info{};
    const bool known = ::ioctl(fd, TIOCGSERIAL, &info) == 0;
    ::close(fd);
    // A failing ioctl counts as no UART.
    return known && info.type != PORT_UNKNOWN;
  }
  // Not openable by this user: trust the driver's device entry.
  return PathExists(sysTty + "/device");
}

// Text(33, "/dev/ttyUSB0") gives "COM33 (/dev/ttyUSB0)".
std::string Text(int port, const std::string& path) { return "COM" + NumberText::ToText(port) + " (" + path + ")"; }

// The port's device is there, and for a ttyS node a real UART stands behind it.
bool Present(int port, const std::string& path) {
  if (path.empty() || !PathExists(path)) return false;
  // Port 1 is checked as UART index 0; USB, ACM and extra numbers need only an existing path.
  return port >= kFirstUsbPort || IsRealUart(port - kFirstPort);
}

}  // namespace

void SetFoldersForTesting(const std::string& devDir, const std::string& sysDir) {
  g_devDir = devDir;
  g_sysDir = sysDir;
}

std::string SetupIniPath() { return AppPaths::InProgramDir("language/mysetup.ini"); }

std::string DevicePath(int port) {
  // Each range is half-open except the last: port 1 gives ttyS0, 40 gives ttyUSB7 (40 - 33), 100
  // gives ttyACM3 (100 - 97).
  if (port >= kFirstPort && port < kFirstUsbPort) return Numbered("ttyS", port - kFirstPort);
  if (port >= kFirstUsbPort && port < kFirstAcmPort) return Numbered("ttyUSB", port - kFirstUsbPort);
  if (port >= kFirstAcmPort && port < kFirstExtraPort) return Numbered("ttyACM", port - kFirstAcmPort);
  // The key is the port's decimal number; a missing key yields the empty default, so the number
  // names no device.
  if (port >= kFirstExtraPort && port <= kLastPort)
    return ProfileIni::ReadString(SetupIniPath(), "ports", NumberText::ToText(port));
  return "";
}

std::string PortText(int port) {
  const std::string path = DevicePath(port);
  return path.empty() ? "COM" + NumberText::ToText(port) : Text(port, path);
}

std::vector<Entry> List() {
  std::vector<Entry> list;
  auto add = [&list](int port) {
    const std::string path = DevicePath(port);
    if (Present(port, path)) list.push_back({port, path, Text(port, path)});
  };
  // ttyS comes last, so plug-in devices head the list.
  for (int p = kFirstUsbPort; p < kFirstAcmPort; ++p) add(p);
  for (int p = kFirstAcmPort; p < kFirstExtraPort; ++p) add(p);
  for (int p = kFirstExtraPort; p <= kLastPort; ++p) add(p);
  for (int p = kFirstPort; p < kFirstUsbPort; ++p) add(p);
  return list;
}

bool IsPresent(int port) { return Present(port, DevicePath(port)); }

SerialLink::OpenResult ExplainOpenFailure(const std::string& path) {
  using F = SerialLink::OpenFailure;
  struct stat st {};
  // An empty path or a failing stat both count as Gone.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return {F::Gone, ""};
  // access() checks with the real user and group IDs.
  if (::access(path.c_str(), R_OK | W_OK) != 0) {
    std::string group;
    // Only a group that may read and write the device is worth joining.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
      if (const struct group* g = ::getgrgid(st.st_gid)) group = g->gr_name;
    }
    return {F::Permission, group};
  }
  // The node exists and is accessible, so the failure is put down to another holder.
  return {F::Busy, ""};
}

}  // namespace PortTable
