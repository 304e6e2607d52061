/*
 * Keeps the channel records of the kind shown and edits them in one pattern. A Slot finds channel
 * n in the memory list, the limit array or a hyper set and holds a copy of its record. Store
 * writes that copy back to the same place. Memory channels are a packed list of
 * DataImage.ChannelCount records found by their Number, so lookups scan the list and deletion
 * shifts the tail down. Grid edits change one column at a time and recompute the offset, direction
 * and bandwidth from the validated receive frequency. The clipboard functions work on memory
 * channels only and share ModGlobeV::ChannelClipboard, whose Used flag marks it full.
 */
#include "core/channel_store.h"

#include <cstdlib>
#include <optional>

#include "core/bandwidth_rule.h"
#include "core/defaults.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace {

using ModGlobeV::ChannelList;

// A stored frequency field as the frequency texts take it ("" when blank).
template <std::size_t N>
std::string Stored(const FixedText<N>& t) {
  return ModShowFreFun::TrimAtNul(t.Raw());
}

bool IsLimitNumber(Integer n) { return n >= 1 && n <= kLimitChannels; }

// Where a channel of a kind lives: it is fetched into a copy, changed, and stored back.
class Slot {
 public:
  // Channel n of the kind; no slot for a number outside the kind or an absent memory channel.
  static std::optional<Slot> Of(Integer kind, Integer n) {
    // Each kind remembers a different position: the list index for memory, n - 1 for limit
    // channels, and n itself for hyper channels, which Store hands back to PutHyperChannel with
    // the set.
    switch (kind) {
      case ChannelKinds::kMemory: {
        const Integer p = ModPreFile::FindChannelIndex(n);
        if (p < 0) return std::nullopt;
        return Slot(kind, n, p, ChannelList[static_cast<std::size_t>(p)]);
      }
      case ChannelKinds::kLimit:
        if (!IsLimitNumber(n)) return std::nullopt;
        return Slot(kind, n, n - 1, ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)]);
      case ChannelKinds::kHyper1:
      case ChannelKinds::kHyper2:
        if (!ModHyperChannel::IsHyperChannelNumber(n, ChannelKinds::HyperSet(kind))) return std::nullopt;
        return Slot(kind, n, n, ModHyperChannel::GetHyperChannel(n, ChannelKinds::HyperSet(kind)));
      default:
        return std::nullopt;
    }
  }

  // Memory channel at a list position.
  static Slot AtPosition(int position) {
    // The caller must pass a position inside 0 .. MemoryChannelCount() - 1; the channel number is
    // taken from the record found there.
    const auto& r = ChannelList[static_cast<std::size_t>(position)];
    return Slot(ChannelKinds::kMemory, r.Number, position, r);
  }

  // A copy of the channel; changes reach the store only through Store().
  ChannelRecord record;

  void Store() const {
    switch (kind_) {
      case ChannelKinds::kMemory: ChannelList[static_cast<std::size_t>(position_)] = record; break;
      case ChannelKinds::kLimit: ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(position_)] = record; break;
      // Of and AtPosition build slots only for memory, limit and the two hyper kinds, so this
      // branch sees only hyper slots.
      default: ModHyperChannel::PutHyperChannel(n_, ChannelKinds::HyperSet(kind_), record); break;
    }
  }

 private:
  Slot(Integer kind, Integer n, int position, const ChannelRecord& r) : record(r), kind_(kind), n_(n), position_(position) {}
  Integer kind_;
  Integer n_;
  int position_;
};

// The direction from receive text t to transmit text x: 0 equal, 1 transmit below, 2 above;
// and |x - t| as "#0.00000".
Integer DirectionOf(std::string_view t, std::string_view x) {
  // Both texts become whole frequency units before comparing, so texts that differ only in format
  // compare equal; text that does not parse counts as 0.
  const auto rt = FreqUnits::FromMHz(NumberText::ToDouble(t).value_or(0));
  const auto tx = FreqUnits::FromMHz(NumberText::ToDouble(x).value_or(0));
  // Receive 145.5 and transmit 145.0 give rt > tx, so the result is 1 (transmit below).
  return rt == tx ? 0 : rt > tx ? 1 : 2;
}
std::string DistanceText(std::string_view t, std::string_view x) {
  const auto rt = FreqUnits::FromMHz(NumberText::ToDouble(t).value_or(0));
  const auto tx = FreqUnits::FromMHz(NumberText::ToDouble(x).value_or(0));
  // The distance is absolute, so the sign lives only in the direction: 145.5 and 145.0 give
  // "0.50000".
  return NumberText::Format(FreqUnits::ToMHz(std::llabs(tx - rt)), "#0.00000");
}

// The DCS code and its invert flag from the grid's combined value.
void SplitDcs(int value, Integer& code, Integer& invert) {
  // The combined value 531 splits into code 19 and invert 1; the value 19 gives code 19 and invert
  // 0.
  code = static_cast<Integer>(value % 512);
  invert = static_cast<Integer>(value / 512);
}

}  // namespace

namespace ModPreFile {

Integer FindChannelIndex(Integer number) {
  // Only the first MemoryChannelCount() entries are searched, so records past the count are never
  // found.
  const int count = ModShowFreFun::MemoryChannelCount();
  for (int i = 0; i < count; ++i)
    if (ChannelList[static_cast<std::size_t>(i)].Number == number) return static_cast<Integer>(i);
  return -1;
}

Integer FindChannelIndex(const ChannelRecord& record) { return FindChannelIndex(record.Number); }

}  // namespace ModPreFile

namespace ModShowFreFun {

bool ChannelExists(Integer n) {
  // Memory channels exist by being in the list, limit channels by their Used flag, and hyper
  // channels as IsHyperChannelUsed reports.
  switch (ModGlobeV::ChannelKind) {
    case ChannelKinds::kMemory: return ModPreFile::FindChannelIndex(n) >= 0;
    case ChannelKinds::kLimit:
      return IsLimitNumber(n) && ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)].Used == 1;
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      return ModHyperChannel::IsHyperChannelUsed(n, ChannelKinds::HyperSet(ModGlobeV::ChannelKind));
    default: return false;
  }
}

int MemoryChannelCount() {
  const int c = ModGlobeV::DataImage.ChannelCount;
  // A stored count below 0 or above kMaxChannels is held to the range, so loops over ChannelList
  // stay inside it.
  return c < 0 ? 0 : c > kMaxChannels ? kMaxChannels : c;
}

void AppendMemoryChannel(const ChannelRecord& record) {
  Integer& count = ModGlobeV::DataImage.ChannelCount;
  // The raw count is checked here, so a negative or full count appends nothing.
  if (count < 0 || count >= kMaxChannels) return;
  ChannelList[static_cast<std::size_t>(count)] = record;
  ++count;
}

std::string ChannelRxText(const ChannelRecord& r) { return StoredToFreqText(Stored(r.RxFreq)); }

void CopyChannel(int grid, Integer n) {
  if (grid != 0) return;
  const Integer p = ModPreFile::FindChannelIndex(n);
  // A channel that is listed but has Used 0 empties the clipboard, just as a missing one does.
  if (p >= 0 && ChannelList[static_cast<std::size_t>(p)].Used == 1)
    ModGlobeV::ChannelClipboard = ChannelList[static_cast<std::size_t>(p)];
  else
    ModGlobeV::ChannelClipboard.Used = 0;
}

void CutChannel(int grid, Integer n) {
  if (grid != 0) return;
  CopyChannel(grid, n);
  // Deletion follows only a successful copy, so cutting an absent or unused channel changes
  // nothing.
  if (ModGlobeV::ChannelClipboard.Used == 1) ModFreDataFun::DeleteChannel(n, ChannelKinds::kMemory);
}

void PasteChannel(int grid, Integer n) {
  if (grid != 0 || n < 1 || n > kMaxChannels) return;
  if (ModGlobeV::ChannelClipboard.Used != 1) {
    ModFreDataFun::DeleteChannel(n, ChannelKinds::kMemory);  // pasting an empty copy empties the row
    return;
  }
  ChannelRecord pasted = ModGlobeV::ChannelClipboard;
  // The copy takes the target's number, so FindChannelIndex finds it in its new place.
  pasted.Number = n;
  const Integer p = ModPreFile::FindChannelIndex(n);
  // Overwriting keeps the existing list position. Appending puts channel n at the end and does
  // nothing when the list is full.
  if (p >= 0)
    ChannelList[static_cast<std::size_t>(p)] = pasted;
  else
    AppendMemoryChannel(pasted);
}

}  // namespace ModShowFreFun

namespace ModFreDataFun {

Integer GetChannelToneField(Integer n, std::string_view key) {
  // Reads only from the slot's copy; nothing is stored back.
  const auto slot = Slot::Of(ModGlobeV::ChannelKind, n);
  if (!slot) return 0;
  const ChannelRecord& r = slot->record;
  if (key == "De_CTC_Type") return r.RxToneType;
  if (key == "De_CTCSS") return r.RxCtcss;
  // The inverse of SplitDcs: invert 1 and code 19 combine to 531.
  if (key == "De_CDCSS") return static_cast<Integer>(r.RxDcsInvert * 512 + r.RxDcs);
  if (key == "En_CTC_Type") return r.TxToneType;
  if (key == "En_CTCSS") return r.TxCtcss;
  if (key == "En_CDCSS") return static_cast<Integer>(r.TxDcsInvert * 512 + r.TxDcs);
  return 0;
}

void CreateChannelWithRxFreq(Integer n, std::string_view value) {
  const Integer kind = ModGlobeV::ChannelKind;
  // Each kind checks its own number range first. For memory, a full list or a number already
  // listed also stops creation.
  switch (kind) {
    case ChannelKinds::kMemory:
      // A number already in the list would be there twice.
      if (n < 1 || n > kMaxChannels || ModGlobeV::DataImage.ChannelCount >= kMaxChannels || ModPreFile::FindChannelIndex(n) >= 0)
        return;
      break;
    case ChannelKinds::kLimit:
      if (!IsLimitNumber(n)) return;
      break;
    case ChannelKinds::kHyper1:
    case ChannelKinds::kHyper2:
      if (n < 1 || n > kHyperChannels) return;
      break;
    default:
      return;
  }
  ModDataDefine::CreateChannel(n);
  // For memory the new record is read at the last list position, so this depends on CreateChannel
  // having appended channel n there. Other kinds look n up again.
  auto slot = kind == ChannelKinds::kMemory ? std::optional<Slot>(Slot::AtPosition(ModShowFreFun::MemoryChannelCount() - 1)) : Slot::Of(kind, n);
  if (!slot) return;
  ChannelRecord& r = slot->record;

  // Both hyper sets use the hyper band of channel n.
  const bool hyper = ChannelKinds::IsHyper(kind);
  // The receive text is validated and stored first, and the transmit text is derived from that
  // result. The offset and direction therefore follow the corrected receive frequency, not the raw
  // value.
  const std::string t = ModShowFreFun::ValidateRxFreqText(value, r.Step, true, hyper ? 2 : 0, hyper ? n : 0);
  r.RxFreq.Assign(ModShowFreFun::FreqTextToStored(t));
  const std::string x = ModShowFreFun::ValidateTxFreqText(t, r.Step, false, kind, n);
  // Direction and distance both come from t and x. The distance is then validated again against
  // that direction before it is stored as the offset.
  r.OffsetDir = DirectionOf(t, x);
  r.TxOffset.Assign(ModShowFreFun::FreqTextToStored(
      ModShowFreFun::ValidateOffsetText(DistanceText(t, x), t, r.OffsetDir, r.Step, true, kind, n)));
  // The band rule runs last, on the receive frequency as stored, so a frequency inside an amateur
  // band ends with bandwidth 0.
  r.Bandwidth = ModWN::AdjustBandwidthByFreq(ModShowFreFun::ChannelRxText(r), r.Bandwidth);
  // Nothing reaches the store until this point, so an earlier return leaves the channel as it was.
  slot->Store();
}

void SetChannelColumn(Integer n, std::string& value, GridRows::Column column, int part) {
  const Integer kind = ModGlobeV::ChannelKind;
  // Only memory channels are checked here. A missing one prompts, while a number above
  // kMaxChannels returns without a prompt.
  if (kind == ChannelKinds::kMemory) {
    if (n > kMaxChannels) return;
    if (ModPreFile::FindChannelIndex(n) < 0) {
      Prompter::MsgBox("No Find Data!", Prompter::Buttons::Ok, Prompter::Icon::None);
      return;
    }
  }
  auto slot = Slot::Of(kind, n);
  if (!slot) return;
  ChannelRecord& r = slot->record;
  // Editing any column of a memory channel marks it used. This takes effect only if the edit
  // reaches Store.
  if (kind == ChannelKinds::kMemory) r.Used = 1;

  // Parsed once for every column; the frequency and name columns ignore it.
  const auto number = NumberText::CInt(value);
  // Returns false for text that is not a whole number, so the column's case returns before Store
  // and the channel stays unchanged.
  auto setNumber = [&](Integer& field) {
    if (!number) return false;
    field = *number;
    return true;
  };

  switch (column) {
    case GridRows::kRxCol: {
      // After the receive frequency changes, the existing offset is validated again against it,
      // keeping the current direction, and the band rule is reapplied.
      r.RxFreq.Assign(ModShowFreFun::FreqTextToStored(ModShowFreFun::ValidateRxFreqText(value, r.Step, true, kind, n)));
      const std::string t = ModShowFreFun::ChannelRxText(r);
      r.TxOffset.Assign(ModShowFreFun::FreqTextToStored(ModShowFreFun::ValidateOffsetText(
          ModShowFreFun::StoredToOffsetText(Stored(r.TxOffset)), t, r.OffsetDir, r.Step, false, kind, n)));
      r.Bandwidth = ModWN::AdjustBandwidthByFreq(t, r.Bandwidth);
      break;
    }
    case GridRows::kTxCol: {
      const std::string t = ModShowFreFun::ChannelRxText(r);
      const std::string x = ModShowFreFun::ValidateTxFreqText(value, r.Step, true, kind, n);
      // Without both frequencies the offset text is cleared and the direction keeps its old value.
      // Either way, value is rewritten so the caller sees the offset that was stored.
      if (!t.empty() && !x.empty()) {
        r.OffsetDir = DirectionOf(t, x);
        value = DistanceText(t, x);
      } else {
        value.clear();
      }
      r.TxOffset.Assign(ModShowFreFun::FreqTextToStored(
          ModShowFreFun::ValidateOffsetText(value, t, r.OffsetDir, r.Step, true, kind, n)));
      break;
    }
    case GridRows::kNameCol:
      // Cut to the field's 7 bytes, never inside a double-byte character; a name typed back to
      // what it showed keeps its bytes.
      UneditedText::StoreEdited(r.Name, ModShowFreFun::TrimAtNul(value));
      break;
    case GridRows::kStepCol:
      if (!setNumber(r.Step)) return;
      break;
    case GridRows::kBandwidthCol:
      if (!number) return;
      // A bandwidth of 1 is stored as 2 and any other number is kept; the band rule below may
      // still turn it into 0.
      r.Bandwidth = *number == 1 ? 2 : *number;
      r.Bandwidth = ModWN::AdjustBandwidthByFreq(ModShowFreFun::ChannelRxText(r), r.Bandwidth);
      break;
    case GridRows::kPowerCol:
      if (!setNumber(r.Power)) return;
      break;
    case GridRows::kDecodeCol:
    case GridRows::kEncodeCol: {
      if (!number) return;
      const bool rx = column == GridRows::kDecodeCol;
      // part picks the field: 0 the type, 1 the CTCSS index, 2 the combined DCS value. Any other
      // part returns without storing.
      switch (part) {
        case 0: (rx ? r.RxToneType : r.TxToneType) = *number; break;
        case 1: (rx ? r.RxCtcss : r.TxCtcss) = *number; break;
        case 2:
          if (rx)
            SplitDcs(*number, r.RxDcs, r.RxDcsInvert);
          else
            SplitDcs(*number, r.TxDcs, r.TxDcsInvert);
          break;
        default: return;
      }
      break;
    }
    case GridRows::kOptSignalCol:
      if (!setNumber(r.OptSignal)) return;
      break;
    default:
      return;
  }
  slot->Store();
}

void DeleteChannel(Integer n, Integer kind) {
  if (kind == ChannelKinds::kMemory) {
    const Integer p = ModPreFile::FindChannelIndex(n);
    if (p < 0) return;
    const int count = ModShowFreFun::MemoryChannelCount();
    // Every later record moves down one place so the list stays packed. The last old entry remains
    // in the array, but past the new count.
    for (int i = p; i + 1 < count; ++i) ChannelList[static_cast<std::size_t>(i)] = ChannelList[static_cast<std::size_t>(i + 1)];
    ModGlobeV::DataImage.ChannelCount = static_cast<Integer>(count - 1);
  } else if (kind == ChannelKinds::kLimit && IsLimitNumber(n)) {
    // Limit channels are only flagged unused and keep their fields; hyper kinds reach neither
    // branch and change nothing.
    ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)].Used = 0;
  }
}

ChannelRecord NewBlankChannel(Integer n) {
  ChannelRecord r;  // every other field 0
  r.Number = n;
  r.Used = 0;
  r.Scan = 1;
  r.RxFreq.Assign("FFFFFFFFF");
  r.TxOffset.Assign("000000000");
  r.Name.AssignWithNul("");
  r.TxCtcss = 20;
  r.RxCtcss = 20;
  return r;
}

}  // namespace ModFreDataFun
