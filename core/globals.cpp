/*
 * Defines the process-wide state declared in globals.h with its start-up values: English, the
 * memory channel kind, untitled data "new.dat", TV/VFO limits of 10 to 999 MHz and empty edit
 * state. Start-up helpers also live here: the help path, the grid-position reset and the
 * feature-flag initialiser.
 */
#include "core/globals.h"

#include "platform/app_paths.h"

namespace ModGlobeV {
// HelpFilePath reads this value, so changing it switches the help file.
Integer Language = 1;
::DataImage DataImage;
std::array<ChannelRecord, kMaxChannels> ChannelList{};
::DataImage FileImage;
std::array<ChannelRecord, kMaxChannels> FileChannelList{};
FunctionSet FunctionEdit;
OptionSet OptionEdit;
::CommBook CommBookEdit;
ChannelRecord CurrentChannelRecord;
Integer CurrentChannelId = 0;
ChannelRecord ChannelClipboard;
// Zero means no channel has been copied into that grid's clipboard.
Integer ClipboardFull[3] = {};
Integer ChannelKind = ChannelKinds::kMemory;
std::string DataFileName = "new.dat";
bool IsUntitled = true;
std::string CommBookFileName = "new.cb";
std::string EnteredPassword;
// These inclusive limits are used by ClampFreqListValue and DefaultFreqListValue.
double FreqListLow = 10.0;
double FreqListHigh = 999.0;
Integer TreeHidden = 0;
Integer IsInitializing = 0;
Integer GridRow = 0, GridCol = 0;
Integer ListRow = 0, ListCol = 0;
bool IsFirstRun = false;
Integer ComPort = 0;
Integer Handshaking = 0;
Integer StopBit = 1;
Integer FactoryFres = 0;
::SettingFlags SettingFlags;
// Stays false until a write sets it, so nothing is counted as encoded before then.
bool WriteDataOk = false;
bool RadioKilled = false;
bool RadioStunned = false;
Integer SpecialCallMode = 0;
Integer EmgBand = 0;
FixedText<16> EmgSerialNumber;
FixedText<16> EmgProductionDate;
FixedText<16> EmgMaintainDate;
FixedText<96> EmgMaintainReason;
std::string EmgVersion;
std::string EmgModel;
std::string EmgAreaCode;
FixedText<8> EmgBatchNumber;
FixedText<4> EmgCustomerCode;
FixedText<16> EmgDealerCode;
FixedText<16> EmgStockDate;
FixedText<16> EmgSellDate;
FixedText<16> EmgSeller;
}  // namespace ModGlobeV

namespace ModMain {
// Backslash separators, relative to the program's folder.
std::string LanguageIniPath = "\\language\\english.ini";
Integer IsWindowsVista = 0;
std::string ModelId = "VZ714KR";
std::string ModelName = "VZ7140KR";
std::string VersionId = "V101";
Integer BandVariant = 0;
Integer RadioBandVariant = 0;
Integer EchoLength = 0;
Integer ReadBlockLen = 16;
Integer WriteBlockLen = 16;
std::string HelpFile;

std::string HelpFilePath() {
  // Only Language 2 picks the first file name; every other value gets the second.
  return AppPaths::InProgramDir(ModGlobeV::Language == 2 ? "LRP7140KR_USAC.chm" : "LRP7140KR_USAE.chm");
}

void ClearGridEditState() {
  ModGlobeV::GridRow = 0;
  ModGlobeV::GridCol = 0;
  ModGlobeV::ListRow = 0;
  ModGlobeV::ListCol = 0;
}

void RestoreDecimalSeparator() {}
}  // namespace ModMain

namespace ModFunEnable {
Integer FeatureScan = 0;
Integer FeatureAlert = -1;
Integer FeatureHelp = 0;
// Matches the initialisers above, so calling it puts the flags back to their start-up state.
void InitFeatureFlags() {
  FeatureAlert = -1;
  FeatureHelp = 0;
  FeatureScan = 0;
}
}  // namespace ModFunEnable
