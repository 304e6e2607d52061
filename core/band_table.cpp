/*
 * Holds two fixed sets of four band texts and parses the chosen set into the global edge arrays.
 * SetBandVariant copies the texts into BandStrings, then ParseBandTable passes each one to
 * ParseBandString. ParseBandString cuts out the "Rx(" and "Tx(" parts with Part and
 * SplitRangeText. A static initialiser applies variant 0 when the program loads. BandTableText
 * formats a variant for display, and ModelDisplayName maps one identifier.
 */
#include "core/band_table.h"

#include "core/trim_at_nul.h"
#include "platform/number_text.h"

namespace ModPreFile {
namespace {

using BandTexts = std::array<const char*, 4>;

constexpr BandTexts kVariant0 = {
    "Rx(108 - 180 MHz) Tx(136 - 174 MHz)", "Rx(220 - 260 MHz) Tx(136 - 174 MHz)",
    "Rx(350 - 399 MHz) Tx(136 - 174 MHz)", "Rx(400 - 523 MHz) Tx(400 - 490 MHz)"};
constexpr BandTexts kVariant1 = {
    "Rx(108 - 180 MHz) Tx(144 - 146 MHz)", "Rx(220 - 260 MHz) Tx(144 - 146 MHz)",
    "Rx(350 - 399 MHz) Tx(144 - 146 MHz)", "Rx(400 - 523 MHz) Tx(430 - 440 MHz)"};

// The text between the first "<tag>(" and the next ")".
std::string_view Part(std::string_view text, std::string_view tag) {
  const auto open = text.find(tag);
  // A missing tag gives an empty text, so both of that side's edges become 0.
  if (open == std::string_view::npos) return {};
  const auto start = open + tag.size();
  const auto close = text.find(')', start);
  // Without a ")" the rest of the text is taken. "Rx(" in "Rx(108 - 180 MHz) Tx(...)" gives "108 -
  // 180 MHz".
  return text.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start);
}

// An edge that is not a number becomes 0.
double EdgeValue(const std::string& text) { return NumberText::ToDouble(text).value_or(0.0); }

}  // namespace

std::array<std::string, 4> BandStrings;
std::array<double, 4> BandRxLow{};
std::array<double, 4> BandRxHigh{};
std::array<double, 4> BandTxLow{};
std::array<double, 4> BandTxHigh{};

// Start-up puts variant 0 in force; doing it here as well means the table is never empty.
namespace {
// Runs during static initialisation. It must stay below the array definitions, which in one file
// are constructed first, in order of definition.
const bool kInitialTable = (SetBandVariant(0), true);
}

void SetBandVariant(Integer variant) {
  // Any variant other than 1 selects variant 0.
  const BandTexts& texts = variant == 1 ? kVariant1 : kVariant0;
  for (std::size_t i = 0; i < BandStrings.size(); ++i) BandStrings[i] = texts[i];
  ParseBandTable();
}

void ParseBandTable() {
  for (int i = 0; i < static_cast<int>(BandStrings.size()); ++i) ParseBandString(BandStrings[static_cast<std::size_t>(i)], i);
}

RangeEdgeTexts SplitRangeText(std::string_view range) {
  RangeEdgeTexts edges;
  const auto s1 = range.find(' ');
  edges.low = std::string(range.substr(0, s1));
  if (s1 == std::string_view::npos) return edges;
  const auto s2 = range.find(' ', s1 + 1);
  if (s2 == std::string_view::npos) return edges;
  const auto s3 = range.find(' ', s2 + 1);
  // "108 - 180 MHz" gives low "108" and high "180"; a text with fewer than two spaces leaves high
  // empty.
  edges.high = std::string(range.substr(s2 + 1, s3 == std::string_view::npos ? std::string_view::npos : s3 - s2 - 1));
  return edges;
}

void ParseBandString(std::string_view text, int index) {
  if (index < 0 || index > 3) return;
  const auto i = static_cast<std::size_t>(index);
  const RangeEdgeTexts rx = SplitRangeText(Part(text, "Rx("));
  const RangeEdgeTexts tx = SplitRangeText(Part(text, "Tx("));
  BandRxLow[i] = EdgeValue(rx.low);
  BandRxHigh[i] = EdgeValue(rx.high);
  BandTxLow[i] = EdgeValue(tx.low);
  BandTxHigh[i] = EdgeValue(tx.high);
}

std::string BandTableText(Integer variant) {
  const BandTexts& texts = variant == 1 ? kVariant1 : kVariant0;
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string_view line = texts[i];
    // The receive-only bands 1 and 2 show only "Rx(...)".
    if (i == 1 || i == 2) line = line.substr(0, line.find(')') + 1);
    if (i > 0) out += "\r\n";
    out += line;
  }
  return out;
}

std::string ModelDisplayName(std::string_view modelId) {
  std::string name = ModShowFreFun::TrimAtNul(modelId);
  return name == "VZ714KR" ? "VZ7140KR" : name;
}

}  // namespace ModPreFile
