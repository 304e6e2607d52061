/*
 * Answers port questions from the system's port table: whether a port number is listed, which
 * listed port comes first, the start-up repair of the saved port, writing it to the setup file,
 * and the text explaining a failed open. ModGlobeV::ComPort is the shared state: CheckSavedComPort
 * may replace it, and SaveComPort writes it out.
 */
#include "radio_link/set_comm.h"

#include "core/globals.h"
#include "platform/number_text.h"
#include "platform/port_table.h"
#include "platform/profile_ini.h"

namespace ModSetComm2 {

// Port 0 and negative numbers are refused before the table is asked, so 0, the "no port" value of
// GetFirstComPort, never counts as present.
bool IsComPortExist(Integer port) { return port > 0 && PortTable::IsPresent(port); }

Integer GetFirstComPort() {
  // The list is taken in its own order, and entries with port 0 are skipped, so a table holding
  // only such entries gives 0, as an empty one does.
  for (const PortTable::Entry& e : PortTable::List())
    if (e.port != 0) return static_cast<Integer>(e.port);
  return 0;
}

void CheckSavedComPort() {
  // When IsWindowsVista is 1, the saved port is kept without a check, even if the system no longer
  // lists it.
  if (ModMain::IsWindowsVista == 1) return;
  if (!IsComPortExist(ModGlobeV::ComPort)) ModGlobeV::ComPort = GetFirstComPort();
}

void SaveComPort() {
  ProfileIni::WriteString(PortTable::SetupIniPath(), "language", "comPort", NumberText::ToText(ModGlobeV::ComPort));
}

std::string OpenFailureText(const SerialLink::OpenResult& why, int port) {
  // Language 2 picks the Chinese text; every other value gives English.
  const bool chinese = ModGlobeV::Language == 2;
  const std::string name = PortTable::PortText(port);
  using F = SerialLink::OpenFailure;
  switch (why.failure) {
    case F::Gone:
      return chinese ? "端口 " + name + " 不存在（已拔出或从未连接）。"
                     : "The port " + name + " is not there (unplugged, or never present).";
    case F::Permission:
      // With no group known, the message stops at the refusal; otherwise it names the group whose
      // membership grants access.
      if (why.group.empty())
        return chinese ? "没有使用端口 " + name + " 的权限。" : "You are not allowed to use the port " + name + ".";
      return chinese ? "没有使用端口 " + name + " 的权限；加入用户组“" + why.group + "”即可使用。"
                     : "You are not allowed to use the port " + name + "; membership of the group \"" + why.group +
                           "\" grants access.";
    case F::Busy:
      return chinese ? "端口 " + name + " 正被其他程序占用。" : "The port " + name + " is in use by another program.";
    case F::Invalid:
      return chinese ? "串口设置无效。" : "The serial settings are not valid.";
    case F::None:
      break;
  }
  // None, and any value the switch does not name, gives an empty text, so the caller adds no line.
  return "";
}

}  // namespace ModSetComm2
