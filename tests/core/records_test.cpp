/*
 * Pins the byte layout that ToBytes writes for the data image and its parts: record sizes, field
 * offsets, low-byte-first words and the padding of fixed texts. It also checks that FromBytes then
 * ToBytes returns any full-size buffer unchanged, that a short buffer is refused, and that the
 * older V100 layout reads and writes at its own offsets. Offsets are written as a record's start
 * plus the field's place inside it, so a size change in one record shows in every case that sums
 * past it.
 */
#include "core/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// A field set to a sentinel value must appear at its file offset, little-endian.
struct FieldCase {
  // Appears in failure messages only.
  const char* name;
  // Position in the ToBytes output of a whole DataImage.
  std::size_t offset;
  // Sets one field on a fresh zeroed image.
  std::function<void(DataImage&)> set;
  // Only these bytes are compared from the offset on, so a text field may be checked for just its
  // first characters and padding.
  std::vector<std::uint8_t> bytes;
};

// Low byte first, as the file stores words: 0x0102 gives {0x02, 0x01}.
std::vector<std::uint8_t> Le16(int v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}

}  // namespace

// The sizes add up: 2 + 6906 + 2 + 1400 + 1 + 10 × 91 + 2 × 1166 + 129 × 12 + 130 + 4 × 2 = 13239,
// and the function set is 527 + 432 + 5817 + 103 + 14 + 13 = 6906.
TEST(Records, SizesOfTheFileForms) {
  EXPECT_EQ(ToBytes(DataImage{}).size(), 13239u);
  EXPECT_EQ(ToBytes(ChannelRecord{}).size(), 91u);
  EXPECT_EQ(ToBytes(FunctionSet{}).size(), 6906u);
  EXPECT_EQ(ToBytes(DataImageV100{}).size(), 12009u);
  EXPECT_EQ(ToBytes(CommBook{}).size(), 1400u);
  EXPECT_EQ(ToBytes(SettingFlags{}).size(), 8u);
  // A hyper set is six channels, its options and six more channels: 546 + 74 + 546.
  EXPECT_EQ(ToBytes(HyperSet{}).size(), 1166u);
  EXPECT_EQ(ToBytes(HyperOptions{}).size(), 74u);
  EXPECT_EQ(ToBytes(DtmfSet{}).size(), 527u);
  EXPECT_EQ(ToBytes(TwoToneSet{}).size(), 432u);
  EXPECT_EQ(ToBytes(FiveToneSet{}).size(), 5817u);
  EXPECT_EQ(ToBytes(OptionSet{}).size(), 103u);
  EXPECT_EQ(ToBytes(ScanSet{}).size(), 14u);
  EXPECT_EQ(ToBytes(AlarmSet{}).size(), 13u);
  EXPECT_EQ(ToBytes(NoteList{}).size(), 130u);
  EXPECT_EQ(ToBytes(FrequencyEntry{}).size(), 12u);
  for (auto b : ToBytes(DataImage{})) ASSERT_EQ(b, 0) << "records are zero-initialised";
}

// The function set starts at 2, so the DTMF block spans 2 to 528; the two-tone block at 529 has a
// 24-byte header and 17-byte entries; the five-tone block at 961 holds 27 setting bytes, 22-byte
// info codes, 53-byte PTT IDs and codes, and user tones from 5785.
TEST(Records, EveryDataImageFieldAtItsOffset) {
  // Texts set with Assign are padded with spaces, as the {'1', ' '} bytes show; AssignWithNul
  // writes a 0 right after the text and pads the rest with spaces.
  const std::vector<FieldCase> cases = {
      {"BandVariant", 0, [](DataImage& d) { d.BandVariant = 0x0102; }, Le16(0x0102)},
      {"Dtmf.Codes[0].Code", 2, [](DataImage& d) { d.Functions.Dtmf.Codes[0].Code.Assign("1"); }, {'1', ' '}},
      {"Dtmf.Codes[0].Length", 2 + 24, [](DataImage& d) { d.Functions.Dtmf.Codes[0].Length = 0x1234; }, Le16(0x1234)},
      {"Dtmf.PttIdBegin", 2 + 416, [](DataImage& d) { d.Functions.Dtmf.PttIdBegin.Code.Assign("9"); }, {'9'}},
      {"Dtmf.PttIdEnd", 2 + 442, [](DataImage& d) { d.Functions.Dtmf.PttIdEnd.Code.Assign("8"); }, {'8'}},
      {"Dtmf.KillCode.Length", 2 + 468 + 14, [](DataImage& d) { d.Functions.Dtmf.KillCode.Length = 7; }, Le16(7)},
      {"Dtmf.StunCode", 2 + 484, [](DataImage& d) { d.Functions.Dtmf.StunCode.Code.Assign("7"); }, {'7'}},
      {"Dtmf.Ani", 2 + 500, [](DataImage& d) { d.Functions.Dtmf.Ani = 0x0A0B; }, Le16(0x0A0B)},
      {"Dtmf.SendTime", 2 + 502, [](DataImage& d) { d.Functions.Dtmf.SendTime = 3; }, Le16(3)},
      {"Dtmf.PttId", 2 + 504, [](DataImage& d) { d.Functions.Dtmf.PttId = 2; }, Le16(2)},
      {"Dtmf.OwnId", 2 + 506, [](DataImage& d) { d.Functions.Dtmf.OwnId.Assign("123"); }, {'1', '2', '3'}},
      {"Dtmf.Separator", 2 + 509, [](DataImage& d) { d.Functions.Dtmf.Separator = 14; }, Le16(14)},
      {"Dtmf.GroupCode", 2 + 511, [](DataImage& d) { d.Functions.Dtmf.GroupCode = 255; }, Le16(255)},
      {"Dtmf.DecodeResponse", 2 + 513, [](DataImage& d) { d.Functions.Dtmf.DecodeResponse = 2; }, Le16(2)},
      {"Dtmf.FirstDigitDelay", 2 + 515, [](DataImage& d) { d.Functions.Dtmf.FirstDigitDelay = 250; }, Le16(250)},
      {"Dtmf.PreSendDelay", 2 + 517, [](DataImage& d) { d.Functions.Dtmf.PreSendDelay = 4; }, Le16(4)},
      {"Dtmf.ResetTime", 2 + 519, [](DataImage& d) { d.Functions.Dtmf.ResetTime = 0x0101; }, Le16(0x0101)},
      {"Dtmf.PostSendDelay", 2 + 521, [](DataImage& d) { d.Functions.Dtmf.PostSendDelay = 9; }, Le16(9)},
      {"Dtmf.PauseTime", 2 + 523, [](DataImage& d) { d.Functions.Dtmf.PauseTime = 75; }, Le16(75)},
      {"Dtmf.Sidetone", 2 + 525, [](DataImage& d) { d.Functions.Dtmf.Sidetone = 1; }, Le16(1)},
      {"TwoTone.Header", 529, [](DataImage& d) { d.Functions.TwoTone.Header[0] = 0x0C; d.Functions.TwoTone.Header[1] = 0x91; }, {0x0C, 0x91}},
      {"TwoTone.Header[23]", 529 + 23, [](DataImage& d) { d.Functions.TwoTone.Header[23] = 0xAB; }, {0xAB}},
      {"TwoTone.Entries[0].Empty", 529 + 24, [](DataImage& d) { d.Functions.TwoTone.Entries[0].Empty = 1; }, Le16(1)},
      {"TwoTone.Entries[1].ToneA", 529 + 24 + 17 + 6, [](DataImage& d) { d.Functions.TwoTone.Entries[1].ToneA[0] = 0x0C; d.Functions.TwoTone.Entries[1].ToneA[1] = 0x91; }, {0x0C, 0x91}},
      {"TwoTone.Entries[1].Dividers", 529 + 24 + 17 + 2, [](DataImage& d) { auto& e = d.Functions.TwoTone.Entries[1]; e.DividerA[0] = 1; e.DividerA[1] = 2; e.DividerB[0] = 3; e.DividerB[1] = 4; }, {1, 2, 3, 4}},
      {"TwoTone.Entries[1].ToneB", 529 + 24 + 17 + 8, [](DataImage& d) { d.Functions.TwoTone.Entries[1].ToneB[1] = 0x55; }, {0, 0x55}},
      {"TwoTone.Entries[23].Name", 529 + 24 + 23 * 17 + 10, [](DataImage& d) { d.Functions.TwoTone.Entries[23].Name.Assign("Z"); }, {'Z'}},
      {"FiveTone.Settings[4]", 961 + 4, [](DataImage& d) { d.Functions.FiveTone.Period() = 70; }, {70}},
      {"FiveTone.OwnId", 961 + 5, [](DataImage& d) { d.Functions.FiveTone.OwnId.Assign("12345"); }, {'1', '2', '3', '4', '5'}},
      {"FiveTone.Timing", 961 + 11, [](DataImage& d) { d.Functions.FiveTone.TimeA() = 1; d.Functions.FiveTone.TimeD() = 4; }, {1, 0, 0, 4}},
      {"FiveTone.TimingWords[5]", 961 + 15 + 10, [](DataImage& d) { d.Functions.FiveTone.Separator() = 13; }, Le16(13)},
      {"FiveTone.InfoCodes[0]", 961 + 27, [](DataImage& d) { d.Functions.FiveTone.InfoCodes[0].Function = 7; }, {7}},
      {"FiveTone.InfoCodes[1]", 961 + 27 + 22 + 1, [](DataImage& d) { auto& c = d.Functions.FiveTone.InfoCodes[1]; c.Response = 2; c.Length = 5; c.Code.Assign("12345"); }, {2, 5, '1', '2', '3', '4', '5'}},
      {"FiveTone.InfoCodes[15].Text", 961 + 27 + 15 * 22 + 15, [](DataImage& d) { d.Functions.FiveTone.InfoCodes[15].Name().Assign("N"); }, {'N'}},
      {"FiveTone.PttIdBegin.Length", 961 + 379 + 4, [](DataImage& d) { d.Functions.FiveTone.PttIdBegin.Length = 24; }, {24}},
      {"FiveTone.PttIdEnd.Code", 961 + 432 + 6, [](DataImage& d) { d.Functions.FiveTone.PttIdEnd.Code.Assign("5"); }, {'5'}},
      {"FiveTone.Codes[0].Empty", 961 + 485, [](DataImage& d) { d.Functions.FiveTone.Codes[0].EmptyFlag() = 1; }, Le16(1)},
      {"FiveTone.Codes[1]", 961 + 485 + 53 + 2, [](DataImage& d) { auto& c = d.Functions.FiveTone.Codes[1]; c.Reserved = 9; c.Standard = 15; c.Length = 40; c.Period = 70; }, {9, 15, 40, 70}},
      {"FiveTone.Codes[99].Name", 961 + 485 + 99 * 53 + 46, [](DataImage& d) { d.Functions.FiveTone.Codes[99].Name.Assign("L"); }, {'L'}},
      {"FiveTone.UserTones[15]", 961 + 5785 + 30, [](DataImage& d) { d.Functions.FiveTone.UserTones[15] = 9300; }, Le16(9300)},
      {"Option.DisplayMode", 6778, [](DataImage& d) { d.Functions.Option.DisplayMode = 2; }, Le16(2)},
      {"Option.PowerOnPasswordOn", 6778 + 68, [](DataImage& d) { d.Functions.Option.PowerOnPasswordOn = 1; }, Le16(1)},
      {"Option.PowerOnPassword", 6778 + 70, [](DataImage& d) { d.Functions.Option.PowerOnPassword.AssignWithNul("1234"); }, {'1', '2', '3', '4', 0, ' ', ' '}},
      {"Option.RfSquelchLeft", 6778 + 77, [](DataImage& d) { d.Functions.Option.RfSquelchLeft = 3; }, Le16(3)},
      {"Option.RfSquelchRight", 6778 + 79, [](DataImage& d) { d.Functions.Option.RfSquelchRight = 4; }, Le16(4)},
      {"Option.Scrambler1", 6778 + 81, [](DataImage& d) { d.Functions.Option.Scrambler1 = 0x01020304; }, {4, 3, 2, 1}},
      {"Option.Scrambler2", 6778 + 85, [](DataImage& d) { d.Functions.Option.Scrambler2 = -1; }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"Option.PowerOnText", 6778 + 89, [](DataImage& d) { d.Functions.Option.PowerOnText.Assign("HELLO"); }, {'H', 'E', 'L', 'L', 'O'}},
      {"Scan.Mode..WaitTime", 6881, [](DataImage& d) { auto& s = d.Functions.Scan; s.Mode = 1; s.PriorityMode = 2; s.RevertChannel = 3; s.RevertTimeA = 4; s.RevertTimeB = 5; s.RxResumeDelay = 6; s.TxResumeDelay = 7; s.ScanType = 8; s.EntryTone = 9; s.WaitTime = 10; }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"Scan.Priority1", 6881 + 10, [](DataImage& d) { d.Functions.Scan.Priority1 = 0x7FFF; }, Le16(0x7FFF)},
      {"Scan.Priority2", 6881 + 12, [](DataImage& d) { d.Functions.Scan.Priority2 = 5; }, Le16(5)},
      {"Alarm", 6895, [](DataImage& d) { d.Functions.Alarm.AlarmMode = 0xA0; }, {0xA0}},
      {"Alarm.EmergencyChannel", 6895 + 7, [](DataImage& d) { d.Functions.Alarm.EmergencyChannel = 0x0102; }, Le16(0x0102)},
      {"Alarm.LoneWorkerTime", 6895 + 12, [](DataImage& d) { d.Functions.Alarm.LoneWorkerTime = 5; }, {5}},
      {"ChannelCount", 6908, [](DataImage& d) { d.ChannelCount = 758; }, Le16(758)},
      {"CommBook[0].Slot", 6910, [](DataImage& d) { d.CommBook[0].Slot = 0x0102; }, Le16(0x0102)},
      {"CommBook[0].CallId", 6912, [](DataImage& d) { d.CommBook[0].CallId.AssignWithNul("12"); }, {'1', '2', 0, ' ', ' '}},
      {"CommBook[0].Name", 6917, [](DataImage& d) { d.CommBook[0].Name.Assign("BOB"); }, {'B', 'O', 'B'}},
      {"CommBook[99].Name", 6910 + 99 * 14 + 7, [](DataImage& d) { d.CommBook[99].Name.Assign("Z"); }, {'Z'}},
      {"FiveToneDecodeTime", 8310, [](DataImage& d) { d.FiveToneDecodeTime = 2; }, {2}},
      {"LimitChannels[0].Number", 8311, [](DataImage& d) { d.LimitChannels[0].Number = 1; }, Le16(1)},
      {"LimitChannels[9].Group", 8311 + 9 * 91 + 89, [](DataImage& d) { d.LimitChannels[9].Group = 10; }, Le16(10)},
      {"HyperSets[0].Channels1To6[0]", 9221, [](DataImage& d) { d.HyperSets[0].Channel(1).Number = 1; }, Le16(1)},
      {"HyperSets[0].Options.w0", 9221 + 546, [](DataImage& d) { d.HyperSets[0].Options.DisplayMode = 3; }, Le16(3)},
      {"HyperSets[0].Options.w36", 9221 + 546 + 72, [](DataImage& d) { d.HyperSets[0].Options.BankJ = 1; }, Le16(1)},
      {"HyperSets[0].Channels7To12[0]", 9221 + 620, [](DataImage& d) { d.HyperSets[0].Channel(7).Number = 7; }, Le16(7)},
      {"HyperSets[1].Channels1To6[0]", 9221 + 1166, [](DataImage& d) { d.HyperSets[1].Channel(1).Used = 1; }, {0, 0, 1, 0}},
      {"HyperSets[1].Channel12.Group", 9221 + 1166 + 620 + 5 * 91 + 89, [](DataImage& d) { d.HyperSets[1].Channel(12).Group = 2; }, Le16(2)},
      {"FrequencyList[0]", 11553, [](DataImage& d) { d.FrequencyList[0].Number = 1; d.FrequencyList[0].Used = 1; d.FrequencyList[0].Freq.Assign("01080000"); }, {1, 0, 1, 0, '0', '1', '0', '8', '0', '0', '0', '0'}},
      {"FrequencyList[128]", 11553 + 128 * 12, [](DataImage& d) { d.FrequencyList[128].Number = 129; }, Le16(129)},
      {"Notes.Text[0]", 13101, [](DataImage& d) { d.Notes.Text[0].Assign("NOTE"); }, {'N', 'O', 'T', 'E'}},
      {"Notes.Text[15]", 13101 + 120, [](DataImage& d) { d.Notes.Text[15].Assign("X"); }, {'X'}},
      {"Notes.Newest", 13229, [](DataImage& d) { d.Notes.Newest = 15; }, Le16(15)},
      {"HyperSpeaker[0]", 13231, [](DataImage& d) { d.HyperSpeaker[0] = 1; }, Le16(1)},
      {"HyperSpeaker[1]", 13233, [](DataImage& d) { d.HyperSpeaker[1] = 2; }, Le16(2)},
      {"BeepTone", 13235, [](DataImage& d) { d.BeepTone = 0x0304; }, Le16(0x0304)},
      {"ExternalSpeaker", 13237, [](DataImage& d) { d.ExternalSpeaker = 1; }, Le16(1)},
  };
  // A new image per case keeps every other field zero, so a nonzero byte before the offset means a
  // field sits earlier than expected; bytes after the field are not checked.
  for (const auto& c : cases) {
    DataImage d;
    c.set(d);
    const auto bytes = ToBytes(d);
    ASSERT_EQ(bytes.size(), 13239u);
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
      EXPECT_EQ(bytes[c.offset + i], c.bytes[i]) << c.name << " byte " << i;
    // Nothing else moved: every byte before the field is still zero.
    for (std::size_t i = 0; i < c.offset; ++i)
      ASSERT_EQ(bytes[i], 0) << c.name << " wrote at offset " << i;
  }
}

// Pointers to members let one table drive both writing the sentinels and checking them; the three
// texts at 6, 15 and 24 are checked separately.
TEST(Records, EveryChannelFieldAtItsOffset) {
  using M = Integer ChannelRecord::*;
  const std::vector<std::pair<M, std::size_t>> ints = {
      {&ChannelRecord::Number, 0},       {&ChannelRecord::Used, 2},          {&ChannelRecord::Scan, 4},
      {&ChannelRecord::Step, 31},        {&ChannelRecord::TxInhibit, 33},    {&ChannelRecord::Reverse, 35},
      {&ChannelRecord::Bandwidth, 37},   {&ChannelRecord::TxDcsInvert, 39},  {&ChannelRecord::RxDcsInvert, 41},
      {&ChannelRecord::TxDcsHigh, 43},   {&ChannelRecord::RxDcsHigh, 45},    {&ChannelRecord::OffsetDir, 47},
      {&ChannelRecord::Power, 49},       {&ChannelRecord::Modulation, 51},   {&ChannelRecord::AmAuto, 53},
      {&ChannelRecord::Compander, 55},   {&ChannelRecord::Talkaround, 57},   {&ChannelRecord::TxToneType, 59},
      {&ChannelRecord::RxToneType, 61},  {&ChannelRecord::DtmfPttId, 63},    {&ChannelRecord::TxCtcss, 65},
      {&ChannelRecord::RxCtcss, 67},     {&ChannelRecord::TxDcs, 69},        {&ChannelRecord::RxDcs, 71},
      {&ChannelRecord::BusyLock, 73},    {&ChannelRecord::PttId, 75},        {&ChannelRecord::SquelchMode, 77},
      {&ChannelRecord::OptSignal, 79},   {&ChannelRecord::TwoTonePttId, 81}, {&ChannelRecord::FiveTonePttId, 83},
      {&ChannelRecord::Scrambler, 85},   {&ChannelRecord::CustomCtcss, 87},  {&ChannelRecord::Group, 89},
  };
  // Every Integer field gets a distinct sentinel; each must land at its own offset.
  ChannelRecord c;
  int sentinel = 0x0101;
  // Counting up from 0x0101 makes both bytes of each word nonzero and every word different, so a
  // field at a neighbour's offset shows the wrong value.
  for (auto [m, off] : ints) c.*m = static_cast<Integer>(sentinel++);
  c.RxFreq.Assign("043000000");
  c.TxOffset.Assign("000500000");
  c.Name.Assign("ABCDEFG");
  const auto b = ToBytes(c);
  ASSERT_EQ(b.size(), 91u);
  sentinel = 0x0101;
  for (auto [m, off] : ints) {
    EXPECT_EQ(b[off] | (b[off + 1] << 8), sentinel) << "offset " << off;
    ++sentinel;
  }
  // Frequency and offset take nine characters each and the name seven, filling bytes 6 to 30
  // between Scan and Step.
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 15), "043000000");
  EXPECT_EQ(std::string(b.begin() + 15, b.begin() + 24), "000500000");
  EXPECT_EQ(std::string(b.begin() + 24, b.begin() + 31), "ABCDEFG");
}

// Every named word lands at offset 2 x its word number, counted independently of the record's
// own word table, and Word(k) reaches the same field.
template <typename R>
void ExpectWordsByName(const std::vector<Integer R::*>& names, const char* what) {
  R rec;
  // Each 0x100 + k differs from the others and has a nonzero high byte, so a word at the wrong
  // place or written as one byte is caught.
  for (std::size_t k = 0; k < names.size(); ++k) rec.*names[k] = static_cast<Integer>(0x100 + k);
  const auto b = ToBytes(rec);
  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_EQ(b[2 * k] | (b[2 * k + 1] << 8), static_cast<int>(0x100 + k)) << what << " word " << k;
    EXPECT_EQ(rec.Word(static_cast<int>(k)), static_cast<Integer>(0x100 + k)) << what << " word " << k;
  }
}

TEST(Records, OptionAndHyperOptionWordsByName) {
  using O = OptionSet;
  const std::vector<Integer O::*> option = {
      &O::DisplayMode, &O::SquelchLeft, &O::SquelchRight, &O::DisplayStyle, &O::ScanTime, &O::ScanMode,
      &O::BackgroundRed, &O::BackgroundGreen, &O::BackgroundBlue, &O::ToneBurst, &O::Tot, &O::PttKeyLock,
      &O::AutoPowerOff, &O::KeyLight, &O::LongPressTime, &O::SubChannelMute, &O::ExtraDisplay, &O::KeyLock,
      &O::MemoryClearLock, &O::MicLock, &O::SetupLock, &O::TxExpand, &O::ArtsAlarm, &O::ClkShift, &O::AmMode,
      &O::RightBandKey, &O::Beep, &O::TailElimNoSignal, &O::SqlKey, &O::TailElimMode, &O::PaKey, &O::PbKey,
      &O::PcKey, &O::PdKey, &O::PowerOnPasswordOn};
  // The 35 words fill the first 70 bytes; the password, squelch, scrambler and text fields after
  // them are checked in the image test.
  ASSERT_EQ(option.size(), 35u);
  ExpectWordsByName(option, "option");

  using H = HyperOptions;
  const std::vector<Integer H::*> hyper = {
      &H::DisplayMode, &H::ModeLeft, &H::ModeRight, &H::NormalIdLeft, &H::NormalIdRight, &H::HomeReturnLeft,
      &H::HomeReturnRight, &H::VfoLeft, &H::VfoRight, &H::SubDisplay, &H::VfoTrack, &H::HyperAutoSave,
      &H::AutoRepeaterSplit, &H::AmAuto, &H::MainSide, &H::VfoBandEdge, &H::TvBackground, &H::TvPriority,
      &H::TvFunction, &H::TvOpen, &H::TvMode, &H::CurrentBankLeft, &H::BankModeLeft, &H::BankSwitchLeft,
      &H::CurrentBankRight, &H::BankModeRight, &H::BankSwitchRight, &H::BankA, &H::BankB, &H::BankC, &H::BankD,
      &H::BankE, &H::BankF, &H::BankG, &H::BankH, &H::BankI, &H::BankJ};
  // The 37 words fill all 74 bytes of the hyper options.
  ASSERT_EQ(hyper.size(), 37u);
  ExpectWordsByName(hyper, "hyper option");
}

// The five-tone settings by the names the dialogs use, at the offsets of the byte arrays.
TEST(Records, FiveToneSettingsByName) {
  FiveToneSet f;
  f.FirstByte() = 1;
  f.DecodeResponse() = 2;
  f.Standard() = 3;
  f.OwnIdLength() = 4;
  f.Period() = 5;
  f.TimeA() = 6;
  f.TimeB() = 7;
  f.TimeC() = 8;
  f.TimeD() = 9;
  f.FirstDigitDelay() = 10;
  f.PauseTime() = 11;
  f.PauseCode() = 12;
  f.PauseFirstCodeDelay() = 13;
  f.Sidetone() = 14;
  f.Separator() = 15;
  const auto b = ToBytes(f);
  // Bytes 0 to 4 and 11 to 14 are single-byte settings, 5 to 10 belong to the unset own ID and
  // stay zero, and from 15 the settings are words ending with the separator at 25.
  const std::vector<std::uint8_t> head = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9,
                                          10, 0, 11, 0, 12, 0, 13, 0, 14, 0, 15, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 27), head);
}

TEST(Records, AlarmFieldsAtTheirFileOffsets) {
  AlarmSet a;
  a.AlarmMode = 1;
  a.IdType = 2;
  a.IdCode = 3;
  a.AlarmTime = 4;
  a.TxTime = 5;
  a.RxTime = 6;
  a.ChannelSelect = 7;
  a.EmergencyChannel = 0x0908;
  a.AlarmCycle = 10;
  a.AutoDetect = 11;
  a.PreAlertTime = 12;
  a.LoneWorkerTime = 13;
  // Every alarm setting is one byte except the emergency channel, a word at 7 and 8 stored low
  // byte first, so the 13 bytes read 1 to 13 in order.
  EXPECT_EQ(ToBytes(a), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(Records, AnyBufferReadsAndWritesBackUnchanged) {
  // The fixed seed gives the same buffers on every run; getting each back byte for byte shows that
  // reading keeps every bit of every field.
  std::mt19937 rng(7140);
  std::vector<std::vector<std::uint8_t>> buffers;
  for (int seed = 0; seed < 8; ++seed) {
    std::vector<std::uint8_t> b(13239);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    buffers.push_back(b);
  }
  // All 0xFF and all zero cover the extreme byte values in every field.
  buffers.emplace_back(13239, 0xFF);
  buffers.emplace_back(13239, 0x00);
  for (const auto& buf : buffers) {
    DataImage d;
    ASSERT_TRUE(FromBytes(buf, d));
    EXPECT_EQ(ToBytes(d), buf);
  }
  // The older layout and the channel record too.
  std::vector<std::uint8_t> v100(12009);
  for (auto& x : v100) x = static_cast<std::uint8_t>(rng());
  DataImageV100 old;
  ASSERT_TRUE(FromBytes(v100, old));
  EXPECT_EQ(ToBytes(old), v100);
}

TEST(Records, ShortBufferIsRefusedAndLeavesTheRecord) {
  DataImage d;
  d.ChannelCount = 5;
  std::vector<std::uint8_t> shortBuf(13238, 0xFF);
  // One byte short of 13239: reading fails without touching the record, so ChannelCount keeps 5.
  EXPECT_FALSE(FromBytes(shortBuf, d));
  EXPECT_EQ(d.ChannelCount, 5);
}

// Without channels 7 to 12 a V100 hyper set is 546 + 74 = 620 bytes, so the second set's options
// start at 9221 + 620 + 546, BankJ (word 36) lies 72 bytes further, and the frequency list starts
// at 9221 + 2 × 620 = 10461 and ends at 12009.
TEST(Records, OlderLayoutHasSixHyperChannelsAndItsFrequencyListAt10461) {
  DataImageV100 old;
  old.HyperSets[0].Channels1To6[5].Number = 6;
  old.HyperSets[1].Options.BankJ = 1;
  old.FrequencyList[0].Number = 0x0201;
  old.FrequencyList[128].Freq.Assign("01080000");
  const auto b = ToBytes(old);
  EXPECT_EQ(b[9221 + 5 * 91], 6);
  EXPECT_EQ(b[9221 + 620 + 546 + 72], 1);
  EXPECT_EQ(b[10461], 1);
  EXPECT_EQ(b[10462], 2);
  EXPECT_EQ(std::string(b.begin() + 10461 + 128 * 12 + 4, b.begin() + 12009), "01080000");

  // Reading takes the list from the same offset.
  std::vector<std::uint8_t> file(12009, 0);
  // Entry 0: Number word 129 at 10461, Used word 1 at 10463, and eight frequency characters from
  // 10465.
  file[10461] = 129;
  file[10463] = 1;
  for (std::size_t i = 0; i < 8; ++i) file[10465 + i] = static_cast<std::uint8_t>("01455000"[i]);
  DataImageV100 read;
  ASSERT_TRUE(FromBytes(file, read));
  EXPECT_EQ(read.FrequencyList[0].Number, 129);
  EXPECT_EQ(read.FrequencyList[0].Used, 1);
  EXPECT_EQ(read.FrequencyList[0].Freq.Raw(), "01455000");
  // The second set's options lie in the zeroed bytes before 10461, so BankJ reads 0.
  EXPECT_EQ(read.HyperSets[1].Options.BankJ, 0);
}

TEST(Records, WordAccessorsFollowTheWordNumbers) {
  HyperOptions h;
  // Word numbers follow the named fields in layout order: 3 is NormalIdLeft, 27 BankA and, in
  // OptionSet, 14 LongPressTime.
  h.Word(3) = 33;
  h.Word(27) = 1;
  EXPECT_EQ(h.NormalIdLeft, 33);
  EXPECT_EQ(h.BankA, 1);
  EXPECT_EQ(h.Word(37), 0) << "a word number outside the record reads 0";
  OptionSet o;
  o.Word(14) = 20;
  EXPECT_EQ(o.LongPressTime, 20);
  // Word 34 is PowerOnPasswordOn, still zero in a fresh record.
  EXPECT_EQ(o.Word(34), 0);
}

#include "core/trim_at_nul.h"

// Trailing spaces go first and the text is then cut at its first NUL, so spaces before a NUL
// survive and a text of only spaces or starting with NUL gives an empty one.
TEST(TrimAtNul, TrimsSpacesThenCutsAtTheNul) {
  using ModShowFreFun::TrimAtNul;
  EXPECT_EQ(TrimAtNul(std::string("AB\0    ", 7)), "AB");
  EXPECT_EQ(TrimAtNul("ABC    "), "ABC");
  EXPECT_EQ(TrimAtNul(std::string("AB \0xyz", 7)), "AB ") << "spaces before the NUL stay";
  EXPECT_EQ(TrimAtNul(std::string("\0      ", 7)), "");
  EXPECT_EQ(TrimAtNul(""), "");
  EXPECT_EQ(TrimAtNul("      "), "");
}
