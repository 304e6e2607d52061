// The DTMF areas: settings, own ID, digit packing of the kill, stun, PTT-ID and memory codes.
#include "radio_link/dtmf_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "image_fixture.h"

using namespace image_test;

namespace {


// SetUp gives the separator, group code and own ID values that the encoder sends unchanged, so a
// test that spoils one field is judged on that field.
class DtmfArea : public ImageTest {
 protected:
  // This is a reference into the global data image, so the encoder reads whatever a test writes
  // through it.
  DtmfSet& Dtmf() { return ModGlobeV::DataImage.Functions.Dtmf; }
  void SetUp() override {
    ImageTest::SetUp();
    Dtmf().Separator = 14;
    Dtmf().GroupCode = 255;
    Dtmf().OwnId.SetRaw("123");
  }
};

// Which code, where its digits and its length byte lie, and its field width.
struct Slot {
  const char* name;
  std::function<FixedText<24>*(DtmfSet&)> code24;
  std::function<FixedText<14>*(DtmfSet&)> code14;
  std::function<Integer&(DtmfSet&)> length;
  int digits;
  int lengthByte;
};

// Memory codes are 0x10 apart (Codes[0] at 0x0400, Codes[15] at 0x04F0), so the first and last
// codes bound the table.
const std::vector<Slot>& Slots() {
  static const std::vector<Slot> slots = {
      {"kill", nullptr, [](DtmfSet& d) { return &d.KillCode.Code; }, [](DtmfSet& d) -> Integer& { return d.KillCode.Length; }, 0x02F0, 0x02F7},
      {"stun", nullptr, [](DtmfSet& d) { return &d.StunCode.Code; }, [](DtmfSet& d) -> Integer& { return d.StunCode.Length; }, 0x02F8, 0x02FF},
      {"PTT-ID begin", [](DtmfSet& d) { return &d.PttIdBegin.Code; }, nullptr, [](DtmfSet& d) -> Integer& { return d.PttIdBegin.Length; }, 0x0340, 0x034C},
      {"PTT-ID end", [](DtmfSet& d) { return &d.PttIdEnd.Code; }, nullptr, [](DtmfSet& d) -> Integer& { return d.PttIdEnd.Length; }, 0x0350, 0x035C},
      {"code 1", [](DtmfSet& d) { return &d.Codes[0].Code; }, nullptr, [](DtmfSet& d) -> Integer& { return d.Codes[0].Length; }, 0x0400, 0x040C},
      {"code 16", [](DtmfSet& d) { return &d.Codes[15].Code; }, nullptr, [](DtmfSet& d) -> Integer& { return d.Codes[15].Length; }, 0x04F0, 0x04FC},
  };
  return slots;
}

// The helper writes through whichever accessor the slot has, so one loop covers both field widths.
void SetCode(const Slot& s, DtmfSet& d, const std::string& raw, Integer length) {
  if (s.code24) s.code24(d)->SetRaw(raw);
  else s.code14(d)->SetRaw(raw);
  s.length(d) = length;
}
std::string CodeRaw(const Slot& s, DtmfSet& d) { return s.code24 ? s.code24(d)->Raw() : s.code14(d)->Raw(); }
std::size_t Width(const Slot& s) { return s.code24 ? 24 : 14; }

// Two digits go into each byte, high nibble first; "123" with length 3 becomes 0x12 0x30, where
// the odd digit is padded with a 0 nibble.
TEST_F(DtmfArea, DigitsArePackedHighNibbleFirstInEverySlot) {
  struct Packing {
    std::string code;
    Integer length;
    Bytes digits;
  };
  const std::vector<Packing> packings = {
      {WithNul("123"), 3, {0x12, 0x30}},  // odd: the pad digit 0
      {WithNul("EF"), 2, {0xEF}},         // "*" and "#"
      {WithNul("a1"), 2, {0xA1}},         // lower-case hexadecimal is read too
      {WithNul(""), 0, {}},
      {"12345678901234", 14, {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34}},
      {WithNul("12345"), 3, {0x12, 0x30}},  // only the first `length` digits travel
  };
  for (const auto& s : Slots()) {
    for (const auto& p : packings) {
      SCOPED_TRACE(std::string(s.name) + " " + p.code);
      // The image is reinitialised before each case, so bytes from the previous packing cannot
      // show through.
      ModComm::InitCommData();
      SetCode(s, Dtmf(), p.code, p.length);
      ModComm::SetCommDataByDTMF();
      ASSERT_TRUE(ModGlobeV::WriteDataOk);
      Bytes slot = p.digits;
      slot.resize(s.lengthByte - s.digits, 0x00);  // the rest of the slot keeps the fill
      EXPECT_EQ(ImageSlice(s.digits, s.lengthByte - s.digits), slot);
      EXPECT_EQ(At(s.lengthByte), p.length);
    }
  }
}

TEST_F(DtmfArea, DigitsReadBackWithANulWhenShorterThanTheField) {
  for (const auto& s : Slots()) {
    SCOPED_TRACE(s.name);
    // With length 3, the F nibble after the third digit is ignored; the code reads back as "123",
    // a NUL and spaces out to the field width.
    PutImage(s.digits, {0x12, 0x3F});
    PutImage(s.lengthByte, {3});
    ModComm::GetCommDataByDTMF();
    EXPECT_EQ(s.length(Dtmf()), 3);
    EXPECT_EQ(CodeRaw(s, Dtmf()), WithNul("123") + std::string(Width(s) - 4, ' '));

    // A code that fills its field has no NUL.
    const int full = static_cast<int>(Width(s));
    Bytes digits;
    // Byte k holds k mod 16 in its high nibble and A in its low one, for example 0x0A then 0x1A,
    // which reads back as "0A1A" and so on in upper case.
    for (int k = 0; k < full / 2; ++k) digits.push_back(static_cast<std::uint8_t>(0x10 * (k % 16) + 0x0A));
    PutImage(s.digits, digits);
    PutImage(s.lengthByte, {static_cast<std::uint8_t>(full)});
    ModComm::GetCommDataByDTMF();
    std::string text;
    for (int k = 0; k < full / 2; ++k) text += std::string{"0123456789ABCDEF"[k % 16], 'A'};
    EXPECT_EQ(CodeRaw(s, Dtmf()), text);

    // A length above the maximum reads as 0.
    PutImage(s.lengthByte, {static_cast<std::uint8_t>(full + 1)});
    ModComm::GetCommDataByDTMF();
    EXPECT_EQ(s.length(Dtmf()), 0);
    EXPECT_EQ(CodeRaw(s, Dtmf()), WithNul("") + std::string(Width(s) - 1, ' '));
  }
}

// Lengths 15 and 25 exceed 14 and 24, so the length bytes and the first digit bytes at 0x02F0 and
// 0x0440 are sent as 0.
TEST_F(DtmfArea, LengthsAboveTheirMaximumAreSentAsZero) {
  Dtmf().KillCode.Code.SetRaw("12345678901234");
  Dtmf().KillCode.Length = 15;
  Dtmf().Codes[4].Code.SetRaw(std::string(24, '7'));
  Dtmf().Codes[4].Length = 25;
  const DtmfSet before = Dtmf();
  ModComm::SetCommDataByDTMF();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_EQ(At(0x02F7), 0);
  EXPECT_EQ(At(0x02F0), 0x00);
  EXPECT_EQ(At(0x044C), 0);
  EXPECT_EQ(At(0x0440), 0x00);
  EXPECT_EQ(Dtmf(), before) << "the data model keeps its values";
}

// A PTT-ID "9" of length 4 is padded to 0x90 0x00, and an empty memory code of length 3 sends zero
// digits but keeps its length byte 3; a stun code shorter than its length fails instead.
TEST_F(DtmfArea, MemoryAndPttIdCodesAreCompletedWithZeroKillAndStunCodesAreNot) {
  Dtmf().PttIdBegin.Code.SetRaw(WithNul("9"));
  Dtmf().PttIdBegin.Length = 4;
  Dtmf().Codes[1].Code.SetRaw(WithNul(""));
  Dtmf().Codes[1].Length = 3;
  ModComm::SetCommDataByDTMF();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_EQ(ImageSlice(0x0340, 2), (Bytes{0x90, 0x00}));
  EXPECT_EQ(ImageSlice(0x0410, 2), (Bytes{0x00, 0x00}));
  EXPECT_EQ(At(0x041C), 3);

  for (const std::string& code : {WithNul("12"), WithNul("")}) {
    Dtmf().StunCode.Code.SetRaw(code);
    Dtmf().StunCode.Length = 3;
    ExpectEncoderFails(ModComm::SetCommDataByDTMF, "SetCommDataByDTMFError");
  }
}

// Each pair maps a model value to the byte sent: the separator outside 10–15 becomes 14, the group
// code outside 10–15 and 255 becomes 255, a decode response above 2 becomes 0, and a first-digit
// delay above 250 becomes 0.
TEST_F(DtmfArea, SettingsAndTheirRepairs) {
  struct Case {
    const char* name;
    int address;
    std::function<void(DtmfSet&, int)> set;
    std::vector<std::pair<int, int>> sent;  // data model value -> byte
  };
  const std::vector<Case> cases = {
      {"Separator", 0x02E0, [](DtmfSet& d, int v) { d.Separator = static_cast<Integer>(v); },
       {{10, 10}, {15, 15}, {9, 14}, {16, 14}, {-1, 14}}},
      {"GroupCode", 0x02E1, [](DtmfSet& d, int v) { d.GroupCode = static_cast<Integer>(v); },
       {{10, 10}, {15, 15}, {255, 255}, {9, 255}, {16, 255}}},
      {"DecodeResponse", 0x02E2, [](DtmfSet& d, int v) { d.DecodeResponse = static_cast<Integer>(v); },
       {{0, 0}, {2, 2}, {3, 0}, {200, 0}}},
      {"FirstDigitDelay", 0x02E4, [](DtmfSet& d, int v) { d.FirstDigitDelay = static_cast<Integer>(v); },
       {{250, 250}, {251, 0}, {1000, 0}}},
      {"ResetTime", 0x02E5, [](DtmfSet& d, int v) { d.ResetTime = static_cast<Integer>(v); }, {{0, 0}, {255, 255}}},
      {"Sidetone", 0x02ED, [](DtmfSet& d, int v) { d.Sidetone = static_cast<Integer>(v); }, {{1, 1}}},
      {"PostSendDelay", 0x02EE, [](DtmfSet& d, int v) { d.PostSendDelay = static_cast<Integer>(v); }, {{9, 9}}},
      {"PauseTime", 0x02EF, [](DtmfSet& d, int v) { d.PauseTime = static_cast<Integer>(v); }, {{75, 75}}},
  };
  for (const auto& c : cases) {
    for (const auto& [value, byte] : c.sent) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
      // SetUp runs again so every case starts from the fixture's image and settings.
      SetUp();
      c.set(Dtmf(), value);
      const DtmfSet before = Dtmf();
      ModComm::SetCommDataByDTMF();
      ASSERT_TRUE(ModGlobeV::WriteDataOk);
      EXPECT_EQ(At(c.address), byte);
      EXPECT_EQ(Dtmf(), before) << "repairs are made on a copy";
    }
  }
  // These addresses lie between the settings and the own ID at 0x02E7–0x02E9, and stay 0x00.
  for (int a : {0x02E3, 0x02E6, 0x02EA, 0x02EB, 0x02EC}) EXPECT_EQ(At(a), 0x00) << std::hex << a;
}

// Read repairs differ by field: a separator byte of 9 reads as 14 but the image keeps 0x09, while
// a decode response of 3 and a delay of 251 become 0 in both the model and the image.
TEST_F(DtmfArea, SettingsReadFromTheRadio) {
  struct Case {
    int address;
    int byte;
    std::function<int(const DtmfSet&)> get;
    int value;
    int imageAfter;
  };
  const std::vector<Case> cases = {
      {0x02E0, 0x0C, [](const DtmfSet& d) { return d.Separator; }, 12, 0x0C},
      {0x02E0, 0x09, [](const DtmfSet& d) { return d.Separator; }, 14, 0x09},
      {0x02E1, 0x0C, [](const DtmfSet& d) { return d.GroupCode; }, 12, 0x0C},
      {0x02E1, 0xFF, [](const DtmfSet& d) { return d.GroupCode; }, 255, 0xFF},
      {0x02E1, 0x00, [](const DtmfSet& d) { return d.GroupCode; }, 255, 0x00},
      {0x02E2, 2, [](const DtmfSet& d) { return d.DecodeResponse; }, 2, 2},
      {0x02E2, 3, [](const DtmfSet& d) { return d.DecodeResponse; }, 0, 0},  // repaired in the image too
      {0x02E4, 250, [](const DtmfSet& d) { return d.FirstDigitDelay; }, 250, 250},
      {0x02E4, 251, [](const DtmfSet& d) { return d.FirstDigitDelay; }, 0, 0},
      {0x02E5, 0xFF, [](const DtmfSet& d) { return d.ResetTime; }, 255, 0xFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.address) + " " + std::to_string(c.byte));
    PutImage(c.address, {static_cast<std::uint8_t>(c.byte)});
    ModComm::GetCommDataByDTMF();
    EXPECT_EQ(c.get(Dtmf()), c.value);
    EXPECT_EQ(At(c.address), c.imageAfter);
  }
}

// An all-digit ID shorter than three is padded with '0' on the right; an ID holding letters sends
// "000"; each byte carries one digit value from 0 to 9.
TEST_F(DtmfArea, OwnIdIsCompletedOnTheRight) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"123", "123"}, {WithNul("7"), "700"}, {WithNul("45"), "450"}, {WithNul(""), "000"},
      {WithNul("AB"), "000"}, {WithNul("1A"), "000"},
  };
  for (const auto& [id, sent] : cases) {
    SCOPED_TRACE(id);
    Dtmf().OwnId.SetRaw(id);
    ModComm::SetCommDataByDTMF();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    EXPECT_EQ(ImageSlice(0x02E7, 3), (Bytes{static_cast<std::uint8_t>(sent[0] - '0'), static_cast<std::uint8_t>(sent[1] - '0'),
                                            static_cast<std::uint8_t>(sent[2] - '0')}));
    EXPECT_EQ(Dtmf().OwnId.Raw(), sent) << "the completed ID is kept";
  }
  // A number whose characters are not all digits cannot be sent.
  Dtmf().OwnId.SetRaw(WithNul("1."));
  ExpectEncoderFails(ModComm::SetCommDataByDTMF, "SetCommDataByDTMFError");
}

// Any byte above 9, such as 10 or 0xFF, makes the whole ID read as "000".
TEST_F(DtmfArea, OwnIdReadFromTheRadio) {
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {{7, 0, 0}, "700"}, {{0, 0, 9}, "009"}, {{1, 10, 2}, "000"}, {{0xFF, 0xFF, 0xFF}, "000"}};
  for (const auto& [bytes, id] : cases) {
    PutImage(0x02E7, bytes);
    ModComm::GetCommDataByDTMF();
    EXPECT_EQ(Dtmf().OwnId.Raw(), id);
  }
}

// These four fields have no place in the image, so reading leaves them as they were.
TEST_F(DtmfArea, ReadKeepsWhatTheImageDoesNotCarry) {
  Dtmf().Ani = 1;
  Dtmf().PttId = 3;
  Dtmf().SendTime = 5;
  Dtmf().PreSendDelay = 2;
  ModComm::GetCommDataByDTMF();
  EXPECT_EQ(Dtmf().Ani, 1);
  EXPECT_EQ(Dtmf().PttId, 3);
  EXPECT_EQ(Dtmf().SendTime, 5);
  EXPECT_EQ(Dtmf().PreSendDelay, 2);
}

// Each case starts again from SetUp and spoils one field only, so the failure can be traced to
// that field.
TEST_F(DtmfArea, ValuesThatCannotBeSentFailTheEncoder) {
  const std::vector<std::pair<const char*, std::function<void(DtmfSet&)>>> cases = {
      {"a digit that is not hexadecimal", [](DtmfSet& d) { d.Codes[15].Code.SetRaw("12G"); d.Codes[15].Length = 3; }},
      {"a key left in its key form", [](DtmfSet& d) { d.PttIdBegin.Code.SetRaw("1*2"); d.PttIdBegin.Length = 3; }},
      {"a blank inside a code", [](DtmfSet& d) { d.StunCode.Code.SetRaw("1 2"); d.StunCode.Length = 3; }},
      {"a kill code shorter than its length", [](DtmfSet& d) { d.KillCode.Code.SetRaw(WithNul("12")); d.KillCode.Length = 4; }},
      {"a negative length", [](DtmfSet& d) { d.PttIdEnd.Length = -1; }},
      {"a reset time of 256", [](DtmfSet& d) { d.ResetTime = 256; }},
      {"a negative first-digit delay", [](DtmfSet& d) { d.FirstDigitDelay = -1; }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    spoil(Dtmf());
    ExpectEncoderFails(ModComm::SetCommDataByDTMF, "SetCommDataByDTMFError");
  }
}

}  // namespace
