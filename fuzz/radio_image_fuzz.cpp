// A radio image of any content decoded into the data model as the end of a read does it, then
// everything the grids show of it: every row of every channel kind, the TV/VFO list, the hyper
// options panel's values and the caption; the embedded record; and the decoded data written back
// and read again, twice: what the program wrote it reads back unchanged.
//
// Input: language and code page; the radio's band variant; the scan and alarm switches; the image
// from address 0 (the fill pattern after the input's end).
#include <cstdint>
#include <algorithm>

#include "core/binding_table.h"
#include "core/records.h"
#include "fuzz_support.h"
#include "main_window/grid_rows.h"
#include "main_window/hyper_panel_map.h"
#include "radio_link/comm_image.h"
#include "radio_link/embedded_info.h"

namespace {

// Everything a grid of the main window would show; the texts' bytes are touched so that no
// text is left unread.
std::size_t ShowGrids() {
  std::size_t shown = GridRows::WindowCaption().size();
  const GridRows::RowTexts texts = GridRows::RowTexts::FromLanguage();
  for (Integer kind = 0; kind <= 3; ++kind) {
    const auto rows = GridRows::RecordsByRow(kind);
    for (int r = 1; r <= GridRows::DataRows(kind); ++r) {
      shown += GridRows::RowLabel(kind, r).size();
      if (r < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(r)])
        for (const std::string& cell : GridRows::RenderChannelRow(*rows[static_cast<std::size_t>(r)], texts))
          shown += cell.size();
    }
    // The record a click on a row edits (the first and the last row; each look-up is a search).
    for (int r : {1, GridRows::DataRows(kind)})
      if (const ChannelRecord* record = GridRows::RecordOfRow(kind, r)) shown += static_cast<std::size_t>(record->Number);
  }
  for (int r = 1; r <= kFrequencyEntries; ++r) {
    shown += GridRows::FrequencyRowLabel(r).size();
    shown += GridRows::FrequencyEntryText(ModGlobeV::DataImage.FrequencyList[static_cast<std::size_t>(r - 1)]).size();
  }
  // The hyper options panel: its channel lists hold the memory channel numbers.
  ModPubFun::ItemList numbers;
  for (int n : GridRows::MemoryChannelNumbers(false)) numbers.push_back(std::to_string(n));
  shown += GridRows::MemoryChannelNumbers(true).size();
  for (int set = 0; set < 2; ++set) {
    for (int i = 0; i < HyperPanel::kControls; ++i) {
      const auto* combo = HyperPanel::Combo(set, i);
      const auto* check = HyperPanel::Check(set, i);
      shown += static_cast<std::size_t>(Binding::ShownPosition(combo->rule, combo->field(ModGlobeV::DataImage).Get(), numbers));
      shown += static_cast<std::size_t>(Binding::ShownState(check->rule, check->field(ModGlobeV::DataImage).Get()));
    }
  }
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  fuzz::AnsweringPrompter prompter(in);
  fuzz::InitProgramState(in);
  const std::uint8_t band = in.Byte();
  ModMain::RadioBandVariant = band < 0x80 ? band % 2 : band;
  const std::uint8_t switches = in.Byte();
  ModFunEnable::FeatureScan = switches & 1 ? -1 : 0;
  ModFunEnable::FeatureAlert = switches & 2 ? -1 : 0;

  ModComm::InitCommData();
  const fuzz::Bytes image = in.Take(ModComm::kCommDataSize);
  std::copy(image.begin(), image.end(), ModComm::CommData.begin());

  ModComm::ApplyRadioBandVariant();
  ModComm::GetCommData();
  ModGlobeV::IsUntitled = true;
  ModGlobeV::DataFileName = "new.dat";
  ModPreFile::CopyDataToImage();
  volatile std::size_t shown = ShowGrids();
  (void)shown;
  ModComm::GetCommDataByEMG();

  // Written back to the radio and read again, and once more: the first round may tidy what a
  // foreign image held (a space before a name's NUL), after it the data stay as they are.
  for (int round = 0; round < 2; ++round) {
    ModPreFile::CopyDataToImage();
    ModComm::InitCommData();
    ModGlobeV::WriteDataOk = true;
    ModComm::SetCommData();
    if (!ModGlobeV::WriteDataOk) return 0;
    ModComm::GetCommData();
  }
  if (ModPreFile::IsDataModified()) std::abort();
  return 0;
}
