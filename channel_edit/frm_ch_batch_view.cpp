/*
 * Builds the batch channel dialog's view and reads it back without a window. FrmCHBatchView fills
 * captions from BatchCaptions, the lists from Lists, the default inputs, and each control's
 * visibility from the BatchFun byte that ControlsOfByte ties it to. FrmCHBatchInputs turns the
 * controls back into BatchInputs. FrmCHBatchApply chains that read with RepairInputs and then
 * ApplyBatch. The caption and control tables are function-local statics, built on first use and
 * shared by every later call.
 */
#include "channel_edit/frm_ch_batch_view.h"

#include "channel_edit/frm_ch_edit_view.h"
#include "core/channel_texts.h"
#include "core/globals.h"
#include "core/language.h"

namespace ModCHBatch {

namespace {

std::string T(int id) { return ModFunLang::GetLangText(id); }
std::string Indexed(const char* name, int i) { return ControlName(name, i); }

// The option groups, their first option selected at opening.
constexpr const char* kOptionGroups[] = {"Option1", "Option2", "Option3", "Option4", "Option5",
                                         "Option6", "Option7", "Option9", "Option10"};

// Index i is the list of Combo1(i). l[1] copies l[0], so the decode and encode tone lists offer
// the same items. l[9] gets 12 items: a first entry, "1".."9", then two suffixed entries.
std::array<ModPubFun::ItemList, kBatchLists> Lists() {
  std::array<ModPubFun::ItemList, kBatchLists> l;
  l[0] = ToneListItems(T(4070), T(4030));
  l[1] = l[0];
  l[2] = GridRows::StepItems();
  l[3] = {T(1200), T(1201)};
  l[4] = {T(4072), T(4073) + "1", T(4073) + "2", T(4074)};
  l[5] = {T(4070), "DTMF", "2Tone", "5Tone"};
  l[6] = {T(4075), T(4076), T(4077), T(4078), T(4079)};
  l[7] = {T(4071), T(4080), T(4081), T(4082)};
  l[8] = {"FM", "AM"};
  l[9] = {T(4071)};
  for (int i = 1; i <= 9; ++i) l[9].push_back(std::to_string(i));
  l[9].push_back(T(4031) + "1");
  l[9].push_back(T(4031) + "2");
  l[10] = {T(4071), T(4084), T(4085)};
  const auto& dtmf = ModGlobeV::DataImage.Functions.Dtmf.Codes;
  // Only DTMF memories with a code get an item, named by 1-based slot. With slots 0 and 2 filled
  // the list is "M1", "M3", so a position is not a slot number.
  for (std::size_t k = 0; k < dtmf.size(); ++k)
    if (dtmf[k].Length > 0) l[11].push_back("M" + std::to_string(k + 1));
  l[12] = TwoToneCodeItems();
  l[13] = FiveToneCodeItems();
  l[14] = {T(1755), "Skip", "P Scan"};
  l[15] = {T(1755)};
  // A first entry plus "A".."J" gives l[15] 11 items.
  for (char c = 'A'; c <= 'J'; ++c) l[15].push_back(std::string(1, c));
  return l;
}

}  // namespace

const std::vector<Caption>& BatchCaptions() {
  static const std::vector<Caption> captions = [] {
    std::vector<Caption> c = {
        {"Label1", 4001},       {"Option1(0)", 4002},   {"Option1(1)", 4003},    {"Label2", 4004},
        {"CommandApply", 4007}, {"CommandClose", 4008}, {"CommandSelAll", 4045}, {"CommandSelNone", 4046},
        {"Check4", 4099},       {"Label3(15)", 4027},   {"Label3(16)", 4032},    {"Check1(0)", 4025},
        {"Check1(1)", 4026},    {"Check1(3)", 4028},    {"Check1(4)", 4029},     {"Check2(20)", 4030},
        {"Check2(21)", 4032},   {"Option4(0)", 4042},   {"Option4(1)", 4043},    {"Option3(0)", 4052},
        {"Option3(1)", 4053},   {"Option3(2)", 4050},   {"Option6(0)", 4057},    {"Option6(1)", 4058},
        {"Check3(0)", 4044},    {"Check3(1)", 4044},    {"Check3(2)", 4052},     {"Label5", 4030},
    };
    // The field rows and the selection boxes take the field's text: 4010.. with 4015 skipped.
    for (int i = 0; i <= 14; ++i)
      if (i != 5) c.push_back({Indexed("Label3", i), 4010 + i});
    // Boxes 0..4 take 4010..4014; from box 5 the id skips 4015, so box 5 gets 4016 and box 18 gets
    // 4029.
    for (int i = 0; i <= 18; ++i) c.push_back({Indexed("Check2", i), i <= 4 ? 4010 + i : 4011 + i});
    // Every two-button group shares one pair of captions, 4040 for button 0 and 4041 for button 1.
    for (const char* group : {"Option2", "Option5", "Option7", "Option9", "Option10"}) {
      c.push_back({Indexed(group, 0), 4040});
      c.push_back({Indexed(group, 1), 4041});
    }
    // Ids 4055 and 4056 each appear twice, so Label4(3)/(5) and Label4(4)/(6) read alike.
    const int label4[] = {4050, 4051, 4054, 4055, 4056, 4055, 4056, 4059};
    for (int i = 0; i < 8; ++i) c.push_back({Indexed("Label4", i), label4[i]});
    return c;
  }();
  return captions;
}

// Entry b lists the controls that byte b of BatchFun shows. Byte 8 also carries Combo1(11..13), so
// the code lists show with the signalling list. Byte 19 shows nothing.
const std::vector<std::string>& ControlsOfByte(int byte) {
  static const std::array<std::vector<std::string>, kBatchFunSize> controls = {{
      {"Label3(0)", "Label4(0)", "Label4(1)", "Text2(0)", "Text2(1)", "Option2(0)", "Option2(1)"},
      {"Label3(1)", "Option3(0)", "Option3(1)", "Option3(2)", "Label4(2)", "Text2(2)", "Text2(3)", "Text2(4)",
       "Option4(0)", "Option4(1)", "Option5(0)", "Option5(1)"},
      {"Label3(2)", "Label4(3)", "Label4(4)", "Combo1(0)", "Text2(5)", "Check3(0)", "Option9(0)", "Option9(1)"},
      {"Label3(3)", "Label4(5)", "Label4(6)", "Combo1(1)", "Text2(6)", "Check3(1)", "Check3(2)", "Option10(0)",
       "Option10(1)"},
      {"Label3(4)", "Option6(0)", "Option6(1)", "Label4(7)", "Text2(7)", "Text2(8)", "Text2(9)", "Option7(0)",
       "Option7(1)"},
      {"Label3(6)", "Combo1(2)"},
      {"Label3(7)", "Combo1(3)"},
      {"Label3(8)", "Combo1(4)"},
      {"Label3(9)", "Combo1(5)", "Combo1(11)", "Combo1(12)", "Combo1(13)"},
      {"Label3(10)", "Combo1(6)"},
      {"Label3(11)", "Combo1(7)"},
      {"Label3(13)", "Combo1(9)"},
      {"Label3(14)", "Combo1(10)"},
      {"Label3(12)", "Combo1(8)"},
      {"Label5", "Text3"},
      {"Check1(0)"},
      {"Check1(1)"},
      {"Label3(15)", "Combo1(14)"},
      {"Check1(3)"},
      {},
      {"Check1(5)"},
  }};
  // A static empty vector keeps the returned reference valid for an out-of-range byte.
  static const std::vector<std::string> none;
  return byte >= 0 && byte < static_cast<int>(kBatchFunSize) ? controls[static_cast<std::size_t>(byte)] : none;
}

const std::vector<std::string>& NeverShownControls() {
  static const std::vector<std::string> controls = {"Check2(18)", "Check2(19)", "Check2(21)",
                                                    "Check1(4)",  "Combo1(15)", "Label3(16)"};
  return controls;
}

DialogView FrmCHBatchView() {
  DialogView v;
  v.caption = T(4000);
  for (const Caption& c : BatchCaptions()) v.SetText(c.control, T(c.id));
  v.SetText("CommandFun", T(kInputPageButtonId));
  v.SetText("Check2(19)", kAmAutoCaption);
  v.SetText("Check1(5)", kAmAutoCaption);

  const auto lists = Lists();
  for (int i = 0; i < kBatchLists; ++i) {
    const auto& items = lists[static_cast<std::size_t>(i)];
    // An empty list, such as l[11] when no DTMF memory holds a code, selects -1 instead of 0.
    v.SetList(Indexed("Combo1", i), items, items.empty() ? -1 : 0);
  }

  const BatchInputs in = DefaultBatchInputs();
  v.SetText("Text1(0)", in.rangeStart);
  v.SetText("Text1(1)", in.rangeEnd);
  for (int i = 0; i < 10; ++i) v.SetText(Indexed("Text2", i), in.text2[static_cast<std::size_t>(i)]);
  v.SetText("Text3", in.customCtcss);
  // Button 0 of every option group starts checked, including Option1(0), so the default is all
  // channels.
  for (const char* group : kOptionGroups) v.SetChecked(Indexed(group, 0), 1);
  v.SetChecked("Check3(2)", in.encodeFollows ? 1 : 0);

  for (int box = 0; box < kSelectionBoxes; ++box) {
    const int byte = ByteOfBox(box);
    // A box with no byte (ByteOfBox < 0) starts unticked.
    v.SetChecked(Indexed("Check2", box), byte < 0 ? 0 : IsOptionOn(BatchFun[static_cast<std::size_t>(byte)]));
  }
  for (int byte = 0; byte < static_cast<int>(kBatchFunSize); ++byte)
    for (const std::string& control : ControlsOfByte(byte)) v[control].visible = BatchFun[static_cast<std::size_t>(byte)] != 0;
  // This runs after the byte loop, so these controls stay hidden even when their byte is set.
  for (const std::string& control : NeverShownControls()) v[control].visible = false;
  return v;
}

BatchInputs FrmCHBatchInputs(const DialogView& shown) {
  auto on = [&shown](std::string_view name) { return shown.Checked(name) != 0; };
  // A list with no selection (-1) reads as position 0.
  auto position = [&shown](int list) { return std::max(shown.Index(Indexed("Combo1", list)), 0); };
  BatchInputs in;
  // True unless the range button Option1(1) is checked.
  in.allChannels = !on("Option1(1)");
  in.rangeStart = shown.Text("Text1(0)");
  in.rangeEnd = shown.Text("Text1(1)");
  in.clearOutside = on("Check4");
  for (int i = 0; i < 10; ++i) in.text2[static_cast<std::size_t>(i)] = shown.Text(Indexed("Text2", i));
  in.rxDown = on("Option2(1)");
  // Option3(1) gives 1 and Option3(2) gives 2; otherwise, with Option3(0) checked or nothing
  // checked, it gives 0.
  in.txMode = on("Option3(1)") ? 1 : on("Option3(2)") ? 2 : 0;
  in.offsetBelow = on("Option4(1)");
  in.txDown = on("Option5(1)");
  in.decodeTone = position(0);
  in.decodeRandom = on("Check3(0)");
  in.decodeDown = on("Option9(1)");
  in.encodeTone = position(1);
  in.encodeRandom = on("Check3(1)");
  in.encodeFollows = on("Check3(2)");
  in.encodeDown = on("Option10(1)");
  in.numberedName = on("Option6(1)");
  in.nameDown = on("Option7(1)");
  in.step = position(2);
  in.spacing = position(3);
  in.power = position(4);
  in.optSignal = position(5);
  in.squelch = position(6);
  in.pttId = position(7);
  in.modulation = position(8);
  in.scrambler = position(9);
  in.busyLock = position(10);
  // The three code lists hand over the chosen item's text, not a position, because l[11] positions
  // do not match DTMF slots.
  in.dtmfCode = shown.Shown("Combo1(11)");
  in.twoToneCode = shown.Shown("Combo1(12)");
  in.fiveToneCode = shown.Shown("Combo1(13)");
  in.scan = position(14);
  in.txInhibit = on("Check1(0)");
  in.compander = on("Check1(1)");
  in.reverse = on("Check1(3)");
  in.customCtcss = shown.Text("Text3");
  return in;
}

// When both are on, the list not changed last drops to 0. Example: changedList 7, pttId 2,
// modulation 1 returns 0, the new modulation position. With changedList 8 and the same values it
// returns 0 as the new PTT ID. When they do not both hold a choice, the other list's current
// position comes back unchanged.
int ExcludePttIdAndAm(int changedList, int pttId, int modulation) {
  const bool both = pttId > 0 && modulation > 0;
  if (changedList == 7) return both ? 0 : modulation;
  return both ? 0 : pttId;
}

BatchInputs FrmCHBatchApply(const DialogView& shown, const std::array<std::uint8_t, kBatchFunSize>& options,
                            const RandomSource& random) {
  BatchInputs in = FrmCHBatchInputs(shown);
  // RepairInputs runs before ApplyBatch, and the repaired inputs are what the caller gets back to
  // show.
  RepairInputs(in, options);
  const ControlView* tones = shown.Find("Combo1(0)");
  // A missing Combo1(0) hands ApplyBatch an empty tone list.
  const BatchLists lists{tones ? tones->items : ModPubFun::ItemList{}, T(4030)};
  ApplyBatch(in, options, lists, random);
  return in;
}

}  // namespace ModCHBatch
