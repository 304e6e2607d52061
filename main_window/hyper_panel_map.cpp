#include "main_window/hyper_panel_map.h"

#include <array>

#include "core/globals.h"

namespace HyperPanel {

namespace {

constexpr std::array<ComboField, kControls> kCombos = {{
    {1, 0, false, true},    // 0  mode, left
    {2, 0, false, true},    // 1  mode, right
    {3, 0, true, true},     // 2  normal channel, left
    {4, 0, true, true},     // 3  normal channel, right
    {5, 0, false, false},   // 4  home return, left
    {6, 0, false, false},   // 5  home return, right
    {7, 0, false, true},    // 6  VFO band, left (hyper bands 1..4)
    {8, 4, false, true},    // 7  VFO band, right (hyper bands 5, 6 stored as 4, 5)
    {0, 0, false, false},   // 8  display mode
    {9, 0, false, true},    // 9  sub display
    {14, 0, false, true},   // 10 main side
    {20, 0, false, false},  // 11 VFO or channel
    {21, 0, false, false},  // 12 current bank, left
    {24, 0, false, false},  // 13 current bank, right
    {22, 0, false, false},  // 14 bank mode, left
    {25, 0, false, false},  // 15 bank mode, right
    {23, 0, false, false},  // 16 bank switch, left
    {26, 0, false, false},  // 17 bank switch, right
    {-1, 0, false, true},   // 18 hand microphone and main speaker
}};

constexpr std::array<CheckField, kControls> kChecks = {{
    {15, true},   // 0 VFO band edge
    {13, true},   // 1 AM auto
    {12, true},   // 2 auto repeater split
    {11, true},   // 3 hyper auto save
    {18, false},  // 4 TV function
    {17, false},  // 5 TV priority
    {16, false},  // 6 TV background
    {10, true},   // 7 VFO track
    {19, false},  // 8 TV open
    {27, false}, {28, false}, {29, false}, {30, false}, {31, false},  // 9..13  banks A..E
    {32, false}, {33, false}, {34, false}, {35, false}, {36, false},  // 14..18 banks F..J
}};

bool InRange(int set, int index) { return (set == 0 || set == 1) && index >= 0 && index < kControls; }

}  // namespace

const ComboField& Combo(int index) { return kCombos.at(static_cast<std::size_t>(index)); }
const CheckField& Check(int index) { return kChecks.at(static_cast<std::size_t>(index)); }

Integer* ComboValue(int set, int index) {
  if (!InRange(set, index)) return nullptr;
  const int word = Combo(index).word;
  if (word < 0) return &ModGlobeV::DataImage.HyperSpeaker[set];
  return &ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(set)].Options.Word(word);
}

Integer* CheckValue(int set, int index) {
  if (!InRange(set, index)) return nullptr;
  return &ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(set)].Options.Word(Check(index).word);
}

}  // namespace HyperPanel
