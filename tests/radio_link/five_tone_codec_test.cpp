// The 5-Tone areas: settings and own ID, timing, user tones, PTT-ID codes, information codes,
// the 100 codes and their bitmap.
#include "radio_link/five_tone_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "image_fixture.h"

using namespace image_test;

namespace {


class FiveToneArea : public ImageTest {
 protected:
  // Returns a reference into the process-wide ModGlobeV::DataImage, so what a test sets here is
  // what SetCommDataBy5Tone encodes and what GetCommDataBy5Tone overwrites.
  FiveToneSet& FiveTone() { return ModGlobeV::DataImage.Functions.FiveTone; }
  void SetUp() override {
    ImageTest::SetUp();
    // Marks every code empty, so only the codes a test fills can clear their bit in the used-code
    // bitmap at 0x0380.
    for (auto& c : FiveTone().Codes) c.Empty = 1;
  }
};

TEST_F(FiveToneArea, SettingsOwnIdAndTiming) {
  FiveToneSet& f = FiveTone();
  // Settings[3] is the own-ID length: OwnIdReadFromTheRadio puts its length byte at 0x0323, which
  // is 0x0320 + 3.
  const Byte settings[5] = {9, 1, 3, 3, 70};
  std::copy(settings, settings + 5, f.Settings);
  f.OwnId.SetRaw(WithNul("123"));
  for (int i = 0; i < 4; ++i) f.Timing[i] = static_cast<Byte>(0x10 + i);
  for (int i = 0; i < 6; ++i) f.TimingWords[i] = static_cast<Integer>(0x20 + i);
  ModGlobeV::DataImage.FiveToneDecodeTime = 0x33;
  ModComm::SetCommDataBy5Tone();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // The 22 bytes end at 0x0335, the last address of this area's range. Timing is stored 1, 2, 3,
  // 0, so Timing[0] = 0x10 lands at 0x032E. The six words are split around the decode time: word 3
  // (0x23) follows it at 0x0335.
  EXPECT_EQ(ImageSlice(0x0320, 22), (Bytes{9, 1, 3, 3, 70,                   // settings
                                           1, 2, 3, 0, 0,                    // own ID
                                           0x00,                             // unclaimed
                                           0x11, 0x12, 0x13, 0x10,           // Timing 1, 2, 3, 0
                                           0x20, 0x24, 0x25, 0x22, 0x21,     // TimingWords 0, 4, 5, 2, 1
                                           0x33, 0x23}));                    // decode time, TimingWords 3

  // The set is copied and then cleared, so every value checked afterwards must come from the
  // image. The decode time is zeroed for the same reason.
  const FiveToneSet sent = f;
  f = FiveToneSet{};
  ModGlobeV::DataImage.FiveToneDecodeTime = 0;
  ModComm::GetCommDataBy5Tone();
  // The three digits are followed by a NUL, and the rest of the six characters is padded with
  // spaces.
  EXPECT_EQ(FiveTone().OwnId.Raw(), WithNul("123") + "  ");
  EXPECT_TRUE(std::equal(sent.Settings, sent.Settings + 5, FiveTone().Settings));
  EXPECT_TRUE(std::equal(sent.Timing, sent.Timing + 4, FiveTone().Timing));
  EXPECT_TRUE(std::equal(sent.TimingWords, sent.TimingWords + 6, FiveTone().TimingWords));
  EXPECT_EQ(ModGlobeV::DataImage.FiveToneDecodeTime, 0x33);
}

TEST_F(FiveToneArea, OwnIdReadFromTheRadio) {
  // Each tuple is the length byte, the five ID bytes, the expected text and the kept length. Each
  // byte is printed as its decimal number. In the second case the bytes 12 and 3 give "123" over
  // two bytes. In the last case the length is clamped to 5, and the five 255s are cut to six
  // characters with no NUL.
  const std::vector<std::tuple<int, Bytes, std::string, int>> cases = {
      {3, {1, 2, 3, 0, 0}, WithNul("123") + "  ", 3},
      {2, {12, 3, 0, 0, 0}, WithNul("123") + "  ", 2},  // each byte written as a number, unchecked
      {0, {1, 2, 3, 4, 5}, WithNul("") + "     ", 0},
      {5, {1, 2, 3, 4, 5}, WithNul("12345"), 5},
      {6, {1, 2, 3, 4, 5}, WithNul("12345"), 5},  // the length stays within the five bytes
      {255, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "255255", 5},
  };
  for (const auto& [length, bytes, id, keptLength] : cases) {
    SCOPED_TRACE(length);
    // 0x0323 is Settings[3], the own-ID length. The ID bytes start at 0x0325.
    PutImage(0x0323, {static_cast<std::uint8_t>(length)});
    PutImage(0x0325, bytes);
    ModComm::GetCommDataBy5Tone();
    EXPECT_EQ(FiveTone().OwnId.Raw(), id);
    EXPECT_EQ(FiveTone().OwnIdLength(), keptLength);
  }
}

TEST_F(FiveToneArea, CodeEntryPackingAndPeriod) {
  struct Case {
    std::string code;
    int length;
    int period;
    Bytes head;    // a + 1 .. a + 3
    Bytes digits;  // from a + 4
  };
  // An entry at a holds the standard, length and period at a + 1 .. a + 3. The digits are packed
  // two per byte, high nibble first, and a short code is completed with E: "12345" gives 0x12 0x34
  // 0x5E. A period outside 30..100 (20, 101 and 29 here) is written as 70. Lowercase digits are
  // taken: "ab" gives 0xAB.
  const std::vector<Case> cases = {
      {"12345", 5, 70, {3, 5, 70}, {0x12, 0x34, 0x5E}},
      {"1234", 4, 30, {3, 4, 30}, {0x12, 0x34}},
      {"12", 4, 100, {3, 4, 100}, {0x12, 0xEE}},  // completed with the repeat tone
      {WithNul("ab"), 2, 20, {3, 2, 70}, {0xAB}},  // period repaired in the image only
      {"", 0, 101, {3, 0, 70}, {}},
      {std::string(40, '9'), 40, 29, {3, 40, 70}, Bytes(20, 0x99)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Each case starts from a fresh fill, so bytes a case does not write cannot leak from an
    // earlier case.
    ModComm::InitCommData();
    FiveToneCode code;
    code.Standard = 3;
    code.Length = static_cast<Byte>(c.length);
    code.Period = static_cast<Byte>(c.period);
    code.Code.SetRaw(c.code);
    code.Name.SetRaw(WithNul("BOB"));
    // The last argument is the name flag. With it, the name is written at a + 0x18.
    ASSERT_TRUE(ModComm::SetCommDataByCodeEntry(code, 0x0D20, true));
    EXPECT_EQ(At(0x0D20), 0x00) << "a + 0 is not written";
    EXPECT_EQ(ImageSlice(0x0D21, 3), c.head);
    Bytes digits = c.digits;
    // Twenty digit bytes hold up to 40 digits. Bytes past the code keep the fill, 0x00.
    digits.resize(20, 0x00);
    EXPECT_EQ(ImageSlice(0x0D24, 20), digits);
    // In the name, the NUL and the padding become spaces, and the eighth byte is 0x00.
    EXPECT_EQ(ImageSlice(0x0D38, 8), (Bytes{'B', 'O', 'B', ' ', ' ', ' ', ' ', 0x00}));

    FiveToneCode back;
    // The preset 55 shows that the read replaces the period with the image byte, here the 70
    // written for an out-of-range period.
    back.Period = 55;
    ModComm::GetCommDataByCodeEntry(back, 0x0D20, true);
    EXPECT_EQ(back.Length, c.length);
    EXPECT_EQ(back.Period, c.head[2]);
    // Builds the expected text: cut at the NUL, upper case, E up to the length, then spaces to 40.
    // For example, "12" with length 4 gives "12EE" and 36 spaces.
    std::string expected = c.code.substr(0, c.code.find('\0'));
    for (char& ch : expected) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    expected.resize(c.length, 'E');
    EXPECT_EQ(back.Code.Raw(), expected + std::string(40 - expected.size(), ' '));
    EXPECT_EQ(back.Name.Raw(), "BOB    ");
  }
}

TEST_F(FiveToneArea, CodeEntryReadFromTheRadio) {
  struct Case {
    Bytes head;
    bool withName;
    int length;
    int period;
    std::string code;
  };
  // A read period of 101 becomes 70, while 30 and 100 are kept. A length above the limit is
  // clamped: to 40 with a name, and to 24 without one. Digits past the three written bytes read as
  // '0' from the fill.
  const std::vector<Case> cases = {
      {{0, 1, 5, 101}, true, 5, 70, "12345"},
      {{0, 1, 5, 30}, true, 5, 30, "12345"},
      {{0, 1, 41, 100}, true, 40, 100, "12345E" + std::string(34, '0')},  // above 40: clamped
      {{0, 1, 25, 50}, false, 24, 50, "12345E" + std::string(18, '0')},   // a PTT-ID holds 24
  };
  for (const auto& c : cases) {
    ModComm::InitCommData();
    PutImage(0x0D00, c.head);
    PutImage(0x0D04, {0x12, 0x34, 0x5E});
    // The NUL ends the name, so the 'X' after it is not read.
    PutImage(0x0D18, {'N', 0x00, 'X'});
    FiveToneCode code;
    // Without the name flag this name must survive the read, padded to seven characters.
    code.Name.SetRaw("KEEP");
    ModComm::GetCommDataByCodeEntry(code, 0x0D00, c.withName);
    EXPECT_EQ(code.Length, c.length);
    EXPECT_EQ(code.Period, c.period);
    EXPECT_EQ(code.Code.Raw().substr(0, c.length), c.code);
    EXPECT_EQ(code.Name.Raw(), c.withName ? WithNul("N") + "     " : "KEEP   ");
  }
}

TEST_F(FiveToneArea, PttIdCodesStayInTheirSixteenByteSlots) {
  FiveTone().PttIdBegin.Length = 24;
  FiveTone().PttIdBegin.Code.SetRaw(std::string(24, '1'));
  FiveTone().PttIdBegin.Name.SetRaw("NAME");
  FiveTone().PttIdEnd.Length = 3;
  FiveTone().PttIdEnd.Code.SetRaw("123");
  ModComm::SetCommDataBy5Tone();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // The begin code's 24 digits fill the twelve bytes from 0x0364, so its slot starts at 0x0360.
  // Nothing spills into the end slot at 0x0370.
  EXPECT_EQ(ImageSlice(0x0364, 12), Bytes(12, 0x11));
  // The end slot starts at 0x0370 and holds no name. Its period, which this test does not set, is
  // written as 70, and "123" packs to 0x12 0x3E.
  EXPECT_EQ(ImageSlice(0x0370, 6), (Bytes{0x00, 0, 3, 70, 0x12, 0x3E}));

  FiveTone().PttIdBegin.Length = 25;  // more than 24 digits do not fit
  ExpectEncoderFails(ModComm::SetCommDataBy5Tone, "SetCommDataBy5ToneError");
}

// The image carries no Empty or Reserved bytes, and no PTT-ID names, so a read must leave those
// fields as they were.
TEST_F(FiveToneArea, ReadKeepsWhatTheImageDoesNotCarry) {
  FiveTone().PttIdBegin.Empty = 1;
  FiveTone().PttIdBegin.Reserved = 7;
  FiveTone().PttIdBegin.Name.SetRaw("BEGIN");
  FiveTone().PttIdEnd.Name.SetRaw("END");
  FiveTone().Codes[3].Reserved = 9;
  ModComm::GetCommDataBy5Tone();
  EXPECT_EQ(FiveTone().PttIdBegin.Empty, 1);
  EXPECT_EQ(FiveTone().PttIdBegin.Reserved, 7);
  EXPECT_EQ(FiveTone().PttIdBegin.Name.Raw(), "BEGIN  ");
  EXPECT_EQ(FiveTone().PttIdEnd.Name.Raw(), "END    ");
  EXPECT_EQ(FiveTone().Codes[3].Reserved, 9);
}

TEST_F(FiveToneArea, InformationCodes) {
  FiveToneInfoCode info;
  info.Function = 5;
  info.Response = 2;
  info.Length = 3;
  info.Code.SetRaw("1A3");
  info.Text.SetRaw(WithNul("HELP"));
  ASSERT_TRUE(ModComm::SetCommDataByInfoCode(info, 0x0920));
  // An information code takes 32 bytes: function, response, length, then one digit per byte (not
  // packed), and the text from +16. The text is padded with 0 rather than with spaces.
  EXPECT_EQ(ImageSlice(0x0920, 32), (Bytes{5, 2, 3, 0x01, 0x0A, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           'H', 'E', 'L', 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  FiveToneInfoCode back;
  ModComm::GetCommDataByInfoCode(back, 0x0920);
  EXPECT_EQ(back.Code.Raw(), "1A3" + std::string(9, ' '));
  EXPECT_EQ(back.Text.Raw(), WithNul("HELP") + "  ");
  EXPECT_EQ(back.Function, 5);

  // A one-digit code with length 3 is completed with 0x0E bytes, as code entries are.
  info.Code.SetRaw(WithNul("7"));
  info.Text.SetRaw(WithNul(""));
  ASSERT_TRUE(ModComm::SetCommDataByInfoCode(info, 0x0920));
  EXPECT_EQ(ImageSlice(0x0923, 3), (Bytes{0x07, 0x0E, 0x0E})) << "completed with E";
  EXPECT_EQ(ImageSlice(0x0930, 7), Bytes(7, 0x00));
  ModComm::GetCommDataByInfoCode(back, 0x0920);
  EXPECT_EQ(back.Text.Raw(), WithNul("") + "      ") << "an empty text reads back empty";
}

TEST_F(FiveToneArea, InformationCodeReadFromTheRadio) {
  struct Case {
    Bytes head;
    Bytes digits;
    int function, response, length;
    std::string code;
  };
  // All-0xFF head bytes read back as zeros. A length from 13 to 254 is cut to 12. A digit byte of
  // 0x1F prints as "1F", and the length of 2 then drops the following byte.
  const std::vector<Case> cases = {
      {{0xFF, 0xFF, 0xFF}, {1, 2}, 0, 0, 0, ""},
      {{7, 1, 13}, Bytes(12, 0x0B), 7, 1, 12, std::string(12, 'B')},  // 13..254: cut to the 12 digits
      {{7, 1, 254}, Bytes(12, 0x0C), 7, 1, 12, std::string(12, 'C')},
      {{7, 1, 2}, {0x1F, 0x02}, 7, 1, 2, "1F"},  // a byte above 15 gives two digits, cut to the length
  };
  for (const auto& c : cases) {
    ModComm::InitCommData();
    PutImage(0x0900, c.head);
    PutImage(0x0903, c.digits);
    FiveToneInfoCode info;
    ModComm::GetCommDataByInfoCode(info, 0x0900);
    EXPECT_EQ(info.Function, c.function);
    EXPECT_EQ(info.Response, c.response);
    EXPECT_EQ(info.Length, c.length);
    EXPECT_EQ(info.Code.Raw().substr(0, c.code.size()), c.code);
  }
}

// For example, k = 50 uses byte 0x0386 and bit 2, so that byte reads 0xFB, and its entry is at
// 0x1340. The digit "1" packs to 0x1E.
TEST_F(FiveToneArea, CodeBitmapAndSlots) {
  // Code k is bit k mod 8 of 0x0380 + k / 8; its entry at 0x0D00 + 32 k.
  for (int k : {0, 7, 8, 50, 99}) {
    // Calling SetUp again resets the configuration and the image and marks every code empty, so
    // each k is checked alone.
    SetUp();
    FiveTone().Codes[k].Empty = 0;
    FiveTone().Codes[k].Standard = 0x0F;
    FiveTone().Codes[k].Length = 1;
    FiveTone().Codes[k].Code.SetRaw("1");
    ModComm::SetCommDataBy5Tone();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    for (int byte = 0; byte < 13; ++byte) {
      // A used code clears its bit. Thirteen bytes cover 104 bits, and codes 0..99 use the first
      // 100 of them.
      const int expected = byte == k / 8 ? 0xFF & ~(1 << (k % 8)) : 0xFF;
      EXPECT_EQ(At(0x0380 + byte), expected) << "code " << k << " byte " << byte;
    }
    EXPECT_EQ(At(0x0D00 + 32 * k + 1), 0x0F);
    EXPECT_EQ(At(0x0D00 + 32 * k + 4), 0x1E);
    EXPECT_EQ(At(0x038D), 0xFF) << "the 2-Tone bitmap is not touched";
    ModComm::GetCommDataBy5Tone();
    // The read sets each Empty flag from the bitmap alone, so only code k comes back as used.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(FiveTone().Codes[i].Empty, i == k ? 0 : 1) << i;
  }
}

TEST_F(FiveToneArea, ValuesThatCannotBeSentFailTheEncoder) {
  // Each lambda spoils one field of a freshly reset set. The encoder must then clear WriteDataOk
  // and show only its own message. The own-ID cases use Settings[3] as the length, which must not
  // exceed 5 or the digits present.
  const std::vector<std::pair<const char*, std::function<void(FiveToneSet&)>>> cases = {
      {"an own ID that is not decimal", [](FiveToneSet& f) { f.Settings[3] = 2; f.OwnId.SetRaw(WithNul("1A")); }},
      {"an own ID shorter than its length", [](FiveToneSet& f) { f.Settings[3] = 3; f.OwnId.SetRaw(WithNul("12")); }},
      {"an own-ID length above 5", [](FiveToneSet& f) { f.Settings[3] = 6; f.OwnId.SetRaw("123456"); }},
      {"a code digit that is not hexadecimal", [](FiveToneSet& f) { f.Codes[0].Length = 2; f.Codes[0].Code.SetRaw("1G"); }},
      {"a code of more than 40 digits", [](FiveToneSet& f) { f.Codes[0].Length = 41; }},
      {"an information code of more than 12 digits", [](FiveToneSet& f) { f.InfoCodes[15].Length = 13; }},
      {"an information digit that is not hexadecimal", [](FiveToneSet& f) { f.InfoCodes[0].Length = 1; f.InfoCodes[0].Code.SetRaw("X"); }},
      {"an Empty flag of 2", [](FiveToneSet& f) { f.Codes[42].Empty = 2; }},
      {"a timing word of 256", [](FiveToneSet& f) { f.TimingWords[5] = 256; }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    spoil(FiveTone());
    ExpectEncoderFails(ModComm::SetCommDataBy5Tone, "SetCommDataBy5ToneError");
  }

  // Characters that do not fit one byte: a code name, an information text.
  SetUp();
  // The GBK page stays selected until the scope ends, and TearDown selects windows-1252 again.
  CodePageScope gbk(AnsiCodec::CodePage::Gbk);
  FiveTone().Codes[7].Name.Assign("\xE4\xB8\xAD");
  ExpectEncoderFails(ModComm::SetCommDataBy5Tone, "SetCommDataBy5ToneError");
  // The name is cleared so that only the information text can cause the second failure.
  FiveTone().Codes[7].Name.SetRaw("");
  FiveTone().InfoCodes[3].Text.Assign("\xE4\xB8\xAD");
  ExpectEncoderFails(ModComm::SetCommDataBy5Tone, "SetCommDataBy5ToneError");
}

}  // namespace
