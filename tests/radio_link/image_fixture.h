#pragma once
// Shared fixtures of the radio-image tests: the process-wide state put back before each test,
// a configuration with every settings area filled, and byte helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/records.h"
#include "platform/ansi_codec.h"
#include "radio_link/channel_codec.h"
#include "radio_link/comm_image.h"
#include "radio_link/embedded_info.h"
#include "code_page_scope.h"
#include "scripted_prompter.h"

namespace image_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ImageSlice(int first, int count) {
  return Bytes(ModComm::CommData.begin() + first, ModComm::CommData.begin() + first + count);
}
inline void PutImage(int first, const Bytes& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) ModComm::CommData[first + i] = bytes[i];
}
inline std::uint8_t At(int address) { return ModComm::CommData[address]; }

// An embedded record as a read leaves it in the image, every field filled, band 2; decoded.
inline void ReadEmbeddedRecord() {
  for (int a = 0x0020; a < 0x0100; ++a) ModComm::CommData[static_cast<std::size_t>(a)] = 0;
  const std::pair<int, std::string> fields[] = {
      {0x002A, "0086"},       {0x0040, "SN12345678901234"}, {0x0050, "2024-05-01"}, {0x0060, "B-7"},
      {0x0068, "C01"},        {0x0070, "2024-06-02"},       {0x0080, "D-42"},       {0x0090, "2024-07-03"},
      {0x00A0, "2024-08-04"}, {0x00B0, "Mr. Lee"},          {0x00C0, "New battery"},
  };
  for (const auto& [address, text] : fields) std::copy(text.begin(), text.end(), ModComm::CommData.begin() + address);
  ModComm::CommData[0x0029] = 1;
  ModComm::GetCommDataByEMG();
}

// A fixed text's usual stored form: the value followed by a NUL (then padded with spaces).
inline std::string WithNul(std::string text) {
  text.push_back('\0');
  return text;
}

// The state every image test starts from: an empty configuration, the image at its fill, the
// write flag set as the write command sets it, the program's feature switches, windows-1252.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    ModGlobeV::DataImage = DataImage{};
    ModFunEnable::InitFeatureFlags();
    ModComm::CommData.fill(0);
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
  }
  void TearDown() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    ModFunEnable::InitFeatureFlags();
  }
  // Starts a write's encoding from a fresh fill.
  void Encode() {
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
    ModComm::SetCommData();
  }
  // Runs an area encoder and checks its failure: the write flag cleared and exactly its own
  // message, with an OK button and no icon.
  void ExpectEncoderFails(void (*encoder)(), const char* message) {
    ModGlobeV::WriteDataOk = true;
    prompter.Clear();
    encoder();
    EXPECT_FALSE(ModGlobeV::WriteDataOk);
    ASSERT_EQ(prompter.texts(), std::vector<std::string>{message});
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::None);
  }
  ScriptedPrompter prompter;
};

inline std::string Digits(int count, int start) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (int i = 0; i < count; ++i) s.push_back(kHex[(start + i) % 16]);
  return s;
}
inline std::string DecimalDigits(int count, int start) {
  std::string s;
  for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + (start + i) % 10));
  return s;
}

// Every settings area filled with values that fit, each text in the form the decoders give
// back, so that image -> configuration returns exactly these values. The book is sorted with
// its slots numbered, and the scan switch must be on for the scan record to travel.
inline DataImage FullConfiguration() {
  DataImage d;
  auto& f = d.Functions;

  OptionSet& o = f.Option;
  for (int k = 0; k <= 13; ++k) o.Word(k) = static_cast<Integer>(10 + k);
  o.DisplayStyle = 1;  // the newest-note index travels in hyper block 2
  o.LongPressTime = 15;
  o.SubChannelMute = 2;
  const int bits[] = {16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28};
  for (int i = 0; i < 12; ++i) o.Word(bits[i]) = static_cast<Integer>(i % 3 != 1);
  o.AmMode = 1;
  for (int k = 29; k <= 34; ++k) o.Word(k) = static_cast<Integer>(k - 25);
  o.PowerOnPassword.SetRaw(WithNul("1234"));
  o.RfSquelchLeft = 3;
  o.RfSquelchRight = 7;
  o.Scrambler1 = 40000;
  o.Scrambler2 = 1234;
  o.PowerOnText.SetRaw(WithNul("Welcome"));
  d.BeepTone = 1;
  d.ExternalSpeaker = 0;

  for (int s = 0; s < 2; ++s) {
    HyperOptions& h = d.HyperSets[s].Options;
    for (int w = 0; w < HyperOptions::kWords; ++w) h.Word(w) = static_cast<Integer>(20 + w + s);
    h.NormalIdLeft = static_cast<Integer>(300 + s);
    h.NormalIdRight = static_cast<Integer>(-2 - s);
    for (int w = 10; w <= 20; ++w) h.Word(w) = static_cast<Integer>((w + s) % 2);
    d.HyperSpeaker[s] = static_cast<Integer>(1 + s);
  }
  d.Notes.Newest = 5;

  DtmfSet& t = f.Dtmf;
  for (int j = 0; j < 16; ++j) {
    const int length = j == 0 ? 24 : j;  // code 15 has an odd length
    t.Codes[j].Code.SetRaw(length < 24 ? WithNul(Digits(length, j)) : Digits(length, j));
    t.Codes[j].Length = static_cast<Integer>(length);
  }
  t.PttIdBegin.Code.SetRaw(WithNul("1A3"));
  t.PttIdBegin.Length = 3;
  t.PttIdEnd.Code.SetRaw(Digits(24, 5));
  t.PttIdEnd.Length = 24;
  t.KillCode.Code.SetRaw(Digits(14, 2));
  t.KillCode.Length = 14;
  t.StunCode.Code.SetRaw(WithNul("EF012"));
  t.StunCode.Length = 5;
  t.Ani = 1;
  t.SendTime = 4;
  t.PttId = 2;
  t.OwnId.SetRaw("123");
  t.Separator = 12;
  t.GroupCode = 11;
  t.DecodeResponse = 2;
  t.FirstDigitDelay = 100;
  t.PreSendDelay = 3;
  t.ResetTime = 50;
  t.PostSendDelay = 5;
  t.PauseTime = 30;
  t.Sidetone = 1;

  TwoToneSet& w = f.TwoTone;
  for (int i = 0; i < 24; ++i) w.Header[i] = static_cast<Byte>(0x30 + 7 * i);
  w.Header[4] = 7;  // the format
  for (int i = 0; i < 24; ++i) {
    TwoToneEntry& e = w.Entries[i];
    e.Empty = static_cast<Integer>(i % 3 == 2);
    const Byte seed = static_cast<Byte>(i * 9);
    e.DividerA[0] = seed;
    e.DividerA[1] = static_cast<Byte>(seed + 1);
    e.DividerB[0] = static_cast<Byte>(seed + 2);
    e.DividerB[1] = static_cast<Byte>(seed + 3);
    e.ToneA[0] = static_cast<Byte>(seed + 4);
    e.ToneA[1] = static_cast<Byte>(seed + 5);
    e.ToneB[0] = static_cast<Byte>(seed + 6);
    e.ToneB[1] = static_cast<Byte>(seed + 7);
    e.Name.SetRaw("TONE " + std::to_string(10 + i));  // 7 characters: no NUL comes back
  }

  FiveToneSet& v = f.FiveTone;
  v.Settings[0] = 9;
  v.Settings[1] = 1;
  v.Settings[2] = 3;
  v.Settings[3] = 5;
  v.Settings[4] = 70;
  v.OwnId.SetRaw(WithNul("12345"));
  for (int i = 0; i < 4; ++i) v.Timing[i] = static_cast<Byte>(1 + i);
  for (int i = 0; i < 6; ++i) v.TimingWords[i] = static_cast<Integer>(11 + i);
  d.FiveToneDecodeTime = 6;
  for (int j = 0; j < 16; ++j) {
    FiveToneInfoCode& c = v.InfoCodes[j];
    c.Function = static_cast<Byte>(j % 8);
    c.Response = static_cast<Byte>(1 + j % 3);
    c.Length = static_cast<Byte>(j < 12 ? j + 1 : 12);
    c.Code.SetRaw(Digits(c.Length, j));
    c.Text.SetRaw(j % 2 ? WithNul("I" + std::to_string(j)) : "INFO " + std::to_string(10 + j));
  }
  v.PttIdBegin.Empty = 1;
  v.PttIdBegin.Reserved = 4;
  v.PttIdBegin.Standard = 2;
  v.PttIdBegin.Length = 24;
  v.PttIdBegin.Period = 40;
  v.PttIdBegin.Code.SetRaw(Digits(24, 1));
  v.PttIdBegin.Name.SetRaw(WithNul("BEGIN"));
  v.PttIdEnd.Standard = 5;
  v.PttIdEnd.Length = 5;
  v.PttIdEnd.Period = 100;
  v.PttIdEnd.Code.SetRaw(Digits(5, 9));
  for (int k = 0; k < 100; ++k) {
    FiveToneCode& c = v.Codes[k];
    c.Empty = static_cast<Integer>(k % 4 == 3);
    c.Reserved = static_cast<Byte>(k % 2);
    c.Standard = static_cast<Byte>(k % 16);
    c.Length = static_cast<Byte>(1 + k % 40);
    c.Period = static_cast<Byte>(30 + k % 71);
    c.Code.SetRaw(Digits(c.Length, k));
    c.Name.SetRaw(k % 2 ? "C" + std::to_string(k) : "CODE" + std::to_string(100 + k));  // space-padded
  }
  for (int i = 0; i < 16; ++i) v.UserTones[i] = static_cast<Integer>(i == 15 ? -1 : 3000 + 131 * i);

  ScanSet& sc = f.Scan;
  sc = {1, 2, 3, 4, 5, 6, 7, 8, 1, 9, 41, 0x7FFF};
  AlarmSet& al = f.Alarm;
  al = {1, 2, 3, 4, 5, 6, 1, 0x0123, 2, 1, 10, 20};

  // 90 numbered entries in ascending order, then 10 empty ones.
  for (int n = 0; n < kCommBookEntries; ++n) {
    CommBookEntry& e = d.CommBook[n];
    e.Slot = static_cast<Integer>(n);
    if (n < 90) {
      e.CallId.SetRaw(std::to_string(10000 + 101 * n));
      e.Name.SetRaw(n % 2 ? WithNul("N" + std::to_string(n)) : "NAME " + std::to_string(10 + n));
    } else {
      e.CallId.SetRaw(WithNul(""));
      e.Name.SetRaw(WithNul(""));
    }
  }

  const char* notes[16] = {"CH1", "ABCDEFG", "", "Z9", "0", "HELLO", "A1B2C3", "X",
                           "NOTE9", "", "Q", "RADIO", "7140", "KR", "END", "LAST"};
  for (int n = 0; n < 16; ++n) d.Notes.Text[n].SetRaw(WithNul(notes[n]));

  // Kept in the data files only.
  d.BandVariant = 1;
  d.FrequencyList[0].Number = 1;
  d.FrequencyList[0].Used = 1;
  d.FrequencyList[0].Freq.SetRaw("01080000");
  return d;
}

// The 10 Hz digit a channel read from the radio gets for its 100 Hz digit.
inline char TenthDigitFor(char hundredHz) {
  switch (hundredHz) {
    case '2': case '7': return '5';
    case '3': return '3';
    case '6': return '6';
    default: return '0';
  }
}

// 9 stored digits from 8 radio digits, as a read gives them back.
inline std::string StoredFreq(long hundredHzUnits) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08ld", hundredHzUnits);
  return std::string(digits) + TenthDigitFor(digits[7]);
}

// A channel with every image field set from a seed, in the form a read gives back (names
// padded with spaces, the 10 Hz digit the radio's 100 Hz digit stands for, DCS high bits
// matching the codes).
inline ChannelRecord SeededChannel(Integer number, int seed, Integer scan) {
  ChannelRecord c;
  c.Number = number;
  c.Used = 1;
  c.Scan = scan;
  c.RxFreq.SetRaw(StoredFreq(1080000 + (seed * 7919L) % 4150000));  // 108 .. 523 MHz
  c.TxOffset.SetRaw(StoredFreq((seed * 31L) % 100000));
  c.Step = static_cast<Integer>(seed % 9);
  c.TxInhibit = static_cast<Integer>(seed % 2);
  c.Reverse = static_cast<Integer>(seed / 2 % 2);
  c.Bandwidth = static_cast<Integer>(seed % 4);
  c.TxDcsInvert = static_cast<Integer>(seed / 3 % 2);
  c.RxDcsInvert = static_cast<Integer>(seed / 5 % 2);
  c.TxDcs = static_cast<Integer>(seed * 37 % 512);
  c.RxDcs = static_cast<Integer>(seed * 53 % 512);
  c.TxDcsHigh = static_cast<Integer>(c.TxDcs / 256);
  c.RxDcsHigh = static_cast<Integer>(c.RxDcs / 256);
  c.OffsetDir = static_cast<Integer>(seed % 3);
  c.Power = static_cast<Integer>(seed / 3 % 4);
  c.Modulation = static_cast<Integer>(seed / 7 % 2);
  c.AmAuto = static_cast<Integer>(seed / 11 % 2);
  c.Compander = static_cast<Integer>(seed / 13 % 2);
  c.Talkaround = static_cast<Integer>(seed / 17 % 2);
  c.TxToneType = static_cast<Integer>(seed % 3);
  c.RxToneType = static_cast<Integer>(seed / 3 % 3);
  c.DtmfPttId = static_cast<Integer>(seed % 16);
  c.TxCtcss = static_cast<Integer>(seed % 51);
  c.RxCtcss = static_cast<Integer>(seed * 7 % 51);
  c.BusyLock = static_cast<Integer>(seed % 3);
  c.PttId = static_cast<Integer>(seed % 4);
  c.SquelchMode = static_cast<Integer>(seed % 5);
  c.OptSignal = static_cast<Integer>(seed % 4);
  c.TwoTonePttId = static_cast<Integer>(seed % 24);
  c.FiveTonePttId = static_cast<Integer>(seed % 100);
  c.Scrambler = static_cast<Integer>(seed % 9);
  c.CustomCtcss = static_cast<Integer>(seed % 7 == 0 ? -1 - seed : 625 + seed);
  if (seed % 5 == 0) c.Name.SetRaw(WithNul(""));
  else c.Name.SetRaw("CH" + std::to_string(seed % 100000));
  return c;
}

// Every channel slot in use: 758 memory channels (in ModGlobeV::ChannelList), the 10 limit
// channels and all 24 hyper channels; every 2-Tone entry and 5-Tone code holding a code.
inline void FillEveryChannelAndCode(DataImage& d) {
  d.ChannelCount = kMaxChannels;
  for (int n = 1; n <= kMaxChannels; ++n)
    ModGlobeV::ChannelList[n - 1] = SeededChannel(static_cast<Integer>(n), n, static_cast<Integer>(n % 4));
  for (int i = 0; i < kLimitChannels; ++i)
    d.LimitChannels[i] = SeededChannel(static_cast<Integer>(i + 1), 1000 + i, static_cast<Integer>(i % 4));
  for (int s = 0; s < 2; ++s)
    for (int n = 1; n <= kHyperChannels; ++n)
      d.HyperSets[s].Channel(n) = SeededChannel(static_cast<Integer>(n), 2000 + 12 * s + n, 1);
  for (auto& e : d.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : d.Functions.FiveTone.Codes) c.Empty = 0;
}

// A configuration whose every field is arbitrary: decoding onto it shows which fields the image
// overwrites and which keep their values.
inline DataImage ArbitraryConfiguration(unsigned seed) {
  std::mt19937 rng(seed);
  Bytes bytes(DataImage::kFileSize);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  DataImage d;
  FromBytes(bytes, d);
  return d;
}

// The settings ranges of the image the area codecs own (the channel records, their flags and
// the embedded record are not among them).
struct OwnedRange {
  int first;
  int last;
};
inline const std::vector<OwnedRange>& SettingsRanges() {
  static const std::vector<OwnedRange> ranges = {
      {0x0280, 0x029F}, {0x02B0, 0x02CF}, {0x02D0, 0x02D6}, {0x02E0, 0x02FF}, {0x0300, 0x0317},
      {0x0320, 0x0335}, {0x0340, 0x037F}, {0x0380, 0x038F}, {0x03A0, 0x03AC}, {0x03B0, 0x03BD},
      {0x03C0, 0x03DF}, {0x03E0, 0x03ED}, {0x0400, 0x04FF}, {0x0900, 0x0AFF}, {0x0B00, 0x0C7F},
      {0x0C80, 0x0CFF}, {0x0D00, 0x197F}, {0x1980, 0x1FBF},
  };
  return ranges;
}

// The ranges the channel codec owns: the flag nibbles, the hyper records, the memory and limit
// records.
inline const std::vector<OwnedRange>& ChannelRanges() {
  static const std::vector<OwnedRange> ranges = {{0x0100, 0x027F}, {0x0540, 0x083F}, {0x2000, 0x7FFF}};
  return ranges;
}

// The first address in the ranges where two images differ, or -1.
inline int FirstDifferenceIn(const std::vector<OwnedRange>& ranges, const Bytes& a, const Bytes& b) {
  for (const auto& r : ranges)
    for (int i = r.first; i <= r.last; ++i)
      if (a[i] != b[i]) return i;
  return -1;
}
inline int FirstDifferenceInSettings(const Bytes& a, const Bytes& b) { return FirstDifferenceIn(SettingsRanges(), a, b); }
inline int FirstDifferenceInChannels(const Bytes& a, const Bytes& b) { return FirstDifferenceIn(ChannelRanges(), a, b); }

inline Bytes Image() { return Bytes(ModComm::CommData.begin(), ModComm::CommData.end()); }

}  // namespace image_test
