// Function settings, power-on password and text, and the hyper-option blocks.
#include "radio_link/option_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "image_fixture.h"
#include "radio_link/dtmf_codec.h"

using namespace image_test;

namespace {


// The fixture's two accessors reach into the global image. Hyper(s) is zero-based, while
// SetCommDataByHyper and GetCommDataByHyper take block numbers from 1, so Hyper(1) is the set that
// block 2 encodes.
class OptionArea : public ImageTest {
 protected:
  OptionSet& Option() { return ModGlobeV::DataImage.Functions.Option; }
  HyperOptions& Hyper(int s) { return ModGlobeV::DataImage.HyperSets[s].Options; }
};

// Traced layout of the 32 bytes at 0x0280. Words 0 to 13 take one byte each. 0x028E holds
// LongPressTime times ten, 0x028F holds word 15 (0x4F), and 0x0290 to 0x0291 hold the bit fields,
// all clear here. PreSendDelay and SendTime follow, then words 29 to 34, the two squelch bytes and
// the scramblers. 14+1+1+4+6+2+4 = 32 bytes.
TEST_F(OptionArea, EveryFieldAtItsAddress) {
  OptionSet& o = Option();
  for (int k = 0; k <= 15; ++k) o.Word(k) = static_cast<Integer>(0x40 + k);
  o.LongPressTime = 15;
  for (int k = 29; k <= 34; ++k) o.Word(k) = static_cast<Integer>(0x60 + k);
  ModGlobeV::DataImage.Functions.Dtmf.PreSendDelay = 4;
  ModGlobeV::DataImage.Functions.Dtmf.SendTime = 9;
  o.RfSquelchLeft = 0x11;
  o.RfSquelchRight = 0x22;
  o.Scrambler1 = 0xBEEF;
  o.Scrambler2 = 0x0102;
  ModComm::SetCommDataByOption();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  Bytes expected;
  for (int k = 0; k <= 13; ++k) expected.push_back(static_cast<std::uint8_t>(0x40 + k));
  expected.push_back(150);  // LongPressTime x 10
  expected.push_back(0x4F);
  expected.insert(expected.end(), {0x00, 0x00, 4, 9});
  for (int k = 29; k <= 34; ++k) expected.push_back(static_cast<std::uint8_t>(0x60 + k));
  // Scramblers go low byte first: 0xBEEF becomes EF BE and 0x0102 becomes 02 01.
  expected.insert(expected.end(), {0x11, 0x22, 0xEF, 0xBE, 0x02, 0x01});
  EXPECT_EQ(ImageSlice(0x0280, 32), expected);
}

// One flag under test: a setter for it, the byte that must carry it, and its mask. A mask of 0
// means the field has no bit in either byte.
struct BitCase {
  const char* name;
  std::function<void(::DataImage&)> set;
  int address;
  std::uint8_t bit;
};

TEST_F(OptionArea, EachOneBitFieldHasItsOwnBit) {
  const std::vector<BitCase> cases = {
      {"TxExpand", [](::DataImage& d) { d.Functions.Option.TxExpand = 1; }, 0x0290, 0x01},
      {"SetupLock", [](::DataImage& d) { d.Functions.Option.SetupLock = 1; }, 0x0290, 0x02},
      {"MicLock", [](::DataImage& d) { d.Functions.Option.MicLock = 1; }, 0x0290, 0x04},
      {"MemoryClearLock", [](::DataImage& d) { d.Functions.Option.MemoryClearLock = 1; }, 0x0290, 0x08},
      {"BeepTone", [](::DataImage& d) { d.BeepTone = 1; }, 0x0290, 0x10},
      {"KeyLock", [](::DataImage& d) { d.Functions.Option.KeyLock = 1; }, 0x0290, 0x20},
      {"ExtraDisplay", [](::DataImage& d) { d.Functions.Option.ExtraDisplay = 1; }, 0x0290, 0x80},
      {"SqlKey", [](::DataImage& d) { d.Functions.Option.SqlKey = 1; }, 0x0291, 0x01},
      {"TailElimNoSignal", [](::DataImage& d) { d.Functions.Option.TailElimNoSignal = 1; }, 0x0291, 0x02},
      {"Beep", [](::DataImage& d) { d.Functions.Option.Beep = 1; }, 0x0291, 0x04},
      {"RightBandKey", [](::DataImage& d) { d.Functions.Option.RightBandKey = 1; }, 0x0291, 0x08},
      {"ExternalSpeaker", [](::DataImage& d) { d.ExternalSpeaker = 1; }, 0x0291, 0x10},
      {"ClkShift", [](::DataImage& d) { d.Functions.Option.ClkShift = 1; }, 0x0291, 0x20},
      {"ArtsAlarm", [](::DataImage& d) { d.Functions.Option.ArtsAlarm = 1; }, 0x0291, 0x80},
      {"AmMode has no place", [](::DataImage& d) { d.Functions.Option.AmMode = 1; }, 0x0290, 0x00},
  };
  // Each case runs a round trip: encode a record with one flag set, then decode the two bytes into
  // a record where every flag starts at 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModGlobeV::DataImage = ::DataImage{};
    c.set(ModGlobeV::DataImage);
    ModComm::InitCommData();
    ModComm::SetCommDataByOption();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    EXPECT_EQ(At(c.address), c.bit);
    // address ^ 1 switches between 0x0290 and 0x0291, so this checks the other bit byte.
    EXPECT_EQ(At(c.address ^ 1), 0) << "the other bit byte stays clear";
    // Back from the image into a record with everything set.
    ModGlobeV::DataImage = ::DataImage{};
    // Words 16 to 28 are the one-bit option fields. Decoding rewrites each one from its bit, so
    // only the case's own field stays 1. The exception is the field without a bit, which keeps the
    // 1 set here.
    for (int k : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) Option().Word(k) = 1;
    ModGlobeV::DataImage.BeepTone = ModGlobeV::DataImage.ExternalSpeaker = 1;
    ModComm::GetCommDataByOption();
    ::DataImage expected = ::DataImage{};
    c.set(expected);
    expected.Functions.Option.AmMode = 1;  // kept
    // Comparing every word, not just the case's field, catches a bit that lands in the wrong word.
    for (int k = 0; k < OptionSet::kWords; ++k) EXPECT_EQ(Option().Word(k), expected.Functions.Option.Word(k)) << k;
    EXPECT_EQ(ModGlobeV::DataImage.BeepTone, expected.BeepTone);
    EXPECT_EQ(ModGlobeV::DataImage.ExternalSpeaker, expected.ExternalSpeaker);
  }
}

TEST_F(OptionArea, BitSixIsNeverSetAndIgnoredOnReading) {
  for (int k = 16; k <= 21; ++k) Option().Word(k) = 1;
  ModComm::SetCommDataByOption();
  // Words 16 to 21 give bits 0 to 3, 5 and 7, which is 0xAF. Adding BeepTone's 0x10 below gives
  // 0xBF, and 0x40 never appears.
  EXPECT_EQ(At(0x0290), 0xAF);
  ModGlobeV::DataImage.BeepTone = 1;
  for (int k : {22, 23, 25, 26, 27, 28}) Option().Word(k) = 1;
  ModGlobeV::DataImage.ExternalSpeaker = 1;
  ModComm::SetCommDataByOption();
  EXPECT_EQ(At(0x0290), 0xBF);
  EXPECT_EQ(At(0x0291), 0xBF);
  // Both bytes hold only bit 6. Every field with a bit must therefore decode to 0. Word 24 is
  // skipped because it has no bit in either byte.
  PutImage(0x0290, {0x40, 0x40});
  ModComm::GetCommDataByOption();
  for (int k = 16; k <= 28; ++k) {
    if (k == 24) continue;
    EXPECT_EQ(Option().Word(k), 0) << k;
  }
}

// Decoding divides by ten and truncates: 157 gives 15, 255 gives 25 and 9 gives 0.
TEST_F(OptionArea, LongPressTimeTravelsTimesTen) {
  Option().LongPressTime = 15;
  ModComm::SetCommDataByOption();
  EXPECT_EQ(At(0x028E), 0x96);
  for (const auto& [radio, value] : std::vector<std::pair<int, int>>{{150, 15}, {157, 15}, {250, 25}, {255, 25}, {9, 0}}) {
    PutImage(0x028E, {static_cast<std::uint8_t>(radio)});
    ModComm::GetCommDataByOption();
    EXPECT_EQ(Option().LongPressTime, value) << radio;
  }
}

// The power-on text fills a 14-byte slot at 0x03E0 and the password a 7-byte slot at 0x02D0, with
// the unused bytes zero. Decoding returns the text, a NUL, then spaces to the slot width:
// "Welcome" plus NUL is 8 bytes plus 6 spaces, and "1234" plus NUL is 5 bytes plus 2 spaces.
TEST_F(OptionArea, PowerOnTextAndPassword) {
  Option().PowerOnText.SetRaw(WithNul("Welcome"));
  Option().PowerOnPassword.SetRaw(WithNul("1234"));
  ModComm::SetCommDataByOption();
  EXPECT_EQ(ImageSlice(0x03E0, 14), (Bytes{0x57, 0x65, 0x6C, 0x63, 0x6F, 0x6D, 0x65, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ImageSlice(0x02D0, 7), (Bytes{'1', '2', '3', '4', 0, 0, 0}));
  EXPECT_EQ(At(0x03EE), 0x00) << "next to the slot";
  EXPECT_EQ(At(0x02D7), 0x00);
  Option() = OptionSet{};
  ModComm::GetCommDataByOption();
  EXPECT_EQ(Option().PowerOnText.Raw(), WithNul("Welcome") + "      ");
  EXPECT_EQ(Option().PowerOnPassword.Raw(), WithNul("1234") + "  ");

  // Full-width texts come back without a NUL; a text also ends at 0xFF.
  PutImage(0x03E0, Bytes(14, 'W'));
  // The 0xFF after "98" ends the password. The '7' after it is dropped.
  PutImage(0x02D0, {'9', '8', 0xFF, '7', 0, 0, 0});
  ModComm::GetCommDataByOption();
  EXPECT_EQ(Option().PowerOnText.Raw(), std::string(14, 'W'));
  EXPECT_EQ(Option().PowerOnPassword.Raw(), WithNul("98") + "    ");
}

// A name for the trace, and a change that puts one field out of its encodable range.
struct OptionFailureCase {
  const char* name;
  std::function<void(::DataImage&)> spoil;
};

// Ranges shown by these cases: byte words 0 to 255, one-bit fields 0 or 1, scramblers 0 to 65535.
// LongPressTime 26 fails because 26 times ten is 260, which does not fit a byte.
TEST_F(OptionArea, ValuesThatDoNotFitFailTheEncoder) {
  const std::vector<OptionFailureCase> cases = {
      {"LongPressTime 26", [](::DataImage& d) { d.Functions.Option.LongPressTime = 26; }},
      {"word 0 of 256", [](::DataImage& d) { d.Functions.Option.DisplayMode = 256; }},
      {"negative word", [](::DataImage& d) { d.Functions.Option.PdKey = -1; }},
      {"one-bit field of 2", [](::DataImage& d) { d.Functions.Option.TxExpand = 2; }},
      {"beep tone of 2", [](::DataImage& d) { d.BeepTone = 2; }},
      {"external speaker of -1", [](::DataImage& d) { d.ExternalSpeaker = -1; }},
      {"send time of 300", [](::DataImage& d) { d.Functions.Dtmf.SendTime = 300; }},
      {"scrambler of 65536", [](::DataImage& d) { d.Functions.Option.Scrambler1 = 65536; }},
      {"negative scrambler", [](::DataImage& d) { d.Functions.Option.Scrambler2 = -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModGlobeV::DataImage = ::DataImage{};
    c.spoil(ModGlobeV::DataImage);
    // Snapshot taken so the failed encode can be shown to leave the record unchanged.
    const ::DataImage before = ModGlobeV::DataImage;
    ExpectEncoderFails(ModComm::SetCommDataByOption, "SetCommDataByOptionError");
    EXPECT_EQ(ModGlobeV::DataImage, before) << "the encoder works on copies";
  }
}

// Text is converted through the active code page. Under windows-1252, é is the single byte 0xE9 at
// offset 3. Under GBK the character needs two bytes, so the encode fails.
TEST_F(OptionArea, ATextCharacterMustFitOneByte) {
  Option().PowerOnText.Assign("Caf\xC3\xA9");  // "Café": one byte in windows-1252
  ModComm::SetCommDataByOption();
  EXPECT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_EQ(At(0x03E3), 0xE9);

  CodePageScope gbk(AnsiCodec::CodePage::Gbk);
  Option().PowerOnText.Assign("\xE4\xB8\xAD");  // a double-byte character under GBK
  ExpectEncoderFails(ModComm::SetCommDataByOption, "SetCommDataByOptionError");
}

// The option decode fills PreSendDelay and SendTime from 0x0292 and 0x0293. The DTMF decode that
// runs after it must leave those two values as they are.
TEST_F(OptionArea, SendTimeAndPreSendDelaySurviveTheDtmfDecoding) {
  PutImage(0x0292, {3, 7});
  ModComm::GetCommDataByOption();
  ModComm::GetCommDataByDTMF();
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Dtmf.PreSendDelay, 3);
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Dtmf.SendTime, 7);
}

// ---- Hyper blocks ----

TEST_F(OptionArea, HyperBlockLayout) {
  // Block 2 (0x02C0) byte by byte: bytes 0 to 3 are display and mode bytes. Bytes 4 to 7 are the
  // two ids, low byte first (0x7FFF gives FF 7F). Byte 8 is the note slot, 0 here. Byte 9 is
  // HyperSpeaker, bytes 10 and 11 are the VFOs, byte 13 is 0x7E from the six check boxes at bits 1
  // to 6, and byte 14 is 0x1F from the five TV fields at bits 0 to 4.
  HyperOptions& h = Hyper(1);
  h.DisplayMode = 1;
  h.ModeLeft = 2;
  h.ModeRight = 3;
  h.SubDisplay = 9;
  h.NormalIdLeft = 0x0102;
  h.NormalIdRight = 0x7FFF;
  h.VfoLeft = 3;
  h.VfoRight = 5;
  h.VfoTrack = h.HyperAutoSave = h.AutoRepeaterSplit = h.AmAuto = h.MainSide = h.VfoBandEdge = 1;
  h.TvFunction = h.TvPriority = h.TvBackground = h.TvOpen = h.TvMode = 1;
  ModGlobeV::DataImage.HyperSpeaker[1] = 2;
  ModComm::SetCommDataByHyper(2);
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_EQ(ImageSlice(0x02C0, 16), (Bytes{1, 2, 3, 9, 0x02, 0x01, 0xFF, 0x7F, 0x00, 2, 3, 5, 0x00, 0x7E, 0x1F, 0x00}));
  EXPECT_EQ(ImageSlice(0x02B0, 16), Bytes(16, 0x00)) << "set 1's block is not touched";

  struct Bit {
    int word;
    int address;
    std::uint8_t mask;
  };
  // Word-to-bit map of block 1. Words 15 down to 10 take bits 1 to 6 of 0x02BD. Words 18, 17 and
  // 16 take bits 0 to 2 of 0x02BE, and words 19 and 20 take bits 3 and 4.
  const Bit bits[] = {{15, 0x02BD, 0x02}, {14, 0x02BD, 0x04}, {13, 0x02BD, 0x08}, {12, 0x02BD, 0x10},
                      {11, 0x02BD, 0x20}, {10, 0x02BD, 0x40}, {18, 0x02BE, 0x01}, {17, 0x02BE, 0x02},
                      {16, 0x02BE, 0x04}, {19, 0x02BE, 0x08}, {20, 0x02BE, 0x10}};
  for (const auto& b : bits) {
    Hyper(0) = HyperOptions{};
    Hyper(0).Word(b.word) = 1;
    ModComm::InitCommData();
    ModComm::SetCommDataByHyper(1);
    // The two bytes are joined as a 16-bit value, 0x02BE high, so one comparison also proves the
    // other byte stayed clear.
    EXPECT_EQ(At(0x02BD) | At(0x02BE) << 8, b.address == 0x02BD ? b.mask : b.mask << 8) << "w" << b.word;
    Hyper(0) = HyperOptions{};
    ModComm::GetCommDataByHyper(1);
    HyperOptions expected;
    expected.Word(b.word) = 1;
    EXPECT_EQ(Hyper(0), expected) << "w" << b.word;
  }
}

// Words 5, 6 and 21 to 36 come from no byte of block 1, so a decode must leave their values of
// 100+w alone. The bit words all become 1 from the 0xFF bytes.
TEST_F(OptionArea, HyperReadKeepsTheWordsWithoutAPlace) {
  for (int w = 0; w < HyperOptions::kWords; ++w) Hyper(0).Word(w) = static_cast<Integer>(100 + w);
  PutImage(0x02B0, Bytes(16, 0x00));
  PutImage(0x02BD, {0xFF, 0xFF});  // bits 0 and 7, and 5-7, belong to nothing
  ModComm::GetCommDataByHyper(1);
  for (int w : {5, 6}) EXPECT_EQ(Hyper(0).Word(w), 100 + w);
  for (int w = 21; w <= 36; ++w) EXPECT_EQ(Hyper(0).Word(w), 100 + w);
  for (int w = 10; w <= 20; ++w) EXPECT_EQ(Hyper(0).Word(w), 1);
  EXPECT_EQ(Hyper(0).DisplayMode, 0);
}

// DisplayStyle picks where Notes.Newest goes. Style 0 puts it in byte 8 of block 1 (0x02B8), style
// 1 in byte 8 of block 2 (0x02C8), and style 2 in neither, which stays 0.
TEST_F(OptionArea, NewestNoteGoesInTheBlockTheDisplayStyleSelects) {
  ModGlobeV::DataImage.Notes.Newest = 9;
  const std::vector<std::tuple<int, int, int>> cases = {{0, 9, 0}, {1, 0, 9}, {2, 0, 0}};
  for (const auto& [style, inBlock1, inBlock2] : cases) {
    SCOPED_TRACE(style);
    Option().DisplayStyle = static_cast<Integer>(style);
    ModComm::InitCommData();
    ModComm::SetCommDataByHyper(1);
    ModComm::SetCommDataByHyper(2);
    EXPECT_EQ(At(0x02B8), inBlock1);
    EXPECT_EQ(At(0x02C8), inBlock2);
  }
  // Reading: the display style just decoded chooses the block.
  PutImage(0x0283, {1});
  PutImage(0x02B8, {4});
  PutImage(0x02C8, {6});
  // GetCommDataByOption has to run before the hyper decodes, because it decodes DisplayStyle from
  // 0x0283, and that style decides which block the note is read from.
  ModComm::GetCommDataByOption();
  ModComm::GetCommDataByHyper(1);
  ModComm::GetCommDataByHyper(2);
  EXPECT_EQ(ModGlobeV::DataImage.Notes.Newest, 6);
  PutImage(0x0283, {2});
  PutImage(0x02B8, {7});
  PutImage(0x02C8, {8});
  ModComm::GetCommDataByOption();
  ModComm::GetCommDataByHyper(1);
  ModComm::GetCommDataByHyper(2);
  EXPECT_EQ(ModGlobeV::DataImage.Notes.Newest, 6) << "style 2: left as it was";
}

// The hyper encoder rejects the same kinds of range error: a check box outside 0 to 1, and a byte
// outside 0 to 255, including the shared speaker and note values.
TEST_F(OptionArea, HyperValuesThatDoNotFitFailTheEncoder) {
  const std::vector<OptionFailureCase> cases = {
      {"check box of 2", [](::DataImage& d) { d.HyperSets[0].Options.VfoTrack = 2; }},
      {"main side of -1", [](::DataImage& d) { d.HyperSets[0].Options.MainSide = -1; }},
      {"display mode of 256", [](::DataImage& d) { d.HyperSets[0].Options.DisplayMode = 256; }},
      {"hyper speaker of 300", [](::DataImage& d) { d.HyperSpeaker[0] = 300; }},
      {"newest note of -1", [](::DataImage& d) { d.Notes.Newest = -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModGlobeV::DataImage = ::DataImage{};
    c.spoil(ModGlobeV::DataImage);
    ExpectEncoderFails([] { ModComm::SetCommDataByHyper(1); }, "SetCommDataByHyperError");
  }
}

}  // namespace
