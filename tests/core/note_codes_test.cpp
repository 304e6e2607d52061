/*
 * Checks the note character mapping: digits give 0 to 9, capitals give 10 to 35, and any other
 * first character or an empty text gives 36, while codes outside 0 to 35 give one NUL character.
 */
#include "core/note_codes.h"

#include <gtest/gtest.h>

TEST(NoteCodes, CharacterToCode) {
  const std::pair<std::string, Integer> cases[] = {
      {"0", 0}, {"9", 9}, {"A", 10}, {"Z", 35}, {"ZED", 35},  // the first character counts
      {"a", 36}, {"z", 36}, {" ", 36}, {"/", 36}, {":", 36}, {"@", 36}, {"[", 36}, {"é", 36}, {"", 36},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(ModNote::NoteCodeFromChar(text), code) << text;
}

TEST(NoteCodes, CodeToCharacter) {
  const std::pair<Integer, std::string> cases[] = {
      {0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, std::string(1, '\0')}, {255, std::string(1, '\0')},
      {-1, std::string(1, '\0')},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(ModNote::NoteCharFromCode(code), text) << code;
  for (Integer code = 0; code < 36; ++code)
    EXPECT_EQ(ModNote::NoteCodeFromChar(ModNote::NoteCharFromCode(code)), code) << "both ways";
}
