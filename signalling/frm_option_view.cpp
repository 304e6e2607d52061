/*
 * Binds the option dialog's 29 lists and 10 check boxes to option words and a few named fields,
 * and handles its load, per-click stores and OK. Build turns kListLines, kCheckLines and Check2
 * into one binding table, in which Field maps a word number to an option word or, for the negative
 * numbers, to a named field. A click is stored at once through StoreClick, except for the controls
 * in kReadAtOk. FrmOptionStore reads those at OK, together with the scrambler, password and
 * power-on text boxes. Choosing a display mode other than the channel one also stores 0 for
 * Combo1(18).
 */
#include "signalling/frm_option_view.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/language.h"
#include "platform/number_text.h"
#include "signalling/option_texts.h"

namespace {

using Binding::FieldOf;
using Binding::FieldRef;
using ModFunLang::GetLangText;
using ModPubFun::ItemList;

// Sizes and positions that Build and FrmOptionView loop over.
constexpr int kLists = 29;   // Combo1(0..28)
constexpr int kChecks = 9;   // Check1(0..8)
constexpr int kDisplayModeList = 0;
constexpr int kDisplayModeOptionList = 18;
constexpr int kChannelDisplay = 1;  // the display mode that shows Combo1(18)
constexpr int kVisibleTextBoxes = 7;
// The word bound to Check2; its tick decides whether the password box Text2 and Label3 show.
constexpr int kPasswordSwitchWord = 34;

// Fields outside the option words.
constexpr int kRfSquelchLeft = -1;
constexpr int kRfSquelchRight = -2;
constexpr int kBeepTone = -3;
constexpr int kExternalSpeaker = -4;

// Controls read only at OK, never by their click.
constexpr const char* kReadAtOk[] = {"Check2", "Combo1(28)", "Check1(8)"};

// Each binding reaches its field through a function of the records, so one static table serves
// whatever OptionRecords it is given.
FieldOf<OptionRecords> Field(int word) {
  switch (word) {
    case kRfSquelchLeft: return [](OptionRecords& r) { return FieldRef(r.option.RfSquelchLeft); };
    case kRfSquelchRight: return [](OptionRecords& r) { return FieldRef(r.option.RfSquelchRight); };
    case kBeepTone: return [](OptionRecords& r) { return FieldRef(r.image.BeepTone); };
    case kExternalSpeaker: return [](OptionRecords& r) { return FieldRef(r.image.ExternalSpeaker); };
    // The lambda captures word by value, so each line keeps its own word.
    default: return [word](OptionRecords& r) { return FieldRef(r.option.Word(word)); };
  }
}

// "Off" and the items after it.
ItemList OffThen(ItemList rest) {
  // Text 1755 goes at position 0, then the items in order.
  ItemList items{GetLangText(1755)};
  items.insert(items.end(), rest.begin(), rest.end());
  return items;
}

ItemList Texts(std::initializer_list<int> ids) { return Binding::LangTexts(ids); }

ItemList ToneBursts() { return OffThen({"1750Hz", "2100Hz", "1000Hz", "1450Hz"}); }

ItemList TimeOutTimes() {
  ItemList minutes;
  // Position n is n minutes, 1 to 30; position 0 is off.
  for (int n = 1; n <= 30; ++n) minutes.push_back(std::to_string(n) + GetLangText(1782));
  return OffThen(minutes);
}

ItemList PowerOffTimes() {
  ItemList hours;
  // Position n is n half-hours, e.g. 3 shows "1.5".
  for (int n = 1; n <= 24; ++n) hours.push_back(NumberText::Format(n * 0.5, "#0.0") + GetLangText(1783));
  return OffThen(hours);
}

ItemList LongPressTimes() {
  ItemList seconds;
  // Shows 1.0, 1.5, 2.0 and 2.5 seconds. Combo1(10) maps these through LongPressShown and
  // LongPressStored rather than by position.
  for (int m : {10, 15, 20, 25}) seconds.push_back(NumberText::Format(m * 0.1, "#0.0") + GetLangText(1781));
  return seconds;
}

ItemList KeyFunctions() {
  ItemList items{GetLangText(1755)};
  // Off, then texts 1784..1798 and 1850..1852: 19 items in all.
  for (int id = 1784; id <= 1798; ++id) items.push_back(GetLangText(id));
  for (int id = 1850; id <= 1852; ++id) items.push_back(GetLangText(id));
  return items;
}

ItemList RfSquelchLevels() { return OffThen({"S-2", "S-5", "S-9", "FULL"}); }
ItemList Levels() { return Binding::Numbers(1, 32); }
ItemList Squelch() { return Binding::Numbers(0, 20); }

int LongPressShown(long stored) { return OptionTexts::LongPressPosition(static_cast<Integer>(stored)); }
long LongPressStored(int position) { return OptionTexts::LongPressValue(position); }
// A stored word other than 0 and 1 shows ticked; a click stores 0 or 1.
int TickedWhenNonZero(long stored) { return stored != 0 ? 1 : 0; }

// A list's word number, its item builder and whether the control is shown.
struct ListLine {
  int word;
  ItemList (*items)();
  bool shown;
};

// Combo1(0) .. Combo1(28).
const std::array<ListLine, kLists> kListLines = {{
    {0, [] { return Texts({1750, 1751, 1752}); }, true},        // 0  display mode
    {1, Squelch, true},                                          // 1  squelch, left
    {2, Squelch, true},                                          // 2  squelch, right
    {3, [] { return Texts({1753, 1754}); }, true},              // 3  display style
    {4, [] { return Texts({1747, 1748, 1749}); }, true},        // 4  scan time
    {5, [] { return Texts({1758, 1759}); }, true},              // 5  scan mode
    {9, ToneBursts, true},                                       // 6
    {10, TimeOutTimes, true},                                    // 7
    {11, [] { return Texts({1755, 1760, 1761, 1762}); }, true},  // 8  PTT lock
    {12, PowerOffTimes, true},                                   // 9
    {14, LongPressTimes, true},                                  // 10 (position + 2) x 5
    {15, [] { return OffThen({"TX", "RX", "RX&TX"}); }, true},   // 11 sub channel mute
    {22, [] { return Texts({1763, 1764}); }, false},            // 12 alarm
    {23, [] { return Texts({1755, 1756}); }, true},             // 13 clock shift
    {25, [] { return Texts({1767, 1768}); }, true},             // 14 right band key
    {28, [] { return Texts({1769, 1770}); }, true},             // 15 SQL key
    {29, [] { return Texts({1755, 1771, 1772}); }, true},       // 16 tail elimination
    {30, KeyFunctions, true},                                    // 17 PA key
    {16, [] { return Texts({1773, 1774}); }, true},             // 18 with display mode 1 only
    {31, KeyFunctions, true},                                    // 19 PB key
    {32, KeyFunctions, true},                                    // 20 PC key
    {33, KeyFunctions, true},                                    // 21 PD key
    {kRfSquelchLeft, RfSquelchLevels, true},                     // 22
    {kRfSquelchRight, RfSquelchLevels, true},                    // 23
    {13, Levels, true},                                          // 24 key light
    {6, Levels, true},                                           // 25 background red
    {7, Levels, true},                                           // 26 green
    {8, Levels, true},                                           // 27 blue
    {kBeepTone, [] { return Texts({8100, 8101}); }, true},      // 28
}};

struct CheckLine {
  int word;
  bool shown;
};

// Check1(0) .. Check1(8).
constexpr std::array<CheckLine, kChecks> kCheckLines = {{
    {17, false}, {18, true}, {19, false}, {20, false}, {21, false}, {24, false}, {26, true}, {27, true},
    {kExternalSpeaker, true},
}};

Binding::Table<OptionRecords> Build() {
  Binding::Table<OptionRecords> table;
  for (int i = 0; i < kLists; ++i) {
    const ListLine& line = kListLines[static_cast<std::size_t>(i)];
    // Only Combo1(10) converts its value; every other list stores its position.
    const Binding::Rule rule = i == 10 ? Binding::Converted(LongPressShown, LongPressStored) : Binding::Position();
    table.push_back({ControlName("Combo1", i), Field(line.word), rule, line.items, line.shown});
  }
  for (int i = 0; i < kChecks; ++i) {
    const CheckLine& line = kCheckLines[static_cast<std::size_t>(i)];
    // A check box has no items and shows its word through TickedWhenNonZero.
    table.push_back({ControlName("Check1", i), Field(line.word), Binding::Check(TickedWhenNonZero), {}, line.shown});
  }
  // Check2 comes after Check1(0..8) and is bound to the password switch word.
  table.push_back({"Check2", Field(kPasswordSwitchWord), Binding::Check(TickedWhenNonZero), {}, true});
  return table;
}

bool ReadAtOk(std::string_view control) {
  for (const char* name : kReadAtOk)
    if (control == name) return true;
  return false;
}

// A click into the working copy: the line's rule, unless the control is read at OK.
void StoreClick(OptionRecords records, const std::string& control, int shown) {
  // Controls read at OK ignore clicks, so their value reaches the record only through
  // FrmOptionStore.
  if (ReadAtOk(control)) return;
  // A name with no binding stores nothing.
  if (const auto* e = Binding::Find(FrmOptionBindings(), control))
    Binding::StoreShown(e->rule, shown, {}, e->field(records));
}

int Label1Id(int i) {
  // Label1(0..17) take 1702..1719, Label1(19..24) take 1720..1725 and Label1(25..28) take
  // 8010..8013. Label1(18) is skipped by the caller.
  if (i <= 17) return 1702 + i;
  if (i <= 24) return 1701 + i;
  return 7985 + i;
}

}  // namespace

const Binding::Table<OptionRecords>& FrmOptionBindings() {
  // Built on the first call and then reused.
  static const Binding::Table<OptionRecords> table = Build();
  return table;
}

DialogView FrmOptionView() {
  ::DataImage& image = ModGlobeV::DataImage;
  // A copy of the image's option set; the load only reads it.
  OptionSet option = image.Functions.Option;  // what the load's working copy holds
  DialogView view;
  view.caption = GetLangText(1701);
  for (int i = 0; i < kLists; ++i)
    if (i != kDisplayModeOptionList) view.At("Label1", i).text = GetLangText(Label1Id(i));
  // The alarm label is hidden, like its list Combo1(12).
  view.At("Label1", 12).visible = false;
  view.SetText("Label2", GetLangText(1742));
  view.SetText("Label3", GetLangText(1741));
  view.SetText("Label4", GetLangText(1743));
  view["Label4"].visible = false;
  view["Text3"].visible = false;
  view.SetText("Label5(0)", GetLangText(1744));
  view.SetText("Label5(1)", GetLangText(1745));
  for (int i = 0; i < kChecks; ++i) view.At("Check1", i).text = GetLangText(1730 + i);
  view.SetText("Check2", GetLangText(1740));

  Binding::Load(FrmOptionBindings(), OptionRecords{option, image}, view);
  // Combo1(18) shows only when the display mode is at position 1.
  view["Combo1(18)"].visible = view.Index("Combo1(0)") == kChannelDisplay;

  // The password box and its label follow Check2's loaded state.
  const bool password = view.Checked("Check2") == 1;
  view.SetText("Text2", OptionTexts::PasswordText(option.PowerOnPassword));
  view["Text2"].visible = password;
  view["Label3"].visible = password;
  view.SetText("Text4(0)", OptionTexts::ScramblerText(option.Scrambler1));
  view.SetText("Text4(1)", OptionTexts::ScramblerText(option.Scrambler2));
  const auto boxes = OptionTexts::PowerOnBoxes(option.PowerOnText);
  // All power-on boxes are filled, but only the first seven are shown.
  for (int i = 0; i < OptionTexts::kPowerOnBoxes; ++i) {
    ControlView& box = view.At("Text1", i);
    box.text = boxes[static_cast<std::size_t>(i)];
    box.visible = i < kVisibleTextBoxes;
  }
  return view;
}

void FrmOptionComboClick(OptionRecords records, int index, int position) {
  // Leaving the channel display first stores 0 for Combo1(18), then the display mode itself.
  if (index == kDisplayModeList && position != kChannelDisplay)
    StoreClick(records, ControlName("Combo1", kDisplayModeOptionList), 0);
  StoreClick(records, ControlName("Combo1", index), position);
}

void FrmOptionCheckClick(OptionRecords records, int index, int state) {
  StoreClick(records, ControlName("Check1", index), state);
}

void FrmOptionStore(const DialogView& shown, OptionRecords records) {
  OptionSet& edit = records.option;
  edit.Scrambler1 = OptionTexts::ScramblerFromText(shown.Text("Text4(0)"));
  edit.Scrambler2 = OptionTexts::ScramblerFromText(shown.Text("Text4(1)"));
  for (const char* name : kReadAtOk) {
    const auto* e = Binding::Find(FrmOptionBindings(), name);
    const ControlView* c = shown.Find(name);
    if (!e || !c) continue;
    const bool check = e->rule.kind == Binding::Rule::Kind::Check;
    // A check rule takes the checked state; a list rule takes the index along with the list's
    // items.
    Binding::StoreShown(e->rule, check ? c->checked : c->index, c->items, e->field(records));
  }
  OptionTexts::StorePassword(shown.Text("Text2"), edit.PowerOnPassword);
  std::array<std::string, OptionTexts::kPowerOnBoxes> boxes;
  for (int i = 0; i < OptionTexts::kPowerOnBoxes; ++i) boxes[static_cast<std::size_t>(i)] = shown.Text(ControlName("Text1", i));
  // The boxes are passed together so StorePowerOnText can combine them into one field.
  OptionTexts::StorePowerOnText(boxes, edit.PowerOnText);
  // The edited option set is copied into the image's Functions.Option.
  records.image.Functions.Option = edit;
}
