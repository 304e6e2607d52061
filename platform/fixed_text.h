#pragma once
// A fixed-width text field of a record: exactly N raw bytes in the system's ANSI code page.
// The bytes are kept as they were read, so unknown bytes survive a load and a save unchanged;
// conversion to and from UTF-8 happens only when a value is read or assigned.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ansi_codec.h"

template <std::size_t N>
struct FixedText {
  static constexpr std::size_t Size = N;
  std::array<std::uint8_t, N> bytes{};

  // Fixed-length assignment: the value left-aligned, padded with spaces, cut at N bytes
  // (never inside a double-byte character).
  void Assign(std::string_view utf8) { AnsiCodec::EncodeFixed(utf8, bytes.data(), N); }
  // The writers' usual form: the value followed by a NUL, then padded.
  void AssignWithNul(std::string_view utf8) {
    std::string s(utf8);
    s.push_back('\0');
    Assign(s);
  }
  // The whole field as text, NULs and padding included.
  std::string Value() const { return AnsiCodec::Decode(bytes.data(), N); }
  // The raw bytes as a std::string (no conversion).
  std::string Raw() const { return std::string(reinterpret_cast<const char*>(bytes.data()), N); }
  void SetRaw(std::string_view raw) {
    bytes.fill(' ');
    for (std::size_t i = 0; i < N && i < raw.size(); ++i) bytes[i] = static_cast<std::uint8_t>(raw[i]);
  }

  friend bool operator==(const FixedText&, const FixedText&) = default;
};
