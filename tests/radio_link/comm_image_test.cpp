// The image as a whole: its fill, the conversion order with its failure protocol, the feature
// switches, the band variant of a read, 16-bit values, round trips and hostile images.
#include "core/band_table.h"
#include "radio_link/comm_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "image_fixture.h"

using namespace image_test;

namespace AnsiCodec {
// Test names carry the code page's name, not a dump of its value.
void PrintTo(CodePage page, std::ostream* os) { *os << (page == CodePage::Gbk ? "Gbk" : "Windows1252"); }
}  // namespace AnsiCodec

namespace {

// ---- The fill ----

TEST_F(ImageTest, FillPatternAtEveryRangeBoundary) {
  // Every byte starts at 0xAB. Bytes that InitCommData leaves alone, such as 0x0000..0x000F, still
  // read 0xAB afterwards, so they can be told apart from bytes it sets to 0x00 or 0xFF.
  ModComm::CommData.fill(0xAB);
  ModComm::InitCommData();
  // Each pair is an address and the byte expected there. The pairs sit on both sides of every
  // switch between a 0x00 run and a 0xFF run: for example, 0x00FF holds 0x00 and 0x0100 holds
  // 0xFF.
  const std::vector<std::pair<int, int>> expected = {
      {0x0000, 0xAB}, {0x000F, 0xAB},  // left as they are
      {0x0010, 0x00}, {0x00FF, 0x00}, {0x0100, 0xFF}, {0x027F, 0xFF}, {0x0280, 0x00},
      {0x037F, 0x00}, {0x0380, 0xFF}, {0x039F, 0xFF}, {0x03A0, 0x00}, {0x7FFF, 0x00},
  };
  for (const auto& [address, value] : expected) EXPECT_EQ(At(address), value) << std::hex << address;
  // Nothing between the boundaries strays either.
  for (int a = 0x0010; a <= 0x7FFF; ++a) {
    // The two 0xFF runs are 0x0100..0x027F and 0x0380..0x039F. Every other byte from 0x0010 to
    // 0x7FFF must be 0x00.
    const bool ff = (a >= 0x0100 && a <= 0x027F) || (a >= 0x0380 && a <= 0x039F);
    // ASSERT stops at the first wrong byte, so one fault does not report thousands of failures.
    ASSERT_EQ(At(a), ff ? 0xFF : 0x00) << std::hex << a;
  }
}

// ---- The conversion order ----

enum Area { Scan, Alarm, Channels, Option, Hyper1, Hyper2, FiveTone, TwoTone, Dtmf, Book, Notes };
// The array is indexed by Area, so its order must follow the enum. SCOPED_TRACE uses it to name
// the spoiled area.
const char* const kAreaNames[] = {"scan", "alarm", "channels", "option", "hyper 1", "hyper 2",
                                  "5-Tone", "2-Tone", "DTMF", "book", "notes"};

// Which areas reached the image: each has a byte that its encoder always changes from the fill.
std::set<Area> EncodedAreas() {
  std::set<Area> areas;
  // Every marker address lies in a range the fill sets to 0x00, so a nonzero marker after a fill
  // means that area's encoder ran. If an encoder stops changing its marker byte, the address here
  // has to move.
  const std::pair<Area, int> markers[] = {
      {Scan, 0x03B0},     {Alarm, 0x03A0},   {Channels, 0x0820}, {Option, 0x0280}, {Hyper1, 0x02B0},
      {Hyper2, 0x02C0},   {FiveTone, 0x0320}, {TwoTone, 0x0300},  {Dtmf, 0x02E0},   {Book, 0x1980},
      {Notes, 0x0C80},
  };
  for (const auto& [area, address] : markers)
    if (At(address) != 0x00) areas.insert(area);
  return areas;
}

// This is one row of the failure table: the area whose input is spoiled, how it is spoiled, the
// only message expected, and the areas whose markers should be nonzero afterwards.
struct ImageFailureCase {
  Area failing;
  std::function<void(DataImage&)> spoil;
  const char* message;
  std::set<Area> stillEncoded;
};

class ConversionOrder : public ImageTest {};

// The areas that still reach the image after a failure show which encoders ran before the failing
// one. That pins down the order of the conversion.
TEST_F(ConversionOrder, WhichAreasAreEncodedAfterAFailureInEachArea) {
  const std::set<Area> all = {Scan, Alarm, Channels, Option, Hyper1, Hyper2, FiveTone, TwoTone, Dtmf, Book, Notes};
  // These areas are encoded whenever the failure lies in option, either hyper set or any later
  // area. Whichever of option, hyper 1, hyper 2 or notes fails, the others in this set are still
  // encoded.
  const std::set<Area> upToHyper = {Scan, Alarm, Channels, Option, Hyper1, Hyper2, Notes};
  // The set is taken by value and returned changed, so the named sets stay intact across rows.
  auto with = [](std::set<Area> s, std::initializer_list<Area> more) {
    s.insert(more);
    return s;
  };
  auto without = [](std::set<Area> s, Area a) {
    s.erase(a);
    return s;
  };
  // Each spoil plants one value its area's encoder rejects, such as bandwidth 4 on the first
  // channel, display mode 256 or a G inside a tone code. From 5-Tone to book the expected sets
  // grow by one area per row, so a failure there stops every later area. A channel failure even
  // leaves option, hyper and notes out.
  const std::vector<ImageFailureCase> cases = {
      {Channels, [](DataImage&) { ModGlobeV::ChannelList[0].Bandwidth = 4; }, "SetCommDataByFrequencyError",
       {Scan, Alarm, Channels}},
      {Option, [](DataImage& d) { d.Functions.Option.LongPressTime = 26; }, "SetCommDataByOptionError",
       upToHyper},
      {Hyper1, [](DataImage& d) { d.HyperSets[0].Options.VfoTrack = 2; }, "SetCommDataByHyperError", upToHyper},
      {Hyper2, [](DataImage& d) { d.HyperSets[1].Options.DisplayMode = 256; }, "SetCommDataByHyperError",
       upToHyper},
      {FiveTone, [](DataImage& d) { d.Functions.FiveTone.Codes[99].Code.SetRaw("G"); }, "SetCommDataBy5ToneError",
       upToHyper},
      {TwoTone, [](DataImage& d) { d.Functions.TwoTone.Entries[23].Empty = 2; }, "SetCommDataBy2ToneError",
       with(upToHyper, {FiveTone})},
      {Dtmf, [](DataImage& d) { d.Functions.Dtmf.Codes[15].Code.SetRaw("12G"); }, "SetCommDataByDTMFError",
       with(upToHyper, {FiveTone, TwoTone})},
      {Book, [](DataImage& d) { d.CommBook[99].CallId.SetRaw("12G"); }, "SetCommDataByDTMFCommuBookError",
       with(upToHyper, {FiveTone, TwoTone, Dtmf})},
  };
  // A value of -1 turns the scan switch on (0 turns it off), so scan's marker can be written and
  // Scan can appear in the sets.
  ModFunEnable::FeatureScan = -1;
  // One memory channel; the last record the channel encoder writes is hyper channel 12 of set
  // 1, marked empty.
  const ChannelRecord channel = SeededChannel(1, 1, 0);

  // Without a failure every area goes, and no message.
  ModGlobeV::DataImage = FullConfiguration();
  ModGlobeV::DataImage.ChannelCount = 1;
  ModGlobeV::ChannelList[0] = channel;
  // This is the baseline: a clean configuration must encode every area, set WriteDataOk and show
  // no prompt. Otherwise the failure rows below would prove nothing.
  Encode();
  EXPECT_EQ(EncodedAreas(), all);
  EXPECT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_TRUE(prompter.texts().empty());

  for (const auto& c : cases) {
    SCOPED_TRACE(kAreaNames[c.failing]);
    // Each row starts from a fresh full configuration and the same single channel, so only the
    // spoiled value differs between runs.
    ModGlobeV::DataImage = FullConfiguration();
    ModGlobeV::DataImage.ChannelCount = 1;
    ModGlobeV::ChannelList[0] = channel;
    c.spoil(ModGlobeV::DataImage);
    // Prompts left by earlier runs are dropped, so the one-message check counts only this run.
    prompter.Clear();
    Encode();
    EXPECT_FALSE(ModGlobeV::WriteDataOk);
    // ASSERT is needed because shown()[0] below would index past the end if no message were shown.
    ASSERT_EQ(prompter.texts(), std::vector<std::string>{c.message}) << "exactly one message";
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::None);
    // The failing area itself may have stored bytes before the failing value.
    std::set<Area> encoded = without(EncodedAreas(), c.failing);
    // The failing area is removed from both sides, since its marker may or may not have been
    // written before the bad value was reached.
    EXPECT_EQ(encoded, without(c.stillEncoded, c.failing));
  }
}

TEST_F(ConversionOrder, FeatureSwitchesKeepScanAndAlarmOutOfTheImage) {
  ModGlobeV::DataImage = FullConfiguration();
  const ScanSet scanBefore = ModGlobeV::DataImage.Functions.Scan;
  const AlarmSet alarmBefore = ModGlobeV::DataImage.Functions.Alarm;

  // The program's switches: scan off, alarm on.
  Encode();
  // The scan slot is 14 bytes from 0x03B0 and the alarm slot 13 bytes from 0x03A0. For alarm it is
  // enough that some byte differs from the 0x00 fill.
  EXPECT_EQ(ImageSlice(0x03B0, 14), Bytes(14, 0x00)) << "scan keeps the fill";
  EXPECT_NE(ImageSlice(0x03A0, 13), Bytes(13, 0x00));

  // With only alarm switched off, the next encode leaves its 13 bytes at the fill as well.
  ModFunEnable::FeatureAlert = 0;
  Encode();
  EXPECT_EQ(ImageSlice(0x03A0, 13), Bytes(13, 0x00)) << "alarm keeps the fill";

  // A read leaves a switched-off record as it was.
  ModFunEnable::FeatureScan = 0;
  ModFunEnable::FeatureAlert = 0;
  // The 32 bytes of 0x42 cover both the alarm slot at 0x03A0 and the scan slot at 0x03B0. A read
  // that ignored the switches would overwrite both records.
  PutImage(0x03A0, Bytes(32, 0x42));
  ModComm::GetCommData();
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Scan, scanBefore);
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Alarm, alarmBefore);

  ModFunEnable::FeatureScan = -1;
  ModFunEnable::FeatureAlert = -1;
  ModComm::GetCommData();
  // Every byte is 0x42, so both mode fields read 0x42 whichever byte of the slot they come from.
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Scan.Mode, 0x42);
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Alarm.AlarmMode, 0x42);
}

TEST_F(ImageTest, ARadiosBandVariantIsPutInForce) {
  ModMain::BandVariant = 0;
  // Variant 0's table is put in force first, so the switch to variant 1's values (144.0 against
  // 136.0 for band 0) can be seen.
  ModPreFile::SetBandVariant(0);
  ModMain::RadioBandVariant = 1;
  ModComm::ApplyRadioBandVariant();
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_DOUBLE_EQ(ModPreFile::BandTxLow[0], 144.0) << "the band table of variant 1 is in force";
  EXPECT_DOUBLE_EQ(ModPreFile::BandTxHigh[3], 440.0);
  // Going back to 0 checks the switch in both directions, not only away from the starting state.
  ModMain::RadioBandVariant = 0;
  ModComm::ApplyRadioBandVariant();
  EXPECT_EQ(ModMain::BandVariant, 0);
  EXPECT_DOUBLE_EQ(ModPreFile::BandTxLow[0], 136.0);
}

// ---- 16-bit values keep their bit pattern both ways ----

struct WordField {
  const char* name;
  int address;  // low byte first
  // The setter writes a 16-bit pattern into the configuration. The getter widens the field to
  // long, so signed and unsigned fields compare the same way.
  std::function<void(DataImage&, std::uint16_t)> set;
  std::function<long(const DataImage&)> get;
  // When true, the patterns 0x8000..0xFFFF are expected back as positive numbers. Otherwise the
  // expected value is the pattern cast to Integer.
  bool isUnsigned;
};

TEST_F(ImageTest, SixteenBitValuesKeepTheirBitPattern) {
  // Each field has a two-byte little-endian address. The memory channel's CustomCtcss sits 30
  // bytes into the record at 0x2000, and the hyper channel's 30 bytes into the record at 0x0820.
  const std::vector<WordField> fields = {
      {"hyper 1 NormalIdLeft", 0x02B4, [](DataImage& d, std::uint16_t v) { d.HyperSets[0].Options.NormalIdLeft = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.HyperSets[0].Options.NormalIdLeft}; }, false},
      {"hyper 2 NormalIdRight", 0x02C6, [](DataImage& d, std::uint16_t v) { d.HyperSets[1].Options.NormalIdRight = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.HyperSets[1].Options.NormalIdRight}; }, false},
      {"UserTones[0]", 0x03C0, [](DataImage& d, std::uint16_t v) { d.Functions.FiveTone.UserTones[0] = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.Functions.FiveTone.UserTones[0]}; }, false},
      {"UserTones[15]", 0x03DE, [](DataImage& d, std::uint16_t v) { d.Functions.FiveTone.UserTones[15] = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.Functions.FiveTone.UserTones[15]}; }, false},
      {"Priority1", 0x03BA, [](DataImage& d, std::uint16_t v) { d.Functions.Scan.Priority1 = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.Functions.Scan.Priority1}; }, false},
      {"Priority2", 0x03BC, [](DataImage& d, std::uint16_t v) { d.Functions.Scan.Priority2 = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.Functions.Scan.Priority2}; }, false},
      {"EmergencyChannel", 0x03A7, [](DataImage& d, std::uint16_t v) { d.Functions.Alarm.EmergencyChannel = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.Functions.Alarm.EmergencyChannel}; }, false},
      {"memory channel CustomCtcss", 0x2000 + 30, [](DataImage& d, std::uint16_t v) {
         // The memory-channel setter also makes the list hold one seeded channel, so there is a
         // record to carry the value.
         d.ChannelCount = 1;
         ModGlobeV::ChannelList[0] = SeededChannel(1, 1, 0);
         ModGlobeV::ChannelList[0].CustomCtcss = static_cast<Integer>(v); },
       [](const DataImage&) { return long{ModGlobeV::ChannelList[0].CustomCtcss}; }, false},
      {"hyper channel CustomCtcss", 0x0820 + 30, [](DataImage& d, std::uint16_t v) {
         // Channel 12 of hyper set 1 is seeded before the value is set, so the record is not left
         // marked empty.
         d.HyperSets[1].Channel(12) = SeededChannel(12, 12, 1);
         d.HyperSets[1].Channel(12).CustomCtcss = static_cast<Integer>(v); },
       [](const DataImage& d) { return long{d.HyperSets[1].Channel(12).CustomCtcss}; }, false},
      {"Scrambler1", 0x029C, [](DataImage& d, std::uint16_t v) { d.Functions.Option.Scrambler1 = v; },
       [](const DataImage& d) { return long{d.Functions.Option.Scrambler1}; }, true},
      {"Scrambler2", 0x029E, [](DataImage& d, std::uint16_t v) { d.Functions.Option.Scrambler2 = v; },
       [](const DataImage& d) { return long{d.Functions.Option.Scrambler2}; }, true},
  };
  // Scan is switched on so that Priority1 and Priority2, at 0x03BA and 0x03BC, are encoded and
  // read back at all.
  ModFunEnable::FeatureScan = -1;
  for (const auto& f : fields) {
    // The patterns cover the edges of the signed range: 0x7FFF is the largest positive value,
    // 0x8000 and 0xFFFF turn negative when read as signed, and zero and an ordinary value are
    // added.
    for (std::uint16_t bits : {0x7FFF, 0x8000, 0xFFFF, 0x0000, 0x1234}) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(bits));
      ModGlobeV::DataImage = FullConfiguration();
      f.set(ModGlobeV::DataImage, bits);
      Encode();
      ASSERT_TRUE(ModGlobeV::WriteDataOk);
      // The low byte comes first: 0x1234 must appear as 0x34 followed by 0x12.
      EXPECT_EQ(ImageSlice(f.address, 2), (Bytes{static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)}));
      // The field is overwritten with 0x5555 before the read, so a decode that skipped it would
      // show 0x5555 rather than the pattern.
      f.set(ModGlobeV::DataImage, 0x5555);
      ModComm::GetCommData();
      // An unsigned field such as Scrambler1 gets 0xFFFF back as 65535. A signed field gets
      // whatever static_cast<Integer> makes of the pattern.
      const long expected = f.isUnsigned ? long{bits} : long{static_cast<Integer>(bits)};
      EXPECT_EQ(f.get(ModGlobeV::DataImage), expected);
    }
  }
}

// ---- Round trips ----

// Compares the parts of the configuration the settings areas and the data files hold (the
// channel records belong to the channel codec) and names the first difference.
template <typename T>
void ExpectSameRecord(const std::string& what, const T& expected, const T& actual) {
  // Both records are serialised with ToBytes. std::mismatch walks the second vector only as far as
  // the first, and the two have the same type T.
  const Bytes a = ToBytes(expected), b = ToBytes(actual);
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
  // Equal records add no failure, and only the first differing byte is reported.
  if (diff.first == a.end()) return;
  const auto offset = diff.first - a.begin();
  ADD_FAILURE() << what << " differs at file offset " << offset << ": expected " << int(*diff.first) << ", got "
                << int(*diff.second);
}

void ExpectSameSettings(const DataImage& expected, const DataImage& actual) {
  // Each check carries its record's name, so a failing round trip points at the area and at the
  // byte offset within it.
  EXPECT_EQ(expected.BandVariant, actual.BandVariant);
  ExpectSameRecord("Dtmf", expected.Functions.Dtmf, actual.Functions.Dtmf);
  ExpectSameRecord("TwoTone", expected.Functions.TwoTone, actual.Functions.TwoTone);
  ExpectSameRecord("FiveTone", expected.Functions.FiveTone, actual.Functions.FiveTone);
  ExpectSameRecord("Option", expected.Functions.Option, actual.Functions.Option);
  ExpectSameRecord("Scan", expected.Functions.Scan, actual.Functions.Scan);
  ExpectSameRecord("Alarm", expected.Functions.Alarm, actual.Functions.Alarm);
  ExpectSameRecord("CommBook", expected.CommBook, actual.CommBook);
  EXPECT_EQ(expected.FiveToneDecodeTime, actual.FiveToneDecodeTime);
  ExpectSameRecord("HyperSets[0].Options", expected.HyperSets[0].Options, actual.HyperSets[0].Options);
  ExpectSameRecord("HyperSets[1].Options", expected.HyperSets[1].Options, actual.HyperSets[1].Options);
  // The frequency list is compared entry by entry, which gives one named report per differing
  // entry.
  for (int i = 0; i < kFrequencyEntries; ++i)
    ExpectSameRecord("FrequencyList", expected.FrequencyList[i], actual.FrequencyList[i]);
  ExpectSameRecord("Notes", expected.Notes, actual.Notes);
  EXPECT_EQ(expected.HyperSpeaker[0], actual.HyperSpeaker[0]);
  EXPECT_EQ(expected.HyperSpeaker[1], actual.HyperSpeaker[1]);
  EXPECT_EQ(expected.BeepTone, actual.BeepTone);
  EXPECT_EQ(expected.ExternalSpeaker, actual.ExternalSpeaker);
}

// The fields without a place in the image keep what they held before the read.
void KeepFieldsWithoutPlace(DataImage& e, const DataImage& before) {
  // The band variant and the frequency list are expected exactly as ArbitraryConfiguration set
  // them before the read.
  e.BandVariant = before.BandVariant;
  e.FrequencyList = before.FrequencyList;
  e.Functions.Option.AmMode = before.Functions.Option.AmMode;
  for (int s = 0; s < 2; ++s) {
    // Words 5 and 6, and 21 through 36, of each hyper set's options are not set by the read, so
    // their previous values are expected.
    for (int w : {5, 6}) e.HyperSets[s].Options.Word(w) = before.HyperSets[s].Options.Word(w);
    for (int w = 21; w <= 36; ++w) e.HyperSets[s].Options.Word(w) = before.HyperSets[s].Options.Word(w);
  }
  e.Functions.Dtmf.Ani = before.Functions.Dtmf.Ani;
  e.Functions.Dtmf.PttId = before.Functions.Dtmf.PttId;
  // In PttIdBegin and PttIdEnd only Empty, Reserved and Name keep their old values. Every other
  // field of these codes must come from the image.
  auto keepPttId = [](FiveToneCode& code, const FiveToneCode& old) {
    code.Empty = old.Empty;
    code.Reserved = old.Reserved;
    code.Name = old.Name;
  };
  keepPttId(e.Functions.FiveTone.PttIdBegin, before.Functions.FiveTone.PttIdBegin);
  keepPttId(e.Functions.FiveTone.PttIdEnd, before.Functions.FiveTone.PttIdEnd);
  // Reserved is kept for all 100 5-Tone codes.
  for (int k = 0; k < 100; ++k) e.Functions.FiveTone.Codes[k].Reserved = before.Functions.FiveTone.Codes[k].Reserved;
}

struct RoundTripCase {
  const char* name;
  // The change is applied to the configuration before it is sent. With nullptr, the full
  // configuration is sent unchanged.
  std::function<void(DataImage& sent)> change;
  // This edits the expected configuration and is given the one that was present before the read.
  // With nullptr, the expected result is the canonical configuration plus the kept fields.
  std::function<void(DataImage& expected, const DataImage& before)> comesBack;
  // Both switches apply to both encodes and to the read in between.
  bool scanOn = true;
  bool alarmOn = true;
  // Whether the configuration read back writes the bytes of the first write again; where it
  // does not, it writes the same bytes from then on.
  bool sameBytesAfterRead = true;
};

const std::vector<RoundTripCase>& RoundTripCases() {
  // A function-local static builds the list once, so the test body and INSTANTIATE_TEST_SUITE_P,
  // which needs the size, see the same vector.
  static const std::vector<RoundTripCase> cases = {
      {"every area filled comes back as it was", nullptr, nullptr},
      {"the book is sent sorted",
       [](DataImage& d) {
         // The first 90 entries are reversed and all 100 slots renumbered. The canonical book is
         // still expected back, so sending must restore the canonical order.
         std::reverse(d.CommBook.Entries.begin(), d.CommBook.Entries.begin() + 90);
         for (int n = 0; n < 100; ++n) d.CommBook[n].Slot = static_cast<Integer>(n);
       },
       nullptr},
      {"a numeric call ID comes back cut at its first non-digit (and sorts by its key)",
       [](DataImage& d) { d.CommBook[0].CallId.SetRaw(" 1000"); },  // key A1000: after every digit ID
       [](DataImage& e, const DataImage&) {
         // " 1000" is cut at its leading space to an empty ID. Its key sorts after the other 89
         // entries, so entries 1..89 move down one place, it lands at index 89, and every slot is
         // renumbered.
         CommBookEntry moved = e.CommBook[0];
         moved.CallId.SetRaw(WithNul(""));
         std::rotate(e.CommBook.Entries.begin(), e.CommBook.Entries.begin() + 1, e.CommBook.Entries.begin() + 90);
         e.CommBook[89] = moved;
         for (int n = 0; n < 100; ++n) e.CommBook[n].Slot = static_cast<Integer>(n);
       },
       true, true, false},
      {"a call ID that is not a number is sent empty",
       [](DataImage& d) { d.CommBook[0].CallId.SetRaw("1000A"); },  // still sorts first
       [](DataImage& e, const DataImage&) { e.CommBook[0].CallId.SetRaw(WithNul("")); }, true, true, false},
      {"a note of 8 characters comes back with 7", [](DataImage& d) { d.Notes.Text[1].SetRaw("ABCDEFGH"); },
       [](DataImage& e, const DataImage&) { e.Notes.Text[1].SetRaw(WithNul("ABCDEFG")); }, true, true, false},
      {"a note ends at its first character that is not a digit or a capital",
       [](DataImage& d) { d.Notes.Text[0].SetRaw(WithNul("CH1 A")); },
       [](DataImage& e, const DataImage&) { e.Notes.Text[0].SetRaw(WithNul("CH1")); }, true, true, false},
      {"the DTMF own ID is completed on the right", [](DataImage& d) { d.Functions.Dtmf.OwnId.SetRaw(WithNul("7")); },
       [](DataImage& e, const DataImage&) { e.Functions.Dtmf.OwnId.SetRaw("700"); }},
      {"a DTMF own ID that is not a number becomes 000",
       [](DataImage& d) { d.Functions.Dtmf.OwnId.SetRaw(WithNul("AB")); },
       [](DataImage& e, const DataImage&) { e.Functions.Dtmf.OwnId.SetRaw("000"); }},
      {"DTMF lengths above their maximum become 0",
       [](DataImage& d) {
         // Both lengths come back as 0, and the codes also come back as empty text, not only with
         // a zero length.
         d.Functions.Dtmf.Codes[3].Length = 25;
         d.Functions.Dtmf.KillCode.Length = 15;
       },
       [](DataImage& e, const DataImage&) {
         e.Functions.Dtmf.Codes[3].Length = 0;
         e.Functions.Dtmf.Codes[3].Code.SetRaw(WithNul(""));
         e.Functions.Dtmf.KillCode.Length = 0;
         e.Functions.Dtmf.KillCode.Code.SetRaw(WithNul(""));
       }},
      {"a 24-digit DTMF code shorter than its length is completed with 0",
       [](DataImage& d) { d.Functions.Dtmf.Codes[2].Code.SetRaw(WithNul("2")); },
       [](DataImage& e, const DataImage&) { e.Functions.Dtmf.Codes[2].Code.SetRaw(WithNul("20")); }},
      {"DTMF settings out of their range are repaired",
       [](DataImage& d) {
         // Each value lies outside its field's accepted range. The repair differs by field: the
         // separator becomes 14, the group code 255, and the response and first-digit delay become
         // 0.
         d.Functions.Dtmf.Separator = 9;
         d.Functions.Dtmf.GroupCode = 16;
         d.Functions.Dtmf.DecodeResponse = 3;
         d.Functions.Dtmf.FirstDigitDelay = 251;
       },
       [](DataImage& e, const DataImage&) {
         e.Functions.Dtmf.Separator = 14;
         e.Functions.Dtmf.GroupCode = 255;
         e.Functions.Dtmf.DecodeResponse = 0;
         e.Functions.Dtmf.FirstDigitDelay = 0;
       }},
      {"a 2-Tone format above 14 reads as 0", [](DataImage& d) { d.Functions.TwoTone.Header[4] = 15; },
       [](DataImage& e, const DataImage&) { e.Functions.TwoTone.Header[4] = 0; }, true, true, false},
      {"2-Tone and 5-Tone names come back padded with spaces",
       [](DataImage& d) {
         d.Functions.TwoTone.Entries[0].Name.SetRaw(WithNul("AB"));
         d.Functions.FiveTone.Codes[0].Name.SetRaw(WithNul("CD"));
       },
       [](DataImage& e, const DataImage&) {
         e.Functions.TwoTone.Entries[0].Name.SetRaw("AB");
         e.Functions.FiveTone.Codes[0].Name.SetRaw("CD");
       }},
      {"a 5-Tone period outside 30..100 reads as 70",
       [](DataImage& d) {
         // Period 20 is below and 101 above 30..100, and both the regular code and the PTT-ID end
         // code read 70.
         d.Functions.FiveTone.Codes[0].Period = 20;
         d.Functions.FiveTone.PttIdEnd.Period = 101;
       },
       [](DataImage& e, const DataImage&) {
         e.Functions.FiveTone.Codes[0].Period = 70;
         e.Functions.FiveTone.PttIdEnd.Period = 70;
       }},
      {"a 5-Tone code shorter than its length is completed with the repeat tone",
       [](DataImage& d) { d.Functions.FiveTone.Codes[4].Code.SetRaw(WithNul("45")); },
       [](DataImage& e, const DataImage&) { e.Functions.FiveTone.Codes[4].Code.SetRaw("45EEE"); }},
      {"an information code shorter than its length is completed with E",
       [](DataImage& d) { d.Functions.FiveTone.InfoCodes[2].Code.SetRaw(WithNul("2")); },
       [](DataImage& e, const DataImage&) { e.Functions.FiveTone.InfoCodes[2].Code.SetRaw("2EE"); }},
      {"information-code bytes 0xFF read as 0",
       [](DataImage& d) {
         // After 255 reads as 0, the second write sends 0 where the first sent 255, which is why
         // this case expects different bytes after the read.
         d.Functions.FiveTone.InfoCodes[0].Function = 255;
         d.Functions.FiveTone.InfoCodes[0].Response = 255;
       },
       [](DataImage& e, const DataImage&) {
         e.Functions.FiveTone.InfoCodes[0].Function = 0;
         e.Functions.FiveTone.InfoCodes[0].Response = 0;
       },
       true, true, false},
      {"the newest-note index travels only in the block the display style selects",
       [](DataImage& d) { d.Functions.Option.DisplayStyle = 2; },
       [](DataImage& e, const DataImage& before) {
         // With style 2, WritableBytes clears both 0x02B8 (block 0) and 0x02C8 (block 1). The
         // index therefore travels in neither block, and Newest keeps its value from before the
         // read.
         e.Functions.Option.DisplayStyle = 2;
         e.Notes.Newest = before.Notes.Newest;
       }},
      {"the scan settings stay out while the scan switch is off", nullptr,
       [](DataImage& e, const DataImage& before) { e.Functions.Scan = before.Functions.Scan; }, false, true},
      {"the alarm settings stay out while the alarm switch is off", nullptr,
       [](DataImage& e, const DataImage& before) { e.Functions.Alarm = before.Functions.Alarm; }, true, false},
  };
  return cases;
}

// The parameter is an index into RoundTripCases.
class RoundTrip : public ImageTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RoundTrip, ConfigurationToImageToConfiguration) {
  const RoundTripCase& c = RoundTripCases()[GetParam()];
  SCOPED_TRACE(c.name);
  ModFunEnable::FeatureScan = c.scanOn ? -1 : 0;
  ModFunEnable::FeatureAlert = c.alarmOn ? -1 : 0;
  // The canonical configuration stays unchanged, because the expected result is built from it and
  // not from the changed configuration that was sent.
  const DataImage canonical = FullConfiguration();
  ModGlobeV::DataImage = canonical;
  if (c.change) c.change(ModGlobeV::DataImage);
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // Every case must encode with no prompt at all.
  ASSERT_TRUE(prompter.texts().empty());
  const Bytes firstImage = Image();

  // Before the read the configuration is replaced by another one (seed = case index + 7). Any
  // field the read does not set shows that value, which KeepFieldsWithoutPlace then expects.
  const DataImage before = ArbitraryConfiguration(static_cast<unsigned>(GetParam()) + 7);
  ModGlobeV::DataImage = before;
  ModComm::GetCommData();

  DataImage expected = canonical;
  KeepFieldsWithoutPlace(expected, before);
  if (c.comesBack) c.comesBack(expected, before);
  ExpectSameSettings(expected, ModGlobeV::DataImage);

  // Encoding what was decoded gives the image back, byte for byte, or (where a difference
  // shows in the bytes) an image that then stays the same.
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  const Bytes secondImage = Image();
  // The result is -1 when the settings bytes agree; otherwise it is the address of the first
  // difference.
  int diff = FirstDifferenceInSettings(firstImage, secondImage);
  if (c.sameBytesAfterRead) {
    EXPECT_EQ(diff, -1) << "first difference at 0x" << std::hex << diff;
  } else {
    // A case flagged false must really change the bytes. One more read and encode must then
    // reproduce the second image exactly.
    EXPECT_NE(diff, -1) << "the difference shows in the bytes";
    ModComm::GetCommData();
    Encode();
    diff = FirstDifferenceInSettings(secondImage, Image());
    EXPECT_EQ(diff, -1) << "first difference at 0x" << std::hex << diff;
  }
}

// One test is created per case, numbered by its index.
INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, ::testing::Range<std::size_t>(0, RoundTripCases().size()));

// ---- Hostile images ----

// The bytes an encoder may write: the settings ranges without the bytes inside them that no
// area claims.
std::vector<bool> WritableBytes(int newestNoteBlock) {
  // The map covers all 0x8000 bytes. It starts with nothing writable, marks every byte of the
  // settings and channel ranges, and then clears the bytes no area writes.
  std::vector<bool> writable(0x8000, false);
  for (const auto* ranges : {&SettingsRanges(), &ChannelRanges()})
    for (const auto& r : *ranges)
      for (int a = r.first; a <= r.last; ++a) writable[a] = true;
  auto never = [&](int a) { writable[a] = false; };
  // These single bytes lie inside the ranges but are never written.
  for (int a : {0x02E3, 0x02E6, 0x02EA, 0x02EB, 0x02EC, 0x034D, 0x034E, 0x034F, 0x035D, 0x035E, 0x035F}) never(a);
  // In both hyper option blocks, at 0x02B0 and 0x02C0, offsets 12 and 15 are never written.
  for (int b : {0x02B0, 0x02C0}) {
    never(b + 12);
    never(b + 15);
  }
  // The newest-note byte is writable only in the block the display style selects: style 0 uses
  // 0x02B8, style 1 uses 0x02C8, and any other style uses neither.
  if (newestNoteBlock != 0) never(0x02B8);
  if (newestNoteBlock != 1) never(0x02C8);
  // These are 16 records of 16 bytes from 0x0400, whose bytes 13..15 are unused.
  for (int j = 0; j < 16; ++j)
    for (int k = 13; k <= 15; ++k) never(0x0400 + 16 * j + k);
  for (int a : {0x0360, 0x0370}) never(a);
  // These are 100 records of 32 bytes from 0x0D00, whose first and last bytes are unused.
  for (int k = 0; k < 100; ++k) {
    never(0x0D00 + 32 * k);
    never(0x0D00 + 32 * k + 31);
  }
  // These are 16 records of 32 bytes from 0x0900, whose byte 15 and bytes 23..31 are unused.
  for (int j = 0; j < 16; ++j) {
    never(0x0900 + 32 * j + 15);
    for (int k = 23; k <= 31; ++k) never(0x0900 + 32 * j + k);
  }
  // These are 24 records of 16 bytes from 0x0B00, whose last byte is unused.
  for (int i = 0; i < 24; ++i) never(0x0B00 + 16 * i + 15);
  return writable;
}

// Fills the image with a sentinel, encodes, and checks that every byte no area may write still
// holds it, and that the bitmaps only lost bits.
void ExpectEncodeStaysInsideItsSlots() {
  // The sentinel differs from both fill values, 0x00 and 0xFF, so an untouched byte can be
  // recognised.
  const std::uint8_t kSentinel = 0xA5;
  ModComm::CommData.fill(kSentinel);
  // The flag is reset so that afterwards it reflects this encode only. Callers read it after this
  // function returns.
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  const int style = ModGlobeV::DataImage.Functions.Option.DisplayStyle;
  // The map depends on the display style because the newest-note byte moves with it.
  const auto writable = WritableBytes(style);
  for (int a = 0; a < 0x8000; ++a) {
    if (!writable[a]) {
      ASSERT_EQ(At(a), kSentinel) << "written outside its slot at 0x" << std::hex << a;
    }
  }
  // Bitmap bytes 0x0380..0x038F may only lose bits relative to the sentinel, so no bit outside
  // 0xA5 may be set.
  for (int a = 0x0380; a <= 0x038F; ++a) ASSERT_EQ(At(a) & ~kSentinel, 0) << "a bitmap bit was set at 0x" << std::hex << a;
  // Bytes 0x0380..0x038B give 96 bits and the low nibble of 0x038C gives four more, making 100.
  // The high nibble belongs to no code and must keep the sentinel's bits.
  ASSERT_EQ(At(0x038C) & 0xF0, kSentinel & 0xF0) << "bits after code 100 are no code's";
  // The sentinel already has bit 6 clear, so this checks that the encoder never sets it.
  ASSERT_EQ(At(0x0290) & 0x40, 0) << "bit 6 is always 0";
  ASSERT_EQ(At(0x0291) & 0x40, 0);
}

// Each test runs once per code page, because the decoding and encoding of text depend on it.
class HostileImage : public ImageTest, public ::testing::WithParamInterface<AnsiCodec::CodePage> {};

TEST_P(HostileImage, EveryByteFFDecodesSafelyAndTheNextWriteStaysInItsSlots) {
  AnsiCodec::Select(GetParam());
  ModFunEnable::FeatureScan = -1;
  ModGlobeV::DataImage = FullConfiguration();
  // An all-0xFF image stands in for a radio that sends every byte at its maximum. The checks below
  // show the bounded values each field decodes to.
  ModComm::CommData.fill(0xFF);
  ModComm::GetCommData();
  const DataImage& d = ModGlobeV::DataImage;
  // Lengths from the radio stay within their slots.
  EXPECT_EQ(d.Functions.Dtmf.Codes[0].Length, 0);
  EXPECT_EQ(d.Functions.Dtmf.KillCode.Length, 0);
  // The fields bound an 0xFF length in different ways: 5-Tone codes give 40, the PTT-ID begin code
  // 24, and DTMF and information codes 0.
  EXPECT_EQ(d.Functions.FiveTone.Codes[0].Length, 40);
  EXPECT_EQ(d.Functions.FiveTone.PttIdBegin.Length, 24);
  EXPECT_EQ(d.Functions.FiveTone.InfoCodes[0].Length, 0);
  EXPECT_EQ(d.Functions.FiveTone.OwnIdLength(), 5);
  EXPECT_EQ(d.Functions.TwoTone.Header[4], 0);
  EXPECT_EQ(d.Functions.TwoTone.Entries[0].Empty, 1);
  // As in the round trip for a non-numeric own ID, the DTMF own ID becomes "000".
  EXPECT_EQ(d.Functions.Dtmf.OwnId.Raw(), "000");
  EXPECT_EQ(d.CommBook[0].CallId.Raw(), WithNul("") + "    ");
  EXPECT_EQ(d.Notes.Text[0].Raw(), WithNul("") + "       ");
  // Scrambler1 is unsigned and keeps all 16 bits.
  EXPECT_EQ(d.Functions.Option.Scrambler1, 0xFFFF);
  // Every flag nibble says empty and every hyper record has no frequency.
  EXPECT_EQ(d.ChannelCount, 0);
  EXPECT_EQ(d.LimitChannels[9].Used, 0);
  EXPECT_EQ(d.HyperSets[0].Channel(1).Used, 0);
  EXPECT_EQ(d.HyperSets[1].Channel(12).Used, 0);
  // The configuration decoded from 0xFF bytes must then encode without touching any byte outside
  // its slots.
  ExpectEncodeStaysInsideItsSlots();
}

TEST_P(HostileImage, ArbitraryImagesDecodeSafelyAndReencodeStably) {
  AnsiCodec::Select(GetParam());
  ModFunEnable::FeatureScan = -1;
  // Twenty seeds are used, and mt19937 is deterministic, so a failing seed named in the trace can
  // be rerun.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // Each byte takes the low 8 bits of one generator output.
    for (auto& b : ModComm::CommData) b = static_cast<std::uint8_t>(rng());
    // Even seeds put lengths at the edges of their slots: 12, 13 or 14 at byte 2 of the 16 records
    // at 0x0900, 39, 40 or 41 at byte 2 of the 100 records at 0x0D00, and 6 at 0x0323.
    if (seed % 2 == 0) {
      // Lengths at the edges of their slots.
      for (int j = 0; j < 16; ++j) ModComm::CommData[0x0900 + 32 * j + 2] = static_cast<std::uint8_t>(12 + j % 3);
      for (int k = 0; k < 100; ++k) ModComm::CommData[0x0D00 + 32 * k + 2] = static_cast<std::uint8_t>(39 + k % 3);
      ModComm::CommData[0x0323] = 6;
    }
    ModGlobeV::DataImage = ArbitraryConfiguration(seed);
    ModComm::GetCommData();
    ExpectEncodeStaysInsideItsSlots();
    // Under Windows-1252 any decoded configuration must write back. Under GBK the write may fail,
    // and the stability check is then skipped.
    if (GetParam() == AnsiCodec::CodePage::Windows1252) {
      EXPECT_TRUE(ModGlobeV::WriteDataOk) << "whatever was read can be written back";
    }
    if (!ModGlobeV::WriteDataOk) continue;  // a double-byte text under GBK
    // Once written and read back, a configuration writes the same bytes again. (The first
    // write may differ from the radio's bytes: a name of spaces before a NUL, for one, is sent
    // as spaces and read back empty.)
    Encode();
    ModComm::GetCommData();
    Encode();
    const Bytes first = Image();
    ModComm::GetCommData();
    Encode();
    int diff = FirstDifferenceInSettings(first, Image());
    // Channel bytes are compared only when the settings already agree, so the message reports the
    // first difference found.
    if (diff < 0) diff = FirstDifferenceInChannels(first, Image());
    // gtest streams the message only when the check fails, so first[diff] is not read when diff is
    // -1.
    EXPECT_EQ(diff, -1) << "first difference at 0x" << std::hex << diff << ": " << int(first[diff]) << " then "
                        << int(At(diff));
  }
  // This drops the prompts left by any GBK writes that failed.
  prompter.Clear();
}

// The name generator calls the instances Gbk and Windows1252 instead of numbering them.
INSTANTIATE_TEST_SUITE_P(CodePages, HostileImage,
                         ::testing::Values(AnsiCodec::CodePage::Windows1252, AnsiCodec::CodePage::Gbk),
                         [](const auto& info) { return info.param == AnsiCodec::CodePage::Gbk ? "Gbk" : "Windows1252"; });

}  // namespace
