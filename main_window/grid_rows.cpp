/*
 * Turns the channel store's globals into grid texts. ModGlobeV::ChannelList supplies the memory
 * channels, ModGlobeV::DataImage supplies the limit and hyper channels, and ModShowFreFun's
 * helpers word each frequency. Every function reads the globals at the moment it is called, so a
 * result shows the data as it was then. The pointers from RecordsByRow and RecordOfRow point into
 * those globals rather than at copies.
 */
#include "main_window/grid_rows.h"

#include <algorithm>

#include "core/channel_store.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace GridRows {

namespace {

// Channel n of a kind in its fixed list (limit entries 1..10, hyper channels 1..12) while used.
const ChannelRecord* UsedFixedChannel(Integer kind, int n) {
  const ChannelRecord* r = nullptr;
  // An n outside the kind's range, or a kind that is neither limit nor hyper, leaves r null, so
  // the result is nullptr.
  if (kind == ChannelKinds::kLimit && n >= 1 && n <= kLimitChannels)
    r = &ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)];
  else if (ChannelKinds::IsHyper(kind) && n >= 1 && n <= kHyperChannels)
    r = &ModGlobeV::DataImage.HyperSets[static_cast<std::size_t>(ChannelKinds::HyperSet(kind))].Channel(n);
  // A slot in range that is not marked Used == 1 also yields nullptr, so an empty slot shows as a
  // row without a channel.
  return r && r->Used == 1 ? r : nullptr;
}

}  // namespace

std::string TxFreqText(const std::string& rxText, const ChannelRecord& r) {
  const auto f = NumberText::ToDouble(rxText);
  // A text that does not parse, or a frequency outside receive bands 1 and 4, gives an empty
  // transmit cell before the offset is read.
  if (!f || !ModHyper::IsInRxBand1Or4(*f)) return {};
  const std::string offsetText = ModShowFreFun::StoredToOffsetText(ModShowFreFun::TrimAtNul(r.TxOffset.Raw()));
  // An offset text that does not parse counts as 0, so directions 1 and 2 then show the receive
  // frequency reformatted as #.00000.
  const auto offset = FreqUnits::FromMHz(NumberText::ToDouble(offsetText).value_or(0));
  const auto rx = FreqUnits::FromMHz(*f);
  // Example: if a receive text of 145.5 lies in those bands and the offset is 0.6, direction 1
  // shows 144.90000 and direction 2 shows 146.10000. Any other direction returns the receive text
  // as given, without reformatting.
  switch (r.OffsetDir) {
    case 1: return NumberText::Format(FreqUnits::ToMHz(rx - offset), "#.00000");
    case 2: return NumberText::Format(FreqUnits::ToMHz(rx + offset), "#.00000");
    default: return rxText;  // simplex
  }
}

RowCells RenderChannelRow(const ChannelRecord& r, const RowTexts& texts) {
  RowCells cells;
  cells[kRxCol] = ModShowFreFun::ChannelRxText(r);
  // Needs the receive cell filled first, because the transmit text is derived from it.
  cells[kTxCol] = TxFreqText(cells[kRxCol], r);
  cells[kNameCol] = ModShowFreFun::TrimAtNul(r.Name.Value());
  cells[kStepCol] = StepText(r.Step);
  // Only 0 means wide; any other value shows the narrow text.
  cells[kBandwidthCol] = r.Bandwidth == 0 ? texts.wide : texts.narrow;
  cells[kPowerCol] = PowerText(r.Power, texts);
  cells[kDecodeCol] = ToneText(r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert, texts);
  cells[kEncodeCol] = ToneText(r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert, texts);
  cells[kOptSignalCol] = OptSignalText(r, texts);
  return cells;
}

int DataRows(Integer kind) { return ChannelKinds::Channels(kind); }

std::string RowLabel(Integer kind, int row) {
  // DataRows is 0 for an unknown kind, so every row of such a kind gets an empty label here,
  // before the switch is reached.
  if (row < 1 || row > DataRows(kind)) return {};
  switch (kind) {
    case ChannelKinds::kMemory: return std::to_string(row);
    // Odd rows are lower limits and even rows are upper limits: row 7 gives L with (7 + 1) / 2 =
    // 4, so L4, and row 8 gives U4.
    case ChannelKinds::kLimit: return (row % 2 == 1 ? "L" : "U") + std::to_string((row + 1) / 2);
    default: return ModHyper::HyperChannelLabel(static_cast<Integer>(row));
  }
}

std::vector<const ChannelRecord*> RecordsByRow(Integer kind) {
  // One slot more than the data rows, so the row number indexes directly and slot 0 stays nullptr.
  std::vector<const ChannelRecord*> rows(static_cast<std::size_t>(DataRows(kind)) + 1, nullptr);
  if (kind == ChannelKinds::kMemory) {
    const int count = ModShowFreFun::MemoryChannelCount();
    for (int i = 0; i < count; ++i) {
      const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
      // A later entry with the same number overwrites an earlier one, unlike RecordOfRow, which
      // returns the first match.
      if (r.Number >= 1 && r.Number <= kMaxChannels) rows[static_cast<std::size_t>(r.Number)] = &r;
    }
  } else {
    // Each fixed slot goes through UsedFixedChannel, so unused or out-of-range slots stay nullptr.
    for (int n = 1; n < static_cast<int>(rows.size()); ++n) rows[static_cast<std::size_t>(n)] = UsedFixedChannel(kind, n);
  }
  return rows;
}

const ChannelRecord* RecordOfRow(Integer kind, int row) {
  if (row < 1 || row > DataRows(kind)) return nullptr;
  // Limit and hyper rows map straight to their slot; only memory rows need a search.
  if (kind != ChannelKinds::kMemory) return UsedFixedChannel(kind, row);
  // Every list position that holds a channel, the first one included.
  const int count = ModShowFreFun::MemoryChannelCount();
  for (int i = 0; i < count; ++i) {
    const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    if (r.Number == row) return &r;
  }
  return nullptr;
}

std::string FrequencyEntryText(const FrequencyEntry& e) {
  // Any Used value other than 1 hides the stored frequency.
  if (e.Used != 1) return {};
  return ModShowFreFun::FreqListStoredToText(ModShowFreFun::TrimAtNul(e.Freq.Raw()));
}

std::string FrequencyRowLabel(int row) {
  if (row == kFrequencyEntries) return "VFO";
  // Row 0 (the header), negative rows and rows past the VFO row get no label.
  return row >= 1 && row < kFrequencyEntries ? std::to_string(row) : std::string();
}

std::vector<int> MemoryChannelNumbers(bool transmitOnly) {
  std::vector<int> numbers;
  const int count = ModShowFreFun::MemoryChannelCount();
  for (int i = 0; i < count; ++i) {
    const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    if (transmitOnly) {
      const auto f = NumberText::ToDouble(ModShowFreFun::ChannelRxText(r));
      // With transmitOnly, a channel whose receive text does not parse is skipped. Without it,
      // every listed channel is kept, whatever its number.
      if (!f || !ModHyper::IsTxFrequency(*f)) continue;
    }
    // Numbers are taken as stored, so a number held by two entries appears twice.
    numbers.push_back(r.Number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string WindowCaption() {
  // Reads the model name and data file name at the call, so the caption must be rebuilt after
  // either one changes.
  return Prompter::DefaultTitle() + "[" + ModMain::ModelName + "][" + ModFunLang::GetLangText(2012) + ":" +
         ModGlobeV::DataFileName + "]";
}

}  // namespace GridRows
