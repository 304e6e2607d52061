/*
 * Reads and writes the program's two settings files: a text profile whose keys fill the port and
 * first-run globals in ModGlobeV, and a fixed-size record holding the four option flags.
 * ReadSetupIni and LoadSettingFlags fill the globals at start-up. WriteSetupValue and
 * SaveSettingFlags write them back. EndProgram saves the flags only when the main window closed,
 * and then always puts the decimal separator back.
 */
#include "core/settings_files.h"

#include "core/globals.h"
#include "platform/app_paths.h"
#include "platform/byte_stream.h"
#include "platform/number_text.h"
#include "platform/port_table.h"
#include "platform/profile_ini.h"
#include "platform/safe_file.h"

namespace ModMain {
namespace {

std::string ReadSetupText(std::string_view key) {
  std::string s = ProfileIni::ReadString(SetupIniPath(), "language", key, "", 512);
  // The value is cut at its first NUL, if any, so the comparison with "1" and the number parsing
  // see only the text; at most 512 characters are asked for.
  if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
  return s;
}

// The key's value as an Integer; the fallback when it is missing, empty or not a number.
Integer ReadSetupInteger(std::string_view key, Integer fallback) {
  const auto n = NumberText::CInt(ReadSetupText(key));
  return n ? *n : fallback;
}

}  // namespace

std::string SetupIniPath() { return PortTable::SetupIniPath(); }

void ReadSetupIni() {
  const std::string firstRun = ReadSetupText("IsFirstRun");
  // Both "1" and "-1" count as true; anything else, empty included, is false.
  ModGlobeV::IsFirstRun = firstRun == "1" || firstRun == "-1";
  ModGlobeV::ComPort = ReadSetupInteger("comPort", 0);
  ModGlobeV::Handshaking = ReadSetupInteger("Handshaking", 0);
  // A parsed 5 or -1 falls back to 0, just as a missing key does.
  if (ModGlobeV::Handshaking < 0 || ModGlobeV::Handshaking > 3) ModGlobeV::Handshaking = 0;
  ModGlobeV::StopBit = ReadSetupInteger("StopBit", 1);
  if (ModGlobeV::StopBit != 1 && ModGlobeV::StopBit != 2) ModGlobeV::StopBit = 1;
  ModGlobeV::FactoryFres = ReadSetupInteger("FactoryFres", 0);
}

bool WriteSetupValue(std::string_view key, std::string_view value) {
  return ProfileIni::WriteString(SetupIniPath(), "language", key, value);
}

std::string SettingIniPath() { return AppPaths::InProgramDir("Setting.ini"); }

void LoadSettingFlags() {
  const SafeFile::ReadResult file = SafeFile::ReadRecord(SettingIniPath(), SettingFlags::kFileSize);
  ::SettingFlags flags;
  if (file.Ok() && FromBytes(file.bytes, flags)) {
    ModGlobeV::SettingFlags = flags;
  } else {
    // The record could not be read or decoded, so defaults apply: the first three flags are on and
    // the fourth is off.
    ModGlobeV::SettingFlags.Flags[0] = 1;
    ModGlobeV::SettingFlags.Flags[1] = 1;
    ModGlobeV::SettingFlags.Flags[2] = 1;
    ModGlobeV::SettingFlags.Flags[3] = 0;
  }
}

void SaveSettingFlags() { SafeFile::WriteAll(SettingIniPath(), ToBytes(ModGlobeV::SettingFlags)); }

void EndProgram(bool mainWindowClosed) {
  if (mainWindowClosed) SaveSettingFlags();
  RestoreDecimalSeparator();
}

}  // namespace ModMain
