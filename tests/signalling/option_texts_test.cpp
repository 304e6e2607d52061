/*
 * Checks the conversions between the option texts a dialog shows and their stored forms: a
 * scrambler frequency in Hz and its stored 16-bit number, a 7-byte password, and a 14-character
 * power-on text split one character per box. Each test goes from text to stored form and back. The
 * last test repeats the round trip under each code page from StoredBytesCases, and requires that a
 * text stored back unchanged keeps its exact bytes while an edited one is encoded anew.
 */
#include "signalling/option_texts.h"

#include <gtest/gtest.h>

#include "undecodable_texts.h"

namespace {

// Builds the string from a string_view, so a literal given with an explicit length keeps its
// embedded NULs.
std::string Raw(std::string_view s) { return std::string(s); }

}  // namespace

TEST(OptionTexts, ScramblerHzToStoredAndBack) {
  struct Case {
    const char* box;
    Long stored;
    const char* shownAgain;
  };
  // A stored value reads back as the same text, except where the box exceeds 16 bits: 99999 is
  // stored as 10928 and then shows 4002.
  const Case cases[] = {
      {"1000", 2731, "1000"},   {"3000", 8192, "3000"}, {"9999", 27305, "9999"}, {"0", 0, "0"},
      {"", 0, "0"},             // an emptied box stores 0
      {"23999", 65535, "23999"},  // what a stored 65535 shows comes back as 65535
      {"99999", 10928, "4002"},   // kept to the radio's 16 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OptionTexts::ScramblerFromText(c.box), c.stored) << c.box;
    EXPECT_EQ(OptionTexts::ScramblerText(c.stored), c.shownAgain) << c.box;
  }
  EXPECT_EQ(OptionTexts::ScramblerText(65535), "23999");
}

TEST(OptionTexts, PasswordEndsWithNulWhenShorterThanItsField) {
  // A password shorter than 7 characters gets one NUL after it and blanks up to the end. A
  // password of exactly 7 characters has no room for the NUL.
  const std::pair<const char*, std::string> cases[] = {
      {"", Raw({"\0      ", 7})},
      {"1234", Raw({"1234\0  ", 7})},
      {"123456", Raw({"123456\0", 7})},
      {"1234567", "1234567"},
  };
  for (const auto& [text, raw] : cases) {
    FixedText<7> stored;
    stored.SetRaw("9999999");  // a password other than the text, so that the text is an edit
    OptionTexts::StorePassword(text, stored);
    EXPECT_EQ(stored.Raw(), raw) << text;
    EXPECT_EQ(OptionTexts::PasswordText(stored), text);
  }
  FixedText<7> stored;
  // A NUL in the middle ends the password, even though characters follow it.
  stored.SetRaw(Raw({"12\0 456", 7}));
  EXPECT_EQ(OptionTexts::PasswordText(stored), "12") << "nothing after the NUL is shown";
}

TEST(OptionTexts, PowerOnTextOneCharacterPerBox) {
  struct Case {
    std::string raw;
    std::array<const char*, 14> boxes;
    std::string storedBack;  // the boxes stored again
  };
  // A blank in the stored text shows as an empty box, and an empty box stores a blank. A NUL ends
  // the text, so every box after it is empty and the text stored back has blanks from the NUL
  // onward.
  const Case cases[] = {
      {"Welcome       ", {"W", "e", "l", "c", "o", "m", "e", "", "", "", "", "", "", ""}, "Welcome       "},
      {"AB CD         ", {"A", "B", "", "C", "D", "", "", "", "", "", "", "", "", ""}, "AB CD         "},
      {"Welcome1234567", {"W", "e", "l", "c", "o", "m", "e", "1", "2", "3", "4", "5", "6", "7"}, "Welcome1234567"},
      {Raw({"AB\0CD         ", 14}), {"A", "B", "", "", "", "", "", "", "", "", "", "", "", ""}, "AB            "},
  };
  for (const auto& c : cases) {
    FixedText<14> stored;
    stored.SetRaw(c.raw);
    const auto boxes = OptionTexts::PowerOnBoxes(stored);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(boxes[i], c.boxes[i]) << c.raw << " box " << i;
    FixedText<14> back;
    OptionTexts::StorePowerOnText(boxes, back);
    EXPECT_EQ(back.Raw(), c.storedBack) << c.raw;
  }
}

// The power-on text and the password stored back as their boxes show them keep their bytes,
// whatever the code page can show; an edited text is encoded from the boxes.
TEST(OptionTexts, UneditedTextsKeepTheirBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    FixedText<14> text;
    // The case's bytes, repeated twice, make up the power-on text.
    text.SetRaw(c.raw + c.raw);
    const FixedText<14> textBefore = text;
    std::array<std::string, OptionTexts::kPowerOnBoxes> boxes = OptionTexts::PowerOnBoxes(text);
    OptionTexts::StorePowerOnText(boxes, text);
    EXPECT_EQ(text, textBefore);
    // Changing one box turns the text into an edit. It is then encoded from the boxes, and its
    // first byte becomes Z.
    boxes[0] = "Z";
    OptionTexts::StorePowerOnText(boxes, text);
    EXPECT_EQ(text.Raw()[0], 'Z');

    FixedText<7> password;
    password.SetRaw(c.raw);
    const FixedText<7> passwordBefore = password;
    OptionTexts::StorePassword(OptionTexts::PasswordText(password), password);
    EXPECT_EQ(password, passwordBefore);
    // An edited password is encoded anew: two characters, a NUL, then blanks.
    OptionTexts::StorePassword("12", password);
    EXPECT_EQ(password.Raw(), std::string("12\0    ", 7));
  }
}
