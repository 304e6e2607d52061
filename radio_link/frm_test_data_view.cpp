/*
 * Shows the test-data bytes as two-digit hexadecimal boxes with labels and reads the boxes back.
 * FrmTestDataView fills the captions and every Text1 box from the working bytes. FrmTestDataStore
 * parses every box and replaces the working bytes only when all of them parse. A bad box therefore
 * leaves the working bytes unchanged and reports its index.
 */
#include "radio_link/frm_test_data_view.h"

#include "core/language.h"
#include "core/pub_fun.h"

namespace {

using Caption = ModFunLang::BuiltInText;
constexpr Caption kWindow{"Test Data", "测试数据"};
constexpr Caption kLoad{"&Load", "加载(&L)"};
constexpr Caption kSave{"&Save", "保存(&S)"};
// Joined with the extension by FrmTestDataFileFilter, giving "Test Data File (*.ted)" in English.
constexpr Caption kFileKind{"Test Data File", "测试数据文件"};
// Label n describes byte n (byte 0 has none).
constexpr Caption kLabels[ModTestData::kTestDataSize] = {
    {"", ""},
    {"Power On", "功率开启"},
    {"VHF Frequency Adjust", "VHF频率调整"},
    {"VHF Higher Power", "VHF大高功率"},
    {"VHF High Power", "VHF小高功率"},
    {"VHF Middle Power", "VHF中功率"},
    {"VHF Low Power", "VHF低功率"},
    {"VHF Offset frequency of 25K", "VHF25K频偏"},
    {"VHF Offset frequency of 20K", "VHF20K频偏"},
    {"VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"VHF SQL", "VHF 静噪"},
    {"UHF Frequency Adjust", "UHF频率调整"},
    {"UHF Higher Power", "UHF大高功率"},
    {"UHF High Power", "UHF小高功率"},
    {"UHF Middle Power", "UHF中功率"},
    {"UHF Low Power", "UHF低功率"},
    {"UHF Offset frequency of 25K", "UHF25K频偏"},
    {"UHF Offset frequency of 20K", "UHF20K频偏"},
    {"UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"UHF SQL", "UHF SQL"},
    {"UHF AGC", "UHF AGC"},
    {"VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"UHF 1846 SQL Low", "UHF 1846 低噪"},
};

// The byte a box holds: hexadecimal digits worth at most FF; -1 for anything else.
int ByteOfText(const std::string& text) {
  // Leading zeros and any number of digits are accepted while the value stays at most FF: "00FF"
  // gives 255, "100" gives -1 at its third digit, and "" gives -1.
  if (text.empty()) return -1;
  int value = 0;
  for (char c : text) {
    const int digit = ModPubFun::HexDigitValue(c);
    if (digit < 0) return -1;
    value = value * 16 + digit;
    // Checked after every digit, so a long text stops at the first digit that passes FF and value
    // never grows further.
    if (value > 0xFF) return -1;
  }
  return value;
}

}  // namespace

DialogView FrmTestDataView(const ModTestData::TestBytes& working) {
  DialogView view;
  view.caption = ModFunLang::InLanguage(kWindow);
  view.SetText("Command1(0)", ModFunLang::InLanguage(kLoad));
  view.SetText("Command1(1)", ModFunLang::InLanguage(kSave));
  // Label1 starts at 1 because byte 0 has no label, while Text1 covers every byte including 0.
  for (int n = 1; n < ModTestData::kTestDataSize; ++n) view.At("Label1", n).text = ModFunLang::InLanguage(kLabels[n]);
  for (int n = 0; n < ModTestData::kTestDataSize; ++n)
    view.At("Text1", n).text = ModPubFun::ByteToHex2(working[static_cast<std::size_t>(n)]);
  return view;
}

std::string FrmTestDataFileFilter() { return ModFunLang::InLanguage(kFileKind) + " (*.ted)"; }

int FrmTestDataStore(const DialogView& shown, ModTestData::TestBytes& working) {
  // Parsed into a zeroed buffer first, so a failure at box n leaves working untouched.
  ModTestData::TestBytes taken{};
  for (int n = 0; n < ModTestData::kTestDataSize; ++n) {
    const int value = ByteOfText(shown.Text(ControlName("Text1", n)));
    // Returns the first bad box's index, e.g. 5 when Text1(5) holds "100"; -1 means every byte was
    // stored.
    if (value < 0) return n;
    taken[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(value);
  }
  working = taken;
  return -1;
}
