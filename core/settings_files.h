#pragma once
// The program's settings files: mysetup.ini (text, section "language") and Setting.ini (the
// four option flags), and the steps every end of the program runs.
#include <string>
#include <string_view>

namespace ModMain {

// The program's folder followed by "/language/mysetup.ini".
std::string SetupIniPath();
// Reads "IsFirstRun", "comPort", "Handshaking", "StopBit" and "FactoryFres", in that order. A key
// that is missing, empty or not a number takes its default: IsFirstRun false, comPort 0,
// Handshaking 0 (also outside 0..3), StopBit 1 (also for anything but 1 and 2), FactoryFres 0.
void ReadSetupIni();
// Writes one key of section "language"; false when the file could not be written.
bool WriteSetupValue(std::string_view key, std::string_view value);

// The program's folder followed by "/Setting.ini".
std::string SettingIniPath();
// Record 1 of Setting.ini into SettingFlags; 1, 1, 1, 0 when the file is missing or too short.
void LoadSettingFlags();
// SettingFlags as the file's 8 bytes. A failure is not reported: the old file stays.
void SaveSettingFlags();

// The end-of-program steps, for every way the program ends: Setting.ini when the main window
// closes, then the user's decimal separator back.
void EndProgram(bool mainWindowClosed);

}  // namespace ModMain
