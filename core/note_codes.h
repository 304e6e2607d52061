#pragma once
// The character codes of the radio's notes (ModNote): digits and upper-case letters only.
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModNote {

// The filler code: no character.
constexpr Integer kNoCharCode = 36;

// "0".."9" give 0..9, "A".."Z" give 10..35; every other character (lower-case letters included)
// gives 36. Only the first character of the text counts.
Integer NoteCodeFromChar(std::string_view oneChar);

// 0..9 give "0".."9", 10..35 give "A".."Z"; any other code gives a NUL character.
std::string NoteCharFromCode(Integer code);

}  // namespace ModNote
