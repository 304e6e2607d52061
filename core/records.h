#pragma once
// The configuration records in their file form: field by field, little-endian, fixed texts as
// raw bytes. Every record is a plain value (assignment copies everything) and is
// zero-initialised.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/fixed_text.h"

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;

constexpr int kMaxChannels = 758;
constexpr int kLimitChannels = 10;
constexpr int kHyperChannels = 12;
constexpr int kFrequencyEntries = 129;
constexpr int kCommBookEntries = 100;
constexpr int kNotes = 16;

// Channel kinds: the channel list shown and edited (ModGlobeV::ChannelKind), also the list a
// channel of the radio image goes to.
namespace ChannelKinds {
inline constexpr Integer kMemory = 0;
inline constexpr Integer kLimit = 1;
inline constexpr Integer kHyper1 = 2;
inline constexpr Integer kHyper2 = 3;
constexpr bool IsHyper(Integer kind) { return kind == kHyper1 || kind == kHyper2; }
// The hyper set (0 or 1) of a hyper kind.
constexpr Integer HyperSet(Integer kind) { return static_cast<Integer>(kind - kHyper1); }
// The channels of a kind, numbered from 1: 758, 10, 12, 12; none for any other kind.
constexpr int Channels(Integer kind) {
  return kind == kMemory ? kMaxChannels : kind == kLimit ? kLimitChannels : IsHyper(kind) ? kHyperChannels : 0;
}
}  // namespace ChannelKinds

// One channel of any channel kind; 91 bytes.
struct ChannelRecord {
  Integer Number = 0;
  Integer Used = 0;
  Integer Scan = 0;
  FixedText<9> RxFreq;    // 10 Hz units, 9 digits; "FFFFFFFFF" or empty: no frequency
  FixedText<9> TxOffset;  // distance between transmit and receive frequency, 10 Hz units
  FixedText<7> Name;
  Integer Step = 0;
  Integer TxInhibit = 0;
  Integer Reverse = 0;
  Integer Bandwidth = 0;
  Integer TxDcsInvert = 0;
  Integer RxDcsInvert = 0;
  Integer TxDcsHigh = 0;
  Integer RxDcsHigh = 0;
  Integer OffsetDir = 0;  // 0 none, 1 transmit below, 2 transmit above
  Integer Power = 0;
  Integer Modulation = 0;
  Integer AmAuto = 0;
  Integer Compander = 0;
  Integer Talkaround = 0;
  Integer TxToneType = 0;  // 0 none, 1 CTCSS, 2 DCS
  Integer RxToneType = 0;
  Integer DtmfPttId = 0;
  Integer TxCtcss = 0;
  Integer RxCtcss = 0;
  Integer TxDcs = 0;
  Integer RxDcs = 0;
  Integer BusyLock = 0;
  Integer PttId = 0;  // 0..3
  Integer SquelchMode = 0;
  Integer OptSignal = 0;  // 0 none, 1 DTMF, 2 2-Tone, 3 5-Tone
  Integer TwoTonePttId = 0;
  Integer FiveTonePttId = 0;
  Integer Scrambler = 0;
  Integer CustomCtcss = 0;  // 0.1 Hz
  Integer Group = 0;        // bank 0 none, 1..10 "A".."J"; files only

  static constexpr std::size_t kFileSize = 91;
  friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;
};

// The options of one hyper set; 37 words.
struct HyperOptions {
  Integer DisplayMode = 0;        // w0
  Integer ModeLeft = 0;           // w1
  Integer ModeRight = 0;          // w2
  Integer NormalIdLeft = 0;       // w3  memory channel number - 1
  Integer NormalIdRight = 0;      // w4  memory channel number - 1
  Integer HomeReturnLeft = 0;     // w5
  Integer HomeReturnRight = 0;    // w6
  Integer VfoLeft = 0;            // w7
  Integer VfoRight = 0;           // w8
  Integer SubDisplay = 0;         // w9
  Integer VfoTrack = 0;           // w10
  Integer HyperAutoSave = 0;      // w11
  Integer AutoRepeaterSplit = 0;  // w12
  Integer AmAuto = 0;             // w13
  Integer MainSide = 0;           // w14
  Integer VfoBandEdge = 0;        // w15
  Integer TvBackground = 0;       // w16
  Integer TvPriority = 0;         // w17
  Integer TvFunction = 0;         // w18
  Integer TvOpen = 0;             // w19
  Integer TvMode = 0;             // w20
  Integer CurrentBankLeft = 0;    // w21
  Integer BankModeLeft = 0;       // w22
  Integer BankSwitchLeft = 0;     // w23
  Integer CurrentBankRight = 0;   // w24
  Integer BankModeRight = 0;      // w25
  Integer BankSwitchRight = 0;    // w26
  Integer BankA = 0, BankB = 0, BankC = 0, BankD = 0, BankE = 0;  // w27..w31
  Integer BankF = 0, BankG = 0, BankH = 0, BankI = 0, BankJ = 0;  // w32..w36

  static constexpr int kWords = 37;
  // Word k (0..36) by its number, as the panel and the radio image address them.
  Integer& Word(int k);
  Integer Word(int k) const;
  friend bool operator==(const HyperOptions&, const HyperOptions&) = default;
};

// One hyper-channel set; 1,166 bytes.
struct HyperSet {
  std::array<ChannelRecord, 6> Channels1To6{};
  HyperOptions Options;
  std::array<ChannelRecord, 6> Channels7To12{};

  // Hyper channel n (1..12).
  ChannelRecord& Channel(int n) { return n <= 6 ? Channels1To6[n - 1] : Channels7To12[n - 7]; }
  const ChannelRecord& Channel(int n) const { return n <= 6 ? Channels1To6[n - 1] : Channels7To12[n - 7]; }
  friend bool operator==(const HyperSet&, const HyperSet&) = default;
};

// One entry of the TV/VFO list; 12 bytes.
struct FrequencyEntry {
  Integer Number = 0;
  Integer Used = 0;
  FixedText<8> Freq;  // 100 Hz units, 8 digits
  friend bool operator==(const FrequencyEntry&, const FrequencyEntry&) = default;
};

// The 16 notes in ring order; 130 bytes.
struct NoteList {
  std::array<FixedText<8>, kNotes> Text{};
  Integer Newest = 0;
  friend bool operator==(const NoteList&, const NoteList&) = default;
};

// One entry of the communication book; 14 bytes.
struct CommBookEntry {
  Integer Slot = 0;
  FixedText<5> CallId;
  FixedText<7> Name;
  friend bool operator==(const CommBookEntry&, const CommBookEntry&) = default;
};

// The communication book; 1,400 bytes (also the record of the book file).
struct CommBook {
  std::array<CommBookEntry, kCommBookEntries> Entries{};
  CommBookEntry& operator[](std::size_t i) { return Entries[i]; }
  const CommBookEntry& operator[](std::size_t i) const { return Entries[i]; }
  friend bool operator==(const CommBook&, const CommBook&) = default;
};

// ---- Function settings ----

struct DtmfCode {  // 26 bytes
  FixedText<24> Code;
  Integer Length = 0;
  friend bool operator==(const DtmfCode&, const DtmfCode&) = default;
};

struct DtmfRemoteCode {  // 16 bytes
  FixedText<14> Code;
  Integer Length = 0;
  friend bool operator==(const DtmfRemoteCode&, const DtmfRemoteCode&) = default;
};

struct DtmfSet {  // 527 bytes
  std::array<DtmfCode, 16> Codes{};
  DtmfCode PttIdBegin;
  DtmfCode PttIdEnd;
  DtmfRemoteCode KillCode;
  DtmfRemoteCode StunCode;
  Integer Ani = 0;
  Integer SendTime = 0;
  Integer PttId = 0;
  FixedText<3> OwnId;
  Integer Separator = 0;
  Integer GroupCode = 0;
  Integer DecodeResponse = 0;
  Integer FirstDigitDelay = 0;
  Integer PreSendDelay = 0;
  Integer ResetTime = 0;
  Integer PostSendDelay = 0;
  Integer PauseTime = 0;
  Integer Sidetone = 0;
  friend bool operator==(const DtmfSet&, const DtmfSet&) = default;
};

struct TwoToneEntry {  // 17 bytes; the two-byte values are big-endian
  Integer Empty = 0;   // 1 no code, 0 code set
  Byte DividerA[2] = {};
  Byte DividerB[2] = {};
  Byte ToneA[2] = {};
  Byte ToneB[2] = {};
  FixedText<7> Name;
  friend bool operator==(const TwoToneEntry&, const TwoToneEntry&) = default;
};

struct TwoToneSet {  // 432 bytes
  Byte Header[24] = {};
  std::array<TwoToneEntry, 24> Entries{};
  friend bool operator==(const TwoToneSet&, const TwoToneSet&) = default;
};

struct FiveToneInfoCode {  // 22 bytes
  Byte Function = 0;
  Byte Response = 0;
  Byte Length = 0;
  FixedText<12> Code;
  FixedText<7> Text;
  FixedText<7>& Name() { return Text; }
  const FixedText<7>& Name() const { return Text; }
  friend bool operator==(const FiveToneInfoCode&, const FiveToneInfoCode&) = default;
};

struct FiveToneCode {  // 53 bytes
  Integer Empty = 0;  // 1 no code, 0 code set
  Byte Reserved = 0;
  Byte Standard = 0;
  Byte Length = 0;
  Byte Period = 0;
  FixedText<40> Code;
  FixedText<7> Name;
  Integer& EmptyFlag() { return Empty; }
  Integer EmptyFlag() const { return Empty; }
  friend bool operator==(const FiveToneCode&, const FiveToneCode&) = default;
};

struct FiveToneSet {  // 5,817 bytes
  Byte Settings[5] = {};
  FixedText<6> OwnId;
  Byte Timing[4] = {};
  Integer TimingWords[6] = {};
  std::array<FiveToneInfoCode, 16> InfoCodes{};
  FiveToneCode PttIdBegin;
  FiveToneCode PttIdEnd;
  std::array<FiveToneCode, 100> Codes{};
  Integer UserTones[16] = {};  // tone of digits 0..F of the user-defined standard, 0.1 Hz

  // The same bytes by the names the 5-Tone dialogs use.
  Byte& FirstByte() { return Settings[0]; }
  Byte& DecodeResponse() { return Settings[1]; }
  Byte& Standard() { return Settings[2]; }
  Byte& OwnIdLength() { return Settings[3]; }
  Byte& Period() { return Settings[4]; }
  Byte& TimeA() { return Timing[0]; }
  Byte& TimeB() { return Timing[1]; }
  Byte& TimeC() { return Timing[2]; }
  Byte& TimeD() { return Timing[3]; }
  Integer& FirstDigitDelay() { return TimingWords[0]; }
  Integer& PauseTime() { return TimingWords[1]; }
  Integer& PauseCode() { return TimingWords[2]; }
  Integer& PauseFirstCodeDelay() { return TimingWords[3]; }
  Integer& Sidetone() { return TimingWords[4]; }
  Integer& Separator() { return TimingWords[5]; }
  Byte FirstByte() const { return Settings[0]; }
  Byte DecodeResponse() const { return Settings[1]; }
  Byte Standard() const { return Settings[2]; }
  Byte OwnIdLength() const { return Settings[3]; }
  Byte Period() const { return Settings[4]; }
  Byte TimeA() const { return Timing[0]; }
  Byte TimeB() const { return Timing[1]; }
  Byte TimeC() const { return Timing[2]; }
  Byte TimeD() const { return Timing[3]; }
  Integer FirstDigitDelay() const { return TimingWords[0]; }
  Integer PauseTime() const { return TimingWords[1]; }
  Integer PauseCode() const { return TimingWords[2]; }
  Integer PauseFirstCodeDelay() const { return TimingWords[3]; }
  Integer Sidetone() const { return TimingWords[4]; }
  Integer Separator() const { return TimingWords[5]; }
  friend bool operator==(const FiveToneSet&, const FiveToneSet&) = default;
};

struct OptionSet {  // 103 bytes
  Integer DisplayMode = 0;        // 0
  Integer SquelchLeft = 0;        // 1
  Integer SquelchRight = 0;       // 2
  Integer DisplayStyle = 0;       // 3
  Integer ScanTime = 0;           // 4
  Integer ScanMode = 0;           // 5
  Integer BackgroundRed = 0;      // 6
  Integer BackgroundGreen = 0;    // 7
  Integer BackgroundBlue = 0;     // 8
  Integer ToneBurst = 0;          // 9
  Integer Tot = 0;                // 10
  Integer PttKeyLock = 0;         // 11
  Integer AutoPowerOff = 0;       // 12
  Integer KeyLight = 0;           // 13
  Integer LongPressTime = 0;      // 14  (list index + 2) x 5
  Integer SubChannelMute = 0;     // 15
  Integer ExtraDisplay = 0;       // 16
  Integer KeyLock = 0;            // 17
  Integer MemoryClearLock = 0;    // 18
  Integer MicLock = 0;            // 19
  Integer SetupLock = 0;          // 20
  Integer TxExpand = 0;           // 21
  Integer ArtsAlarm = 0;          // 22
  Integer ClkShift = 0;           // 23
  Integer AmMode = 0;             // 24
  Integer RightBandKey = 0;       // 25
  Integer Beep = 0;               // 26
  Integer TailElimNoSignal = 0;   // 27
  Integer SqlKey = 0;             // 28
  Integer TailElimMode = 0;       // 29
  Integer PaKey = 0;              // 30
  Integer PbKey = 0;              // 31
  Integer PcKey = 0;              // 32
  Integer PdKey = 0;              // 33
  Integer PowerOnPasswordOn = 0;  // 34
  FixedText<7> PowerOnPassword;
  Integer RfSquelchLeft = 0;
  Integer RfSquelchRight = 0;
  Long Scrambler1 = 0;
  Long Scrambler2 = 0;
  FixedText<14> PowerOnText;

  static constexpr int kWords = 35;
  // Option word k (0..34) by its number.
  Integer& Word(int k);
  Integer Word(int k) const;
  friend bool operator==(const OptionSet&, const OptionSet&) = default;
};

// A stored channel reference (channel number - 1) that names no channel.
inline constexpr Integer kNoChannelRef = 0x7FFF;

struct ScanSet {  // 14 bytes
  Byte Mode = 0;           // list 0
  Byte PriorityMode = 0;   // list 1
  Byte RevertChannel = 0;  // list 6
  Byte RevertTimeA = 0;    // list 7, look-back time A
  Byte RevertTimeB = 0;    // list 8, look-back time B
  Byte RxResumeDelay = 0;  // list 9
  Byte TxResumeDelay = 0;  // list 10
  Byte ScanType = 0;       // list 11
  Byte EntryTone = 0;      // 0/1
  Byte WaitTime = 0;       // list 12 index + 2
  Integer Priority1 = 0;   // channel number - 1; 0x7FFF none
  Integer Priority2 = 0;
  friend bool operator==(const ScanSet&, const ScanSet&) = default;
};

// 13 bytes in files and in the radio image; the fields are reached only by name.
struct AlarmSet {
  Byte AlarmMode = 0;        // file offset 0
  Byte IdType = 0;           // 1
  Byte IdCode = 0;           // 2
  Byte AlarmTime = 0;        // 3  seconds, list index + 1
  Byte TxTime = 0;           // 4
  Byte RxTime = 0;           // 5
  Byte ChannelSelect = 0;    // 6
  Integer EmergencyChannel = 0;  // 7..8  channel number - 1
  Byte AlarmCycle = 0;       // 9
  Byte AutoDetect = 0;       // 10
  Byte PreAlertTime = 0;     // 11
  Byte LoneWorkerTime = 0;   // 12
  friend bool operator==(const AlarmSet&, const AlarmSet&) = default;
};

struct FunctionSet {  // 6,906 bytes
  DtmfSet Dtmf;
  TwoToneSet TwoTone;
  FiveToneSet FiveTone;
  OptionSet Option;
  ScanSet Scan;
  AlarmSet Alarm;
  friend bool operator==(const FunctionSet&, const FunctionSet&) = default;
};

// The whole configuration except the memory channels; 13,239 bytes.
struct DataImage {
  Integer BandVariant = 0;
  FunctionSet Functions;
  Integer ChannelCount = 0;
  ::CommBook CommBook;
  Byte FiveToneDecodeTime = 0;
  std::array<ChannelRecord, kLimitChannels> LimitChannels{};
  std::array<HyperSet, 2> HyperSets{};
  std::array<FrequencyEntry, kFrequencyEntries> FrequencyList{};
  NoteList Notes;
  Integer HyperSpeaker[2] = {};
  Integer BeepTone = 0;
  Integer ExternalSpeaker = 0;

  static constexpr std::size_t kFileSize = 13239;
  friend bool operator==(const DataImage&, const DataImage&) = default;
};

// A hyper set of the older layout: channels 1-6 and the options only; 620 bytes.
struct HyperSetV100 {
  std::array<ChannelRecord, 6> Channels1To6{};
  HyperOptions Options;
  friend bool operator==(const HyperSetV100&, const HyperSetV100&) = default;
};

// The record of the older data files ("V100"); 12,009 bytes.
struct DataImageV100 {
  Integer BandVariant = 0;
  FunctionSet Functions;
  Integer ChannelCount = 0;
  ::CommBook CommBook;
  Byte FiveToneDecodeTime = 0;
  std::array<ChannelRecord, kLimitChannels> LimitChannels{};
  std::array<HyperSetV100, 2> HyperSets{};
  std::array<FrequencyEntry, kFrequencyEntries> FrequencyList{};

  static constexpr std::size_t kFileSize = 12009;
  friend bool operator==(const DataImageV100&, const DataImageV100&) = default;
};

// The record of Setting.ini; 8 bytes.
struct SettingFlags {
  Integer Flags[4] = {};
  static constexpr std::size_t kFileSize = 8;
  friend bool operator==(const SettingFlags&, const SettingFlags&) = default;
};

// ---- File form ----

void Write(ByteWriter& w, const ChannelRecord& r);
void Write(ByteWriter& w, const HyperOptions& r);
void Write(ByteWriter& w, const HyperSet& r);
void Write(ByteWriter& w, const HyperSetV100& r);
void Write(ByteWriter& w, const FrequencyEntry& r);
void Write(ByteWriter& w, const NoteList& r);
void Write(ByteWriter& w, const CommBookEntry& r);
void Write(ByteWriter& w, const CommBook& r);
void Write(ByteWriter& w, const DtmfCode& r);
void Write(ByteWriter& w, const DtmfRemoteCode& r);
void Write(ByteWriter& w, const DtmfSet& r);
void Write(ByteWriter& w, const TwoToneEntry& r);
void Write(ByteWriter& w, const TwoToneSet& r);
void Write(ByteWriter& w, const FiveToneInfoCode& r);
void Write(ByteWriter& w, const FiveToneCode& r);
void Write(ByteWriter& w, const FiveToneSet& r);
void Write(ByteWriter& w, const OptionSet& r);
void Write(ByteWriter& w, const ScanSet& r);
void Write(ByteWriter& w, const AlarmSet& r);
void Write(ByteWriter& w, const FunctionSet& r);
void Write(ByteWriter& w, const DataImage& r);
void Write(ByteWriter& w, const DataImageV100& r);
void Write(ByteWriter& w, const SettingFlags& r);

void Read(ByteReader& r, ChannelRecord& v);
void Read(ByteReader& r, HyperOptions& v);
void Read(ByteReader& r, HyperSet& v);
void Read(ByteReader& r, HyperSetV100& v);
void Read(ByteReader& r, FrequencyEntry& v);
void Read(ByteReader& r, NoteList& v);
void Read(ByteReader& r, CommBookEntry& v);
void Read(ByteReader& r, CommBook& v);
void Read(ByteReader& r, DtmfCode& v);
void Read(ByteReader& r, DtmfRemoteCode& v);
void Read(ByteReader& r, DtmfSet& v);
void Read(ByteReader& r, TwoToneEntry& v);
void Read(ByteReader& r, TwoToneSet& v);
void Read(ByteReader& r, FiveToneInfoCode& v);
void Read(ByteReader& r, FiveToneCode& v);
void Read(ByteReader& r, FiveToneSet& v);
void Read(ByteReader& r, OptionSet& v);
void Read(ByteReader& r, ScanSet& v);
void Read(ByteReader& r, AlarmSet& v);
void Read(ByteReader& r, FunctionSet& v);
void Read(ByteReader& r, DataImage& v);
void Read(ByteReader& r, DataImageV100& v);
void Read(ByteReader& r, SettingFlags& v);

// The file form of a record as bytes.
template <typename T>
std::vector<std::uint8_t> ToBytes(const T& record) {
  std::vector<std::uint8_t> out;
  ByteWriter w(out);
  Write(w, record);
  return out;
}

// Reads a record from exactly its file form; false (and the record untouched) when the buffer
// is shorter than the record.
template <typename T>
bool FromBytes(const std::uint8_t* data, std::size_t size, T& record) {
  T tmp;
  ByteReader r(data, size);
  try {
    Read(r, tmp);
  } catch (const std::out_of_range&) {
    return false;
  }
  record = tmp;
  return true;
}
template <typename T>
bool FromBytes(const std::vector<std::uint8_t>& data, T& record) {
  return FromBytes(data.data(), data.size(), record);
}
