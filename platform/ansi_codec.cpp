/*
 * Converts record bytes to UTF-8 and back in one of two code pages, held in g_page: windows-1252
 * through a table and plain arithmetic, GBK through iconv descriptors opened on first use. Decode
 * walks the raw bytes itself. The encoding side splits UTF-8 into characters with SplitChars and
 * encodes each with EncodeChar; Encode, FitsOneByteEach and EncodeFixed differ only in what they
 * do with each result. Every call reads g_page when it runs, so Select affects only the
 * conversions made after it.
 */
#include "platform/ansi_codec.h"

#include <iconv.h>

#include <array>
#include <cctype>
#include <cstring>

namespace AnsiCodec {
namespace {

// Stays windows-1252 until Select is called.
CodePage g_page = CodePage::Windows1252;

// windows-1252 0x80..0x9F; the five undefined bytes map to the C1 control of the same value, as
// the system's own conversion does, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes c as 1 to 4 UTF-8 bytes chosen by its range; e.g. U+20AC is below 0x10000, so it gives
// 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character; returns false for a malformed sequence.
bool DecodeUtf8Char(std::string_view s, char32_t& c) {
  if (s.empty()) return false;
  const auto b0 = static_cast<unsigned char>(s[0]);
  // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; anything else,
  // including a lone continuation byte, gives 0 and is rejected.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  // The view must hold exactly one character, so callers pass a slice already cut to that length.
  if (len == 0 || s.size() != len) return false;
  c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return false;
    // Each continuation byte adds its low 6 bits below the bits gathered so far.
    c = (c << 6) | (b & 0x3F);
  }
  return true;
}

// A conversion descriptor kept for the whole run (the program is single-threaded).
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  bool Convert(std::string_view in, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    // Resets the shift state first, so state left by an earlier call on the shared descriptor does
    // not affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // Four output bytes per input byte plus a small spare, enough for either direction between GBK
    // and UTF-8.
    std::string buf(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    // Any stop, such as an invalid or incomplete sequence, fails the whole conversion and leaves
    // out unchanged.
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    out.assign(buf.data(), buf.size() - dstLeft);
    return true;
  }

 private:
  iconv_t cd_;
};

// Function-local statics: each descriptor is opened on the first call and closed at program exit.
Iconv& GbkToUtf8() {
  static Iconv cd("UTF-8", "GBK");
  return cd;
}
Iconv& Utf8ToGbk() {
  static Iconv cd("GBK", "UTF-8");
  return cd;
}

}  // namespace

void Select(CodePage page) { g_page = page; }
CodePage Current() { return g_page; }

CodePage ForLocaleName(std::string_view name) {
  // Accepts "zh", then '_' or '-', then "CN" in either case, ending there or followed by a codeset
  // '.' or modifier '@'; e.g. "zh_cn.GB2312" gives Gbk, while "zh_TW" and "zh_CNX" give
  // Windows1252.
  if (name.size() >= 5 && name.substr(0, 2) == "zh" && (name[2] == '_' || name[2] == '-') &&
      std::toupper(static_cast<unsigned char>(name[3])) == 'C' &&
      std::toupper(static_cast<unsigned char>(name[4])) == 'N' &&
      (name.size() == 5 || name[5] == '.' || name[5] == '@')) {
    return CodePage::Gbk;
  }
  return CodePage::Windows1252;
}

std::string Decode(const std::uint8_t* data, std::size_t size) {
  std::string out;
  out.reserve(size + size / 2);
  // ASCII is copied, 0x80..0x9F go through the table, and 0xA0..0xFF equal their own code point,
  // so 0xE9 decodes to U+00E9.
  if (g_page == CodePage::Windows1252) {
    for (std::size_t i = 0; i < size; ++i) {
      const std::uint8_t b = data[i];
      if (b < 0x80) out.push_back(static_cast<char>(b));
      else if (b < 0xA0) AppendUtf8(out, kCp1252High[b - 0x80]);
      else AppendUtf8(out, b);
    }
    return out;
  }
  for (std::size_t i = 0; i < size;) {
    const std::uint8_t b = data[i];
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    std::string piece;
    // A lead byte other than 0x80 and 0xFF is tried together with the next byte as a pair; when
    // iconv refuses the pair, only the lead byte is consumed and the next byte is examined on its
    // own.
    if (i + 1 < size && b != 0x80 && b != 0xFF) {
      const char pair[2] = {static_cast<char>(b), static_cast<char>(data[i + 1])};
      if (GbkToUtf8().Convert(std::string_view(pair, 2), piece)) {
        out += piece;
        i += 2;
        continue;
      }
    }
    // Reached for 0x80, 0xFF, a refused pair or a last byte without a partner; each gives one
    // character and consumes one byte.
    if (b == 0x80) AppendUtf8(out, 0x20AC);  // the code page's euro sign
    else AppendUtf8(out, 0xFFFD);
    ++i;
  }
  return out;
}

std::vector<std::string> SplitChars(std::string_view utf8) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    // A byte that cannot start a sequence counts as a one-byte character.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 1;
    if (i + len > utf8.size()) len = 1;
    char32_t c;
    // Falls back to one byte when the sequence runs past the end or fails to decode, so the loop
    // always advances and every byte lands in exactly one piece.
    if (len > 1 && !DecodeUtf8Char(utf8.substr(i, len), c)) len = 1;
    chars.emplace_back(utf8.substr(i, len));
    i += len;
  }
  return chars;
}

std::string EncodeChar(std::string_view utf8Char) {
  char32_t c;
  // Malformed input or more than one character gives empty.
  if (!DecodeUtf8Char(utf8Char, c)) return {};
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (g_page == CodePage::Windows1252) {
    // Latin-1 code points are their own byte.
    if (c >= 0xA0 && c <= 0xFF) return std::string(1, static_cast<char>(c));
    // Reverse lookup in the table, so the five C1 controls it holds encode back to their own byte.
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
      if (kCp1252High[i] == c) return std::string(1, static_cast<char>(0x80 + i));
    return {};
  }
  // Matches Decode's special case, so the euro round-trips through byte 0x80.
  if (c == 0x20AC) return std::string(1, static_cast<char>(0x80));
  std::string out;
  if (!Utf8ToGbk().Convert(utf8Char, out)) return {};
  return out;
}

std::string Encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const auto& ch : SplitChars(utf8)) {
    std::string e = EncodeChar(ch);
    // Each character without an encoding costs exactly one '?' byte.
    out += e.empty() ? std::string("?") : e;
  }
  return out;
}

bool FitsOneByteEach(std::string_view utf8) {
  for (const auto& ch : SplitChars(utf8))
    if (EncodeChar(ch).size() != 1) return false;
  return true;
}

void EncodeFixed(std::string_view utf8, std::uint8_t* out, std::size_t size) {
  std::size_t n = 0;
  for (const auto& ch : SplitChars(utf8)) {
    std::string e = EncodeChar(ch);
    if (e.empty()) e = "?";
    // Stops at the first character that does not fit whole; e.g. size 4 with "a" and two GBK
    // characters stores "a", the first character, then one space.
    if (n + e.size() > size) break;
    std::memcpy(out + n, e.data(), e.size());
    n += e.size();
  }
  // Fills whatever is left, possibly nothing, with spaces.
  std::memset(out + n, ' ', size - n);
}

}  // namespace AnsiCodec
