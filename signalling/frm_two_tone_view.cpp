/*
 * Maps the 2-Tone dialog's controls onto header bytes of a TwoToneSet through one binding table
 * that both the view and the OK store use. Frm2ToneView fills the language texts and loads the
 * bound controls. It then fills the tone boxes, enabling each by the format position shown, and
 * builds the code grid. Frm2ToneStore stores the bound controls and then the limited tone boxes,
 * using the format position the view shows rather than the stored byte.
 */
#include "signalling/frm_two_tone_view.h"

#include "core/language.h"

namespace {

using namespace TwoToneRules;
using ModFunLang::GetOptionText;

constexpr int kCaption = 60051;
constexpr int kTabs[2] = {60043, 60044};                      // encode, decode
constexpr int kLabel1[5] = {60045, 60046, 60047, 60048, 60307};  // beside Combo1(0..4)
constexpr int kLabel2[2] = {60049, 60050};                     // beside Combo2(0..1)
constexpr int kToneSuffix = 60056;                             // "A" .. "D" followed by it
constexpr int kSideTone = 60312;
constexpr int kGridHeaders[4] = {60053, 60054, 60055, 60304};
constexpr int kOk = 60024;
constexpr int kCancel = 60025;

// Each letter is followed by the kToneSuffix text in Label3(k).
constexpr const char* kToneLetters[kToneBoxes] = {"A", "B", "C", "D"};

Binding::FieldOf<TwoToneSet> HeaderByte(int n) {
  // n is captured by value, so each binding line keeps its own byte index.
  return [n](TwoToneSet& t) { return Binding::FieldRef(t.Header[n]); };
}

// Combo1(2): shown less 5, item 5 (1.0) for a value outside the list.
int ThirdTimePosition(long stored) { return stored >= 5 && stored <= 100 ? static_cast<int>(stored - 5) : 5; }
long ThirdTimeStored(int position) { return position + 5; }
// Combo1(3): item 10 (1000) for a value outside the list.
int DelayPosition(long stored) { return stored >= 0 && stored <= 20 ? static_cast<int>(stored) : 10; }
long DelayStored(int position) { return position; }

}  // namespace

const Binding::Table<TwoToneSet>& Frm2ToneBindings() {
  // Static, so the view and the store share the same lines.
  static const Binding::Table<TwoToneSet> table = {
      {"Combo2(0)", HeaderByte(kHeaderFormat), Binding::Position(), FormatItems},
      {"Combo2(1)", HeaderByte(10), Binding::Position(), [] { return Binding::OptionTexts({60057, 60058, 60059}); }},
      {"Combo1(0)", HeaderByte(20), Binding::Position(5), TimeItems},
      {"Combo1(1)", HeaderByte(21), Binding::Position(5), TimeItems},
      {"Combo1(2)", HeaderByte(22), Binding::Converted(ThirdTimePosition, ThirdTimeStored), TimeItems},
      {"Combo1(3)", HeaderByte(23), Binding::Converted(DelayPosition, DelayStored), DelayItems},
      {"Combo1(4)", HeaderByte(9), Binding::Position(), ResetTimeItems},
      {"Check1", HeaderByte(kHeaderSideTone), Binding::Check()},
  };
  return table;
}

DialogView Frm2ToneView(const TwoToneSet& twoTone) {
  DialogView view;
  view.caption = GetOptionText(kCaption);
  view.SetList("SSTab1", {GetOptionText(kTabs[0]), GetOptionText(kTabs[1])}, 0);
  for (int i = 0; i < 5; ++i) view.At("Label1", i).text = GetOptionText(kLabel1[i]);
  for (int i = 0; i < 2; ++i) view.At("Label2", i).text = GetOptionText(kLabel2[i]);
  for (int k = 0; k < kToneBoxes; ++k) view.At("Label3", k).text = kToneLetters[k] + GetOptionText(kToneSuffix);
  view.SetText("Check1", GetOptionText(kSideTone));
  view.SetText("CommandOK", GetOptionText(kOk));
  view.SetText("CommandCancel", GetOptionText(kCancel));

  Binding::Load(Frm2ToneBindings(), twoTone, view);
  // Read after the load, so the boxes follow the format position actually shown, including a
  // repaired one.
  const int format = view.Index("Combo2(0)");
  for (int k = 0; k < kToneBoxes; ++k) {
    ControlView& box = view.At("Text2", k);
    box.text = ToneBoxText(twoTone.Header, k);
    box.enabled = FormatUsesBox(format, k);
  }

  auto& cells = view["MSHFlexGrid1"].cells;
  cells.push_back({});
  for (int key : kGridHeaders) cells.back().push_back(GetOptionText(key));
  // Row 0 holds the headers, and row r shows entry r - 1 under code number r - 1.
  for (int r = 1; r <= kCodes; ++r) {
    const RowCells row = EntryCells(twoTone.Entries[static_cast<std::size_t>(r - 1)]);
    cells.push_back({std::to_string(r - 1), row[0], row[1], row[2]});
  }
  return view;
}

std::array<std::string, kToneBoxes> Frm2ToneStore(const DialogView& shown, TwoToneSet& twoTone) {
  // The bindings are stored first, so the tone and divider bytes that StoreTones writes for the
  // shown format come last.
  Binding::Store(Frm2ToneBindings(), shown, twoTone);
  std::array<std::string, kToneBoxes> tones;
  for (int k = 0; k < kToneBoxes; ++k) tones[static_cast<std::size_t>(k)] = LimitToneText(shown.Text(ControlName("Text2", k)));
  StoreTones(twoTone.Header, shown.Index("Combo2(0)"), tones);
  return tones;
}
