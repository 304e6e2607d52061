/*
 * Builds the DTMF settings view from the live record, writes it back, and gives the handlers that
 * rewrite code boxes. The load repairs the record first, so each bound value is one the lists can
 * show. The bound lists go through FrmDTMFBindings; the reset, post-send and pause lists are
 * matched by item text; the own ID and the code boxes are plain texts. The separator and own-ID
 * handlers return a view holding only the caption and Text2(0..17). The store checks kill against
 * stun before writing anything, then makes both codes distinct from the own ID.
 */
#include "signalling/frm_dtmf_view.h"

#include "core/kill_stun_codes.h"
#include "core/language.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "platform/prompter.h"
#include "signalling/dtmf_rules.h"

namespace {

using Binding::Entry;
using ModPubFun::ItemList;
namespace Boxes = FrmDTMFBoxes;

// The stored group code that means off.
constexpr int kGroupCodeOff = 255;

std::string Off() { return ModFunLang::GetLangText(1755); }

// The keys of the separator and group code, digit values 10 to 15.
ItemList Keys() { return {"A", "B", "C", "D", "*", "#"}; }
// Position 0 is off and the keys follow at 1..6. With GroupCodeStored, "A" at position 1 stores
// 10.
ItemList OffAndKeys() {
  ItemList items = Keys();
  items.insert(items.begin(), Off());
  return items;
}
ItemList SendTimes() {
  ItemList items;
  // Each time in milliseconds is joined with unit text 1780; positions 0..6 are the stored
  // SendTime.
  for (const char* ms : {"30", "50", "80", "100", "150", "200", "250"}) items.push_back(ms + ModFunLang::GetLangText(1780));
  return items;
}
ItemList Memories() {
  ItemList items;
  for (int m = 1; m <= Boxes::kMemories; ++m) items.push_back("M" + std::to_string(m));
  return items;
}
ItemList PauseTimes() {
  ItemList items = Binding::Numbers(5, 75);
  // Position 0 is off, and position k shows 4 + k, from 5 to 75.
  items.insert(items.begin(), Off());
  return items;
}

// A stored 255 shows position 0; 10 ("A") shows 1 and 15 ("#") shows 6. A repaired 9 also gives
// position 0, which is off.
int GroupCodePosition(long stored) { return stored == kGroupCodeOff ? 0 : static_cast<int>(stored - 9); }
// Position 0 stores 255, so a repaired 9 is written as 255 at OK.
long GroupCodeStored(int position) { return position == 0 ? kGroupCodeOff : position + 9; }

std::string Box(int i) { return ControlName("Text2", i); }
std::string List(int i) { return ControlName("Combo1", i); }

// The field of each code box.
template <class F>
void ForEachCode(DtmfSet& d, F&& f) {
  // Boxes 0..15 are the memories; the literal 16 is the PTT-ID begin code, just before kPttIdEnd
  // (17).
  for (int i = 0; i < Boxes::kMemories; ++i) f(i, d.Codes[static_cast<std::size_t>(i)].Code, d.Codes[static_cast<std::size_t>(i)].Length);
  f(16, d.PttIdBegin.Code, d.PttIdBegin.Length);
  f(Boxes::kPttIdEnd, d.PttIdEnd.Code, d.PttIdEnd.Length);
  f(Boxes::kKill, d.KillCode.Code, d.KillCode.Length);
  f(Boxes::kStun, d.StunCode.Code, d.StunCode.Length);
}

// Each of Text2(0..17) rewritten by rule(text).
template <class Rule>
DialogView RewriteComposedCodes(const DialogView& shown, Rule&& rule) {
  DialogView changed;
  changed.caption = shown.caption;
  // Only boxes 0..17 are rewritten, so the kill and stun codes never follow the separator or the
  // own ID.
  for (int i = 0; i <= Boxes::kPttIdEnd; ++i) changed[Box(i)].text = rule(shown.Text(Box(i)));
  return changed;
}

}  // namespace

const Binding::Table<DtmfSet>& FrmDTMFBindings() {
  using Binding::Member;
  static const Binding::Table<DtmfSet> table = {
      {"Combo1(1)", Member(&DtmfSet::Ani), Binding::Position(), [] { return Binding::LangTexts({1755, 1756}); }, false},
      {"Combo1(2)", Member(&DtmfSet::SendTime), Binding::Position(), SendTimes},
      {"Combo1(3)", Member(&DtmfSet::PttId), Binding::Position(), [] { return Binding::LangTexts({1755, 4080, 4081, 4082}); },
       false},
      {"Combo1(5)", Member(&DtmfSet::Separator), Binding::Position(10), Keys},
      {"Combo1(6)", Member(&DtmfSet::GroupCode), Binding::Converted(GroupCodePosition, GroupCodeStored), OffAndKeys},
      {"Combo1(7)", Member(&DtmfSet::DecodeResponse), Binding::Position(), [] { return Binding::LangTexts({1650, 1651, 1653}); }},
      {"Combo1(8)", Member(&DtmfSet::FirstDigitDelay), Binding::Position(), [] { return Binding::Numbers(0, 2500, 10); }},
      {"Combo1(9)", Member(&DtmfSet::PreSendDelay), Binding::Position(), [] { return ItemList{"100", "300", "500", "800", "1000"}; }},
      {"Check1", Member(&DtmfSet::Sidetone), Binding::Check()},
  };
  return table;
}

DialogView FrmDTMFView(DtmfSet& live) {
  using ModFunLang::GetLangText;
  using ModFunLang::GetOptionText;
  // The repair writes into the live record before the view is built, so it stays even if the
  // dialog is cancelled.
  DtmfRules::RepairOnLoad(live);

  DialogView view;
  view.caption = "DTMF";
  view.SetText("Frame2", GetLangText(1601));
  view.SetText("Frame1", GetLangText(1602));
  view.SetText("Label2", GetLangText(1603));
  // Texts for Label3(0..12), in order.
  const int labels[13] = {1710, 1620, 1621, 1622, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611};
  for (int i = 0; i < 13; ++i) view.At("Label3", i).text = GetLangText(labels[i]);
  view.SetText("Check1", GetLangText(1612));
  view.SetText("CommandSpecial", GetLangText(3003));
  const ItemList memories = Memories();
  for (int i = 0; i < Boxes::kMemories; ++i) view.At("Label1", i).text = memories[static_cast<std::size_t>(i)];
  const int optionKeys[4] = {60302, 60303, 60069, 60093};
  // Label1(16..19), the PTT-ID begin and end, kill and stun captions, come from OPTION keys.
  for (int i = 0; i < 4; ++i) view.At("Label1", 16 + i).text = GetOptionText(optionKeys[i]);

  // Lists that carry nothing: filled, never set.
  view.SetList("Combo1(0)", memories, -1);
  view.SetList("Combo1(4)", OffAndKeys(), -1);
  // Loads every list in FrmDTMFBindings, Check1 included.
  Binding::Load(FrmDTMFBindings(), live, view);

  // Found by their text; a value no item shows shows item 0, and the record keeps it until OK.
  const ItemList reset = Binding::Tenths(0, 250);  // 0.0 to 25.0 seconds: position k is k / 10
  // ResetTime is in tenths of a second: a stored 15 formats as "1.5", which is item 15. The store
  // writes the position back directly, so 15 round-trips.
  view.SetList(List(10), reset, ModPubFun::SelectComboTextPosition(reset, NumberText::Format(live.ResetTime / 10.0, "#0.0")));
  const ItemList postSend = Binding::Numbers(10, 2500, 10);
  // PostSendDelay is in tens: a stored 3 looks for "30", which is position 2 of 10, 20, ... 2500.
  // The store writes position + 1, so 3 comes back.
  view.SetList(List(11), postSend, ModPubFun::SelectComboTextPosition(postSend, std::to_string(live.PostSendDelay * 10)));
  const ItemList pause = PauseTimes();
  // A pause of 4 or less shows position 0 (off) with no search; 5..75 match their number text,
  // e.g. 20 at position 16.
  view.SetList(List(12), pause, live.PauseTime > 4 ? ModPubFun::SelectComboTextPosition(pause, std::to_string(live.PauseTime)) : 0);

  view.SetText("Text3", live.OwnId.Value());
  view.SetText("Text1", "");
  // Each of the 20 code boxes gets its stored code cut to its length.
  ForEachCode(live, [&view](int i, const auto& code, Integer length) { view[Box(i)].text = DtmfRules::CodeText(code, length); });

  for (const char* hidden : {"Label3(0)", "Combo1(0)", "Label3(1)", "Label3(3)", "Combo1(4)", "Frame2"})
    view[hidden].visible = false;
  return view;
}

DialogView FrmDTMFSeparatorChanged(const DialogView& shown) {
  // The own ID is used as typed, not filled, with the separator key the list shows now.
  const std::string id = shown.Text("Text3");
  const std::string sep = shown.Shown(List(5));
  return RewriteComposedCodes(shown, [&](const std::string& code) { return DtmfRules::AfterSeparatorChange(code, id, sep); });
}

DialogView FrmDTMFOwnIdLeft(const DialogView& shown) {
  // Filled first, so "7" becomes "700" in Text3 and in every rewritten code.
  const std::string id = DtmfRules::FillOnRight(shown.Text("Text3"));
  const std::string sep = shown.Shown(List(5));
  DialogView changed = RewriteComposedCodes(shown, [&](const std::string& code) { return DtmfRules::AfterOwnIdChange(code, sep, id); });
  changed.SetText("Text3", id);
  return changed;
}

std::string FrmDTMFStore(const DialogView& shown, DtmfSet& d) {
  // Both codes are trimmed at a NUL, so two codes that differ only after one count as equal.
  const std::string kill = ModShowFreFun::TrimAtNul(shown.Text(Box(Boxes::kKill)));
  // An empty kill code never clashes. The check comes before any store, so a clash leaves the
  // record unchanged.
  if (!kill.empty() && kill == ModShowFreFun::TrimAtNul(shown.Text(Box(Boxes::kStun)))) {
    Prompter::MsgBox(ModFunLang::GetLangText(3001));
    // The kill box's name is returned so the caller can focus it.
    return Box(Boxes::kKill);
  }

  Binding::Store(FrmDTMFBindings(), shown, d);
  d.OwnId.Assign(DtmfRules::FillOnRight(shown.Text("Text3")));
  // The list position is the reset time in tenths of a second.
  d.ResetTime = static_cast<Integer>(shown.Index(List(10)));
  // Position 0 stores 1, i.e. 10.
  d.PostSendDelay = static_cast<Integer>(shown.Index(List(11)) + 1);
  // Position 0 or no selection stores 0 (off); otherwise the shown number, or 0 if it is not an
  // integer.
  d.PauseTime = shown.Index(List(12)) <= 0 ? 0 : NumberText::CInt(shown.Shown(List(12))).value_or(0);
  // Every code box, kill and stun included, is stored as typed before the codes are made distinct.
  ForEachCode(d, [&shown](int i, auto& code, Integer& length) { DtmfRules::StoreCode(shown.Text(Box(i)), code, length); });

  // The radio must never take a remote kill or stun call for a call of its own ID, nor one for
  // the other.
  std::string killCode = d.KillCode.Code.Raw();
  std::string stunCode = d.StunCode.Code.Raw();
  ModSelfKillStun::MakeCodesDistinct(d.OwnId.Raw(), killCode, stunCode);
  d.KillCode.Code.SetRaw(killCode);
  d.StunCode.Code.SetRaw(stunCode);
  return {};
}
