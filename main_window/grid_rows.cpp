#include "main_window/grid_rows.h"
#include "core/trim_at_nul.h"

#include <algorithm>

#include "core/channel_store.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "core/tone_lists.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace GridRows {

namespace {

constexpr int kCustomCtcss = 51;

// Channel n of a kind in its fixed list (limit entries 1..10, hyper channels 1..12) while used.
const ChannelRecord* UsedFixedChannel(Integer kind, int n) {
  const ChannelRecord* r = nullptr;
  if (kind == 1 && n >= 1 && n <= kLimitChannels)
    r = &ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)];
  else if ((kind == 2 || kind == 3) && n >= 1 && n <= kHyperChannels)
    r = &ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(kind - 2)].Channel(n);
  return r && r->Used == 1 ? r : nullptr;
}

}  // namespace

RowTexts RowTexts::FromLanguage() {
  using ModFunLang::GetLangText;
  return {GetLangText(1206), GetLangText(1200), GetLangText(1201), GetLangText(1204),
          GetLangText(1221), GetLangText(1205), GetLangText(4031)};
}

std::string TxFreqText(const std::string& rxText, const ChannelRecord& r) {
  const auto f = NumberText::ToDouble(rxText);
  if (!f || !ModHyper::IsInRxBand1Or4(*f)) return {};
  const std::string offsetText = ModShowFreFun::StoredToOffsetText(ModShowFreFun::TrimAtNul(r.TxOffset.Raw()));
  const auto offset = FreqUnits::FromMHz(NumberText::ToDouble(offsetText).value_or(0));
  const auto rx = FreqUnits::FromMHz(*f);
  switch (r.OffsetDir) {
    case 1: return NumberText::Format(FreqUnits::ToMHz(rx - offset), "#.00000");
    case 2: return NumberText::Format(FreqUnits::ToMHz(rx + offset), "#.00000");
    default: return rxText;  // simplex
  }
}

std::string ToneText(Integer type, Integer ctcss, Integer dcs, Integer invert, const RowTexts& texts) {
  if (type == 1) {
    if (ctcss < 0) return {};
    const int i = ctcss > kCustomCtcss ? 0 : ctcss;
    return i == kCustomCtcss ? texts.custom : ToneLists::kCtcssTones[static_cast<std::size_t>(i)];
  }
  if (type == 2) {
    if (dcs < 0) return {};
    const int code = dcs >= ToneLists::kDcsCodes ? 0 : dcs;
    return "D" + ModPubFun::ToOctalPadded(code, 3) + (invert >= 1 ? "I" : "N");
  }
  return texts.off;
}

std::string PowerText(Integer power, const RowTexts& texts) {
  switch (power) {
    case 1: return texts.middle + "1";
    case 2: return texts.middle + "2";
    case 3: return texts.low;
    default: return power < 0 ? std::string() : texts.high;
  }
}

std::string StepText(Integer step) {
  return step >= 0 && step < static_cast<int>(kStepTexts.size()) ? kStepTexts[static_cast<std::size_t>(step)]
                                                                 : std::string();
}

std::string OptSignalText(const ChannelRecord& r, const RowTexts& texts) {
  switch (r.OptSignal) {
    case 1: return "DTMF M" + std::to_string(r.DtmfPttId + 1);
    case 2: return "2tone " + std::to_string(r.TwoTonePttId);
    case 3: return "5tone " + std::to_string(r.FiveTonePttId);
    default: return texts.off;
  }
}

RowCells RenderChannelRow(const ChannelRecord& r, const RowTexts& texts) {
  RowCells cells;
  cells[kRxCol] = ModShowFreFun::ChannelRxText(r);
  cells[kTxCol] = TxFreqText(cells[kRxCol], r);
  cells[kNameCol] = ModShowFreFun::TrimAtNul(r.Name.Value());
  cells[kStepCol] = StepText(r.Step);
  cells[kBandwidthCol] = r.Bandwidth == 0 ? texts.wide : texts.narrow;
  cells[kPowerCol] = PowerText(r.Power, texts);
  cells[kDecodeCol] = ToneText(r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert, texts);
  cells[kEncodeCol] = ToneText(r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert, texts);
  cells[kOptSignalCol] = OptSignalText(r, texts);
  return cells;
}

int DataRows(Integer kind) {
  switch (kind) {
    case 0: return kMaxChannels;
    case 1: return kLimitChannels;
    case 2:
    case 3: return kHyperChannels;
    default: return 0;
  }
}

std::string RowLabel(Integer kind, int row) {
  if (row < 1 || row > DataRows(kind)) return {};
  switch (kind) {
    case 0: return std::to_string(row);
    case 1: return (row % 2 == 1 ? "L" : "U") + std::to_string((row + 1) / 2);
    default: return ModHyper::HyperChannelLabel(static_cast<Integer>(row));
  }
}

std::vector<const ChannelRecord*> RecordsByRow(Integer kind) {
  std::vector<const ChannelRecord*> rows(static_cast<std::size_t>(DataRows(kind)) + 1, nullptr);
  if (kind == 0) {
    const int count = ModShowFreFun::MemoryChannelCount();
    for (int i = 0; i < count; ++i) {
      const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
      if (r.Number >= 1 && r.Number <= kMaxChannels) rows[static_cast<std::size_t>(r.Number)] = &r;
    }
  } else {
    for (int n = 1; n < static_cast<int>(rows.size()); ++n) rows[static_cast<std::size_t>(n)] = UsedFixedChannel(kind, n);
  }
  return rows;
}

const ChannelRecord* RecordOfRow(Integer kind, int row) {
  if (row < 1 || row > DataRows(kind)) return nullptr;
  if (kind != 0) return UsedFixedChannel(kind, row);
  // Every list position that holds a channel, the first one included.
  const int count = ModShowFreFun::MemoryChannelCount();
  for (int i = 0; i < count; ++i) {
    const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    if (r.Number == row) return &r;
  }
  return nullptr;
}

std::string FrequencyEntryText(const FrequencyEntry& e) {
  if (e.Used != 1) return {};
  return ModShowFreFun::FreqListStoredToText(ModShowFreFun::TrimAtNul(e.Freq.Raw()));
}

std::string FrequencyRowLabel(int row) {
  if (row == kFrequencyEntries) return "VFO";
  return row >= 1 && row < kFrequencyEntries ? std::to_string(row) : std::string();
}

std::vector<int> MemoryChannelNumbers(bool transmitOnly) {
  std::vector<int> numbers;
  const int count = ModShowFreFun::MemoryChannelCount();
  for (int i = 0; i < count; ++i) {
    const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    if (transmitOnly) {
      const auto f = NumberText::ToDouble(ModShowFreFun::ChannelRxText(r));
      if (!f || !ModHyper::IsTxFrequency(*f)) continue;
    }
    numbers.push_back(r.Number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string WindowCaption() {
  return Prompter::DefaultTitle() + "[" + ModMain::ModelName + "][" + ModFunLang::GetLangText(2012) + ":" +
         ModGlobeV::DataFileName + "]";
}

}  // namespace GridRows
