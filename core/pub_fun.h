#pragma once
// Small conversions shared by dialogs and codecs (ModPubFun).
#include <cstdint>
#include <string>
#include <string_view>

namespace ModPubFun {

// Two upper-case hexadecimal digits ("0A", "FF").
std::string ByteToHex2(std::uint8_t value);
// The value of a hexadecimal digit, upper or lower case; -1 for any other character.
int HexDigitValue(char c);

// The text as a whole number (halves to even); the default for an empty text, a text that is not
// a number and a number beyond 32 bits.
std::int32_t ParseLongOrDefault(std::string_view text, std::int32_t defaultValue);

// The number in octal, "0"s put in front up to width characters (19, 3 gives "023"); a longer
// octal text is kept whole. A negative number is written as its 32-bit pattern.
std::string ToOctalPadded(std::int32_t number, int width);

// The part of a path after its last "\" or "/"; the whole text when it holds neither.
std::string FileNameOfPath(std::string_view path);

// DTMF digits are stored with "E" for "*" and "F" for "#".
std::string DtmfCodeToText(std::string_view code);
std::string DtmfTextToCode(std::string_view text);

// Five-tone repeat coding: a tone equal to the tone sent just before it is sent as "E".
// Whether the call ends with the 5-digit own ID (plainly or repeat-coded), optionally after a
// separator "A".."F", or with the placeholder "SelfID".
bool IsCallWithSelfId(std::string_view call, std::string_view ownId);
// The form every call is stored in.
std::string EncodeRepeatTones(std::string_view call, std::string_view ownId);
// A call carrying the own ID; in the 11-character forms the separator and the first character
// after it are never coded.
std::string EncodeRepeatSelfIdCall(std::string_view call);
// The digits as sent after the tone preceding ("X" for none). In a text starting with "E1"
// (a data call) everything after the eighth character is the message and stays as it is.
std::string EncodeRepeatDigits(std::string_view digits, std::string_view preceding);

}  // namespace ModPubFun
