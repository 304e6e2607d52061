/*
 * Tests FixedText, a field of exactly seven bytes, and the AnsiCodec conversions it uses, under a
 * code page chosen per test with CodePageScope. The tests cover padding with spaces, the optional
 * terminating NUL and cutting long text without splitting a double-byte character. They also check
 * that Windows-1252 converts every byte back and forth unchanged, and how GBK characters are
 * encoded. A last test maps locale names to a code page, and only Chinese mainland names pick GBK.
 */
#include "platform/ansi_codec.h"

#include <gtest/gtest.h>

#include "code_page_scope.h"
#include "platform/fixed_text.h"

namespace {
std::string Raw(const FixedText<7>& t) { return t.Raw(); }
}  // namespace

TEST(FixedText, CutPadAndEmptyForms) {
  CodePageScope cp(AnsiCodec::CodePage::Windows1252);
  FixedText<7> t;
  EXPECT_EQ(Raw(t), std::string(7, '\0')) << "records are zero-initialised";
  // Assign pads with spaces, while AssignWithNul writes one NUL after the text and pads the rest
  // with spaces; a seven-byte value fills the field with no NUL, and longer text is cut to seven
  // bytes.
  t.Assign("ABC");
  EXPECT_EQ(Raw(t), "ABC    ");
  t.AssignWithNul("ABC");
  EXPECT_EQ(Raw(t), std::string("ABC\0   ", 7));
  t.AssignWithNul("");
  EXPECT_EQ(Raw(t), std::string("\0      ", 7));
  t.AssignWithNul("ABCDEFG");
  EXPECT_EQ(Raw(t), "ABCDEFG") << "a full-width value leaves no room for the NUL";
  t.Assign("ABCDEFGHIJ");
  EXPECT_EQ(Raw(t), "ABCDEFG");
  EXPECT_EQ(t.Value(), "ABCDEFG");
}

TEST(FixedText, NeverCutsADoubleByteCharacter) {
  CodePageScope cp(AnsiCodec::CodePage::Gbk);
  FixedText<7> t;
  // The cut falls after the second Chinese character, and the byte left over becomes a space
  // padding the field instead of half of the third character.
  t.Assign("AB中文字");  // 2 + 2*3 = 8 bytes: the last character does not fit
  EXPECT_EQ(t.Raw().substr(0, 6), std::string("AB\xD6\xD0\xCE\xC4", 6));
  EXPECT_EQ(t.Raw()[6], ' ');
  EXPECT_EQ(t.Value(), "AB中文 ");
}

TEST(AnsiCodec, Windows1252RoundTripsEveryByte) {
  CodePageScope cp(AnsiCodec::CodePage::Windows1252);
  std::string all;
  // All 256 byte values, so a byte that decodes to something that does not encode back the same
  // way would fail the round trip.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string text = AnsiCodec::Decode(all);
  EXPECT_EQ(AnsiCodec::Encode(text), all);
  EXPECT_EQ(AnsiCodec::Decode(std::string("\x80\xE9", 2)), "€é");
  EXPECT_TRUE(AnsiCodec::FitsOneByteEach("Café €"));
  EXPECT_FALSE(AnsiCodec::FitsOneByteEach("中"));
  EXPECT_EQ(AnsiCodec::Encode("中"), "?") << "a character without an encoding";
}

TEST(AnsiCodec, GbkDoubleByteCharacters) {
  CodePageScope cp(AnsiCodec::CodePage::Gbk);
  EXPECT_EQ(AnsiCodec::Encode("中A"), std::string("\xD6\xD0" "A", 3));
  EXPECT_EQ(AnsiCodec::Decode(std::string("\xD6\xD0" "A", 3)), "中A");
  EXPECT_FALSE(AnsiCodec::FitsOneByteEach("A中"));
  EXPECT_TRUE(AnsiCodec::FitsOneByteEach("ABC123"));
}

TEST(AnsiCodec, CodePageFollowsTheLocaleName) {
  using AnsiCodec::CodePage;
  // Only zh_CN names select GBK, with or without an encoding suffix; zh_TW and every other name
  // tested fall back to Windows-1252.
  EXPECT_EQ(AnsiCodec::ForLocaleName("zh_CN.UTF-8"), CodePage::Gbk);
  EXPECT_EQ(AnsiCodec::ForLocaleName("zh_CN"), CodePage::Gbk);
  EXPECT_EQ(AnsiCodec::ForLocaleName("zh_TW.UTF-8"), CodePage::Windows1252);
  EXPECT_EQ(AnsiCodec::ForLocaleName("en_US.UTF-8"), CodePage::Windows1252);
  EXPECT_EQ(AnsiCodec::ForLocaleName("C"), CodePage::Windows1252);
}
