/*
 * Tests shared helpers for number and octal texts, file names, DTMF digits, five-tone repeat
 * coding and kill/stun codes. The five-tone cases depend on each other: IsCallWithSelfId compares
 * an own ID coded by the same repeat rule as EncodeRepeatDigits, and EncodeRepeatTones codes calls
 * with an own ID differently from other calls.
 */
#include "core/pub_fun.h"

#include <gtest/gtest.h>

#include "core/kill_stun_codes.h"

using namespace ModPubFun;

TEST(PubFun, ParseLongOrDefaultRoundsHalvesToEvenAndFallsBackToTheDefault) {
  struct Case {
    std::string text;
    std::int32_t expected;
  };
  // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2) but 2.51 gives 3;
  // surrounding spaces are accepted, trailing letters give the default.
  const Case cases[] = {
      {"", 7},   {"abc", 7},  {"12a", 7},   {"42", 42},         {" 42 ", 42},
      {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3},        {"-2147483648", INT32_MIN},
      // Beyond 32 bits: the default, not a failure.
      {"2147483648", 7},      {"99999999999", 7},     {"1" + std::string(400, '0'), 7},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLongOrDefault(c.text, 7), c.expected) << '"' << c.text << '"';
}

TEST(PubFun, HexadecimalAndOctalTexts) {
  EXPECT_EQ(ByteToHex2(0), "00");
  EXPECT_EQ(ByteToHex2(10), "0A");
  EXPECT_EQ(ByteToHex2(16), "10");
  EXPECT_EQ(ByteToHex2(255), "FF");
  struct Case {
    std::int32_t number;
    int width;
    const char* expected;
  };
  // The width is a minimum: 512 gets four digits, width 0 adds no zeros, and -1 prints as its
  // 32-bit unsigned value, 37777777777.
  const Case cases[] = {{19, 3, "023"}, {511, 3, "777"}, {8, 3, "010"}, {0, 3, "000"},
                        {512, 3, "1000"}, {7, 0, "7"},   {-1, 3, "37777777777"}};
  for (const auto& c : cases) EXPECT_EQ(ToOctalPadded(c.number, c.width), c.expected) << c.number;
}

TEST(PubFun, FileNameOfPathSplitsAtBothSeparators) {
  // The name is whatever follows the later of the last '\\' and the last '/'; a trailing separator
  // gives an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\radio\\data\\club.dat", "club.dat"},
      {"/home/op/radio/club.dat", "club.dat"},
      {"/home/op/odd\\name.dat", "name.dat"},
      {"C:\\radio/club.dat", "club.dat"},
      {"club.dat", "club.dat"},
      {"/home/op/", ""},
      {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(FileNameOfPath(path), name) << path;
}

TEST(PubFun, DtmfCodesAndTheirTexts) {
  // Code digits E and F stand for * and #; 0 to 9 and A to D pass unchanged both ways.
  EXPECT_EQ(DtmfCodeToText("12E4F"), "12*4#");
  EXPECT_EQ(DtmfTextToCode("12*4#"), "12E4F");
  const std::string all = "0123456789ABCDEF";
  EXPECT_EQ(DtmfCodeToText(all), "0123456789ABCD*#");
  EXPECT_EQ(DtmfTextToCode(DtmfCodeToText(all)), all);
  EXPECT_EQ(DtmfCodeToText(""), "");
}

TEST(FiveToneRepeat, EncodeRepeatDigits) {
  struct Case {
    std::string digits;
    const char* preceding;
    const char* expected;
  };
  // A tone equal to the tone just sent becomes E, so in 11111 the third 1 follows an E and goes
  // out as 1. A call starting with E is coded over positions 2 to 8 only. Trailing spaces and NULs
  // are dropped first.
  const Case cases[] = {
      {"11111", "X", "1E1E1"},  // a third equal tone is sent as itself again
      {"12234", "X", "12E34"},
      {"23456", "2", "E3456"},  // the preceding tone takes part, then is dropped
      {"22", "2", "E2"},
      {"113", "X", "1E3"},
      {"1112", "X", "1E12"},
      {"1212", "X", "1212"},
      {"E112345E41", "X", "E1E2345E41"},      // data call: the message is not coded
      {"E122222222222", "X", "E12E2E2E22222"},  // positions 2-8 coded, 9-13 copied
      {"1123  ", "X", "1E23"},
      {std::string("1123\0\0", 6), "X", "1E23"},
      {"", "X", ""},
      {"", "5", ""},
      {"   ", "X", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EncodeRepeatDigits(c.digits, c.preceding), c.expected) << '"' << c.digits << "\" after " << c.preceding;
}

TEST(FiveToneRepeat, IsCallWithSelfId) {
  struct Case {
    const char* call;
    const char* own;
    bool expected;
  };
  // A call qualifies when SelfID follows five called tones, directly or after one A to F
  // separator, or when its last five tones equal the own ID repeat-coded after the called ID's
  // last tone: own 56789 after 12345 becomes E6789.
  const Case cases[] = {
      {"12345SelfID", "67890", true},
      {"12345SelfID", "", true},
      {"12345ASelfID", "67890", true},
      {"12345aSelfID", "67890", true},
      {"12345GSelfID", "67890", false},  // G is not a hexadecimal digit
      {"123456SelfID", "67890", false},  // a digit is no separator
      {"1234SelfID", "67890", false},
      {"123SelfID", "67890", false},  // 9 characters: never
      {"1234567890", "67890", true},
      {"12345A67890", "67890", true},
      {"12345B67890", "67890", true},
      {"12345f67890", "67890", true},
      {"12345567890", "67890", false},  // 6th character not A-F
      {"1234567890", "6789", false},    // own ID must have 5 characters
      {"1234567891", "67890", false},
      {"123456789", "56789", false},
      {"1234E4E567", "44567", true},  // own ID stored repeat-coded
      {"12345E6789", "56789", true},  // coded after the called ID's last tone
      {"123456789012", "89012", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCallWithSelfId(c.call, c.own), c.expected) << c.call << " / " << c.own;
}

TEST(FiveToneRepeat, EncodeRepeatTonesCodesCallsWithTheOwnIdByTheirOwnRule) {
  EXPECT_EQ(EncodeRepeatSelfIdCall("11345A55555"), "1E345A5E5E5");
  EXPECT_EQ(EncodeRepeatSelfIdCall(""), "");
  struct Case {
    const char* call;
    const char* own;
    const char* expected;
  };
  const Case cases[] = {
      // The separator after an equal tone and the own ID's first tone stay uncoded.
      {"1234AA67890", "67890", "1234AA67890"},
      {"1234AA6789", "67890", "1234AE6789"},  // not a call with the own ID
      {"11111SelfID", "", "1E1E1SelfID"},
      {"11111ASelfID", "", "1E1E1ASelfID"},
      {"1234567890", "67890", "1234567890"},
      {"112", "67890", "1E2"},
      {"", "67890", ""},
  };
  for (const auto& c : cases) {
    // Coding replaces a repeated tone by E and never removes one, so every result keeps the call's
    // length.
    const std::string coded = EncodeRepeatTones(c.call, c.own);
    EXPECT_EQ(coded, c.expected) << c.call;
    EXPECT_EQ(coded.size(), std::string(c.call).size()) << c.call;
  }
}

TEST(SelfKillStun, MakeCodesDistinct) {
  struct Case {
    std::string own, kill, stun;
    const char* killAfter;
    const char* stunAfter;
  };
  // Kill is raised by one in its last hex digit when it equals the own ID, and stun until it
  // differs from both, so three equal codes give +1 and +2; comparison follows trimming at the NUL
  // and trailing spaces.
  const Case cases[] = {
      {"123", "123", "124", "124", "125"},
      {"129", "129", "129", "12A", "12B"},  // all equal: kill +1, stun +2
      {"12F", "12F", "12F", "120", "121"},  // F wraps to 0
      {"ABF", "ABF", "", "AB0", ""},
      {"", "5", "5", "5", "6"},             // an empty own ID matches nothing
      {"123", "456", "789", "456", "789"},
      {"123", std::string("123\0\0\0", 6), "124  ", "124", "125"},  // trimmed at the NUL
      {"12G", "12G", "12G", "12G", "12G"},  // last character not hexadecimal: left alone
  };
  for (auto c : cases) {
    const std::string own = c.own;
    ModSelfKillStun::MakeCodesDistinct(c.own, c.kill, c.stun);
    EXPECT_EQ(c.kill, c.killAfter) << own;
    EXPECT_EQ(c.stun, c.stunAfter) << own;
    EXPECT_EQ(c.own, own);
  }
}

TEST(SelfKillStun, MakeCodeDifferOnlyTouchesEqualNonEmptyCodes) {
  std::string code = "12a";
  // Comparison ignores letter case and the raised digit comes out in capitals: 12a becomes 12B.
  ModSelfKillStun::MakeCodeDiffer("12a", code);
  EXPECT_EQ(code, "12B");
  code = "12";
  ModSelfKillStun::MakeCodeDiffer("123", code);
  EXPECT_EQ(code, "12");
  code = "";
  ModSelfKillStun::MakeCodeDiffer("", code);
  EXPECT_EQ(code, "");
}
