/*
 * Turns the channel dialog's control values into a ChannelRecord and keeps it in the list chosen
 * by ModGlobeV::ChannelKind: memory channels (0), limit channels (1) or one of two hyper banks (2
 * and 3). CommandOK checks the number, then modifies, adds or deletes. ModifyUFreData and
 * AddNewUFreData both run BuildRecord, which validates the frequencies and writes corrected texts
 * back into Controls, then Store puts the record where the kind directs. Once the number has
 * passed, the grid row is redrawn and the channel references are repaired.
 */
#include "channel_edit/ch_edit_store.h"

#include <cmath>
#include <cstdlib>

#include "channel_edit/ch_edit_view.h"
#include "core/bandwidth_rule.h"
#include "platform/ansi_codec.h"
#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "core/language.h"
#include "core/reference_repair.h"
#include "platform/main_window_hooks.h"
#include "platform/number_text.h"
#include "platform/prompter.h"

namespace ChEdit {
namespace {

using ModShowFreFun::FreqTextToStored;

// The highest channel number of each kind; 0 for a kind without channels.
int LastNumber(Integer kind) {
  // A kind outside 0..3 gives 0, so CommandOK rejects every number for it.
  switch (kind) {
    case 0: return kMaxChannels;
    case 1: return kLimitChannels;
    case 2:
    case 3: return kHyperChannels;
    default: return 0;
  }
}

// A list with nothing chosen (-1) is stored as item 0.
Integer Position(int p) { return static_cast<Integer>(p < 0 ? 0 : p); }
Integer Tick(bool ticked) { return ticked ? 1 : 0; }

// A code list's chosen text as its number; 0 for none.
Integer CodeNumber(const std::string& text) {
  // Text that is not a number, including "" for no code, is stored as 0.
  const auto v = NumberText::CInt(text);
  return v.value_or(0);
}

Integer OptSignalOf(const std::string& text) {
  // Matched by text because these three items are fixed strings; the first item is a language text
  // and falls through to 0.
  if (text == "DTMF") return 1;
  if (text == "2Tone") return 2;
  if (text == "5Tone") return 3;
  return 0;
}

// The record's fields from the controls, on the starting record (a stored channel or a new one).
void BuildRecord(ChannelRecord& r, Integer n, Controls& c) {
  const Integer kind = ModGlobeV::ChannelKind;
  r.Used = 1;
  // Step is set first because the frequency checks below take it.
  r.Step = Position(c.step);

  // Receive frequency, corrected into its band and written back into its box.
  c.rx = ModShowFreFun::ValidateRxFreqText(c.rx, r.Step, true, kind, n);
  r.RxFreq.Assign(FreqTextToStored(c.rx));
  // The corrected receive text as a number (0 if it is not one); it chooses the transmit case
  // below.
  const double rx = NumberText::ToDouble(c.rx).value_or(0.0);

  std::string name;
  // Each of the seven name boxes gives its first character, split by AnsiCodec so a multi-byte
  // character stays whole; an empty box gives a space.
  for (const std::string& box : c.name) name += box.empty() ? std::string(" ") : AnsiCodec::SplitChars(box).front();
  r.Name.Assign(name);

  // Transmit frequency: simplex by default in the bands that transmit; the other bands have none,
  // which stores as an offset of 0 below the receive frequency.
  if (ModHyper::IsInRxBand1Or4(rx)) {
    if (c.tx.empty()) c.tx = c.rx;
  } else if (kind == 2 || kind == 3) {
    // A hyper band of its own: its lower edge, so the transmit check has nothing to warn about.
    c.tx = NumberText::ToText(ModHyper::HyperBandLowValue(n));
  } else {
    // Any other kind outside those bands gets "145" as its transmit text before validation.
    c.tx = "145";
  }
  const std::string tx = ModShowFreFun::ValidateTxFreqText(c.tx, r.Step, true, kind, n);
  // Both frequencies are compared as integers in FreqUnits, so equal values give exactly 0. For
  // example rx 145 with tx 145.6 gives direction 2 and offset "0.60000", and rx 145.6 with tx 145
  // gives direction 1.
  const auto rxUnits = FreqUnits::FromMHz(rx);
  const auto txUnits = FreqUnits::FromMHz(NumberText::ToDouble(tx).value_or(0.0));
  c.offsetDir = txUnits == rxUnits ? 0 : rxUnits > txUnits ? 1 : 2;
  c.offset = NumberText::Format(FreqUnits::ToMHz(std::llabs(txUnits - rxUnits)), "0.00000");

  // The direction is stored before the offset check, which takes it.
  r.OffsetDir = static_cast<Integer>(c.offsetDir);
  const std::string offset = ModShowFreFun::ValidateOffsetText(c.offset, c.rx, r.OffsetDir, r.Step, true, kind, n);
  r.TxOffset.Assign(FreqTextToStored(offset));

  // Bandwidth item 1 is stored as 2; the frequency rule on the next line may change it and reads
  // the RxFreq assigned above.
  r.Bandwidth = c.bandwidth == 1 ? 2 : Position(c.bandwidth);
  r.Bandwidth = ModWN::AdjustBandwidthByFreq(ModShowFreFun::ChannelRxText(r), r.Bandwidth);

  r.Scan = Position(c.scan);
  r.TxInhibit = Tick(c.txInhibit);
  r.Reverse = Tick(c.reverse);
  r.TxDcsInvert = Tick(c.txDcsInvert);
  r.RxDcsInvert = Tick(c.rxDcsInvert);
  r.Power = Position(c.power);
  // The receive box's AM rule has run on the written-back frequency.
  r.Modulation = AllowsAm(c.rx) ? Position(c.modulation) : 0;
  r.AmAuto = Tick(c.amAuto);
  r.Compander = Tick(c.compander);
  r.Talkaround = Tick(c.talkaround);
  r.TxToneType = Position(c.txToneType);
  r.RxToneType = Position(c.rxToneType);
  r.DtmfPttId = Position(c.dtmfCode);
  r.TxCtcss = Position(c.txCtcss);
  r.RxCtcss = Position(c.rxCtcss);
  r.TxDcs = Position(c.txDcs);
  r.RxDcs = Position(c.rxDcs);
  r.BusyLock = Position(c.busyLock);
  r.PttId = Position(c.pttId);
  r.SquelchMode = static_cast<Integer>(SquelchPosition(c.squelch));
  r.OptSignal = OptSignalOf(c.optSignal);
  r.TwoTonePttId = CodeNumber(c.twoToneCode);
  r.FiveTonePttId = CodeNumber(c.fiveToneCode);
  r.Scrambler = Position(c.scrambler);
  c.customCtcss = ModDataDefine::NormalizeCustomCtcss(c.customCtcss);
  // Stored in tenths of a hertz: the normalized text "88.5" becomes 885.
  r.CustomCtcss = static_cast<Integer>(std::lround(NumberText::ToDouble(c.customCtcss).value_or(0.0) * 10.0));
  r.Group = Position(c.group);
}

void Store(Integer n, const ChannelRecord& r, bool isNew) {
  const Integer kind = ModGlobeV::ChannelKind;
  switch (kind) {
    case 0:
      if (isNew) {
        ModShowFreFun::AppendMemoryChannel(r);
      } else if (const Integer p = ModPreFile::FindChannelIndex(n); p >= 0) {
        ModGlobeV::ChannelList[static_cast<std::size_t>(p)] = r;
      }
      break;
    case 1:
      // Limit channel n lives at index n-1; a number outside 1..kLimitChannels is not stored.
      if (n >= 1 && n <= kLimitChannels) ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)] = r;
      break;
    case 2:
    // Kind 2 writes hyper bank 0 and kind 3 bank 1.
    case 3: ModHyperChannel::PutHyperChannel(n, static_cast<Integer>(kind - 2), r); break;
    default: break;
  }
}

}  // namespace

int SquelchPosition(const std::string& text) {
  // Texts 4075..4079, in the current language, map to positions 0..4.
  for (int id = 4075; id <= 4079; ++id)
    if (ModFunLang::GetLangText(id) == text) return id - 4075;
  return 0;
}

void ModifyUFreData(Integer n, Controls& c) {
  const Integer kind = ModGlobeV::ChannelKind;
  ChannelRecord r;
  switch (kind) {
    case 0: {
      const Integer p = ModPreFile::FindChannelIndex(n);
      if (p < 0) {
        Prompter::MsgBox("No Find Data!");
        return;
      }
      // Starting from the stored record keeps every field that BuildRecord does not set, such as
      // Number.
      r = ModGlobeV::ChannelList[static_cast<std::size_t>(p)];
      break;
    }
    case 1:
      if (n < 1 || n > kLimitChannels) return;
      r = ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)];
      break;
    case 2:
    case 3: r = ModHyperChannel::GetHyperChannel(n, static_cast<Integer>(kind - 2)); break;
    default: return;
  }
  BuildRecord(r, n, c);
  Store(n, r, false);
}

void AddNewUFreData(Integer n, Controls& c) {
  ChannelRecord r;
  // A fresh record: only Number and the fields BuildRecord sets are filled.
  r.Number = n;
  BuildRecord(r, n, c);
  Store(n, r, true);
}

OkResult CommandOK(Controls& c, Integer id) {
  // Normalized before the number check, so the dialog gets the normalized text even when the
  // number is rejected.
  c.customCtcss = ModDataDefine::NormalizeCustomCtcss(c.customCtcss);
  // A receive box that is empty or not a number means delete rather than store.
  const bool rxMissing = c.rx.empty() || !NumberText::IsNumeric(c.rx);
  const Integer kind = ModGlobeV::ChannelKind;
  if (id < 1 || id > LastNumber(kind)) {
    Prompter::MsgBox("Channel ID Error!");
    return OkResult::IdError;
  }
  if (!rxMissing) {
    if (ModShowFreFun::ChannelExists(id))
      ModifyUFreData(id, c);
    else
      AddNewUFreData(id, c);
  } else if (ModShowFreFun::ChannelExists(id)) {
    // An existing channel with no receive frequency is deleted; a channel that does not exist
    // stays as it is.
    ModFreDataFun::DeleteChannel(id, kind);
  }
  // Runs after every outcome that passed the number check, including the one where nothing
  // changed.
  MainWindow::Hooks().ReShowGrid(0, id, 0);
  ModShowFreFun::FixChannelReferences();
  return OkResult::Done;
}

}  // namespace ChEdit
