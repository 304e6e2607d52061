/*
 * Turns text typed into a grid editor into a change of the data. CommitRxText creates, changes or
 * deletes a channel from its receive frequency, then repairs channel references;
 * CommitFrequencyEntry validates and stores one TV/VFO entry and returns the text its cell should
 * show.
 */
#include "main_window/grid_edit.h"

#include "core/channel_store.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/reference_repair.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace GridEdit {

void CommitRxText(Integer n, const std::string& text) {
  if (!text.empty() && NumberText::IsNumeric(text)) {
    if (ModShowFreFun::ChannelExists(n)) {
      std::string value = text;
      ModFreDataFun::SetChannelColumn(n, value, GridRows::kRxCol, 0);
    } else {
      ModFreDataFun::CreateChannelWithRxFreq(n, text);
    }
  } else if (ModShowFreFun::ChannelExists(n)) {
    ModFreDataFun::DeleteChannel(n, ModGlobeV::ChannelKind);
  }
  // Runs on every path, even when nothing was stored.
  ModShowFreFun::FixChannelReferences();
}

std::optional<std::string> CommitFrequencyEntry(int row, const std::string& text) {
  if (row < 1 || row > kFrequencyEntries) return std::nullopt;
  FrequencyEntry& e = ModGlobeV::DataImage.FrequencyList[static_cast<std::size_t>(row - 1)];
  // Number is set even when the entry is then refused below.
  e.Number = static_cast<Integer>(row);
  std::string s;
  if (!text.empty()) s = ModShowFreFun::FreqListTextToStored(ModShowFreFun::ValidateFreqListText(text));
  s = ModShowFreFun::TrimAtNul(s);
  // A stored "FFFFFFFF" counts as empty, like the empty text.
  if (!s.empty() && s != "FFFFFFFF") {
    e.Used = 1;
  } else if (row == kFrequencyEntries) {
    Prompter::MsgBox("TV VFO can't be null!", Prompter::Buttons::Ok, Prompter::Icon::None);
    return std::nullopt;
  } else {
    e.Used = 0;
  }
  e.Freq.Assign(s);
  return ModShowFreFun::FreqListStoredToText(s);
}

}  // namespace GridEdit
