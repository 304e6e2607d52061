// The DTMF settings' text rules: the numeric test of code pieces, the rewrites of composed codes,
// the code boxes' texts and their store, the special call's composed code.
#include "signalling/dtmf_rules.h"

#include <gtest/gtest.h>

#include "stored_fields.h"

namespace {

using namespace DtmfRules;

TEST(DtmfRules, NumericTestTakesDigitsAndADigitExponentOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},    {"456", true},  {"1D2", true},  {"12D34", true},
      {"", false},    {"A", false},   {"D", false},   {"*", false},  {"#", false},
      {"1A2", false}, {"1D", false},  {"D2", false},  {"1DD2", false}, {"1d2", false},
      {" 12", false}, {"-1", false},  {"1.2", false}, {"12 ", false},
  };
  for (const auto& [text, numeric] : cases) EXPECT_EQ(IsNumeric(text), numeric) << '"' << text << '"';
}

TEST(DtmfRules, ShortCodesAreFilledOnTheRight) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "000"}, {"7", "700"}, {"12", "120"}, {"123", "123"}, {"1234", "1234"}};
  for (const auto& [text, filled] : cases) EXPECT_EQ(FillOnRight(text), filled) << text;
}

// Separator A and own ID 456, then the separator changes to B.
TEST(DtmfRules, SeparatorChangeRewritesTheComposedFormsOfTheOwnId) {
  const std::pair<const char*, const char*> cases[] = {
      {"123A456", "123B456"}, {"A456", "B456"},
      {"123*456", "123B456"},  // any key that is not a digit is taken as the old separator
      {"123A457", "123A457"},  // another ID
      {"12A4567", "12A4567"}, {"1234567", "1234567"}, {"1D2A456", "1D2B456"},  // "1D2" counts as a number
      {"4456", "4456"},       {"A45", "A45"},         {"", ""},
      {"123A4567", "123A4567"}, {"AB456", "AB456"},
  };
  for (const auto& [code, after] : cases) EXPECT_EQ(AfterSeparatorChange(code, "456", "B"), after) << code;
}

// Separator A; the own ID changes from 456 to 789.
TEST(DtmfRules, OwnIdChangeRewritesEveryComposedFormOfThePresentSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"123A456", "123A789"}, {"A456", "A789"},
      {"111A222", "111A789"},  // the old ID is not consulted
      {"123B456", "123B456"},  // B is not the present separator
      {"B456", "B456"},       {"12A3456", "12A3456"}, {"123A45", "123A45"}, {"1234567", "1234567"},
      {"A4*6", "A4*6"},       {"", ""},
  };
  for (const auto& [code, after] : cases) EXPECT_EQ(AfterOwnIdChange(code, "A", "789"), after) << code;
}

TEST(DtmfRules, CodeBoxesShowTheKeyFormCutToTheLengthAndStoreWhatTheyShow) {
  struct Case {
    std::string raw;
    Integer length;
    std::string shown;
  };
  const std::string full(24, '5');
  const Case cases[] = {
      {WithNul("12EF"), 4, "12*#"},
      {WithNul("12345"), 3, "123"},      // a length shorter than the code cuts it
      {WithNul("123"), 0, ""},
      {WithNul("123"), -1, ""},
      {full, 30, full},                  // a length above the field: the whole field
      {WithNul("123"), 6, "123"},        // a box ends at a NUL
      {"123", 5, "123  "},               // the field's padding
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    FixedText<24> code;
    code.SetRaw(c.raw);
    EXPECT_EQ(CodeText(code, c.length), c.shown);
  }

  // The store: the stored form, left-aligned and padded with spaces, and the box's length.
  const std::pair<const char*, const char*> stores[] = {{"12#", "12F"}, {"*A", "EA"}, {"", ""}};
  for (const auto& [text, stored] : stores) {
    FixedText<14> code;
    code.SetRaw(WithNul("99999999"));
    Integer length = 8;
    StoreCode(text, code, length);
    EXPECT_EQ(code.Raw(), std::string(stored) + std::string(14 - std::string(stored).size(), ' ')) << text;
    EXPECT_EQ(length, static_cast<Integer>(std::string(text).size())) << text;
  }
}

TEST(DtmfRules, SpecialCallComposesPartyCodeSeparatorAndOwnId) {
  struct Case {
    int type;
    const char* party;
    const char* sep;
    const char* id;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {kCallAni, "000", "A", "456", "000A456"},
      {kCallAni, "7", "A", "456", "700A456"},
      {kCallAni, "", "#", "456", "000#456"},
      {kCallAni, "123", "A", "4", "123A400"},  // an own ID not yet filled
      {kCallPttId, "999", "A", "456", "A456"},
      {kCallPttId, "", "*", "", "*000"},
      {-1, "123", "A", "456", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.party + c.sep + c.id);
    EXPECT_EQ(ComposeSpecialCall(c.type, c.party, c.sep, c.id), c.code);
  }
}

}  // namespace
