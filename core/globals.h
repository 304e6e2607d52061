#pragma once
// The program's process-wide state: the live configuration, its baseline, the working copies,
// the grid edit state and the settings read at start-up. They live for the whole run; tests
// put them back with the program's own initialisers.
#include <array>
#include <string>

#include "core/records.h"

namespace ModGlobeV {

// Language: 1 English, 2 Chinese; the index of every two-language table.
extern Integer Language;

// The live configuration and its memory channels (positions 0 .. DataImage.ChannelCount - 1).
extern ::DataImage DataImage;
extern std::array<ChannelRecord, kMaxChannels> ChannelList;
// The baseline: what was last loaded, saved, read from the radio or created as new data.
extern ::DataImage FileImage;
extern std::array<ChannelRecord, kMaxChannels> FileChannelList;

// Working copies of the dialogs.
extern FunctionSet FunctionEdit;
extern OptionSet OptionEdit;
extern ::CommBook CommBookEdit;
extern ChannelRecord CurrentChannelRecord;
extern Integer CurrentChannelId;
extern ChannelRecord ChannelClipboard;
extern Integer ClipboardFull[3];  // one flag per grid

// Which channel list is shown and edited (ChannelKinds: memory, limit, hyper set 1 or 2).
extern Integer ChannelKind;

// The current data file ("new.dat" for new data) and whether it was never saved or opened.
extern std::string DataFileName;
extern bool IsUntitled;
extern std::string CommBookFileName;

extern std::string EnteredPassword;
extern double FreqListLow;
extern double FreqListHigh;

// Main-window state.
extern Integer TreeHidden;
extern Integer IsInitializing;
extern Integer GridRow, GridCol;
extern Integer ListRow, ListCol;

// From mysetup.ini.
extern bool IsFirstRun;
extern Integer ComPort;
extern Integer Handshaking;
extern Integer StopBit;
extern Integer FactoryFres;

// From Setting.ini.
extern ::SettingFlags SettingFlags;

// Set before the configuration is encoded for a write; cleared by a failing area encoder.
extern bool WriteDataOk;
extern bool RadioKilled;
extern bool RadioStunned;

// Special-call composer target: 0 call list, 1 PTT-ID begin, 2 PTT-ID end.
extern Integer SpecialCallMode;

// The radio's embedded production and dealer record.
extern Integer EmgBand;
extern FixedText<16> EmgSerialNumber;
extern FixedText<16> EmgProductionDate;
extern FixedText<16> EmgMaintainDate;
extern FixedText<96> EmgMaintainReason;
extern std::string EmgVersion;
extern std::string EmgModel;
extern std::string EmgAreaCode;
extern FixedText<8> EmgBatchNumber;
extern FixedText<4> EmgCustomerCode;
extern FixedText<16> EmgDealerCode;
extern FixedText<16> EmgStockDate;
extern FixedText<16> EmgSellDate;
extern FixedText<16> EmgSeller;

}  // namespace ModGlobeV

// Some modules name these records by their defining module.
namespace ModDataDefine {
using ModGlobeV::ChannelList;
using ModGlobeV::FileChannelList;
using ModGlobeV::FunctionEdit;
}  // namespace ModDataDefine

namespace ModMain {

// "\language\" followed by the language file name, below the program's folder.
extern std::string LanguageIniPath;
// Always 0 here: the platform has no Windows-6.0-style port numbering.
extern Integer IsWindowsVista;
extern std::string ModelId;    // "VZ714KR"; an identification reply overwrites it
extern std::string ModelName;  // "VZ7140KR"
extern std::string VersionId;  // "V101"; an identification reply overwrites it
extern Integer BandVariant;    // the band table in force
extern Integer RadioBandVariant;  // the band variant the connected radio reported
extern Integer EchoLength;
extern Integer ReadBlockLen;
extern Integer WriteBlockLen;
// The help file, set only while help is on.
extern std::string HelpFile;
// The help file of the language in use (Chinese or English), in the program's folder.
std::string HelpFilePath();

// Sets GridRow, GridCol, ListRow and ListCol to 0.
void ClearGridEditState();
// Number texts never depend on the user's locale here (they are always in the C locale), so
// there is no separator to put back; every end of the program still calls this hook.
void RestoreDecimalSeparator();

}  // namespace ModMain

namespace ModFunEnable {
// Feature switches, fixed for this program: scan off, alarm on, help off.
extern Integer FeatureScan;
extern Integer FeatureAlert;
extern Integer FeatureHelp;
// FeatureAlert -1, FeatureHelp 0, FeatureScan 0.
void InitFeatureFlags();
}  // namespace ModFunEnable
