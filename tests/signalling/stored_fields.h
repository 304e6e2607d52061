#pragma once
// Stored signalling fields as a test compares them.
#include <string>
#include <vector>

#include "core/records.h"
#include "core/trim_at_nul.h"

// A text as stored with its closing NUL.
inline std::string WithNul(const std::string& s) { return s + std::string(1, '\0'); }
// n stored bytes as numbers, so that a failure prints them as such.
inline std::vector<int> Bytes(const Byte* p, int n) { return std::vector<int>(p, p + n); }
// A DTMF code's digits as stored: up to its NUL, no more than its length.
inline std::string DigitsOf(const DtmfCode& c) {
  return ModShowFreFun::TrimAtNul(c.Code.Raw()).substr(0, static_cast<std::size_t>(c.Length));
}
