#include "main_window/hyper_panel_map.h"

#include <array>

namespace HyperPanel {

namespace {

struct ComboLine {
  int word;    // word of HyperOptions; -1: DataImage.HyperSpeaker of the set
  Binding::Rule rule;
  bool shown;
};

const std::array<ComboLine, kControls> kCombos = {{
    {1, Binding::Position(), true},         // 0  mode, left
    {2, Binding::Position(), true},         // 1  mode, right
    {3, Binding::ItemNumber(-1), true},     // 2  normal channel, left (channel number - 1)
    {4, Binding::ItemNumber(-1), true},     // 3  normal channel, right
    {5, Binding::Position(), false},        // 4  home return, left
    {6, Binding::Position(), false},        // 5  home return, right
    {7, Binding::Position(), true},         // 6  VFO band, left (hyper bands 1..4)
    {8, Binding::Position(4), true},        // 7  VFO band, right (hyper bands 5, 6 stored as 4, 5)
    {0, Binding::Position(), false},        // 8  display mode
    {9, Binding::Position(), true},         // 9  sub display
    {14, Binding::Position(), true},        // 10 main side
    {20, Binding::Position(), false},       // 11 VFO or channel
    {21, Binding::Position(), false},       // 12 current bank, left
    {24, Binding::Position(), false},       // 13 current bank, right
    {22, Binding::Position(), false},       // 14 bank mode, left
    {25, Binding::Position(), false},       // 15 bank mode, right
    {23, Binding::Position(), false},       // 16 bank switch, left
    {26, Binding::Position(), false},       // 17 bank switch, right
    {-1, Binding::Position(), true},        // 18 hand microphone and main speaker
}};

struct CheckLine {
  int word;
  bool shown;
};

constexpr std::array<CheckLine, kControls> kChecks = {{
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

Binding::FieldOf<DataImage> OptionWord(std::size_t set, int word) {
  return [set, word](DataImage& d) { return Binding::FieldRef(d.HyperSets[set].Options.Word(word)); };
}

Binding::Table<DataImage> Build(std::size_t set) {
  Binding::Table<DataImage> table;
  for (int i = 0; i < kControls; ++i) {
    const ComboLine& line = kCombos[static_cast<std::size_t>(i)];
    Binding::FieldOf<DataImage> field = OptionWord(set, line.word);
    if (line.word < 0) field = [set](DataImage& d) { return Binding::FieldRef(d.HyperSpeaker[set]); };
    table.push_back({ControlName("Combo2", i), field, line.rule, {}, line.shown});
  }
  for (int i = 0; i < kControls; ++i) {
    const CheckLine& line = kChecks[static_cast<std::size_t>(i)];
    table.push_back({ControlName("Check1", i), OptionWord(set, line.word), Binding::Check(), {}, line.shown});
  }
  return table;
}

bool InRange(int set, int index) { return (set == 0 || set == 1) && index >= 0 && index < kControls; }

}  // namespace

const Binding::Table<DataImage>& Fields(int set) {
  static const Binding::Table<DataImage> tables[2] = {Build(0), Build(1)};
  return tables[set == 1 ? 1 : 0];
}

const Binding::Entry<DataImage>* Combo(int set, int index) {
  return InRange(set, index) ? &Fields(set)[static_cast<std::size_t>(index)] : nullptr;
}

const Binding::Entry<DataImage>* Check(int set, int index) {
  return InRange(set, index) ? &Fields(set)[static_cast<std::size_t>(kControls + index)] : nullptr;
}

bool ComboShown(int index) { return kCombos.at(static_cast<std::size_t>(index)).shown; }
bool CheckShown(int index) { return kChecks.at(static_cast<std::size_t>(index)).shown; }

}  // namespace HyperPanel
