/*
 * Holds the 15 fixed tone standards' names, default periods and per-digit frequency texts, indexed
 * by their list position; the 16th position is the user-defined standard. Names map to indexes by
 * exact text, and ListItems, DefaultPeriod and StandardInfo all go through that lookup.
 * StandardInfo assembles the 21-line table, drawing the frequency lines from the fixed table or,
 * for any other name, from the user's tones.
 */
#include "five_tone/tone_standards.h"

#include "core/language.h"
#include "platform/number_text.h"

namespace ToneStandards {

namespace {

// The order here is the stored standard value, and kPeriods and kTones use the same index.
constexpr std::array<std::string_view, kUserDefined> kNames = {
    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};

// Periods in milliseconds per standard: CCIR1 (index 6), for example, gets 100.
constexpr std::array<int, kUserDefined> kPeriods = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70, 33};

using ToneRow = std::array<std::string_view, 16>;

// Digits 0-9, A-F. The texts are what the radio's tone tables print, odd forms included
// ("825/885", PDZVEI's 886 and 856, CCITT's 1335.0, 1663.0 and 0.0).
constexpr std::array<ToneRow, kUserDefined> kTones = {{
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"},
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""},
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"},
    {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""},
    {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"},
    {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""},
    {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"},
    {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
}};

// Supplies the "0".."F" digit label at the start of each table line.
constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

const std::array<std::string_view, kUserDefined>& FixedNames() { return kNames; }

// A linear search with exact comparison, so "ccir1" or "CCIR1 " gives -1.
int FixedIndex(std::string_view name) {
  for (int i = 0; i < kUserDefined; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

std::vector<std::string> ListItems() {
  std::vector<std::string> items(kNames.begin(), kNames.end());
  // The user-defined item is appended last, at position 15, in the current language.
  items.push_back(ModFunLang::GetLangText(3102));
  return items;
}

int DefaultPeriod(std::string_view name) {
  const int i = FixedIndex(name);
  // Any unknown text, including the user-defined item's own caption, gets 70.
  return i < 0 ? kUserDefinedPeriod : kPeriods[i];
}

std::string_view ToneText(int standard, int digit) {
  // Out-of-range standards (the user-defined 15 too) or digits give an empty view, not an index
  // error.
  if (standard < 0 || standard >= kUserDefined || digit < 0 || digit > 15) return {};
  return kTones[standard][digit];
}

InfoCaptions CurrentInfoCaptions() {
  // The four option texts fill heading, period, A line and E line, in that order.
  return {ModFunLang::GetOptionText(60085), ModFunLang::GetOptionText(60086), ModFunLang::GetOptionText(60087),
          ModFunLang::GetOptionText(60088)};
}

std::vector<std::string> StandardInfo(std::string_view name, const Integer (&userTones)[16],
                                      const InfoCaptions& captions) {
  std::vector<std::string> lines;
  // 21 lines: the name, the heading, 16 digit lines, then the period, A and E lines.
  lines.reserve(21);
  lines.emplace_back(name);
  lines.push_back(captions.heading + "(Hz)");
  const int standard = FixedIndex(name);
  for (int digit = 0; digit < 16; ++digit) {
    // Each line starts with the digit and a space, so digit 10 begins "A ".
    std::string line{kHexDigits[digit], ' '};
    // User tones are stored in tenths of a hertz and formatted with one decimal, so 12345 shows as
    // 1234.5.
    if (standard >= 0) line += kTones[standard][digit];
    else line += NumberText::Format(userTones[digit] / 10.0, "#.0");
    lines.push_back(std::move(line));
  }
  // The period shown is the default for the name, not a stored period, so the user-defined
  // standard always shows 70.
  lines.push_back(captions.period + "(ms) " + std::to_string(DefaultPeriod(name)));
  lines.push_back(captions.aLine + " A");
  lines.push_back(captions.eLine + " E");
  return lines;
}

}  // namespace ToneStandards
