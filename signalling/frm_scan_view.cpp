/*
 * Builds the scan dialog's view from the live scan record and writes the user's edits back into a
 * working ScanSet. FrmScanView copies the live record into the working copy and repairs the entry
 * tone and revert channel. It then loads the bound lists, hides the unused ones, builds the revert
 * list Combo1(6) from the master list, applies the enabling rule and writes the repaired copy back
 * to the live record. The master list is also kept hidden in Combo2. The click handlers and
 * FrmScanStore read the master list back from that view, or rebuild it when Combo2 is missing, so
 * RevertChannel stays a position in the master list.
 */
#include "signalling/frm_scan_view.h"

#include "core/globals.h"
#include "core/language.h"
#include "signalling/channel_numbers.h"

namespace ScanRules {
namespace {

using Binding::Member;

// Bounds the label loop in the load and the enabling loop, which starts at 1 because Combo1(0)
// itself sets the mode.
constexpr int kLists = 13;  // Combo1(0..12), Label1(0..12)
// Lists that are never shown: two that hold nothing, and two that carry their values.
constexpr int kEmptyLists[] = {3, 5};
// Lists 11 and 12 are still in the binding table, so they load and store their values while never
// shown.
constexpr int kHiddenLists[] = {3, 5, 11, 12};

// The prefix from which the numbered priority texts are built, for example T() + "1".
std::string T() { return ModFunLang::GetLangText(2403); }

// The position of each item is the priority mode: 0 off, 1 and 2 a single priority, 3 both joined
// with " + ".
ModPubFun::ItemList PriorityModes() {
  const std::string off = ModFunLang::GetLangText(2430);
  return {off, T() + "1", T() + "2", T() + "1" + " + " + T() + "2"};
}

// The label text id of Label1(j); 0 for the lists without a label.
int LabelText(int j) {
  switch (j) {
    case 0: return 2402;
    case 1: return 2403;
    case 2: return 2404;
    case 4: return 2405;
    case 6: return 2406;
    case 3:
    case 5: return 0;
    default: return 2400 + j;
  }
}

}  // namespace

// The order is fixed because RevertChannel stores a position here. Positions 2, 3, 6 and 7 name a
// priority, and 1, 6 and 7 add the talkback text.
ModPubFun::ItemList MasterRevertList() {
  const std::string selected = ModFunLang::GetLangText(2432);
  const std::string talkback = " + " + ModFunLang::GetLangText(2433);
  return {selected,
          selected + talkback,
          T() + "1",
          T() + "2",
          ModFunLang::GetLangText(2434),
          ModFunLang::GetLangText(2435),
          T() + "1" + talkback,
          T() + "2" + talkback};
}

// Positions 0, 1, 4 and 5 are always offered. Mode 1 adds 2 and 6, mode 2 adds 3 and 7, and mode 3
// adds all four. Any other mode gives an empty list.
std::vector<int> OfferedReverts(int priorityMode) {
  switch (priorityMode) {
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
  }
}

ControlView RevertList(const ModPubFun::ItemList& master, int priorityMode, Byte& revertChannel) {
  ControlView list;
  for (int p : OfferedReverts(priorityMode))
    if (p < static_cast<int>(master.size())) list.items.push_back(master[static_cast<std::size_t>(p)]);
  // By text, as the lists choose: of two equal items the first.
  const std::string shown = ModPubFun::FindComboItem(list.items, ModPubFun::GetComboItem(master, revertChannel));
  // For example, with priority mode 0 a stored 2 is not among {0, 1, 4, 5}, so the first item is
  // shown.
  list.index = ModPubFun::SelectComboTextPosition(list.items, shown);
  // Re-deriving the channel from the shown text is what repairs an unoffered choice. In the
  // example above it becomes 0.
  revertChannel = RevertChannelOf(master, shown);
  return list;
}

Byte RevertChannelOf(const ModPubFun::ItemList& master, const std::string& shown) {
  // A text not found in the master list gives 0.
  return static_cast<Byte>(ModPubFun::FindComboIndex(master, shown, 0));
}

Enables ScanEnables(int mode, int priorityMode) {
  Enables enables;
  // Any mode other than 0 or 1 yields no entries, so the enabled states stay as they are.
  if (mode != 0 && mode != 1) return enables;
  for (int j = 1; j < kLists; ++j) enables.emplace_back(ControlName("Combo1", j), mode == 1);
  enables.emplace_back("Check1", mode == 1);
  if (mode == 0) return enables;
  // These disabling entries follow the enabling entries for the same lists. For example, priority
  // mode 1 disables Combo1(4) and (5), the second priority's lists, and mode 3 disables none.
  auto disable = [&enables](int first, int last) {
    for (int j = first; j <= last; ++j) enables.emplace_back(ControlName("Combo1", j), false);
  };
  if (priorityMode == 0) disable(2, 5);
  else if (priorityMode == 1) disable(4, 5);
  else if (priorityMode == 2) disable(2, 3);
  return enables;
}

const Binding::Table<ScanSet>& Bindings() {
  using namespace Binding;
  // Built once on first use and shared by the load and the store. Combo1(12) offers 50 to 6375 in
  // steps of 25.
  static const Table<ScanSet> table = {
      {"Combo1(0)", Member(&ScanSet::Mode), Position(), [] { return LangTexts({2430, 2431}); }},
      {"Combo1(1)", Member(&ScanSet::PriorityMode), Position(), PriorityModes},
      {"Combo1(2)", Member(&ScanSet::Priority1), ChannelReference(), ChannelNumbers::Items},
      {"Combo1(4)", Member(&ScanSet::Priority2), ChannelReference(), ChannelNumbers::Items},
      {"Combo1(7)", Member(&ScanSet::RevertTimeA), Position(), [] { return Tenths(5, 50); }},
      {"Combo1(8)", Member(&ScanSet::RevertTimeB), Position(), [] { return Tenths(5, 50); }},
      {"Combo1(9)", Member(&ScanSet::RxResumeDelay), Position(), [] { return Tenths(1, 50); }},
      {"Combo1(10)", Member(&ScanSet::TxResumeDelay), Position(), [] { return Tenths(1, 50); }},
      {"Combo1(11)", Member(&ScanSet::ScanType), Position(), [] { return LangTexts({2436, 2437, 2438, 2439}); },
       false},
      {"Combo1(12)", Member(&ScanSet::WaitTime), Position(2), [] { return Numbers(50, 6375, 25); }, false},
      {"Check1", Member(&ScanSet::EntryTone), Check()},
  };
  return table;
}

}  // namespace ScanRules

DialogView FrmScanView(ScanSet& working) {
  using namespace ScanRules;
  // Every repair below is made on this copy.
  working = ModGlobeV::DataImage.Functions.Scan;
  DialogView view;
  view.caption = ModFunLang::GetLangText(2400);
  for (int j = 0; j < kLists; ++j) {
    const int id = LabelText(j);
    view.At("Label1", j).text = id ? ModFunLang::GetLangText(id) : std::string();
  }
  view.SetText("Check1", ModFunLang::GetLangText(2413));
  // Cleared before the load, so the check box shows clear and the write-back keeps 0.
  if (working.EntryTone > 1) working.EntryTone = 0;
  Binding::Load(Bindings(), working, view);
  // Applied after the load so that these two lists end up empty.
  for (int j : kEmptyLists) view.At("Combo1", j) = ControlView{};
  for (int j : kHiddenLists) {
    view.At("Label1", j).visible = false;
    view.At("Combo1", j).visible = false;
  }
  const ModPubFun::ItemList master = MasterRevertList();
  // Must follow the load, because it reads the priority mode position the load selected. It may
  // rewrite working.RevertChannel.
  view["Combo1(6)"] = RevertList(master, view.Index("Combo1(1)"), working.RevertChannel);
  ControlView& masterList = view["Combo2"];
  masterList.items = master;
  masterList.visible = false;
  // Placed last, so the rule sees the shown positions, including those of the repaired copy.
  ApplyEnables(ScanEnables(view.Index("Combo1(0)"), view.Index("Combo1(1)")), view);
  // Writing back at load time keeps the repairs even if the dialog is later cancelled.
  ModGlobeV::DataImage.Functions.Scan = working;
  return view;
}

namespace {

ModPubFun::ItemList MasterOf(const DialogView& shown) {
  const ControlView* master = shown.Find("Combo2");
  // Falls back to rebuilding the list when the view holds no Combo2.
  return master ? master->items : ScanRules::MasterRevertList();
}

}  // namespace

ControlView FrmScanPriorityModeClick(const DialogView& shown, ScanSet& working) {
  // The caller places the returned list. The copy's RevertChannel is already updated to the item
  // it shows.
  return ScanRules::RevertList(MasterOf(shown), shown.Index("Combo1(1)"), working.RevertChannel);
}

void FrmScanRevertClick(const DialogView& shown, ScanSet& working) {
  working.RevertChannel = ScanRules::RevertChannelOf(MasterOf(shown), shown.Shown("Combo1(6)"));
}

void FrmScanStore(const DialogView& shown, ScanSet& working) {
  // The bound fields are stored first; then the revert channel is taken from the text Combo1(6)
  // shows.
  Binding::Store(ScanRules::Bindings(), shown, working);
  FrmScanRevertClick(shown, working);
}
