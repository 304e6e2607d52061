// The channel records of the image: bytes and bits of one record, the flag nibbles, the slots
// of each channel kind, the whole lists in both directions, failures and round trips.
#include "radio_link/channel_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/band_table.h"
#include "core/defaults.h"
#include "core/trim_at_nul.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "image_fixture.h"
#include "radio_link/block_skip.h"

using namespace image_test;

namespace {

using ModGlobeV::ChannelList;

// A used memory channel as the channel store makes it: simplex, scan 0, an empty name.
ChannelRecord Plain(Integer number, const std::string& rx) {
  // Starts from the default record for this number, then sets the receive text raw, so each case's
  // exact nine digits reach the encoder (an empty text included).
  ChannelRecord c = ModDataDefine::DefaultChannel(number, "145");
  c.RxFreq.SetRaw(rx);
  c.Scan = 0;
  return c;
}

// Fixture for the one-record and whole-list tests. Each test starts at version V101 and band
// variant 0, with an empty memory list and the default limit channels and hyper sets. So the hyper
// records that Encode writes are the defaults unless a test changes them.
class ChannelCodec : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    ModMain::VersionId = "V101";
    // Both settings are pinned to variant 0, so the band table that decides byte 17 (see
    // ReceiveBandIndex) is the same in every test.
    ModMain::BandVariant = 0;
    ModPreFile::SetBandVariant(0);
    ModGlobeV::ChannelList.fill(ChannelRecord{});
    ModDataDefine::InitLimitChannels();
    ModDataDefine::InitHyperSets();
  }
  void TearDown() override {
    // Some tests switch the version to V100 for a read, so it is put back here as well as in
    // SetUp.
    ModMain::VersionId = "V101";
    ImageTest::TearDown();
  }
  // Encodes one record into slot 0 and returns its 32 bytes.
  Bytes EncodeOne(ChannelRecord r, Integer slot = 0) {
    // The slot decides where the record goes, not the record's Number. The call may change the
    // record it is given.
    EXPECT_TRUE(ModComm::SetCommDataByChannel(slot, r));
    // Copied after the call, so that last holds the record as the encoder left it, with its
    // recomputed DCS high bits.
    last = r;
    // For slot 0 these are the 32 bytes from 0x2000.
    return ImageSlice(ModComm::ChannelRecordAddress(slot), 32);
  }
  // Decodes the memory record in slot 0 onto an empty list.
  const ChannelRecord* DecodeSlot0(Integer scan = 0) {
    // Emptying the list makes the decoded channel its only entry. A null result means the decoder
    // added none, as for a record whose receive bytes are FF.
    ModGlobeV::DataImage.ChannelCount = 0;
    // The scan value is given apart from the record because it lives in the slot's flag nibble
    // (see FlagNibbles), not in the 32 bytes.
    ModComm::GetCommDataByChannel(1, scan, 0);
    return ModGlobeV::DataImage.ChannelCount == 1 ? &ChannelList[0] : nullptr;
  }
  ChannelRecord last;
};

// ---- One record ----

struct RecordCase {
  const char* name;
  std::function<void(ChannelRecord&)> change;
  // Byte position within the 32-byte record where the expected bytes start.
  int offset;
  Bytes bytes;
};

TEST_F(ChannelCodec, RecordBytes) {
  // Each case changes one field of a plain 145 MHz channel and checks only the bytes at its
  // offset. Frequencies go as their first eight digits in BCD: "014500625" gives 01 45 00 62, and
  // its last digit is dropped.
  const std::vector<RecordCase> cases = {
      {"145.00625 MHz: 8 digits of 100 Hz", [](ChannelRecord& c) { c.RxFreq.SetRaw("014500625"); }, 0, {0x01, 0x45, 0x00, 0x62}},
      {"430 MHz", [](ChannelRecord& c) { c.RxFreq.SetRaw("043000000"); }, 0, {0x04, 0x30, 0x00, 0x00}},
      {"a short text is completed with 0 on the right", [](ChannelRecord& c) { c.RxFreq.SetRaw(WithNul("0145")); }, 0,
       {0x01, 0x45, 0x00, 0x00}},
      {"no receive frequency", [](ChannelRecord& c) { c.RxFreq.SetRaw(WithNul("")); }, 0, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"FFFFFFFFF", [](ChannelRecord& c) { c.RxFreq.SetRaw("FFFFFFFFF"); }, 0, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"an offset", [](ChannelRecord& c) { c.TxOffset.SetRaw("000600000"); }, 4, {0x00, 0x06, 0x00, 0x00}},
      {"an empty offset is no offset", [](ChannelRecord& c) { c.TxOffset.SetRaw(WithNul("")); }, 4, {0, 0, 0, 0}},
      {"step", [](ChannelRecord& c) { c.Step = 255; }, 8, {0xFF}},
      {"TxInhibit", [](ChannelRecord& c) { c.TxInhibit = 1; }, 9, {0x01}},
      {"Reverse", [](ChannelRecord& c) { c.Reverse = 1; }, 9, {0x02}},
      {"Bandwidth 2", [](ChannelRecord& c) { c.Bandwidth = 2; }, 9, {0x08}},
      {"Bandwidth 3", [](ChannelRecord& c) { c.Bandwidth = 3; }, 9, {0x0C}},
      {"TxDcsInvert", [](ChannelRecord& c) { c.TxDcsInvert = 1; }, 9, {0x10}},
      {"RxDcsInvert", [](ChannelRecord& c) { c.RxDcsInvert = 1; }, 9, {0x20}},
      {"D777 sent: low byte and bit 6", [](ChannelRecord& c) { c.TxDcs = 0x1FF; }, 9, {0x40, 0, 0, 0, 0, 0xFF, 0}},
      {"D777 received, inverted", [](ChannelRecord& c) { c.RxDcs = 0x1FF; c.RxDcsInvert = 1; }, 9,
       {0xA0, 0, 0, 0, 0, 0, 0xFF}},
      {"OffsetDir", [](ChannelRecord& c) { c.OffsetDir = 3; }, 10, {0x03}},
      {"Power", [](ChannelRecord& c) { c.Power = 3; }, 10, {0x0C}},
      {"Modulation, AmAuto, Compander, Talkaround",
       [](ChannelRecord& c) { c.Modulation = c.AmAuto = c.Compander = c.Talkaround = 1; }, 10, {0xF0}},
      {"tone types", [](ChannelRecord& c) { c.TxToneType = 2; c.RxToneType = 1; }, 11, {0x06}},
      {"DtmfPttId", [](ChannelRecord& c) { c.DtmfPttId = 15; }, 11, {0xF0}},
      {"CTCSS indexes", [](ChannelRecord& c) { c.TxCtcss = 50; c.RxCtcss = 7; }, 12, {50, 7}},
      {"BusyLock and PttId", [](ChannelRecord& c) { c.BusyLock = 2; c.PttId = 3; }, 16, {0x32}},
      {"bytes 18-22",
       [](ChannelRecord& c) {
         c.SquelchMode = 1;
         c.OptSignal = 3;
         c.TwoTonePttId = 23;
         c.FiveTonePttId = 99;
         c.Scrambler = 8;
       },
       18, {1, 3, 23, 99, 8}},
      {"name ABC, padded with spaces", [](ChannelRecord& c) { c.Name.SetRaw(WithNul("ABC")); }, 23,
       {0x41, 0x42, 0x43, 0x20, 0x20, 0x20, 0x20}},
      {"an empty name", [](ChannelRecord& c) { c.Name.SetRaw(WithNul("")); }, 23, Bytes(7, 0x00)},
      {"custom tone 0x7FFF", [](ChannelRecord& c) { c.CustomCtcss = 0x7FFF; }, 30, {0xFF, 0x7F}},
      {"custom tone 0x8000", [](ChannelRecord& c) { c.CustomCtcss = -32768; }, 30, {0x00, 0x80}},
      {"custom tone 0xFFFF", [](ChannelRecord& c) { c.CustomCtcss = -1; }, 30, {0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelRecord r = Plain(1, "014500000");
    // Tones are zeroed so that the cases checking bytes 12-13 and 30-31 see only their own change.
    r.CustomCtcss = 0;
    r.TxCtcss = r.RxCtcss = 0;
    c.change(r);
    // Puts the fill back, so bytes left by the previous case cannot show through.
    ModComm::InitCommData();
    const Bytes record = EncodeOne(r);
    // For "D777 sent" the slice is bytes 9-15. The code 0x1FF splits into its low byte 0xFF at
    // byte 14 and its ninth bit, shown as 0x40 in byte 9.
    EXPECT_EQ(Bytes(record.begin() + c.offset, record.begin() + c.offset + static_cast<long>(c.bytes.size())), c.bytes);
  }
}

TEST_F(ChannelCodec, DcsHighBitsAreRecomputedIntoTheRecord) {
  ChannelRecord r = Plain(1, "014500000");
  r.TxDcs = 0x1FF;
  r.RxDcs = 0x0FF;
  // The stored high bits disagree with the codes. The encoder derives them again, 0x1FF giving 1
  // and 0x0FF giving 0, and writes them back into the record.
  r.TxDcsHigh = 0;
  r.RxDcsHigh = 1;
  EncodeOne(r);
  EXPECT_EQ(last.TxDcsHigh, 1);
  EXPECT_EQ(last.RxDcsHigh, 0);
}

// Byte 17: the first receive band of the band table in force that holds the frequency.
TEST_F(ChannelCodec, ReceiveBandIndex) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"014500000", 0}, {"023000000", 1}, {"036000000", 2}, {"045000000", 3}, {"060000000", 4}, {"", 4}, {"010800000", 0},
  };
  for (const auto& [rx, band] : cases) {
    SCOPED_TRACE(rx);
    ChannelRecord r = Plain(1, rx);
    // Index 17 of the 32-byte slice is the band byte. 108 MHz shares band 0 with 145 MHz, and an
    // empty frequency gets 4, as 600 MHz does.
    EXPECT_EQ(EncodeOne(r)[17], band);
  }
}

// ---- Flag nibbles ----

TEST_F(ChannelCodec, FlagNibbles) {
  struct Case {
    const char* name;
    Integer slot;
    const char* rx;
    Integer used;
    Integer scan;
    // The expected four-bit value; the other half of the byte keeps the fill F.
    int nibble;
  };
  // From these cases: the two low bits carry Scan (0-3), and an unused slot adds 0x4 (scan 3 gives
  // 0x7). 0x8 is added for 120 MHz, for just above 174 MHz and for no frequency, but not for 136
  // or 490 MHz.
  const std::vector<Case> cases = {
      {"slot 0, 145.00625, used, scan 0: low nibble 0", 0, "014500625", 1, 0, 0x0},
      {"slot 1, 120 MHz (no transmit), used, P Scan: high nibble A", 1, "012000000", 1, 2, 0xA},
      {"transmit edges 136 and 490 MHz", 2, "013600000", 1, 3, 0x3},
      {"", 3, "049000000", 1, 1, 0x1},
      {"just above 174 MHz", 4, "017400100", 1, 0, 0x8},
      {"not used", 5, "014500000", 0, 3, 0x7},
      {"no frequency", 6, "", 1, 0, 0x8},
      {"a limit slot", 758, "043000000", 1, 1, 0x1},
      {"the last limit slot", 767, "043000000", 1, 2, 0x2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " slot " + std::to_string(c.slot));
    // A fresh fill for each case, so the neighbouring nibble of the byte reads F.
    ModComm::InitCommData();
    ChannelRecord r = Plain(1, c.rx);
    r.Used = c.used;
    r.Scan = c.scan;
    EncodeOne(r, c.slot);
    // An even slot has the low nibble, an odd slot the high one; the other keeps the fill.
    const int expected = c.slot % 2 == 0 ? 0xF0 | c.nibble : (c.nibble << 4) | 0x0F;
    // Two slots share each byte from 0x0100 on.
    EXPECT_EQ(At(0x0100 + c.slot / 2), expected);
  }
}

TEST_F(ChannelCodec, SlotsOfEachKind) {
  // Hyper slots have records but no nibble; slots outside 0..791 write nothing.
  const std::vector<std::pair<Integer, int>> addresses = {
      {0, 0x2000}, {757, 0x7EA0}, {758, 0x7EC0}, {767, 0x7FE0}, {768, 0x0540}, {773, 0x05E0},
      {774, 0x0600}, {780, 0x06C0}, {786, 0x0780}, {791, 0x0820}, {-1, -1}, {792, -1},
  };
  // Memory slots sit 32 bytes apart from 0x2000 (757 at 0x7EA0), and limit slots follow them up to
  // 0x7FE0. Hyper slots 768-791 run 32 bytes apart from 0x0540 to 0x0820. -1 marks a slot without
  // a record.
  for (const auto& [slot, address] : addresses) EXPECT_EQ(ModComm::ChannelRecordAddress(slot), address) << slot;

  // The whole image is kept to show that slots -1 and 792 still report success yet change nothing.
  const Bytes before = Image();
  ChannelRecord r = Plain(1, "014500000");
  EXPECT_TRUE(ModComm::SetCommDataByChannel(-1, r));
  EXPECT_TRUE(ModComm::SetCommDataByChannel(792, r));
  EXPECT_EQ(Image(), before);

  EncodeOne(r, 768);
  // The 0x180 bytes from 0x0100 hold 768 nibbles, those of slots 0-767, and all of them stay FF
  // after slot 768 is written.
  EXPECT_EQ(ImageSlice(0x0100, 0x180), Bytes(0x180, 0xFF)) << "no nibble for a hyper slot";
  EXPECT_EQ(ImageSlice(0x0540, 4), (Bytes{0x01, 0x45, 0x00, 0x00}));
}

// ---- Decoding one record ----

TEST_F(ChannelCodec, TenthDigitOfTheFrequencies) {
  // The radio keeps 100 Hz; the 10 Hz digit comes back from its 100 Hz digit.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"014500625", "014500625"}, {"014500833", "014500833"}, {"014501000", "014501000"},
      {"014500001", "014500000"}, {"014500066", "014500066"}, {"014500075", "014500075"},
      {"014500099", "014500090"}, {"014500050", "014500050"}, {"014500029", "014500025"},
  };
  for (const auto& [sent, back] : cases) {
    SCOPED_TRACE(sent);
    ModComm::InitCommData();
    ChannelRecord r = Plain(1, sent);
    // The offset gets the same digits, so both nine-digit fields are checked. For instance,
    // 014500029 goes out as 01 45 00 02, and its 100 Hz digit 2 brings back 5, giving 014500025.
    // Likewise 014500099 comes back as 014500090.
    r.TxOffset.SetRaw(sent);
    EncodeOne(r);
    const ChannelRecord* c = DecodeSlot0();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RxFreq.Raw(), back);
    EXPECT_EQ(c->TxOffset.Raw(), back);
  }
}

TEST_F(ChannelCodec, ReceiveAndOffsetBytesFromTheRadio) {
  struct Case {
    const char* name;
    Bytes rx;
    Bytes offset;
    bool channel;
    const char* rxBack;
    const char* offsetBack;
  };
  const std::vector<Case> cases = {
      {"FF FF FF FF: no channel", {0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, false, "", ""},
      {"hexadecimal digits: no channel", {0x01, 0x4A, 0x00, 0x00}, {0, 0, 0, 0}, false, "", ""},
      {"an offset that is not decimal reads as none", {0x04, 0x30, 0x00, 0x00}, {0x00, 0x0F, 0x00, 0x00}, true,
       "043000000", "000000000"},
      {"a zero offset", {0x04, 0x30, 0x00, 0x00}, {0, 0, 0, 0}, true, "043000000", "000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The receive bytes go at the start of slot 0's record and the offset bytes at bytes 4-7. The
    // rest of the record is whatever the image already holds.
    PutImage(0x2000, c.rx);
    PutImage(0x2004, c.offset);
    const ChannelRecord* r = DecodeSlot0();
    // A record counts as a channel only when its receive bytes are decimal; hex digit 0x4A or FF
    // bytes leave the list empty.
    ASSERT_EQ(r != nullptr, c.channel);
    if (!r) continue;
    EXPECT_EQ(r->RxFreq.Raw(), c.rxBack);
    EXPECT_EQ(r->TxOffset.Raw(), c.offsetBack);
  }
}

TEST_F(ChannelCodec, EveryFieldReadBack) {
  for (int seed : {1, 6, 77, 255, 511, 1234}) {
    SCOPED_TRACE(seed);
    ModComm::InitCommData();
    ChannelRecord sent = SeededChannel(1, seed, static_cast<Integer>(seed % 4));
    EncodeOne(sent);
    // Comparing ToBytes of both records checks every field at once. The sent Scan is handed to the
    // decoder as a flag nibble would give it.
    const ChannelRecord* back = DecodeSlot0(sent.Scan);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(ToBytes(*back), ToBytes(sent));
  }
}

TEST_F(ChannelCodec, NamesReadFromTheRadio) {
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {{'A', 'B', 'C', ' ', ' ', ' ', ' '}, "ABC    "},
      {{'A', 'B', 'C', 0, 'X', 'Y', 'Z'}, WithNul("ABC") + "   "},
      {{'A', 'B', 0xFF, 'X', 'Y', 'Z', 'W'}, WithNul("AB") + "    "},
      {{'1', '2', '3', '4', '5', '6', '7'}, "1234567"},
      {Bytes(7, 0x00), WithNul("") + "      "},
      {Bytes(7, 0xFF), WithNul("") + "      "},
  };
  for (const auto& [bytes, name] : cases) {
    // Valid receive bytes are written first, so the slot decodes as a channel and its name is
    // read.
    PutImage(0x2000, {0x04, 0x30, 0x00, 0x00});
    PutImage(0x2000 + 23, bytes);
    const ChannelRecord* r = DecodeSlot0();
    ASSERT_NE(r, nullptr);
    // A 0x00 or 0xFF byte ends the name. The text keeps a NUL at that point and the remaining
    // places become spaces. So A, B, 0xFF, ... reads as AB, a NUL and four spaces: seven
    // characters.
    EXPECT_EQ(r->Name.Raw(), name);
  }
}

TEST_F(ChannelCodec, DoubleByteNamesUnderBothCodePages) {
  // "中" is two bytes in GBK and has no encoding in windows-1252 (it is stored as "?").
  for (auto page : {AnsiCodec::CodePage::Windows1252, AnsiCodec::CodePage::Gbk}) {
    // The code page holds for this pass of the loop only, so the read after the loop sets GBK
    // again.
    CodePageScope scope(page);
    SCOPED_TRACE(page == AnsiCodec::CodePage::Gbk ? "GBK" : "windows-1252");
    ChannelRecord r = Plain(1, "014500000");
    r.Name.Assign("\xE4\xB8\xAD" "AB");
    ModGlobeV::DataImage.ChannelCount = 1;
    ChannelList[0] = r;
    // Cleared so that only the prompts of this encode are compared.
    prompter.Clear();
    Encode();
    // Under GBK this name makes the encoder fail with the frequency error prompt. Under
    // windows-1252 the character becomes '?' and the name is padded with spaces to seven bytes.
    if (page == AnsiCodec::CodePage::Gbk) {
      EXPECT_FALSE(ModGlobeV::WriteDataOk);
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{"SetCommDataByFrequencyError"});
    } else {
      EXPECT_TRUE(ModGlobeV::WriteDataOk);
      EXPECT_EQ(ImageSlice(0x2000 + 23, 7), (Bytes{'?', 'A', 'B', ' ', ' ', ' ', ' '}));
    }
    // Every single-byte character of the code page fits: "é" in windows-1252.
    r.Name.Assign("\xC3\xA9t\xC3\xA9");
    ChannelList[0] = r;
    prompter.Clear();
    Encode();
    if (page == AnsiCodec::CodePage::Windows1252) {
      EXPECT_TRUE(ModGlobeV::WriteDataOk);
      EXPECT_EQ(ImageSlice(0x2000 + 23, 3), (Bytes{0xE9, 't', 0xE9}));
    }
  }
  // A name the radio holds in GBK is read byte for byte.
  CodePageScope scope(AnsiCodec::CodePage::Gbk);
  PutImage(0x2000, {0x04, 0x30, 0x00, 0x00});
  // D6 D0, then A and 0x00. The decoded name holds the UTF-8 bytes of 中 followed by A, and
  // TrimAtNul cuts it at the NUL.
  PutImage(0x2000 + 23, {0xD6, 0xD0, 'A', 0x00, 0, 0, 0});
  const ChannelRecord* r = DecodeSlot0();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(ModShowFreFun::TrimAtNul(r->Name.Value()), "\xE4\xB8\xAD" "A");
}

// ---- Encoding the lists ----

TEST_F(ChannelCodec, WhichChannelsAreSent) {
  // Memory channels go to slot Number - 1, whatever their place in the list. Number 5 goes to slot
  // 4 (0x2080), Number 2 to slot 1 and Number 758 to slot 757, while 759 has no slot.
  ModGlobeV::DataImage.ChannelCount = 4;
  ChannelList[0] = Plain(5, "014500000");
  ChannelList[1] = Plain(2, "043000000");
  ChannelList[2] = Plain(759, "014600000");  // beyond the memory slots: not sent
  ChannelList[3] = Plain(758, "014700000");
  // A nine-bit DCS code, so the test can see the encoder change the list entry itself.
  ChannelList[0].TxDcs = 0x1FF;
  // Limit records go by position; an unused one is not sent.
  ModGlobeV::DataImage.LimitChannels[0] = Plain(7, "043100000");
  // Limit record 1 is unused: its nibble stays F and its 32 bytes at 0x7EE0 are zero.
  ModGlobeV::DataImage.LimitChannels[1].Used = 0;
  ModGlobeV::DataImage.LimitChannels[9] = Plain(10, "043200000");
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);

  EXPECT_EQ(ImageSlice(0x2000 + 32 * 4, 4), (Bytes{0x01, 0x45, 0x00, 0x00}));
  EXPECT_EQ(ImageSlice(0x2000 + 32 * 1, 4), (Bytes{0x04, 0x30, 0x00, 0x00}));
  EXPECT_EQ(ImageSlice(0x2000 + 32 * 757, 4), (Bytes{0x01, 0x47, 0x00, 0x00}));
  // No channel 1 was given, so slot 0 keeps the fill nibble F.
  EXPECT_EQ(ModComm::ChannelFlagNibble(0), 0xF);
  EXPECT_EQ(ModComm::ChannelFlagNibble(4), 0x0);
  EXPECT_EQ(ModComm::ChannelFlagNibble(757), 0x0);
  EXPECT_EQ(ChannelList[0].TxDcsHigh, 1) << "the list entry itself is encoded";
  // LimitChannels[0] lands in slot 758 although its Number is 7.
  EXPECT_EQ(ImageSlice(0x7EC0, 4), (Bytes{0x04, 0x31, 0x00, 0x00}));
  EXPECT_EQ(ModComm::ChannelFlagNibble(758), 0x0);
  EXPECT_EQ(ModComm::ChannelFlagNibble(759), 0xF);
  EXPECT_EQ(ImageSlice(0x7EE0, 32), Bytes(32, 0x00));
  EXPECT_EQ(ImageSlice(0x7FE0, 4), (Bytes{0x04, 0x32, 0x00, 0x00}));

  // The hyper defaults: channels 1-6 and 7-12 of both sets on 108, 220, 350, 400, 136, 400 MHz.
  const std::vector<std::pair<int, Bytes>> hyper = {
      {0x0540, {0x01, 0x08, 0x00, 0x00}}, {0x0560, {0x02, 0x20, 0x00, 0x00}}, {0x05E0, {0x04, 0x00, 0x00, 0x00}},
      {0x0600, {0x01, 0x08, 0x00, 0x00}}, {0x06C0, {0x01, 0x08, 0x00, 0x00}}, {0x0780, {0x01, 0x08, 0x00, 0x00}},
      {0x07E0, {0x04, 0x00, 0x00, 0x00}},
  };
  // Each address holds the first four bytes of a hyper record. 0x0540 and 0x06C0 are hyper slots
  // 768 and 780, as in SlotsOfEachKind.
  for (const auto& [address, bytes] : hyper) EXPECT_EQ(ImageSlice(address, 4), bytes) << std::hex << address;

  // A hyper record goes by its position too, whatever Number it holds.
  ModGlobeV::DataImage.HyperSets[1].Channel(12).Number = 3;
  ModGlobeV::DataImage.HyperSets[1].Channel(12).RxFreq.SetRaw("014400000");
  Encode();
  EXPECT_EQ(ImageSlice(0x0820, 4), (Bytes{0x01, 0x44, 0x00, 0x00}));
  EXPECT_EQ(ImageSlice(0x0600 + 2 * 32, 4), (Bytes{0x03, 0x50, 0x00, 0x00})) << "hyper channel 3 of set 1 unchanged";
}

TEST_F(ChannelCodec, AnUnusedHyperChannelIsSentAsEmpty) {
  // Without a nibble, a record left at the fill would read back as a channel on 0 MHz.
  ModGlobeV::DataImage.HyperSets[1].Channel(8).Used = 0;
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  const int address = ModHyperChannel::HyperChannelAddress(8, 1);
  // An unused hyper record goes out as four FF receive bytes and 28 zero bytes.
  EXPECT_EQ(ImageSlice(address, 32), [] {
    Bytes b(32, 0x00);
    for (int i = 0; i < 4; ++i) b[i] = 0xFF;
    return b;
  }());
  // Decodes the whole image; only the emptied channel loses Used, and its neighbour, channel 7,
  // keeps it.
  ModComm::GetCommData();
  EXPECT_EQ(ModGlobeV::DataImage.HyperSets[1].Channel(8).Used, 0);
  EXPECT_EQ(ModGlobeV::DataImage.HyperSets[1].Channel(7).Used, 1);
}

struct ChannelFailureCase {
  const char* name;
  std::function<void(ChannelRecord&)> spoil;
};

TEST_F(ChannelCodec, ValuesThatCannotBeSentFailTheEncoder) {
  const std::vector<ChannelFailureCase> cases = {
      {"a frequency character that is not hexadecimal", [](ChannelRecord& c) { c.RxFreq.SetRaw("0145X0000"); }},
      {"an offset character that is not hexadecimal", [](ChannelRecord& c) { c.TxOffset.SetRaw("00060 000"); }},
      {"Used 2", [](ChannelRecord& c) { c.Used = 2; }},
      {"Scan 4", [](ChannelRecord& c) { c.Scan = 4; }},
      {"Scan -1", [](ChannelRecord& c) { c.Scan = -1; }},
      {"Bandwidth 4", [](ChannelRecord& c) { c.Bandwidth = 4; }},
      {"Reverse 2", [](ChannelRecord& c) { c.Reverse = 2; }},
      {"DtmfPttId 16", [](ChannelRecord& c) { c.DtmfPttId = 16; }},
      {"PttId 16", [](ChannelRecord& c) { c.PttId = 16; }},
      {"TxDcs 512", [](ChannelRecord& c) { c.TxDcs = 512; }},
      {"RxDcs -1", [](ChannelRecord& c) { c.RxDcs = -1; }},
      {"Step 256", [](ChannelRecord& c) { c.Step = 256; }},
      {"Scrambler -1", [](ChannelRecord& c) { c.Scrambler = -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three channels with the middle one spoiled. The encoder stops there, so what it wrote before
    // and after shows the order it works in.
    ModGlobeV::DataImage.ChannelCount = 3;
    ChannelList[0] = Plain(1, "014500000");
    ChannelList[1] = Plain(2, "014600000");
    ChannelList[2] = Plain(3, "014700000");
    c.spoil(ChannelList[1]);
    ModComm::InitCommData();
    ExpectEncoderFails(&ModComm::SetCommDataByFrequency, "SetCommDataByFrequencyError");
    // Channel 1 in slot 0 was encoded before the failure. Channel 3's slot 2 and the hyper records
    // at 0x0540 still hold the fill, so the hyper list is not reached.
    EXPECT_EQ(ModComm::ChannelFlagNibble(0), 0x0) << "the channel before stays";
    EXPECT_EQ(ImageSlice(0x2040, 32), Bytes(32, 0x00)) << "nothing after the failing channel";
    EXPECT_EQ(ModComm::ChannelFlagNibble(2), 0xF);
    EXPECT_EQ(ImageSlice(0x0540, 4), Bytes(4, 0x00)) << "nor the hyper channels";
  }
}

// ---- Decoding the lists ----

TEST_F(ChannelCodec, ReadRebuildsTheListsFromTheImage) {
  // Before the read: channels 9, 3 and 5, with groups.
  ModGlobeV::DataImage.ChannelCount = 3;
  ChannelList[0] = Plain(9, "014500000");
  // Groups are not in the image. The read keeps a group only for a channel Number that was in the
  // list before.
  ChannelList[0].Group = 4;
  ChannelList[1] = Plain(3, "014500000");
  ChannelList[1].Group = 2;
  ChannelList[2] = Plain(5, "014500000");
  ChannelList[2].Group = 7;
  ModGlobeV::DataImage.LimitChannels[2] = Plain(3, "043000000");
  // Limit record 2 (slot 760) gets a name, to show what an empty slot leaves alone.
  ModGlobeV::DataImage.LimitChannels[2].Name.SetRaw("KEEP");

  // The radio: channels 5, 3 (used nibble over an FF record), 2 and 700; limit slot 760 empty.
  ModComm::InitCommData();
  // Number 0 does not matter here: EncodeOne places the record by slot, and the decoder numbers
  // channels from the slot.
  ChannelRecord r = Plain(0, "014500000");
  for (Integer slot : {4, 1, 699}) EncodeOne(r, slot);
  // Slot 2 gets a used nibble with scan 2, then its receive bytes are overwritten with FF, so the
  // read must drop it despite the nibble.
  r.Scan = 2;
  EncodeOne(r, 2);
  PutImage(0x2040, {0xFF, 0xFF, 0xFF, 0xFF});
  // Only limit slot 758 gets a record; slot 760 keeps the fill.
  EncodeOne(Plain(0, "043000000"), 758);

  // The rebuilt list is in slot order: slot 1 (Number 2), slot 4 (Number 5), slot 699 (Number
  // 700). Channels 9 and 3 are gone.
  ModComm::GetCommDataByFrequency();
  ASSERT_EQ(ModGlobeV::DataImage.ChannelCount, 3);
  EXPECT_EQ(ChannelList[0].Number, 2);
  EXPECT_EQ(ChannelList[1].Number, 5);
  EXPECT_EQ(ChannelList[2].Number, 700);
  EXPECT_EQ(ChannelList[0].Group, 0) << "no channel 2 before the read";
  EXPECT_EQ(ChannelList[1].Group, 7) << "the group channel 5 had";
  EXPECT_EQ(ChannelList[2].Group, 0);
  EXPECT_EQ(ChannelList[0].Scan, 0);
  EXPECT_EQ(ChannelList[0].Used, 1);

  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[0].Used, 1);
  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[0].Number, 1);
  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[0].RxFreq.Raw(), "043000000");
  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[2].Used, 0) << "an empty limit slot only clears Used";
  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[2].Name.Raw(), "KEEP   ");
  EXPECT_EQ(ModGlobeV::DataImage.LimitChannels[2].RxFreq.Raw(), "043000000");
}

TEST_F(ChannelCodec, HyperChannelsReadBack) {
  // Encode writes the default hyper sets. Scan is then zeroed in the model, to show that the read
  // sets it.
  Encode();
  for (auto& set : ModGlobeV::DataImage.HyperSets)
    for (int n = 1; n <= 12; ++n) set.Channel(n).Scan = 0;
  // A radio whose hyper channel 3 of set 0 is empty.
  PutImage(ModHyperChannel::HyperChannelAddress(3, 0), {0xFF, 0xFF, 0xFF, 0xFF});
  ModGlobeV::DataImage.HyperSets[0].Channel(3).Name.SetRaw("KEEP");
  ModComm::GetCommDataByFrequency();
  for (int s = 0; s < 2; ++s) {
    for (int n = 1; n <= 12; ++n) {
      const ChannelRecord& c = ModGlobeV::DataImage.HyperSets[s].Channel(n);
      SCOPED_TRACE(std::to_string(s) + "/" + std::to_string(n));
      EXPECT_EQ(c.Number, n);
      if (s == 0 && n == 3) {
        EXPECT_EQ(c.Used, 0);
        EXPECT_EQ(c.Name.Raw(), "KEEP   ") << "only Used changes";
      } else {
        EXPECT_EQ(c.Used, 1);
        EXPECT_EQ(c.Scan, 1) << "every hyper channel read back scans";
      }
    }
  }
}

TEST_F(ChannelCodec, ARadioOfVersionV100HasNoHyperChannels7To12) {
  // Every hyper channel is put on 144 MHz before encoding, so a value from the image can be told
  // from a default.
  for (int s = 0; s < 2; ++s)
    for (int n = 1; n <= 12; ++n) ModGlobeV::DataImage.HyperSets[s].Channel(n).RxFreq.SetRaw("014400000");
  Encode();
  // A copy of the default set 1. Taking it also resets the model's hyper sets, which the loop
  // overwrites anyway.
  const HyperSet defaults = [] {
    ModDataDefine::InitHyperSets();
    return ModGlobeV::DataImage.HyperSets[1];
  }();
  // "V100 " with a trailing space is not taken as V100: its hyper channels 7-12 come from the
  // image.
  for (const char* version : {"V100", "V101", "V100 "}) {
    SCOPED_TRACE(version);
    ModMain::VersionId = version;
    for (int s = 0; s < 2; ++s)
      for (int n = 1; n <= 12; ++n) ModGlobeV::DataImage.HyperSets[s].Channel(n).RxFreq.SetRaw("000000000");
    ModComm::GetCommDataByFrequency();
    const bool v100 = std::string(version) == "V100";
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(ModGlobeV::DataImage.HyperSets[s].Channel(1).RxFreq.Raw(), "014400000");
      // In these three versions channel 1 comes from the image, and channel 12 does too except
      // under V100.
      EXPECT_EQ(ModGlobeV::DataImage.HyperSets[s].Channel(12).RxFreq.Raw(), v100 ? defaults.Channel(12).RxFreq.Raw() : "014400000");
      if (v100) {
        EXPECT_EQ(ModGlobeV::DataImage.HyperSets[s].Channels7To12, defaults.Channels7To12);
      }
    }
  }
}

// ---- Round trips ----

TEST_F(ChannelCodec, EveryChannelSlotEncodeDecodeEncode) {
  FillEveryChannelAndCode(ModGlobeV::DataImage);
  const auto list = ChannelList;
  const ::DataImage sent = ModGlobeV::DataImage;
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  const Bytes first = Image();

  ModComm::GetCommDataByFrequency();
  // Every memory slot comes back as a channel.
  ASSERT_EQ(ModGlobeV::DataImage.ChannelCount, kMaxChannels);
  for (int i = 0; i < kMaxChannels; ++i) ASSERT_EQ(ToBytes(ChannelList[i]), ToBytes(list[i])) << "channel " << i + 1;
  for (int i = 0; i < kLimitChannels; ++i) EXPECT_EQ(ToBytes(ModGlobeV::DataImage.LimitChannels[i]), ToBytes(sent.LimitChannels[i]));
  EXPECT_EQ(ToBytes(ModGlobeV::DataImage.HyperSets[0]), ToBytes(sent.HyperSets[0]));
  EXPECT_EQ(ToBytes(ModGlobeV::DataImage.HyperSets[1]), ToBytes(sent.HyperSets[1]));

  Encode();
  // -1 means no difference was found between the channel areas of the two encodes.
  const int diff = FirstDifferenceInChannels(first, Image());
  EXPECT_EQ(diff, -1) << "first difference at 0x" << std::hex << diff;
}

// A radio's image as a read leaves it: the first blocks, then only the blocks the read skip
// list does not leave out; the rest keeps the fill.
Bytes AsRead(const Bytes& radio) {
  // Starts from the fill, so the blocks the read skips keep it.
  ModComm::InitCommData();
  // Bytes 0x0020-0x039F are the 56 blocks of the first read phase ((0x03A0 - 0x0020) / 16), and
  // they are copied whole.
  std::copy(radio.begin() + 0x0020, radio.begin() + 0x03A0, ModComm::CommData.begin() + 0x0020);
  // The second-phase skip list is built from the bytes just copied, flag nibbles at 0x0100
  // included, as a radio read would build it.
  ModCommSpeed::InitReadSpeed(1);
  for (int a = 0x03A0; a <= 0x7FF0; a += 16) {
    // A block is taken only when SkipAddress leaves it where it is.
    if (ModCommSpeed::SkipAddress(a) != a) continue;
    std::copy(radio.begin() + a, radio.begin() + a + 16, ModComm::CommData.begin() + a);
  }
  return Image();
}

struct RadioCase {
  const char* name;
  // Changes the radio's memory (made by this program from every slot in use).
  std::function<void(Bytes& radio)> change;
  // Changes the radio's memory to what the write after the read sends back; nothing when it
  // sends the same bytes.
  std::function<void(Bytes& back)> sentBack;
  // Checks the configuration read.
  std::function<void()> check;
  // The version the read is done under; the write that follows uses V101.
  const char* version = "V101";
};

// An even slot is in the low four bits and an odd slot in the high four. Slot 10 is the low half
// of byte 0x0105.
int NibbleOf(const Bytes& image, int slot) { return (image[0x0100 + slot / 2] >> (slot % 2 ? 4 : 0)) & 0xF; }
void SetNibble(Bytes& image, int slot, int nibble) {
  auto& b = image[0x0100 + slot / 2];
  const int shift = slot % 2 ? 4 : 0;
  // Clears the slot's half of the byte, then puts the new nibble there; the other half is kept.
  b = static_cast<std::uint8_t>((b & ~(0xF << shift)) | (nibble << shift));
}

TEST_F(ChannelCodec, RadioImageDecodeEncode) {
  // Each case changes a copy of the radio, reads it, encodes again and compares the result with
  // the copy as sentBack changes it. In the 10 Hz case, byte 0x2003 = 0x27 makes slot 0's 100 Hz
  // digit 7, from which the read gets the 10 Hz digit 5.
  const std::vector<RadioCase> cases = {
      {"a radio written by this program comes back unchanged", nullptr, nullptr, nullptr},
      {"nibble bit 3 is recomputed", [](Bytes& r) { SetNibble(r, 10, NibbleOf(r, 10) ^ 0x8); },
       [](Bytes& b) { SetNibble(b, 10, NibbleOf(b, 10) ^ 0x8); }, nullptr},
      {"the band index (byte 17) is recomputed", [](Bytes& r) { r[0x2000 + 17] = 3; },
       [](Bytes& b) { b[0x2000 + 17] = 0; }, nullptr},
      {"a name ending in 0x00 comes back padded with spaces",
       [](Bytes& r) {
         const Bytes name = {'A', 'B', 0x00, 0x00, 0x00, 0x00, 0x00};
         std::copy(name.begin(), name.end(), r.begin() + 0x2000 + 23);
       },
       [](Bytes& b) {
         const Bytes name = {'A', 'B', ' ', ' ', ' ', ' ', ' '};
         std::copy(name.begin(), name.end(), b.begin() + 0x2000 + 23);
       },
       [] { EXPECT_EQ(ChannelList[0].Name.Raw(), WithNul("AB") + "    "); }},
      {"a used nibble over an FF record is dropped",
       [](Bytes& r) { std::fill(r.begin() + 0x2020, r.begin() + 0x2040, 0xFF); },
       [](Bytes& b) {
         // The dropped channel 2 is written back as an unused slot: nibble F and a zero record.
         SetNibble(b, 1, 0xF);
         std::fill(b.begin() + 0x2020, b.begin() + 0x2040, 0x00);
       },
       [] {
         // One channel fewer, so Number 3 moves to place 1 in the list.
         EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, kMaxChannels - 1);
         EXPECT_EQ(ChannelList[1].Number, 3);
       }},
      {"an empty hyper record is sent with only its receive bytes",
       [](Bytes& r) { std::fill(r.begin() + 0x0540, r.begin() + 0x0544, 0xFF); },
       [](Bytes& b) { std::fill(b.begin() + 0x0544, b.begin() + 0x0560, 0x00); },
       [] { EXPECT_EQ(ModGlobeV::DataImage.HyperSets[0].Channel(1).Used, 0); }},
      {"a radio of version V100 gets the default hyper channels 7-12", nullptr,
       [](Bytes& b) {
         // What the defaults encode to.
         ModComm::InitCommData();
         // Resets the model's hyper channels 7-12 to the defaults and encodes them, giving the
         // bytes the write sends after reading a V100 radio.
         ModDataDefine::InitHyperChannels7To12();
         for (int s = 0; s < 2; ++s)
           for (int n = 7; n <= 12; ++n) {
             ChannelRecord c = ModGlobeV::DataImage.HyperSets[s].Channel(n);
             const int address = ModHyperChannel::HyperChannelAddress(static_cast<Integer>(n), static_cast<Integer>(s));
             // The slot comes from the address: 32 bytes per hyper slot from 0x0540, counted on
             // from kFirstHyperSlot.
             ModComm::SetCommDataByChannel(static_cast<Integer>(ModComm::kFirstHyperSlot + (address - 0x0540) / 32), c);
             std::copy(ModComm::CommData.begin() + address, ModComm::CommData.begin() + address + 32, b.begin() + address);
           }
       },
       [] { EXPECT_EQ(ModGlobeV::DataImage.HyperSets[1].Channel(12).RxFreq.Raw(), "040000000"); }, "V100"},
      {"the 10 Hz digit is not in the image: same bytes, the digit from the table",
       [](Bytes& r) { r[0x2003] = 0x27; },
       nullptr, [] { EXPECT_EQ(ModShowFreFun::TrimAtNul(ChannelList[0].RxFreq.Raw()).substr(7), "75"); }},
      {"hyper Scan is not in the image: same bytes, every hyper channel scans", nullptr, nullptr,
       [] { EXPECT_EQ(ModGlobeV::DataImage.HyperSets[1].Channel(5).Scan, 1); }},
  };

  // The radio: every slot in use, written by this program.
  FillEveryChannelAndCode(ModGlobeV::DataImage);
  // Scan 3 is set on every hyper channel; the read gives 1, yet the write sends the same bytes.
  for (auto& set : ModGlobeV::DataImage.HyperSets)
    for (int n = 1; n <= 12; ++n) set.Channel(n).Scan = 3;
  Encode();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  const Bytes radio = Image();
  const ::DataImage filled = ModGlobeV::DataImage;
  const auto filledList = ChannelList;

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes memory = radio;
    if (c.change) c.change(memory);
    Bytes expected = memory;
    if (c.sentBack) c.sentBack(expected);
    // Model and list are restored for each case, so one case's read does not feed the next.
    ModGlobeV::DataImage = filled;
    ChannelList = filledList;

    ModMain::VersionId = c.version;
    AsRead(memory);
    ModComm::GetCommDataByFrequency();
    if (c.check) c.check();
    // The write always uses V101, whatever version the read used.
    ModMain::VersionId = "V101";
    Encode();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    const int diff = FirstDifferenceInChannels(expected, Image());
    EXPECT_EQ(diff, -1) << "first difference at 0x" << std::hex << diff << ": " << int(expected[diff]) << " then "
                        << int(At(diff));
  }
}

}  // namespace
