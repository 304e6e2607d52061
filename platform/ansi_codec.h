#pragma once
// Conversion between the raw bytes of record texts and UTF-8, in the system's ANSI code page.
// The code page is chosen once at start-up from the system locale (GBK for Chinese (China),
// windows-1252 otherwise) and never from the language the user switches to.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace AnsiCodec {

enum class CodePage { Windows1252, Gbk };

void Select(CodePage page);
CodePage Current();

// GBK when the locale name is Chinese (China) ("zh_CN", "zh_CN.UTF-8", ...), else windows-1252.
CodePage ForLocaleName(std::string_view localeName);

// Bytes to UTF-8. NUL bytes come out as NUL characters.
std::string Decode(const std::uint8_t* data, std::size_t size);
inline std::string Decode(std::string_view raw) {
  return Decode(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
}

// The encoding of one character (a UTF-8 sequence) in the current code page; empty when the
// character has no encoding at all.
std::string EncodeChar(std::string_view utf8Char);

// UTF-8 to bytes. A character without an encoding becomes "?".
std::string Encode(std::string_view utf8);

// Splits a UTF-8 text into its characters (malformed bytes count as one character each).
std::vector<std::string> SplitChars(std::string_view utf8);

// True when every character of the text is encoded as exactly one byte in the current code page.
bool FitsOneByteEach(std::string_view utf8);

// Fixed-length store: encodes the text into exactly `size` bytes, left-aligned, padded with
// spaces and cut at `size` without splitting a double-byte character.
void EncodeFixed(std::string_view utf8, std::uint8_t* out, std::size_t size);

}  // namespace AnsiCodec
