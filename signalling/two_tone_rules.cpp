/*
 * Converts the 2-Tone dialog's texts to header and code-table bytes, and converts the bytes back
 * to texts. StoreTones looks up the decode format to find which tone boxes fill bytes 0-8, and
 * ToneBoxText reads back the low-byte-first pairs it writes at 12-19. EntryCells and CommitCell
 * handle a code-table entry through high-byte-first pairs. Their dividers use a factor of 16,
 * while the header uses 2.
 */
#include "signalling/two_tone_rules.h"

#include <algorithm>
#include <cmath>

#include "core/binding_table.h"
#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "platform/number_text.h"

namespace TwoToneRules {

// The list positions follow this order, because FormatItems emits the items as they stand here. A
// second box of -1 makes StoreTones write zeros to bytes 2-3 and 7-8.
const std::array<DecodeFormat, kFormats> kDecodeFormats = {{
    {"A-B", 0, 1},
    {"A-C", 0, 2},
    {"A-D", 0, 3},
    {"B-A", 1, 0},
    {"B-C", 1, 2},
    {"B-D", 1, 3},
    {"C-A", 2, 0},
    {"C-B", 2, 1},
    {"C-D", 2, 3},
    {"D-A", 3, 0},
    {"D-B", 3, 1},
    {"D-C", 3, 2},
    {"Long A", 0, -1},
    {"Long B", 1, -1},
    {"Long C", 2, -1},
}};

namespace {

// A worked divider for 321.7 Hz: the header's factor 2 gives 9,600,000 / 643.4 = 14920.7, stored
// as 14920. A table entry's factor 16 gives 1865.
constexpr double kDividerClock = 9'600'000;
constexpr int kHeaderDividerFactor = 2;
constexpr int kEntryDividerFactor = 16;
constexpr const char* kToneBoxDefaults[kToneBoxes] = {"321.7", "928.1", "626.5", "2043.8"};
constexpr const char* kToneOnOkOfNoNumber = "2000";

// Hz x 10, the nearest whole number (halves to even); the tones are in reach, so it fits.
int Tenths(double hz) { return NumberText::CLng(hz * 10).value_or(0); }

// The whole part of 9,600,000 / (factor x f), the fraction dropped.
int Divider(double hz, int factor) { return static_cast<int>(std::floor(kDividerClock / (factor * hz))); }

// Keeps the low 16 bits of value, high byte first. For example, 3217 becomes 12, 145. HighFirst
// reads such a pair back.
void PutHighFirst(Byte* pair, int value) {
  pair[0] = static_cast<Byte>((value >> 8) & 0xFF);
  pair[1] = static_cast<Byte>(value & 0xFF);
}
int HighFirst(const Byte (&pair)[2]) { return pair[0] * 256 + pair[1]; }

std::string ToneText(int tenths) { return NumberText::Format(tenths / 10.0, "#0.0"); }

std::string Shortest(double hz) { return NumberText::ToText(hz); }

}  // namespace

const DecodeFormat& FormatAt(int position) {
  return kDecodeFormats[position >= 0 && position < kFormats ? static_cast<std::size_t>(position) : 0];
}

// Box indices run 0-3, so a Long format's second box of -1 never matches and only its first box
// counts.
bool FormatUsesBox(int position, int box) {
  const DecodeFormat& f = FormatAt(position);
  return box == f.first || box == f.second;
}

ModPubFun::ItemList TimeItems() { return Binding::Tenths(5, 100); }

ModPubFun::ItemList DelayItems() {
  ModPubFun::ItemList items;
  for (int k = 0; k <= 20; ++k) items.push_back(std::to_string(k * 100));
  return items;
}

ModPubFun::ItemList ResetTimeItems() { return Binding::Tenths(0, 250); }

ModPubFun::ItemList FormatItems() {
  ModPubFun::ItemList items;
  for (const auto& f : kDecodeFormats) items.emplace_back(f.item);
  return items;
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tone boxes are stored low byte first, unlike bytes 0-8. For example, bytes 145 and 12 give
// 12 × 256 + 145 = 3217, which shows as 321.7. A high byte of 0 or 255 counts as unset.
std::string ToneBoxText(const Byte (&header)[24], int box) {
  const Byte low = header[kHeaderToneBoxes + 2 * box];
  const Byte high = header[kHeaderToneBoxes + 2 * box + 1];
  if (high == 0 || high == 255) return kToneBoxDefaults[box];
  return ToneText(high * 256 + low);
}

// Texts such as "" or "." become 0, and the clamp lifts 0 to 288, so an emptied box shows "288".
std::string ToneTextOnLeave(std::string_view text) {
  const double hz = HasDigit(text) ? NumberText::ToDouble(text).value_or(0) : 0;
  return Shortest(std::clamp(hz, kToneLowOnLeave, kToneHigh));
}

std::string LimitToneText(std::string_view text) {
  const auto hz = NumberText::ToDouble(text);
  if (!hz) return kToneOnOkOfNoNumber;
  return Shortest(std::clamp(*hz, kToneLowOnOk, kToneHigh));
}

void StoreTones(Byte (&header)[24], int format, const std::array<std::string, kToneBoxes>& tones) {
  auto hzOf = [&](int box) { return box < 0 ? 0.0 : NumberText::ToDouble(tones[static_cast<std::size_t>(box)]).value_or(0); };
  const DecodeFormat& f = FormatAt(format);
  const double f1 = hzOf(f.first);
  const double f2 = hzOf(f.second);
  PutHighFirst(&header[0], Tenths(f1));
  // A tone of 0 Hz gets divider 0 instead of a division by zero. Byte 4, the format itself, is not
  // written here.
  PutHighFirst(&header[5], f1 > 0 ? Divider(f1, kHeaderDividerFactor) : 0);
  PutHighFirst(&header[2], f2 > 0 ? Tenths(f2) : 0);
  PutHighFirst(&header[7], f2 > 0 ? Divider(f2, kHeaderDividerFactor) : 0);
  // Every box is stored, including boxes the format does not use, low byte first so that
  // ToneBoxText can read it back.
  for (int k = 0; k < kToneBoxes; ++k) {
    const int t = Tenths(hzOf(k));
    header[kHeaderToneBoxes + 2 * k] = static_cast<Byte>(t & 0xFF);
    header[kHeaderToneBoxes + 2 * k + 1] = static_cast<Byte>((t >> 8) & 0xFF);
  }
}

RowCells EntryCells(const TwoToneEntry& entry) {
  if (entry.Empty != 0 || HighFirst(entry.DividerA) == 0) return {};
  return {ToneText(HighFirst(entry.ToneA)), HighFirst(entry.DividerB) != 0 ? ToneText(HighFirst(entry.ToneB)) : "",
          ModShowFreFun::TrimAtNul(entry.Name.Value())};
}

void CommitCell(TwoToneEntry& entry, int col, std::string_view text, RowCells& cells) {
  if (col == 3) {
    const std::string name = ModShowFreFun::TrimAtNul(text);
    UneditedText::StoreEdited(entry.Name, name);
    cells[2] = name;
    return;
  }
  if (col != 1 && col != 2) return;
  if (!HasDigit(text)) {
    if (col == 1) {
      entry = TwoToneEntry{};
      entry.Empty = 1;
      entry.Name.Assign("");
      cells = {};
    } else {
      PutHighFirst(entry.DividerB, 0);
      PutHighFirst(entry.ToneB, 0);
      cells[1].clear();
    }
    return;
  }
  const auto typed = NumberText::ToDouble(text);
  if (!typed) return;
  // Example: 1000 Hz is stored as 10000 tenths with divider 9,600,000 / 16,000 = 600, and its cell
  // shows 1000.0.
  const double hz = std::clamp(*typed, kToneLowOnLeave, kToneHigh);
  const int t = Tenths(hz);
  const int d = Divider(hz, kEntryDividerFactor);
  if (col == 1) {
    // Within 288-3116 Hz the divider stays between 192 and 2083, never 0, so EntryCells shows this
    // row from now on.
    entry.Empty = 0;
    PutHighFirst(entry.DividerA, d);
    PutHighFirst(entry.ToneA, t);
  } else {
    PutHighFirst(entry.DividerB, d);
    PutHighFirst(entry.ToneB, t);
  }
  cells[static_cast<std::size_t>(col - 1)] = ToneText(t);
}

}  // namespace TwoToneRules
