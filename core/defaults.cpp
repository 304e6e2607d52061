/*
 * Builds new data in ModGlobeV::DataImage and fills in default values. InitAllData resets the
 * global flags and file names, fills every block through InitDataBlocks, clears the memory
 * channels, adds one first channel and then loads a template over these defaults. Each Init
 * function writes one block of the working image only. The baseline is taken only by the template
 * loading at the end. DefaultChannel and CreateChannel build channel records, which are then sent
 * to the memory list, the limit channels or a hyper set. The rest fills the embedded production
 * info from today's local date and normalizes a custom CTCSS text.
 */
#include "core/defaults.h"

#include <algorithm>
#include <ctime>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "platform/app_paths.h"
#include "platform/number_text.h"
#include "platform/safe_file.h"

namespace ModDataDefine {
namespace {

using ModGlobeV::DataImage;

// Receive frequencies of hyper channels 1-6 (and 7-12 alike), MHz.
constexpr const char* kHyperDefaults[6] = {"108", "220", "350", "400", "136", "400"};
// The base template is always the band-variant-0 file of this model: BaseTemplatePath appends
// "_0.dat" whatever ModMain::BandVariant is.
constexpr const char* kBaseModel = "VZ714KR";

// A fixed text a reset clears: a NUL followed by spaces.
template <std::size_t N>
void Clear(FixedText<N>& t) {
  t.AssignWithNul("");
}

// A frequency in MHz as stored: rounded to 100 Hz first.
std::string StoredMHz(double mhz) { return ModShowFreFun::FreqTextToStored(NumberText::Format(mhz, "000.0000")); }

// Accepts only a non-empty run of letters, digits, underscores and hyphens, so a model ID cannot
// carry a slash, a dot or a space into the template path built from it.
bool IsFileNameWord(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Zero-padded to two places: 7 gives "07", 12 gives "12".
std::string TwoDigits(int v) { return NumberText::Format(v, "00"); }

}  // namespace

// The order matters. ChannelCount is set to 0 before AddFirstChannel, so channel 1 is the only
// memory channel. LoadInitTemplate runs last, so the template replaces these defaults and sets the
// baseline.
void InitAllData() {
  ModGlobeV::RadioKilled = false;
  ModGlobeV::RadioStunned = false;
  for (auto& f : ModGlobeV::ClipboardFull) f = 0;
  ModGlobeV::IsUntitled = true;
  ModGlobeV::DataFileName = "new.dat";
  ModGlobeV::CommBookFileName = "new.cb";
  InitDataBlocks();
  DataImage.ChannelCount = 0;
  InitFrequencyList();
  AddFirstChannel();
  LoadInitTemplate();
}

// Resets every block except the frequency list and the memory channels, which InitAllData handles
// itself.
void InitDataBlocks() {
  InitDtmfSet();
  InitTwoToneSet();
  InitFiveToneSet();
  InitOptionSet();
  InitScanSet();
  InitAlarmSet();
  InitCommBook();
  InitLimitChannels();
  InitHyperSets();
  InitNotes();
}

void InitDtmfSet() {
  DtmfSet& d = DataImage.Functions.Dtmf;
  // Generic so that it serves the list, PTT ID, kill and stun codes alike. A Length of 0 makes the
  // modified test compare only the lengths, so the cleared text never counts.
  auto emptyCode = [](auto& c) {
    c.Code.Assign("");
    c.Length = 0;
  };
  for (auto& c : d.Codes) emptyCode(c);
  emptyCode(d.PttIdBegin);
  emptyCode(d.PttIdEnd);
  emptyCode(d.KillCode);
  emptyCode(d.StunCode);
  d.Ani = 0;
  d.SendTime = 1;
  d.PttId = 3;
  d.OwnId.Assign("000");
  d.Separator = 14;
  d.GroupCode = 10;
  d.DecodeResponse = 0;
  d.FirstDigitDelay = 20;
  d.PreSendDelay = 1;
  d.ResetTime = 0;
  d.PostSendDelay = 20;
  d.PauseTime = 10;
  d.Sidetone = 0;
}

void InitTwoToneSet() {
  // Tones 321.7 and 928.1 Hz (big-endian), format A-B, their dividers, the four tone boxes
  // 321.7, 928.1, 626.5 and 2043.8 Hz (little-endian) and the list settings.
  static constexpr Byte kHeader[24] = {12, 145, 36, 65, 0,   58, 72, 20, 52, 0,  0, 0,
                                       145, 12, 65, 36, 121, 24, 214, 79, 5, 5, 10, 0};
  std::copy(std::begin(kHeader), std::end(kHeader), DataImage.Functions.TwoTone.Header);
}

// Besides the five-tone block, this also resets FiveToneDecodeTime and every two-tone list entry.
void InitFiveToneSet() {
  FiveToneSet& f = DataImage.Functions.FiveTone;
  static constexpr Byte kSettings[5] = {0, 0, 0, 0, 70};
  static constexpr Byte kTiming[4] = {0, 20, 20, 10};
  static constexpr Integer kTimingWords[6] = {20, 20, 0, 20, 0, 13};
  static constexpr Integer kUserTones[16] = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                             20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  std::copy(std::begin(kSettings), std::end(kSettings), f.Settings);
  Clear(f.OwnId);
  std::copy(std::begin(kTiming), std::end(kTiming), f.Timing);
  std::copy(std::begin(kTimingWords), std::end(kTimingWords), f.TimingWords);
  for (auto& c : f.InfoCodes) {
    c.Function = 0;
    c.Response = 0;
    c.Length = 0;
    Clear(c.Code);
  }
  for (auto& c : f.Codes) {
    c.Empty = 1;
    c.Reserved = 0;
    c.Standard = 0;
    c.Length = 0;
    c.Period = 70;
    c.Code.Assign("");
  }
  std::copy(std::begin(kUserTones), std::end(kUserTones), f.UserTones);
  DataImage.FiveToneDecodeTime = 2;

  auto& entries = DataImage.Functions.TwoTone.Entries;
  for (auto& e : entries) {
    e.Empty = 1;
    e.DividerA[0] = e.DividerA[1] = 0;
    e.DividerB[0] = e.DividerB[1] = 0;
    e.ToneA[0] = e.ToneA[1] = 0;
    e.ToneB[0] = e.ToneB[1] = 0;
  }
  // One code ready to use: tones 321.7 and 928.1 Hz with their dividers.
  TwoToneEntry& first = entries[1];
  first.Empty = 0;
  first.DividerA[0] = 58;
  first.DividerA[1] = 72;
  first.DividerB[0] = 20;
  first.DividerB[1] = 52;
  first.ToneA[0] = 12;
  first.ToneA[1] = 145;
  first.ToneB[0] = 36;
  first.ToneB[1] = 65;
}

void InitOptionSet() {
  OptionSet& o = DataImage.Functions.Option;
  for (int k = 0; k < OptionSet::kWords; ++k) o.Word(k) = 0;
  o.LongPressTime = 10;
  Clear(o.PowerOnPassword);
  o.RfSquelchLeft = 0;
  o.RfSquelchRight = 0;
  o.Scrambler1 = 0;
  o.Scrambler2 = 0;
  o.PowerOnText.Assign("Welcome");
  DataImage.BeepTone = 0;
  DataImage.ExternalSpeaker = 0;
}

void InitScanSet() {
  ScanSet& s = DataImage.Functions.Scan;
  s.Mode = 0;
  s.PriorityMode = 0;
  s.RevertChannel = 0;
  s.RevertTimeA = 5;
  s.RevertTimeB = 5;
  s.RxResumeDelay = 0;
  s.TxResumeDelay = 0;
  s.ScanType = 0;
  s.EntryTone = 0;
  s.Priority1 = 0;
  s.Priority2 = 0;
}

void InitAlarmSet() {
  AlarmSet& a = DataImage.Functions.Alarm;
  a.AlarmMode = 0;
  a.IdType = 0;
  a.IdCode = 0;
  a.AlarmTime = 0;
  a.TxTime = 0;
  a.RxTime = 0;
  a.ChannelSelect = 0;
  a.EmergencyChannel = 0;
  a.AlarmCycle = 0;
  a.AutoDetect = 0;
  a.PreAlertTime = 1;
  a.LoneWorkerTime = 5;
}

// Slot is set to each entry's index, which is the same numbering SortCommBook writes after a sort.
void InitCommBook() {
  for (int i = 0; i < kCommBookEntries; ++i) {
    CommBookEntry& e = DataImage.CommBook[static_cast<std::size_t>(i)];
    e.Slot = static_cast<Integer>(i);
    Clear(e.CallId);
    Clear(e.Name);
  }
}

// Only Number (1-based) and Used are set. The other fields of a limit channel keep whatever they
// held.
void InitLimitChannels() {
  for (int i = 0; i < kLimitChannels; ++i) {
    ChannelRecord& c = DataImage.LimitChannels[static_cast<std::size_t>(i)];
    c.Number = static_cast<Integer>(i + 1);
    c.Used = 0;
  }
}

// Takes any NoteList. InitNotes applies it to the working image.
void ResetNotes(NoteList& notes) {
  notes.Newest = 0;
  for (auto& t : notes.Text) Clear(t);
}

void InitNotes() { ResetNotes(DataImage.Notes); }

void InitFrequencyList() {
  for (int i = 0; i < kFrequencyEntries; ++i) {
    FrequencyEntry& e = DataImage.FrequencyList[static_cast<std::size_t>(i)];
    e.Number = static_cast<Integer>(i + 1);
    e.Used = 0;
    e.Freq.Assign("00000000");
  }
  FrequencyEntry& vfo = DataImage.FrequencyList[kFrequencyEntries - 1];
  vfo.Used = 1;
  vfo.Freq.Assign("01080000");  // 108.0000 MHz
}

void InitHyperSets() {
  // Both sets get channels 1-6 through AddDefaultChannel in mode 1. Channels 7-12 are then written
  // from the same frequency table.
  for (Integer set = 0; set <= 1; ++set)
    for (int n = 1; n <= 6; ++n) AddDefaultChannel(static_cast<Integer>(n), kHyperDefaults[n - 1], 1, set);
  InitHyperOptions(0);
  InitHyperOptions(1);
  InitHyperChannels7To12();
}

// Writes straight into Channel(n) rather than through PutHyperChannel. Index n-7 repeats the
// table: channel 7 gets "108" like channel 1, and channel 12 gets "400".
void InitHyperChannels7To12(::DataImage& image) {
  for (auto& set : image.HyperSets)
    for (int n = 7; n <= 12; ++n) set.Channel(n) = DefaultChannel(static_cast<Integer>(n), kHyperDefaults[n - 7]);
}

void InitHyperChannels7To12() { InitHyperChannels7To12(DataImage); }

void InitHyperOptions(Integer set) {
  // A set other than 0 or 1 is ignored, since HyperSets and HyperSpeaker are indexed by it.
  if (set < 0 || set > 1) return;
  HyperOptions& o = DataImage.HyperSets[static_cast<std::size_t>(set)].Options;
  for (int k = 0; k < HyperOptions::kWords; ++k) o.Word(k) = 0;
  o.VfoRight = 4;
  o.MainSide = 1;
  DataImage.HyperSpeaker[set] = 0;
}

// The text is parsed and then stored through StoredMHz: "430" becomes 430.0, is formatted as
// "430.0000" and then put into stored form. A text that does not parse stores 0 MHz. CustomCtcss
// 1511 is the value NormalizeCustomCtcss falls back to, 151.1.
ChannelRecord DefaultChannel(Integer number, std::string_view rxText) {
  ChannelRecord c;  // every Integer field 0
  c.Number = number;
  c.Used = 1;
  c.Scan = 1;
  c.RxFreq.Assign(StoredMHz(NumberText::ToDouble(rxText).value_or(0.0)));
  c.TxOffset.Assign("000000000");
  Clear(c.Name);
  c.TxCtcss = 20;
  c.RxCtcss = 20;
  c.CustomCtcss = 1511;
  return c;
}

// Mode 0 appends a memory channel and mode 1 puts a hyper channel into the given set. Any other
// mode adds nothing.
void AddDefaultChannel(Integer number, std::string_view rxText, Integer mode, Integer set) {
  if (mode == 0) {
    ModShowFreFun::AppendMemoryChannel(DefaultChannel(number, rxText));
  } else if (mode == 1) {
    ModHyperChannel::PutHyperChannel(number, set, DefaultChannel(number, rxText));
  }
}

// The only memory channel of new data before a template loads: number 1 on 430 MHz.
void AddFirstChannel() { AddDefaultChannel(1, "430", 0, 0); }

// Unlike DefaultChannel, this leaves Scan and both CTCSS indexes at 0. The receive frequency is
// the middle of band 0's receive range: were it 400 to 480 MHz, the channel would get 440 MHz.
void CreateChannel(Integer number) {
  ChannelRecord c;  // every Integer field 0, the CTCSS indexes included
  c.Number = number;
  c.Used = 1;
  c.Scan = 0;
  c.RxFreq.Assign(StoredMHz((ModPreFile::BandRxLow[0] + ModPreFile::BandRxHigh[0]) / 2));
  c.TxOffset.Assign("000000000");
  Clear(c.Name);
  c.CustomCtcss = 1511;

  switch (ModGlobeV::ChannelKind) {
    case ChannelKinds::kMemory:
      ModShowFreFun::AppendMemoryChannel(c);
      break;
    case ChannelKinds::kLimit:
      // A number outside 1..kLimitChannels would index past LimitChannels, so it adds nothing.
      if (number >= 1 && number <= kLimitChannels) DataImage.LimitChannels[static_cast<std::size_t>(number - 1)] = c;
      break;
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      ModHyperChannel::PutHyperChannel(number, ChannelKinds::HyperSet(ModGlobeV::ChannelKind), c);
      break;
    default:
      break;
  }
}

// Gives "Init/<model>_<variant>.dat" under the program directory. It gives an empty string when
// the trimmed model ID is not a plain file-name word, and LoadInitTemplate then takes the base
// template.
std::string ModelTemplatePath() {
  const std::string model = ModShowFreFun::TrimAtNul(ModMain::ModelId);
  if (!IsFileNameWord(model)) return {};
  return AppPaths::InProgramDir("Init/" + model + "_" + std::to_string(ModMain::BandVariant) + ".dat");
}

std::string BaseTemplatePath() { return AppPaths::InProgramDir(std::string("Init/") + kBaseModel + "_0.dat"); }

// The model template is used only when its path is non-empty and the file exists. Otherwise the
// base template loads; if it cannot be read, the loader makes the current working data the
// baseline.
void LoadInitTemplate() {
  const std::string model = ModelTemplatePath();
  if (!model.empty() && SafeFile::Exists(model))
    ModPreFile::LoadModelTemplate(model);
  else
    ModPreFile::LoadBaseTemplate(BaseTemplatePath());
}

// Every date field is set from the local date in year-month-day form. The serial number is the
// same digits without separators, followed by "00000001".
void InitEmbeddedInfo() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  const std::string year = NumberText::Format(t.tm_year + 1900, "0000");
  const std::string month = TwoDigits(t.tm_mon + 1);
  const std::string day = TwoDigits(t.tm_mday);
  const std::string date = year + "-" + month + "-" + day;

  using namespace ModGlobeV;
  EmgBand = 0;
  EmgSerialNumber.Assign(year + month + day + "00000001");
  EmgProductionDate.AssignWithNul(date);
  EmgMaintainDate.AssignWithNul(date);
  EmgStockDate.AssignWithNul(date);
  EmgSellDate.AssignWithNul(date);
  EmgBatchNumber.AssignWithNul(month + "-1-E-1");  // 8 characters kept: the NUL falls off
  EmgCustomerCode.Assign("001A");
  Clear(EmgDealerCode);
  Clear(EmgSeller);
  Clear(EmgMaintainReason);
  EmgVersion = "V1.01";
  EmgAreaCode = "0001";
  EmgModel = "VZ714KR";
}

// A text that parses as a number from 62.5 to 254.1 is formatted with one decimal: "100" gives
// "100.0". Empty, unparsable or out-of-range text gives 1511 tenths, "151.1", which matches
// DefaultChannel's CustomCtcss.
std::string NormalizeCustomCtcss(std::string_view text) {
  if (!text.empty()) {
    if (const auto v = NumberText::ToDouble(text); v && *v >= 62.5 && *v <= 254.1) return NumberText::Format(*v, "#.0");
  }
  return NumberText::Format(1511 / 10.0, "#.0");
}

}  // namespace ModDataDefine
