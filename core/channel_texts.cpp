/*
 * Turns stored channel field values into the texts the windows show. It also builds the matching
 * choice lists, so that item i of a list is the text of stored value i. Language texts are fetched
 * once into a RowTexts and passed to each formatter.
 */
#include "core/channel_texts.h"

#include "core/language.h"
#include "core/pub_fun.h"
#include "core/tone_lists.h"

namespace GridRows {

namespace {

// CtcssItems appends the custom text after the fixed tones, so this index must equal their count.
constexpr int kCustomCtcss = 51;

}  // namespace

RowTexts RowTexts::FromLanguage() {
  using ModFunLang::GetLangText;
  // The order must follow the RowTexts members: off, wide, narrow, high, middle, low, custom.
  return {GetLangText(1206), GetLangText(1200), GetLangText(1201), GetLangText(1204),
          GetLangText(1221), GetLangText(1205), GetLangText(4031)};
}

std::string DcsText(Integer code, Integer invert) {
  // Codes print as three octal digits: code 19 gives "D023N".
  return "D" + ModPubFun::ToOctalPadded(code >= ToneLists::kDcsCodes ? 0 : code, 3) + (invert >= 1 ? "I" : "N");
}

std::string ToneText(Integer type, Integer ctcss, Integer dcs, Integer invert, const RowTexts& texts) {
  if (type == 1) {
    if (ctcss < 0) return {};
    // An index above the custom one falls back to tone 0, so 60 shows the first tone.
    const int i = ctcss > kCustomCtcss ? 0 : ctcss;
    return i == kCustomCtcss ? texts.custom : ToneLists::kCtcssTones[static_cast<std::size_t>(i)];
  }
  if (type == 2) return dcs < 0 ? std::string() : DcsText(dcs, invert);
  return texts.off;
}

std::string PowerText(Integer power, const RowTexts& texts) {
  switch (power) {
    case 1: return texts.middle + "1";
    case 2: return texts.middle + "2";
    case 3: return texts.low;
    // Power 0 and any power above 3 show the high text.
    default: return power < 0 ? std::string() : texts.high;
  }
}

std::string StepText(Integer step) {
  return step >= 0 && step < static_cast<int>(kStepTexts.size()) ? kStepTexts[static_cast<std::size_t>(step)]
                                                                 : std::string();
}

std::string OptSignalText(const ChannelRecord& r, const RowTexts& texts) {
  switch (r.OptSignal) {
    // The DTMF id is shown one higher, so DtmfPttId 0 gives "DTMF M1"; the 2-tone and 5-tone ids
    // are shown as stored.
    case 1: return "DTMF M" + std::to_string(r.DtmfPttId + 1);
    case 2: return "2tone " + std::to_string(r.TwoTonePttId);
    case 3: return "5tone " + std::to_string(r.FiveTonePttId);
    default: return texts.off;
  }
}

std::vector<std::string> StepItems() { return {kStepTexts.begin(), kStepTexts.end()}; }

std::vector<std::string> BandwidthItems(const RowTexts& texts) { return {texts.wide, texts.narrow}; }

std::vector<std::string> PowerItems(const RowTexts& texts) {
  std::vector<std::string> items;
  // Built from PowerText itself, so the list items match the texts shown for powers 0..3.
  for (Integer power = 0; power <= 3; ++power) items.push_back(PowerText(power, texts));
  return items;
}

std::vector<std::string> ToneTypeItems(const RowTexts& texts) { return {texts.off, "CTCSS", "DCS"}; }

std::vector<std::string> CtcssItems(const RowTexts& texts) {
  std::vector<std::string> items(ToneLists::kCtcssTones.begin(), ToneLists::kCtcssTones.end());
  items.push_back(texts.custom);
  return items;
}

std::vector<std::string> DcsCodeItems() {
  std::vector<std::string> items;
  items.reserve(ToneLists::kDcsCodes);
  for (int code = 0; code < ToneLists::kDcsCodes; ++code) items.push_back(ModPubFun::ToOctalPadded(code, 3) + "N");
  return items;
}

std::vector<std::string> DcsItems() {
  std::vector<std::string> items;
  items.reserve(2 * ToneLists::kDcsCodes);
  for (Integer invert : {0, 1})
    for (int code = 0; code < ToneLists::kDcsCodes; ++code) items.push_back(DcsText(static_cast<Integer>(code), invert));
  return items;
}

std::vector<std::string> OptSignalItems(const RowTexts& texts) { return {texts.off, "DTMF", "2Tone", "5Tone"}; }

}  // namespace GridRows
