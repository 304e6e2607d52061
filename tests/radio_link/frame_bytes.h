#pragma once
// Frame bytes written as text in a test.
#include <cstdint>
#include <string>
#include <vector>

// The characters of s as bytes on the line.
inline std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }
