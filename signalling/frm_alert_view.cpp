/*
 * Builds the emergency-alarm dialog's view from an AlarmSet and stores it back, without a window.
 * Most lists go through the Bindings table: Binding::Load fills them and Binding::Store reads
 * them. The ID code list stays outside that table because its items come from the live DTMF or
 * 5-Tone codes that the ID type selects. So it is built after the load has set the ID type, and it
 * is read after the bound store. The enable rules run last, on the loaded positions, so the
 * enabled state follows the stored alarm mode, channel selection and automatic detection.
 */
#include "signalling/frm_alert_view.h"

#include "core/globals.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "signalling/channel_numbers.h"

namespace AlertRules {
namespace {

using Binding::Member;

// Positions in the ID type list (IdTypes): 0 is the language text, 1 DTMF, 2 5-Tone. IdCodeList
// and IdCodeOf branch on these values.
constexpr int kTypeDtmf = 1;
constexpr int kTypeFiveTone = 2;
// Label1(0)..Label1(9) take texts 2602..2611.
constexpr int kLabels = 10;  // Label1(0..9)

ModPubFun::ItemList Items(std::initializer_list<int> ids) { return Binding::LangTexts(ids); }

// The DTMF and 5-Tone items must stay at positions 1 and 2 so they match kTypeDtmf and
// kTypeFiveTone.
ModPubFun::ItemList IdTypes() { return {ModFunLang::GetLangText(2436), "DTMF", "5Tone"}; }

ModPubFun::ItemList Cycles() {
  ModPubFun::ItemList items = Binding::Numbers(1, 255);
  // The language text goes in at position 0, so position k shows the number k. Since the alarm
  // cycle binds by position, the stored value equals the number shown, e.g. position 12 shows and
  // stores 12.
  items.insert(items.begin(), ModFunLang::GetLangText(2636));
  return items;
}

}  // namespace

Enables AlarmModeEnables(int position) {
  // Only position 0 counts as alarm-only; any other position, -1 for no selection included, gives
  // the reverse enables.
  const bool alarmOnly = position == 0;
  return {{"Combo1(3)", alarmOnly},
          {"Combo1(1)", !alarmOnly},
          {"Combo1(2)", !alarmOnly},
          {"Combo1(4)", !alarmOnly},
          {"Combo1(5)", !alarmOnly}};
}

Enables ChannelSelectEnables(int position) {
  // Any other position, -1 included, yields no enables, so both lists keep their state.
  if (position != 0 && position != 1) return {};
  return {{"Combo1(7)", position == 0}, {"Combo1(8)", position == 0}};
}

// Only a state of 1 counts as ticked.
Enables AutoDetectEnables(int checked) { return {{"Combo2(0)", checked == 1}, {"Combo2(1)", checked == 1}}; }

ControlView IdCodeList(int idType, Byte idCode) {
  ControlView list;
  std::string wanted;
  if (idType == kTypeDtmf) {
    const auto& codes = ModGlobeV::DataImage.Functions.Dtmf.Codes;
    // Memory k (0-based) shows as "M" k+1, and only memories with a Length above 0 are listed, so
    // the list can have gaps. For example, codes in memories 0 and 2 give "M1" and "M3".
    for (std::size_t k = 0; k < codes.size(); ++k)
      if (codes[k].Length > 0) list.items.push_back("M" + std::to_string(k + 1));
    // An IdCode of 2 looks for "M3" among the items.
    wanted = "M" + std::to_string(idCode + 1);
  } else if (idType == kTypeFiveTone) {
    const auto& codes = ModGlobeV::DataImage.Functions.FiveTone.Codes;
    for (std::size_t k = 0; k < codes.size(); ++k)
      if (codes[k].Empty == 0) list.items.push_back(std::to_string(k));
    // With no code set the list still offers "0", so the store reads back code 0.
    if (list.items.empty()) list.items.push_back("0");
    wanted = std::to_string(idCode);
  }
  // For any other ID type the items and the wanted text stay empty.
  list.index = ModPubFun::SelectComboTextPosition(list.items, wanted);
  return list;
}

Byte IdCodeOf(int idType, const ControlView& idCodeList) {
  const std::string shown = idCodeList.Shown();
  // A type position of 0 or less, or no shown text, stores 0.
  if (idType <= 0 || shown.empty()) return 0;
  // The leading "M" is cut and one is subtracted: "M3" stores 2.
  if (idType == kTypeDtmf) return static_cast<Byte>(ModPubFun::ParseLongOrDefault(shown.substr(1), 1) - 1);
  // For 5-Tone the shown text is the code number itself; text that does not parse stores 0.
  return static_cast<Byte>(ModPubFun::ParseLongOrDefault(shown, 0));
}

const Binding::Table<AlarmSet>& Bindings() {
  using namespace Binding;
  // Static, so the table is built once. Position(1) offsets the stored value by one, the way
  // Position(10) does for the DTMF separator: position 0 of Numbers(1, 255) stores 1.
  static const Table<AlarmSet> table = {
      {"Combo1(0)", Member(&AlarmSet::AlarmMode), Position(), [] { return Items({2630, 2631, 2632, 2633}); }},
      {"Combo1(1)", Member(&AlarmSet::IdType), Position(), IdTypes},
      {"Combo1(3)", Member(&AlarmSet::AlarmTime), Position(1), [] { return Numbers(1, 255); }},
      {"Combo1(4)", Member(&AlarmSet::TxTime), Position(1), [] { return Numbers(1, 255); }},
      {"Combo1(5)", Member(&AlarmSet::RxTime), Position(1), [] { return Numbers(1, 255); }},
      {"Combo1(6)", Member(&AlarmSet::ChannelSelect), Position(), [] { return Items({2634, 2635}); }},
      {"Combo1(8)", Member(&AlarmSet::EmergencyChannel), ChannelReference(), ChannelNumbers::Items},
      {"Combo1(9)", Member(&AlarmSet::AlarmCycle), Position(), Cycles},
      // A stored value other than 1 shows clear, and OK stores what the box shows.
      {"Check1", Member(&AlarmSet::AutoDetect), Check()},
      {"Combo2(0)", Member(&AlarmSet::PreAlertTime), ItemNumber(), [] { return Numbers(1, 254); }},
      {"Combo2(1)", Member(&AlarmSet::LoneWorkerTime), ItemNumber(), [] { return Numbers(5, 255); }},
  };
  return table;
}

}  // namespace AlertRules

DialogView FrmAlertView(const AlarmSet& alarm) {
  using namespace AlertRules;
  DialogView view;
  view.caption = ModFunLang::GetLangText(2600);
  // Label1(i) gets text 2602 + i.
  for (int i = 0; i < kLabels; ++i) view.At("Label1", i).text = ModFunLang::GetLangText(2602 + i);
  view.SetText("Frame1", ModFunLang::GetLangText(2612));
  view.SetText("Check1", ModFunLang::GetLangText(2613));
  view.SetText("Label2(0)", ModFunLang::GetLangText(2614));
  view.SetText("Label2(1)", ModFunLang::GetLangText(2615));
  // Every bound list is loaded before the ID code list, because IdCodeList needs the loaded ID
  // type position.
  Binding::Load(Bindings(), alarm, view);
  view["Combo1(2)"] = IdCodeList(view.Index("Combo1(1)"), alarm.IdCode);
  // The emergency group list and its label are hidden, though ChannelSelectEnables still sets
  // Combo1(7)'s enabled state.
  for (const char* group : {"Label1(7)", "Combo1(7)"}) view[group].visible = false;
  ApplyEnables(AlarmModeEnables(view.Index("Combo1(0)")), view);
  ApplyEnables(ChannelSelectEnables(view.Index("Combo1(6)")), view);
  ApplyEnables(AutoDetectEnables(view.Checked("Check1")), view);
  return view;
}

void FrmAlertStore(const DialogView& shown, AlarmSet& alarm) {
  using namespace AlertRules;
  // Every bound control is stored, disabled ones included.
  Binding::Store(Bindings(), shown, alarm);
  const ControlView* code = shown.Find("Combo1(2)");
  // If the shown view has no ID code list, IdCode becomes 0. Otherwise the code is read against
  // the shown ID type.
  alarm.IdCode = code ? IdCodeOf(shown.Index("Combo1(1)"), *code) : 0;
}
