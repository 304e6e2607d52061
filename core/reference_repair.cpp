/*
 * Points references held by settings back at items that exist in the shared `DataImage` and
 * `ChannelList`. Channel references are stored as number − 1, so `Repair` turns each into a
 * channel number, checks it against a scan of the memory list and stores the result back as number
 * − 1. 2-Tone and 5-Tone references are checked against each entry's `Empty` flag, with the first
 * set code as the fallback.
 */
#include "core/reference_repair.h"

#include <functional>

#include "core/channel_store.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "platform/main_window_hooks.h"
#include "platform/number_text.h"

namespace ModShowFreFun {
namespace {

using ModGlobeV::ChannelList;
using ModGlobeV::DataImage;

// m when a qualifying channel is numbered m; else the last qualifying channel's number when
// positive; else 0.
Integer ValidNumber(Integer m, const std::function<bool(const ChannelRecord&)>& qualifies) {
  // The first qualifying match returns at once. Otherwise `last` ends as the number of the final
  // qualifying channel in list order. For example, with numbers 3, 7 and 9 all qualifying, m=5
  // gives 9.
  Integer last = 0;
  for (int i = 0; i < MemoryChannelCount(); ++i) {
    const ChannelRecord& c = ChannelList[static_cast<std::size_t>(i)];
    if (!qualifies(c)) continue;
    if (c.Number == m) return m;
    last = c.Number;
  }
  return last > 0 ? last : 0;
}

void Repair(Integer& reference, Integer (*valid)(Integer)) {
  if (reference == kNoChannelRef) return;
  const Integer v = valid(static_cast<Integer>(reference + 1));
  // For example, reference 4 asks for channel 5. If that channel is missing and the last channel
  // is 9, the reference becomes 8. If no channel qualifies, v is 0 and the reference becomes 0.
  reference = v == 0 ? 0 : static_cast<Integer>(v - 1);
}

// The 2-Tone entries and the 5-Tone codes alike: an item holds a code when its Empty is 0.
template <typename List>
Integer FirstUsed(const List& list, Integer defaultIndex) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Empty == 0) return static_cast<Integer>(i);
  return defaultIndex;
}

template <typename List>
Integer ValidRef(const List& list, Integer index, Integer fallback) {
  // A negative or too-large index gets the fallback, never an array read.
  const bool ok = index >= 0 && index < static_cast<int>(list.size()) &&
                  list[static_cast<std::size_t>(index)].Empty == 0;
  return ok ? index : fallback;
}

}  // namespace

Integer ValidChannelNumber(Integer m) {
  return ValidNumber(m, [](const ChannelRecord&) { return true; });
}

Integer ValidTxChannelNumber(Integer m) {
  return ValidNumber(m, [](const ChannelRecord& c) {
    const auto f = NumberText::ToDouble(ChannelRxText(c));
    return f && ModHyper::IsTxFrequency(*f);
  });
}

void FixChannelReferences() {
  for (auto& set : DataImage.HyperSets) {
    Repair(set.Options.NormalIdLeft, ValidChannelNumber);
    // The right side accepts only channels whose receive text parses to a transmit frequency.
    Repair(set.Options.NormalIdRight, ValidTxChannelNumber);
  }
  Repair(DataImage.Functions.Alarm.EmergencyChannel, ValidChannelNumber);
  Repair(DataImage.Functions.Scan.Priority1, ValidChannelNumber);
  Repair(DataImage.Functions.Scan.Priority2, ValidChannelNumber);
}

Integer FirstUsedTwoToneCode(Integer defaultIndex) {
  return FirstUsed(DataImage.Functions.TwoTone.Entries, defaultIndex);
}
Integer FirstUsedFiveToneCode(Integer defaultIndex) {
  return FirstUsed(DataImage.Functions.FiveTone.Codes, defaultIndex);
}

Integer ValidTwoToneCodeRef(Integer index, Integer fallback) {
  return ValidRef(DataImage.Functions.TwoTone.Entries, index, fallback);
}
Integer ValidFiveToneCodeRef(Integer index, Integer fallback) {
  return ValidRef(DataImage.Functions.FiveTone.Codes, index, fallback);
}

void FixSignalCodeReferences() {
  // Fallbacks are computed once. They are 0 when no code is set, so a reference can still land on
  // an empty entry.
  const Integer t2 = FirstUsedTwoToneCode(0);
  const Integer t5 = FirstUsedFiveToneCode(0);
  for (int i = 0; i < MemoryChannelCount(); ++i) {
    ChannelRecord& c = ChannelList[static_cast<std::size_t>(i)];
    // Only the reference that matches the channel's signal kind is repaired.
    if (c.OptSignal == 2) c.TwoTonePttId = ValidTwoToneCodeRef(c.TwoTonePttId, t2);
    if (c.OptSignal == 3) c.FiveTonePttId = ValidFiveToneCodeRef(c.FiveTonePttId, t5);
  }
  MainWindow::Hooks().ReShowListByData();
}

void FixAlarmFiveToneReference() {
  AlarmSet& a = DataImage.Functions.Alarm;
  if (a.IdType == 2) a.IdCode = static_cast<Byte>(ValidFiveToneCodeRef(a.IdCode, FirstUsedFiveToneCode(0)));
}

}  // namespace ModShowFreFun
