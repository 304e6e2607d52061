/*
 * Builds what the channel dialog shows without a window: captions and lists come from language
 * texts, and the two PTT-ID code lists come from the live configuration. FrmCHEditValues then sets
 * positions and ticks from a ChannelRecord, using the binding table and hand-written rules for
 * tones, signalling codes and squelch modes. It needs a view that already holds the lists, because
 * each stored value is checked against its list's size. FrmCHEditView adds the frequency, offset,
 * name and custom-tone boxes, row visibility and enabled states. FrmCHEditChannel fetches the
 * record the view is computed from.
 */
#include "channel_edit/frm_ch_edit_view.h"

#include <algorithm>

#include "core/channel_store.h"
#include "core/channel_texts.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "core/language.h"
#include "core/list_rules.h"
#include "core/pub_fun.h"
#include "core/tone_lists.h"
#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "platform/number_text.h"

namespace {

using ModPubFun::ItemList;

std::string T(int id) { return ModFunLang::GetLangText(id); }

// A list that is not shown with the record's values: nothing selected.
void SetItems(DialogView& view, std::string_view name, ItemList items) { view.SetList(name, std::move(items), -1); }

// The stored value when it is a position of a list of `count` items, else 0.
int InList(long value, std::size_t count) { return value >= 0 && static_cast<std::size_t>(value) < count ? static_cast<int>(value) : 0; }

int Ticked(long stored) { return stored != 0 ? 1 : 0; }
int BandwidthPosition(long stored) { return stored != 0 ? 1 : 0; }
// Reverses BandwidthPosition: item 1 stores 2 and item 0 stores 0, so a stored 1 shows as item 1
// and is written back as 2. Any other position is stored as itself.
long BandwidthValue(int position) { return position == 1 ? 2 : position; }

// The value list of a tone type: Combo3(side) for CTCSS, Combo3(2 + side) and Check2(side) for DCS.
void ShowTone(DialogView& view, int side, int type, Integer ctcss, Integer dcs, Integer invert) {
  ControlView& ctcssList = view.At("Combo3", side);
  ControlView& dcsList = view.At("Combo3", 2 + side);
  ControlView& inverted = view.At("Check2", side);
  ctcssList.visible = type == 1;
  // The inverted box belongs to DCS only. Type 0 or -1 hides all three controls.
  dcsList.visible = inverted.visible = type == 2;
  // A hidden list gets -1 so nothing is selected in it. For type 1 with a stored 60 in a 52-item
  // list, InList gives item 0.
  ctcssList.index = type == 1 ? InList(ctcss, ctcssList.items.size()) : -1;
  dcsList.index = type == 2 ? InList(dcs, dcsList.items.size()) : -1;
  inverted.checked = type == 2 ? Ticked(invert) : 0;
}

// The numbers of the codes that hold one (Empty 0).
template <class Codes>
ItemList SetCodeNumbers(const Codes& codes) {
  ItemList numbers;
  for (std::size_t k = 0; k < codes.size(); ++k)
    if (codes[k].Empty == 0) numbers.push_back(std::to_string(k));
  return numbers;
}

// The item of a code list equal to the stored number, else item 0; none in an empty list.
int CodeItem(const ItemList& items, Integer number) {
  return ModPubFun::SelectComboTextPosition(items, std::to_string(number));
}

}  // namespace

const Binding::Table<ChannelRecord>& FrmCHEditBindings() {
  using namespace Binding;
  using R = ChannelRecord;
  // Function-local static, built on the first call and returned by reference to every caller.
  // Combo2, Combo1(9) and the value lists are set outside it.
  static const Table<R> table = {
      {"Combo1(0)", Member(&R::Step)},
      {"Combo1(1)", Member(&R::Bandwidth), Converted(BandwidthPosition, BandwidthValue)},
      {"Combo1(2)", Member(&R::Power)},
      {"Combo1(4)", Member(&R::OptSignal)},
      {"Combo1(5)", Member(&R::RxToneType)},
      {"Combo1(10)", Member(&R::TxToneType)},
      {"Combo1(6)", Member(&R::Scrambler)},
      {"Combo1(7)", Member(&R::PttId)},
      {"Combo1(13)", Member(&R::BusyLock)},
      {"Combo1(15)", Member(&R::Modulation)},
      {"Combo1(16)", Member(&R::Scan)},
      {"Combo1(17)", Member(&R::Group), Position(), {}, false},
      {"Check1", Member(&R::TxInhibit), Check(Ticked)},
      {"Check5", Member(&R::Compander), Check(Ticked)},
      {"Check7", Member(&R::AmAuto), Check(Ticked), {}, false},
      {"Check4(0)", Member(&R::Reverse), Check(Ticked)},
      {"Check4(1)", Member(&R::Talkaround), Check(Ticked)},
  };
  return table;
}

namespace {

void AddCaptions(DialogView& view) {
  view.caption = T(1300);
  const int label1[] = {1101, 1102, 1103, 1140};
  for (int i = 0; i < 4; ++i) view.At("Label1", i).text = T(label1[i]);
  // One prefix shared by the receive (Label2(5)) and transmit (Label2(10)) tone captions.
  // Label2(11) and Label2(14) get no caption.
  const std::string tone = T(1107) + " ";
  const std::pair<int, std::string> label2[] = {
      {0, T(1104)},  {1, T(1106)},  {2, T(1109)},         {3, T(1114)},  {4, T(1110)},
      {5, tone + T(1112)}, {6, T(4023)}, {7, T(4021)},   {8, T(4022)},  {9, T(4020)},
      {10, tone + T(1113)}, {12, T(1116)}, {13, T(4024)}, {15, T(4022)}, {16, T(1111)}, {17, T(4032)}};
  for (const auto& [i, text] : label2) view.At("Label2", i).text = text;
  view.SetText("Check1", T(1105));
  for (int i = 0; i < 2; ++i) view.At("Check2", i).text = T(1301);
  view.SetText("Check3", "PTT ID");
  view.SetText("Check4(0)", T(1207));
  view.SetText("Check4(1)", T(1114));
  view.SetText("Check5", T(4026));
  view.SetText("Check7", "SM/AM Auto");
  view.SetText("Label4", T(4030));
}

void AddLists(DialogView& view) {
  // Language texts are read once here and passed to every GridRows list builder below.
  const GridRows::RowTexts texts = GridRows::RowTexts::FromLanguage();
  SetItems(view, "Combo2", {T(1210), "-", "+"});
  SetItems(view, "Combo1(0)", GridRows::StepItems());
  SetItems(view, "Combo1(1)", GridRows::BandwidthItems(texts));
  SetItems(view, "Combo1(2)", GridRows::PowerItems(texts));
  SetItems(view, "Combo1(3)", {T(1202), T(1203)});
  SetItems(view, "Combo1(4)", GridRows::OptSignalItems(texts));
  for (int i : {5, 10}) SetItems(view, ControlName("Combo1", i), GridRows::ToneTypeItems(texts));
  ItemList scrambler = {T(1755)};
  // Off, then 1..9, then text 1115 with "1" and "2": 12 items.
  for (int n = 1; n <= 9; ++n) scrambler.push_back(std::to_string(n));
  for (const char* n : {"1", "2"}) scrambler.push_back(T(1115) + n);
  SetItems(view, "Combo1(6)", scrambler);
  for (int i : {7, 8}) SetItems(view, ControlName("Combo1", i), {T(1755), T(4080), T(4081), T(4082)});
  ItemList squelch;
  for (int id = 4075; id <= 4079; ++id) squelch.push_back(T(id));
  for (int i : {9, 11}) SetItems(view, ControlName("Combo1", i), squelch);
  ItemList shift;
  // Ten items from texts 1210..1220, skipping 1213.
  for (int i = 0; i <= 10; ++i)
    if (i != 3) shift.push_back(T(1210 + i));
  SetItems(view, "Combo1(12)", shift);
  SetItems(view, "Combo1(13)", {T(1755), "Repeater", "Busy"});
  SetItems(view, "Combo1(14)", {});
  SetItems(view, "Combo1(15)", {"FM", "AM"});
  SetItems(view, "Combo1(16)", {T(1755), "Skip", "P Scan"});
  ItemList group = {T(1755)};
  for (char c = 'A'; c <= 'J'; ++c) group.push_back(std::string(1, c));
  SetItems(view, "Combo1(17)", group);
  for (int i : {0, 1}) SetItems(view, ControlName("Combo3", i), GridRows::CtcssItems(texts));
  ItemList dcs;
  // Three-digit octal text per code, so code 8 gives "010".
  for (int code = 0; code < ToneLists::kDcsCodes; ++code) dcs.push_back(ModPubFun::ToOctalPadded(code, 3));
  for (int i : {2, 3}) SetItems(view, ControlName("Combo3", i), dcs);
  ItemList dtmf;
  for (int n = 1; n <= 16; ++n) dtmf.push_back("M" + std::to_string(n));
  SetItems(view, "Combo4(0)", dtmf);
  // The two code lists are rebuilt from ModGlobeV::DataImage each time the lists are added, so
  // they follow the configuration at that moment.
  SetItems(view, "Combo4(1)", TwoToneCodeItems());
  SetItems(view, "Combo4(2)", FiveToneCodeItems());
}

}  // namespace

DialogView FrmCHEditCaptions() {
  DialogView view;
  AddCaptions(view);
  return view;
}

DialogView FrmCHEditLists() {
  DialogView view;
  AddLists(view);
  return view;
}

DialogView FrmCHEditForm() {
  DialogView view;
  AddCaptions(view);
  AddLists(view);
  return view;
}

ItemList TwoToneCodeItems() { return SetCodeNumbers(ModGlobeV::DataImage.Functions.TwoTone.Entries); }
ItemList FiveToneCodeItems() { return SetCodeNumbers(ModGlobeV::DataImage.Functions.FiveTone.Codes); }

// Full-list positions, for example: no tone type (0, or -1 when none is selected) without
// signalling gives only {0}; a tone type with signalling gives all five.
std::vector<int> OfferedSquelchModes(int governingToneType, bool signalling) {
  if (governingToneType <= 0) return signalling ? std::vector<int>{0, 2} : std::vector<int>{0};
  return signalling ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1};
}

DialogView FrmCHEditValues(DialogView view, const ChannelRecord& r) {
  // Fills every table field. The steps below depend on the positions it set, such as those of
  // Combo1(4), Combo1(5) and Combo1(10).
  Binding::Load(FrmCHEditBindings(), r, view);
  // Talkaround is ticked after reverse and unticks it.
  if (view.Checked("Check4(1)") == 1) view.SetChecked("Check4(0)", 0);
  // Combo2 is outside the table; an OffsetDir outside its three items shows item 0.
  view["Combo2"].index = InList(r.OffsetDir, view["Combo2"].items.size());

  const int optSignal = view.Index("Combo1(4)");
  // Code list i shows only for signalling i + 1 (1 DTMF, 2 2-Tone, 3 5-Tone). Each list is cleared
  // first, so the hidden ones keep -1.
  for (int i = 0; i < 3; ++i) {
    ControlView& codes = view.At("Combo4", i);
    codes.visible = optSignal == i + 1;
    codes.index = -1;
  }
  // DTMF is taken by position; the 2-Tone and 5-Tone lists are matched by text because they skip
  // entries that hold no code.
  if (optSignal == 1) view["Combo4(0)"].index = InList(r.DtmfPttId, view["Combo4(0)"].items.size());
  if (optSignal == 2) view["Combo4(1)"].index = CodeItem(view["Combo4(1)"].items, r.TwoTonePttId);
  if (optSignal == 3) view["Combo4(2)"].index = CodeItem(view["Combo4(2)"].items, r.FiveTonePttId);
  ShowTone(view, 0, view.Index("Combo1(5)"), r.RxCtcss, r.RxDcs, r.RxDcsInvert);
  ShowTone(view, 1, view.Index("Combo1(10)"), r.TxCtcss, r.TxDcs, r.TxDcsInvert);

  // The stored squelch mode stays chosen when the channel's final tones and signalling offer it.
  const int governing = view.Checked("Check4(0)") == 1 ? view.Index("Combo1(10)") : view.Index("Combo1(5)");
  const std::vector<int> offered = OfferedSquelchModes(governing, optSignal > 0);
  ControlView& full = view["Combo1(11)"];
  // Example: governing type 0 with signalling offers {0, 2}. A stored 2 is found at offered
  // position 1, so Combo1(11) gets 2 and Combo1(9) gets position 1. A stored 3 is not offered, so
  // both fall back to 0.
  const int mode = InList(r.SquelchMode, full.items.size());
  const auto kept = std::find(offered.begin(), offered.end(), mode);
  full.index = kept != offered.end() ? mode : 0;
  ItemList items;
  // The texts are taken from Combo1(11), so that list must hold all five squelch modes;
  // Combo1(9)'s full list from AddLists is replaced here.
  for (int m : offered) items.push_back(ModPubFun::GetComboItem(full.items, m));
  view.SetList("Combo1(9)", std::move(items), kept != offered.end() ? static_cast<int>(kept - offered.begin()) : 0);
  return view;
}

std::string TxFrequencyText(const std::string& rx, const std::string& offset, int direction) {
  const auto f = NumberText::ToDouble(rx);
  // A receive text that is not a number, or that lies outside receive bands 1 and 4, gives an
  // empty transmit box.
  if (!f || !ModHyper::IsInRxBand1Or4(*f)) return {};
  // With no offset or no direction, the transmit frequency equals the receive one.
  if (offset.empty() || direction == 0) return NumberText::Format(*f, "#.00000");
  const auto units = FreqUnits::FromMHz(*f);
  // An offset that is not a number counts as 0. Example: "145.5", "0.6" and direction 1 give
  // "144.90000"; direction 2, or any other nonzero value, adds the offset.
  const auto by = FreqUnits::FromMHz(NumberText::ToDouble(offset).value_or(0.0));
  return NumberText::Format(FreqUnits::ToMHz(direction == 1 ? units - by : units + by), "#.00000");
}

bool AllowsAm(std::string_view rx) {
  const auto f = NumberText::ToDouble(rx);
  // 100 is included and 200 is not, so "200" does not allow AM.
  return f && *f >= 100.0 && *f < 200.0;
}

const std::vector<std::string>& ChannelFieldControls() {
  // Built once: Text1(1..8), Text1(10), Combo1(0..10), Combo1(12), (13), (15) and (16), then seven
  // others, 31 names in all. Text1(0) is left out because it always stays enabled.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 1; i <= 8; ++i) n.push_back(ControlName("Text1", i));
    n.push_back("Text1(10)");
    for (int i = 0; i <= 10; ++i) n.push_back(ControlName("Combo1", i));
    for (int i : {12, 13, 15, 16}) n.push_back(ControlName("Combo1", i));
    for (const char* c : {"Check1", "Check4(0)", "Check4(1)", "Check5", "Check7", "Combo2", "Text3"}) n.push_back(c);
    return n;
  }();
  return names;
}

const std::vector<std::string>& ChannelValueControls() {
  static const std::vector<std::string> names = {"Combo3(0)", "Combo3(1)", "Combo3(2)", "Combo3(3)", "Combo4(0)",
                                                 "Combo4(1)", "Combo4(2)", "Check2(0)", "Check2(1)"};
  return names;
}

DialogView FrmCHEditView(const ChannelRecord& r, Integer kind) {
  // Values are loaded onto a fresh form, so positions are checked against freshly built lists.
  DialogView view = FrmCHEditValues(FrmCHEditForm(), r);

  const std::string rx = ModShowFreFun::ChannelRxText(r);
  // The stored offset is cut at its NUL before conversion.
  const std::string offset = ModShowFreFun::StoredToOffsetText(ModShowFreFun::TrimAtNul(r.TxOffset.Raw()));
  view.SetText("Text1(0)", rx);
  view.SetText("Text1(1)", offset);
  // Uses the Combo2 position that FrmCHEditValues has already set, so this line must follow it.
  view.SetText("Text1(10)", TxFrequencyText(rx, offset, view.Index("Combo2")));
  // One character per box after splitting by the ANSI codec, so a multi-byte character fills a
  // single box.
  const std::array<std::string, 7> name = NameBoxes(r.Name);
  for (std::size_t k = 0; k < name.size(); ++k) view.At("Text1", static_cast<int>(k) + 2).text = name[k];
  // CustomCtcss is held in tenths of a hertz: 1035 shows "103.5".
  view.SetText("Text3", NumberText::Format(r.CustomCtcss / 10.0, "#.0"));

  const bool nameRow = kind == ChannelKinds::kMemory || kind == ChannelKinds::kLimit;
  view["Label1(2)"].visible = nameRow;
  for (int k = 2; k <= 8; ++k) view.At("Text1", k).visible = nameRow;
  // The scan row shows for kinds numbered below kHyper1.
  view["Label2(16)"].visible = view["Combo1(16)"].visible = kind < ChannelKinds::kHyper1;

  // Without a receive frequency only the receive box can be used. With one, AM needs 100-200 MHz.
  const bool enabled = !rx.empty();
  for (const std::string& name : ChannelFieldControls()) view[name].enabled = enabled;
  // Hidden value controls keep the enabled state they already have.
  for (const std::string& name : ChannelValueControls())
    if (view[name].visible.value_or(false)) view[name].enabled = enabled;
  view["Text1(0)"].enabled = true;
  if (enabled) {
    ControlView& modulation = view["Combo1(15)"];
    modulation.enabled = AllowsAm(rx);
    // Outside 100-200 MHz, FM (item 0) is forced in the view; the record is not changed.
    if (!AllowsAm(rx)) modulation.index = 0;
    // Checked after the forced reset, so a channel outside the AM range always leaves Check7
    // enabled.
    view["Check7"].enabled = modulation.index == 0;
  }
  return view;
}

std::array<std::string, 7> NameBoxes(const FixedText<7>& name) {
  std::array<std::string, 7> boxes;
  // Characters past the seventh are dropped, and boxes past the name's end stay empty.
  const std::vector<std::string> chars = AnsiCodec::SplitChars(ModShowFreFun::TrimAtNul(name.Value()));
  for (std::size_t k = 0; k < boxes.size() && k < chars.size(); ++k) boxes[k] = chars[k];
  return boxes;
}

namespace {

ChannelRecord FetchChannel(Integer kind, Integer& id, const ChannelRecord& buffer) {
  switch (kind) {
    case ChannelKinds::kMemory: {
      // An unknown memory number gives a blank channel of that number; the list is not changed.
      const Integer p = ModPreFile::FindChannelIndex(id);
      return p >= 0 ? ModGlobeV::ChannelList[static_cast<std::size_t>(p)] : ModFreDataFun::NewBlankChannel(id);
    }
    case ChannelKinds::kLimit: {
      // The corrected number is written back to the caller's `id`.
      if (id < 1 || id > kLimitChannels) id = 1;
      const ChannelRecord& r = ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(id - 1)];
      // An unused slot (Used 0) opens as a blank channel numbered id.
      return r.Used == 0 ? ModFreDataFun::NewBlankChannel(id) : r;
    }
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      if (id < 1 || id > kHyperChannels) id = 1;
      return ModHyperChannel::GetHyperChannel(id, ChannelKinds::HyperSet(kind));
    default:
      // Any other kind edits the caller's buffer as it is.
      return buffer;
  }
}

}  // namespace

ChannelRecord FrmCHEditChannel(Integer kind, Integer& id, const ChannelRecord& buffer) {
  ChannelRecord r = FetchChannel(kind, id, buffer);
  // The power list ends at 3 (low); the load takes a higher power as the first one.
  if (r.Power > 3) r.Power = 0;
  return r;
}
