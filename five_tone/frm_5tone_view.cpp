/*
 * Builds the 5-Tone dialog's view from a working copy of the function settings and stores it back.
 * Frm5ToneView fills every list, repairs the copied FiveToneSet, then overlays the controls of
 * Frm5ToneFormView and of the info-code editor. Most settings pass through the binding tables,
 * which map a control to a field and a list position. The own ID, the PTT-ID codes and the call
 * grid are handled by hand. Frm5ToneFormStore reads the controls back into the copy, and
 * Frm5ToneStore moves it into DataImage and repairs references.
 */
#include "five_tone/frm_5tone_view.h"

#include "core/globals.h"
#include "core/language.h"
#include "core/list_rules.h"
#include "core/pub_fun.h"
#include "core/reference_repair.h"
#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "five_tone/five_tone_calls.h"
#include "five_tone/five_tone_lists.h"
#include "five_tone/info_codes.h"
#include "five_tone/tone_standards.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace Frm5ToneData {

namespace {

using Binding::FieldRef;
using Binding::Rule;

// These templates turn a member accessor or member pointer into a FieldOf callback, so a table
// entry can reach its field in whichever FiveToneSet it is given. PttIdField reaches one field of
// the PTT-ID begin or end call.
template <Byte& (FiveToneSet::*Get)()>
Binding::FieldOf<FiveToneSet> ByteField() {
  return [](FiveToneSet& s) { return FieldRef((s.*Get)()); };
}
template <Integer& (FiveToneSet::*Get)()>
Binding::FieldOf<FiveToneSet> WordField() {
  return [](FiveToneSet& s) { return FieldRef((s.*Get)()); };
}
template <FiveToneCode FiveToneSet::*Code, Byte FiveToneCode::*Field>
Binding::FieldOf<FiveToneSet> PttIdField() {
  return [](FiveToneSet& s) { return FieldRef((s.*Code).*Field); };
}

ModPubFun::ItemList Standards() { return ToneStandards::ListItems(); }

// The long-tone time: off for 0 (and for what the list lacks), else the number 5..75.
int LongTonePosition(long stored) { return stored >= 5 && stored <= 75 ? static_cast<int>(stored - 4) : 0; }
long LongToneStored(int position) { return position > 0 ? position + 4 : 0; }

// The pause code: off, then the tone digits B, C, D and F.
constexpr int kPauseCodes[] = {0, 11, 12, 13, 15};
int PauseCodePosition(long stored) {
  // An unlisted code, 0 included, shows at position 0 (off).
  for (int p = 1; p < 5; ++p)
    if (kPauseCodes[p] == stored) return p;
  return 0;
}
long PauseCodeStored(int position) { return position > 0 && position < 5 ? kPauseCodes[position] : 0; }

// A PTT-ID call's period as shown: the stored one in 30..100, else 70; the stored value stays.
int PttPeriodPosition(long stored) { return stored >= 30 && stored <= 100 ? static_cast<int>(stored - 30) : 40; }
// Position -1, meaning no item is selected, stores the default 70.
long PttPeriodStored(int position) { return position >= 0 ? position + 30 : FiveToneCalls::kDefaultPeriod; }

// The side tone: ticked for 1 only; a damaged value shows (and is stored) clear.
int SidetoneState(long stored) { return stored == 1 ? 1 : 0; }

std::string Option(int key) { return ModFunLang::GetOptionText(key); }

std::string OwnIdText(const FiveToneSet& set) { return ModShowFreFun::TrimAtNul(set.OwnId.Value()); }

// A PTT-ID box: the stored code without blanks, brought to its Length.
std::string PttIdText(const FiveToneCode& code) {
  return FiveToneCalls::FitToLength(FiveToneCalls::TrimBlanks(code.Code.Raw()), code.Length);
}

// The header row of the call grid.
std::vector<std::string> GridHeader() {
  return {Option(60053), Option(60062), Option(60079), Option(60061), Option(60080), Option(60305)};
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    // Lines are joined with a newline between them and none at the end.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

const Binding::Table<FiveToneSet>& Bindings() {
  using namespace Binding;
  // The table is built once on first use and shared by load, store and list filling. Combo1(11) is
  // absent because the decode time is kept outside FiveToneSet and has its own table.
  static const Table<FiveToneSet> table = {
      {"Combo1(1)", ByteField<&FiveToneSet::Standard>(), Position(), Standards},
      {"Combo1(2)", ByteField<&FiveToneSet::DecodeResponse>(), Position(), FiveToneLists::Responses},
      {"Combo1(3)", ByteField<&FiveToneSet::Period>(), ItemNumber(), FiveToneLists::Periods},
      {"Combo1(4)", ByteField<&FiveToneSet::TimeB>(), Position(1), FiveToneLists::TenMsSteps},
      {"Combo1(5)", ByteField<&FiveToneSet::TimeA>(), Position(), FiveToneLists::Tenths},
      {"Combo1(6)", ByteField<&FiveToneSet::TimeC>(), Position(1), FiveToneLists::TenMsSteps},
      {"Combo1(7)", ByteField<&FiveToneSet::TimeD>(), Converted(LongTonePosition, LongToneStored),
       FiveToneLists::LongToneTimes},
      {"Combo1(8)", WordField<&FiveToneSet::FirstDigitDelay>(), Position(1), FiveToneLists::TenMsSteps},
      {"Combo1(9)", WordField<&FiveToneSet::PauseTime>(), Position(), FiveToneLists::PauseTimes},
      {"Combo1(10)", WordField<&FiveToneSet::PauseCode>(), Converted(PauseCodePosition, PauseCodeStored),
       FiveToneLists::PauseCodes},
      {"Combo1(12)", WordField<&FiveToneSet::PauseFirstCodeDelay>(), Position(), FiveToneLists::FirstCodeDelays},
      {"Check1", WordField<&FiveToneSet::Sidetone>(), Check(SidetoneState)},
      {"Combo4(0)", PttIdField<&FiveToneSet::PttIdBegin, &FiveToneCode::Standard>(), Position(), Standards},
      {"Combo5(0)", PttIdField<&FiveToneSet::PttIdBegin, &FiveToneCode::Period>(),
       Converted(PttPeriodPosition, PttPeriodStored), FiveToneLists::Periods},
      {"Combo4(1)", PttIdField<&FiveToneSet::PttIdEnd, &FiveToneCode::Standard>(), Position(), Standards},
      {"Combo5(1)", PttIdField<&FiveToneSet::PttIdEnd, &FiveToneCode::Period>(),
       Converted(PttPeriodPosition, PttPeriodStored), FiveToneLists::Periods},
  };
  return table;
}

const Binding::Table<Byte>& DecodeTimeBinding() {
  using namespace Binding;
  static const Table<Byte> table = {
      {"Combo1(11)", [](Byte& b) { return FieldRef(b); }, Position(), FiveToneLists::DecodeTimes},
  };
  return table;
}

void RepairFiveTone(FiveToneSet& set) {
  // This runs on the copy before the view is built, so the lists and the grid show valid items. A
  // TimeD of 1..4 becomes off, matching LongTonePosition.
  if (set.Period() < 30 || set.Period() > 100) set.Period() = FiveToneCalls::kDefaultPeriod;
  if (set.TimeD() < 5) set.TimeD() = 0;
  for (auto& code : set.Codes) FiveToneCalls::RepairCode(code, true);
  // PTT-ID calls keep their stored period; PttPeriodPosition only shows an out-of-range one as 70.
  FiveToneCalls::RepairCode(set.PttIdBegin, false);
  FiveToneCalls::RepairCode(set.PttIdEnd, false);
}

std::string StandardInfoText(std::string_view name, const FiveToneSet& set) {
  return JoinLines(ToneStandards::StandardInfo(name, set.UserTones, ToneStandards::CurrentInfoCaptions()));
}

bool IsOwnIdComplete(std::string_view text) { return text.size() == kOwnIdLength; }

bool CheckOwnId(std::string_view text) {
  if (IsOwnIdComplete(text)) return true;
  // Any length other than 5, shorter or longer, gets the message and returns false.
  Prompter::MsgBox(ModFunLang::GetMsgText("900C"), Prompter::Buttons::Ok, Prompter::Icon::None);
  return false;
}

}  // namespace Frm5ToneData

DialogView Frm5ToneFormView(const FiveToneSet& set, Byte decodeTime) {
  using namespace Frm5ToneData;
  DialogView view;
  view.caption = Option(60052);
  const std::string ownId = OwnIdText(set);
  view.SetText("Text2", ownId);
  // Bindings must be loaded before the Combo1(10) index and the Combo4(1) text are read below,
  // because both come from the loaded view.
  Binding::Load(Bindings(), set, view);
  Binding::Load(DecodeTimeBinding(), decodeTime, view);
  view["Check1"].text = Option(60312);
  // The pause time counts only while a pause code is chosen.
  view["Combo1(9)"].enabled = view.Index("Combo1(10)") != 0;

  auto& grid = view["MSHFlexGrid1"].cells;
  // The grid has 101 rows of six empty cells. Row 0 takes the header, and row n shows list call n
  // - 1, using captions fetched once for all rows.
  grid.assign(kGridRows, std::vector<std::string>(kGridCols));
  grid[0] = GridHeader();
  const auto captions = FiveToneCalls::CurrentRowCaptions();
  for (int n = 1; n < kGridRows; ++n) {
    const auto row = FiveToneCalls::CodeRow(n, set.Codes[static_cast<std::size_t>(n - 1)], ownId, captions);
    grid[static_cast<std::size_t>(n)].assign(row.begin(), row.end());
  }

  view.SetText("Text4(0)", PttIdText(set.PttIdBegin));
  view.SetText("Text4(1)", PttIdText(set.PttIdEnd));
  view.SetText("Text1", StandardInfoText(view.Shown("Combo4(1)"), set));
  return view;
}

DialogView Frm5ToneLists() {
  using namespace Frm5ToneData;
  DialogView v;
  for (const auto& e : Bindings()) {
    // Check1 has no list, so entries without items are skipped; -1 leaves each list with nothing
    // selected.
    if (e.items) v.SetList(e.control, e.items(), -1);
  }
  for (const auto& e : DecodeTimeBinding()) v.SetList(e.control, e.items(), -1);
  v.SetList("Combo2", Standards(), -1);
  v.SetList("Combo3", FiveToneLists::Periods(), -1);
  v.SetList("Combo6", FiveToneLists::InfoCodeNumbers(), -1);
  v.SetList("Combo7(0)", FiveToneLists::Functions(), -1);
  v.SetList("Combo7(1)", FiveToneLists::Responses(), -1);
  return v;
}

Frm5ToneData::Loaded Frm5ToneView(const FunctionSet& functions, Byte decodeTime) {
  using namespace Frm5ToneData;
  // The functions are copied into the result, so the repair and every later edit touch only this
  // copy.
  Loaded r{Frm5ToneLists(), functions, decodeTime};
  DialogView& v = r.view;
  v.SetText("CommandOK", Option(60024));
  v.SetText("CommandCancel", Option(60025));
  for (const char* button : {"Command1", "Command2", "Command3"}) v.SetText(button, Option(60062));
  v.SetText("Command4", ModFunLang::GetLangText(3104));
  v.SetText("Label1(0)", Option(60072));
  v.SetText("Label1(1)", ModFunLang::GetLangText(3004));
  constexpr int kLabels[] = {60070, 60071, 60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
  // Label1(2)..Label1(12) take the eleven option texts in order.
  for (int i = 0; i < 11; ++i) v.At("Label1", i + 2).text = Option(kLabels[i]);
  v.SetText("Frame1(0)", Option(60302));
  v.SetText("Frame1(1)", Option(60303));
  v.SetText("Label2(0)", Option(60079));
  v.SetText("Label2(1)", Option(60079));
  v.SetText("Label3", Option(60095));
  constexpr int kInfoLabels[] = {60096, 60070, 60097, 60306};
  for (int i = 0; i < 4; ++i) v.At("Label4", i).text = Option(kInfoLabels[i]);
  // The info-code editor starts on code 1; the grid's editors on their first items.
  for (const char* list : {"Combo2", "Combo3", "Combo6"}) v[list].index = 0;

  RepairFiveTone(r.functions.FiveTone);
  const DialogView data = Frm5ToneFormView(r.functions.FiveTone, decodeTime);
  v.caption = data.caption;
  // Controls of the form view replace same-named controls of the list view whole. The info-code
  // editor's controls are merged last, so they win any name clash.
  for (const auto& [name, control] : data.Controls()) v[name] = control;
  // The info-code editor shows code 1.
  const DialogView editor = FiveToneInfoCodes::EditorView(r.functions.FiveTone.InfoCodes[0], 1);
  for (const auto& [name, control] : editor.Controls()) v[name] = control;
  return r;
}

void Frm5ToneFormStore(const DialogView& shown, FiveToneSet& set, Byte& decodeTime) {
  using namespace Frm5ToneData;
  // The own ID is taken as typed; its five-character rule is checked by CheckOwnId, not here.
  const std::string ownId = shown.Text("Text2");
  set.OwnId.Assign(ownId);
  set.OwnIdLength() = static_cast<Byte>(ownId.size());
  Binding::Store(Bindings(), shown, set);
  Binding::Store(DecodeTimeBinding(), shown, decodeTime);

  FiveToneCode* ptt[] = {&set.PttIdBegin, &set.PttIdEnd};
  for (int i = 0; i < 2; ++i) {
    const std::string code = ModPubFun::EncodeRepeatTones(shown.Text(ControlName("Text4", i)), ownId);
    ptt[i]->Code.SetRaw(code);
    // Length is capped at 40, while Code receives the whole coded text.
    ptt[i]->Length = static_cast<Byte>(std::min<std::size_t>(code.size(), FiveToneCalls::kMaxCodeLength));
  }

  const ControlView* grid = shown.Find("MSHFlexGrid1");
  // Standard names are matched against Combo2's items when the view has them, otherwise against a
  // freshly built list.
  const ModPubFun::ItemList standards = shown.Find("Combo2") ? shown.Find("Combo2")->items : Standards();
  for (int n = 1; n < kGridRows; ++n) {
    FiveToneCode& code = set.Codes[static_cast<std::size_t>(n - 1)];
    // StoreCallForm rewrites the code and Length from what the entry already holds; the grid's
    // code column is not read here.
    FiveToneCalls::StoreCallForm(code, ownId);
    auto cell = [&](int col) -> std::string {
      // A missing grid, row or column reads as an empty cell.
      if (!grid || n >= static_cast<int>(grid->cells.size())) return {};
      const auto& row = grid->cells[static_cast<std::size_t>(n)];
      return col < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(col)] : std::string();
    };
    // FindComboIndex gets 0 as its fallback for a name the list lacks.
    code.Standard = static_cast<Byte>(ModPubFun::FindComboIndex(standards, cell(3), 0));
    const std::string period = cell(4);
    int value = FiveToneCalls::kDefaultPeriod;
    // A numeric text that CInt cannot convert becomes 0, and any value outside 30..100 falls back
    // to 70; for example, both "120" and "" store 70.
    if (!period.empty() && NumberText::IsNumeric(period)) value = NumberText::CInt(period).value_or(0);
    code.Period = static_cast<Byte>(value >= 30 && value <= 100 ? value : FiveToneCalls::kDefaultPeriod);
    UneditedText::StoreEdited(code.Name, ModShowFreFun::TrimAtNul(cell(5)));
  }
}

void Frm5ToneStore(const FunctionSet& working, Byte decodeTime) {
  // The whole working FunctionSet replaces the live one.
  ModGlobeV::DataImage.Functions = working;
  ModGlobeV::DataImage.FiveToneDecodeTime = decodeTime;
  // References are repaired only after the new calls are in DataImage, so they are checked against
  // those calls.
  ModShowFreFun::FixSignalCodeReferences();
  ModShowFreFun::FixAlarmFiveToneReference();
}
