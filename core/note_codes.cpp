/*
 * Turns the first character of a note text into a code from 0 to 36, and a code back into one
 * character, digits before upper-case letters: "C" gives 12, and 12 gives "C".
 */
#include "core/note_codes.h"

namespace ModNote {

Integer NoteCodeFromChar(std::string_view oneChar) {
  if (oneChar.empty()) return kNoCharCode;
  const char c = oneChar.front();
  if (c >= '0' && c <= '9') return static_cast<Integer>(c - '0');
  if (c >= 'A' && c <= 'Z') return static_cast<Integer>(c - 'A' + 10);
  return kNoCharCode;
}

std::string NoteCharFromCode(Integer code) {
  if (code >= 0 && code <= 9) return std::string(1, static_cast<char>('0' + code));
  if (code >= 10 && code <= 35) return std::string(1, static_cast<char>('A' + code - 10));
  return std::string(1, '\0');
}

}  // namespace ModNote
