/*
 * Builds the batch channel dialog's fixed content: the sixteen lists with their default inputs, a
 * table of captions by control objectName and text id, and the controls each selection byte shows.
 * Texts come from ModFunLang. The DTMF, 2-Tone and 5-Tone code lists are read from
 * ModGlobeV::DataImage at the time LoadBatchView is called, so they follow the configuration then
 * loaded. BatchCaptions and ControlsOfByte build their tables on first call and hand out
 * references to the same tables afterwards.
 */
#include "channel_edit/batch_view.h"

#include "core/globals.h"
#include "core/language.h"

namespace ModCHBatch {

namespace {

std::string T(int id) { return ModFunLang::GetLangText(id); }

constexpr const char* kStepItems[] = {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"};

std::vector<std::string> Numbered(std::string_view prefix, int count, int first) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) v.push_back(std::string(prefix) + std::to_string(first + i));
  return v;
}

}  // namespace

BatchView LoadBatchView() {
  BatchView view;
  auto& l = view.lists;
  l[0] = ToneListItems(T(4070), T(4030));
  // Lists 0 and 1 hold the same tone items; list 1 is a copy of list 0.
  l[1] = l[0];
  l[2].assign(std::begin(kStepItems), std::end(kStepItems));
  l[3] = {T(1200), T(1201)};
  l[4] = {T(4072), T(4073) + "1", T(4073) + "2", T(4074)};
  l[5] = {T(4070), "DTMF", "2Tone", "5Tone"};
  l[6] = {T(4075), T(4076), T(4077), T(4078), T(4079)};
  l[7] = {T(4071), T(4080), T(4081), T(4082)};
  l[8] = {"FM", "AM"};
  l[9] = {T(4071)};
  // List 9 ends with twelve items: text 4071, the digits 1 to 9, then text 4031 followed by "1"
  // and by "2".
  for (int i = 1; i <= 9; ++i) l[9].push_back(std::to_string(i));
  l[9].push_back(T(4031) + "1");
  l[9].push_back(T(4031) + "2");
  l[10] = {T(4071), T(4084), T(4085)};
  const auto& functions = ModGlobeV::DataImage.Functions;
  for (std::size_t k = 0; k < functions.Dtmf.Codes.size(); ++k)
    if (functions.Dtmf.Codes[k].Length > 0) l[11].push_back("M" + std::to_string(k + 1));
  for (std::size_t j = 0; j < functions.TwoTone.Entries.size(); ++j)
    if (functions.TwoTone.Entries[j].Empty == 0) l[12].push_back(std::to_string(j));
  for (std::size_t i = 0; i < functions.FiveTone.Codes.size(); ++i)
    if (functions.FiveTone.Codes[i].Empty == 0) l[13].push_back(std::to_string(i));
  l[14] = {T(1755), "Skip", "P Scan"};
  l[15] = {T(1755)};
  for (char c = 'A'; c <= 'J'; ++c) l[15].push_back(std::string(1, c));

  view.inputs = DefaultBatchInputs();
  // Each code input starts on the first listed code, or "" when that list is empty.
  view.inputs.dtmfCode = l[11].empty() ? "" : l[11][0];
  view.inputs.twoToneCode = l[12].empty() ? "" : l[12][0];
  view.inputs.fiveToneCode = l[13].empty() ? "" : l[13][0];
  return view;
}

const std::vector<Caption>& BatchCaptions() {
  // The lambda runs on the first call only; every later call returns the same vector.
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
    auto indexed = [](const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; };
    // The field rows and the selection boxes take the field's text: 4010.. with 4015 skipped.
    for (int i = 0; i <= 14; ++i)
      if (i != 5) c.push_back({indexed("Label3", i), 4010 + i});
    // Check2(0)..(4) take 4010..4014 and later boxes shift by one, so Check2(5) takes 4016 and
    // Check2(18) takes 4029, skipping 4015 as the Label3 rows do.
    for (int i = 0; i <= 18; ++i) c.push_back({indexed("Check2", i), i <= 4 ? 4010 + i : 4011 + i});
    for (const char* group : {"Option2", "Option5", "Option7", "Option9", "Option10"}) {
      // Every Option group's first button takes 4040 and its second 4041.
      c.push_back({indexed(group, 0), 4040});
      c.push_back({indexed(group, 1), 4041});
    }
    // Label4(3) and Label4(5) share 4055, and Label4(4) and Label4(6) share 4056.
    const int label4[] = {4050, 4051, 4054, 4055, 4056, 4055, 4056, 4059};
    for (int i = 0; i < 8; ++i) c.push_back({indexed("Label4", i), label4[i]});
    return c;
  }();
  return captions;
}

const std::vector<std::string>& ControlsOfByte(int byte) {
  // Indexed by BatchByte: entry 13 is modulation, entry 14 custom CTCSS with Label5 and Text3,
  // entry 19 (talkaround) has no control, entry 20 is the AM-auto box Check1(5).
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
  static const std::vector<std::string> none;
  // A byte outside 0..20 gets the shared empty list instead of indexing the table.
  return byte >= 0 && byte < static_cast<int>(kBatchFunSize) ? controls[static_cast<std::size_t>(byte)] : none;
}

}  // namespace ModCHBatch
