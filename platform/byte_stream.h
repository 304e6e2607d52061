/*
 * ByteWriter appends fields to a caller's vector and ByteReader takes them from a buffer in the
 * same order, so a record's read and write code must call the same sequence of Byte, Integer
 * (16-bit), Long (32-bit), Text and Bytes to agree on its layout. Multi-byte integers go low byte
 * first.
 */
#pragma once
// Little-endian field-by-field reading and writing of the fixed record layouts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/fixed_text.h"

class ByteWriter {
 public:
  // Keeps a reference, so the vector must outlive the writer.
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Byte(std::uint8_t v) { out_.push_back(v); }
  void Integer(std::int16_t v) {
    // The unsigned cast keeps the two's-complement bits; e.g. -2 is written as 0xFE 0xFF.
    const auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out_.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  void Long(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
  }
  template <std::size_t N>
  void Text(const FixedText<N>& t) { out_.insert(out_.end(), t.bytes.begin(), t.bytes.end()); }
  template <std::size_t N>
  void Bytes(const std::uint8_t (&a)[N]) { out_.insert(out_.end(), a, a + N); }
  std::size_t Size() const { return out_.size(); }

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads from a buffer of known size; a read past the end throws std::out_of_range, so a
// caller that checked the length first never sees it.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<std::uint8_t>& v) : ByteReader(v.data(), v.size()) {}
  std::uint8_t Byte() {
    Need(1);
    return data_[pos_++];
  }
  std::int16_t Integer() {
    Need(2);
    // Assembled unsigned and then cast back, so 0xFE 0xFF reads as -2.
    const auto v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(v);
  }
  std::int32_t Long() {
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  template <std::size_t N>
  void Text(FixedText<N>& t) {
    Need(N);
    std::memcpy(t.bytes.data(), data_ + pos_, N);
    pos_ += N;
  }
  template <std::size_t N>
  void Bytes(std::uint8_t (&a)[N]) {
    Need(N);
    std::memcpy(a, data_ + pos_, N);
    pos_ += N;
  }
  std::size_t Position() const { return pos_; }

 private:
  void Need(std::size_t n) const {
    // Checked before any byte is taken, so a failing read leaves the position where it was.
    if (pos_ + n > size_) throw std::out_of_range("record shorter than its layout");
  }
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
