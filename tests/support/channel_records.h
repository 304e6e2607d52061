#pragma once
// Channels for the channel dialog's tests, with and without a window: memory channels added and
// found by number, the code lists' entries, and records holding values outside their lists.
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/globals.h"

namespace ChannelRecords {

using Edit = std::function<void(ChannelRecord&)>;

// Memory channel n at rx MHz, as the default channel with the edit.
inline ChannelRecord& AddChannel(Integer n, const char* rx, const Edit& edit = {}) {
  ModDataDefine::AddDefaultChannel(n, rx, 0, 0);
  ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(ModGlobeV::DataImage.ChannelCount - 1)];
  if (edit) edit(r);
  return r;
}
inline ChannelRecord* Memory(Integer n) {
  const Integer p = ModPreFile::FindChannelIndex(n);
  return p < 0 ? nullptr : &ModGlobeV::ChannelList[static_cast<std::size_t>(p)];
}
// The numbers of the memory channels in list order.
inline std::vector<int> Numbers() {
  std::vector<int> out;
  for (int i = 0; i < ModGlobeV::DataImage.ChannelCount; ++i)
    out.push_back(ModGlobeV::ChannelList[static_cast<std::size_t>(i)].Number);
  return out;
}
// The 2-Tone entries and 5-Tone codes that hold a code.
inline void DefineCodes(std::initializer_list<int> twoTone, std::initializer_list<int> fiveTone) {
  auto& f = ModGlobeV::DataImage.Functions;
  for (auto& e : f.TwoTone.Entries) e.Empty = 1;
  for (auto& c : f.FiveTone.Codes) c.Empty = 1;
  for (int k : twoTone) f.TwoTone.Entries[static_cast<std::size_t>(k)].Empty = 0;
  for (int k : fiveTone) f.FiveTone.Codes[static_cast<std::size_t>(k)].Empty = 0;
}

// Values outside their lists, as radio bytes and older files can hold them.
inline void BeyondTheirLists(ChannelRecord& r) {
  r.TxOffset.Assign("000060000");
  r.OffsetDir = 3;
  r.Step = 12;
  r.RxToneType = 3;
  r.PttId = 4;
  r.SquelchMode = 5;
  r.Bandwidth = 1;
  r.TxInhibit = 2;
  r.Compander = -1;
  r.Scrambler = 12;
  r.BusyLock = -1;
  r.Scan = 3;
  r.Modulation = 2;
  r.Power = 7;
  r.OptSignal = 4;
  r.Group = 11;
  r.Talkaround = 5;
}
inline void TonesAndCodesBeyondTheirLists(ChannelRecord& r) {
  r.RxToneType = 1;
  r.RxCtcss = 52;
  r.TxToneType = 2;
  r.TxDcs = 512;
  r.TxDcsInvert = 3;
  r.OptSignal = 1;
  r.DtmfPttId = 16;
}

}  // namespace ChannelRecords
