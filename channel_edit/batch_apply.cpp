/*
 * Applies the batch dialog's inputs to the global memory channel list. ApplyRange turns the range
 * boxes into channel numbers. ApplyBatch then deletes the channels outside the range if asked, and
 * parses the shared inputs once. It walks the channel numbers of the range: ChannelAt finds or
 * creates each channel, and every selected option byte writes one field. The step index k, counted
 * from the range's first number, drives all stepped frequencies, tones and names. The last call
 * re-points the references that other settings hold, after all the creations and deletions.
 */
#include "channel_edit/batch_apply.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/reference_repair.h"
#include "core/trim_at_nul.h"
#include "platform/number_text.h"

namespace ModCHBatch {

namespace {

using ModGlobeV::ChannelList;
using Units = std::int64_t;

// A box's text as a whole number; a MHz text in 10 Hz, a kHz text (scale 100) likewise.
Units WholeValue(std::string_view text) { return CountOf(text, 1); }
// With the default scale a MHz text becomes a count of 10 Hz; the kHz boxes pass scale 100, so
// "12.5" kHz gives 1250 units of 10 Hz.
Units UnitsOf(std::string_view text, double scale = FreqUnits::kPerMHz) { return CountOf(text, scale); }
std::string MHzText(Units u) { return NumberText::ToText(FreqUnits::ToMHz(u)); }
std::string StoredText(const FixedText<9>& f) { return ModShowFreFun::TrimAtNul(f.Raw()); }

// A count stepped by k from a start, up or down.
Units Stepped(Units start, Units step, Units k, bool down) { return down ? start - step * k : start + step * k; }

// The position k steps from p0 in a list of n items, wrapping round.
int SteppedPosition(int p0, Units interval, Units k, bool down, int n) {
  // C++ % keeps the dividend's sign, so a downward step can go negative and is wrapped by adding
  // n. With p0 2, interval 5, k 1, down and n 1077: -3 becomes 1074.
  const Units p = Stepped(p0, interval, k, down) % n;
  return static_cast<int>(p < 0 ? p + n : p);
}

// interval refers to a box of the BatchInputs, so a ToneInputs must not outlive the inputs it was
// built from.
struct ToneInputs {
  int first;
  bool random;
  const std::string& interval;
  bool down;
};

// An empty tone list leaves the four fields untouched. The clamp keeps a random draw of exactly
// 1.0 inside the list. A stepped position starts from the chosen item, clamped into the list, and
// moves by the interval box read as a whole number.
void ApplyTone(const ToneInputs& t, Units k, const BatchLists& lists, const RandomSource& random, Integer& type,
               Integer& ctcss, Integer& dcs, Integer& invert) {
  const int n = static_cast<int>(lists.toneItems.size());
  if (n == 0) return;
  int p;
  if (t.random) {
    p = static_cast<int>(std::floor(n * random()));
    p = std::clamp(p, 0, n - 1);
  } else {
    p = SteppedPosition(std::clamp(t.first, 0, n - 1), WholeValue(t.interval), k, t.down, n);
  }
  ParseToneText(lists.toneItems[static_cast<std::size_t>(p)], p, type, ctcss, dcs, invert, lists.customToneText);
}

// Mode 0 clears the offset. Mode 1 adds the offset box to the receive frequency, or subtracts it
// when direction is 1. Mode 2 steps from the box's own start. In every mode the result is stored
// as a direction plus an offset from the receive frequency. The receive frequency is read from the
// channel, so a receive frequency written earlier in the same apply is used.
void ApplyTxFrequency(const BatchInputs& in, Integer direction, Units k, ChannelRecord& c) {
  if (in.txMode == 0) {
    c.OffsetDir = 0;
    c.TxOffset.Assign("0");  // "0" and eight blanks, read as no offset
    return;
  }
  const std::string rx = ModShowFreFun::StoredToFreqText(StoredText(c.RxFreq));
  Units tx;
  if (in.txMode == 1) {
    const Units offset = UnitsOf(in.text2[2]);
    tx = UnitsOf(rx) + (direction == 2 ? offset : direction == 1 ? -offset : 0);
  } else {
    tx = Stepped(UnitsOf(in.text2[3]), UnitsOf(in.text2[4], 100), k, in.txDown);
  }
  const std::string t = ModShowFreFun::ValidateFreqText(MHzText(tx), 0, false, false);
  // The direction and size are taken after validation, which may have moved the frequency. For rx
  // 145.5 and tx 144.9 the difference is -0.6 MHz, giving OffsetDir 1 and an offset of 0.6.
  const Units d = UnitsOf(t) - UnitsOf(rx);
  c.OffsetDir = d > 0 ? 2 : d < 0 ? 1 : 0;
  const std::string offset = ModShowFreFun::ValidateOffsetText(NumberText::Format(FreqUnits::ToMHz(std::llabs(d)), "#0.00000"),
                                                               rx, c.OffsetDir, 0, false, 0, 0);
  c.TxOffset.Assign(ModShowFreFun::FreqTextToStored(offset));
}

// The name keeps 7 characters at most. The digits take the width of the first-number box, and the
// name text is cut to the room left. The value wraps within that many digits and is zero-padded.
// Name "CH", first "01", step "1", k 5 up: limit 100, v 6, result "CH06".
std::string NumberedName(const BatchInputs& in, Units k) {
  const std::string& first = in.text2[8];
  const std::size_t w = std::min<std::size_t>(first.size(), 7);
  std::string name = w == 7 ? std::string() : in.text2[7].substr(0, 7 - w);
  Units limit = 1;
  for (std::size_t i = 0; i < w; ++i) limit *= 10;
  Units v = Stepped(WholeValue(first), WholeValue(in.text2[9]), k, in.nameDown) % limit;
  if (v < 0) v += limit;
  std::string digits = std::to_string(v);
  if (digits.size() < w) digits.insert(0, w - digits.size(), '0');
  return name + digits;
}

// Squelch modes 1, 3 and 4 need a tone on the side that receives, which is the transmit tone when
// the channel is reversed. Modes 2, 3 and 4 need optional signalling. If a mode's condition fails
// it falls back to 0, and any other mode passes through unchanged.
Integer SquelchFor(const ChannelRecord& c, int m) {
  const Integer tone = c.Reverse == 0 ? c.RxToneType : c.TxToneType;
  if (m == 1 && tone == 0) return 0;
  if (m == 2 && c.OptSignal == 0) return 0;
  if ((m == 3 || m == 4) && (tone == 0 || c.OptSignal == 0)) return 0;
  return static_cast<Integer>(m);
}

// A deletion shifts the following channels down into slot i, so the index only advances when the
// count did not change.
void DeleteOutside(const ChannelRange& range) {
  for (int i = 0; i < ModShowFreFun::MemoryChannelCount();) {
    const Integer n = ChannelList[static_cast<std::size_t>(i)].Number;
    const int before = ModShowFreFun::MemoryChannelCount();
    if (n < range.first || n > range.last) ModFreDataFun::DeleteChannel(n, ChannelKinds::kMemory);
    if (ModShowFreFun::MemoryChannelCount() == before) ++i;  // kept: look at the next one
  }
}

// The position of channel id, created at rx when it is missing and create is set; -1 when there
// is none (or no room for it).
int ChannelAt(Integer id, const std::string& rx, bool create) {
  const Integer p = ModPreFile::FindChannelIndex(id);
  if (p >= 0 || !create) return p;
  const int before = ModShowFreFun::MemoryChannelCount();
  ModDataDefine::AddDefaultChannel(id, rx, 0, 0);
  // The new channel is read at the old count's position; if the count did not grow, there was no
  // room and -1 is returned.
  return ModShowFreFun::MemoryChannelCount() > before ? before : -1;
}

}  // namespace

// "All channels" gives the default 1..kMaxChannels. Otherwise each box is clamped to
// 0..kMaxChannels and the two are put in order, so "300" and "20" give {20, 300}.
ChannelRange ApplyRange(const BatchInputs& in) {
  if (in.allChannels) return {};
  int first = static_cast<int>(std::clamp<Units>(WholeValue(in.rangeStart), 0, kMaxChannels));
  int last = static_cast<int>(std::clamp<Units>(WholeValue(in.rangeEnd), 0, kMaxChannels));
  if (last < first) std::swap(first, last);
  return {first, last};
}

void ApplyBatch(const BatchInputs& in, const std::array<std::uint8_t, kBatchFunSize>& options,
                const BatchLists& lists, const RandomSource& random) {
  auto on = [&options](BatchByte b) { return options[b] != 0; };
  const ChannelRange range = ApplyRange(in);
  // 1 means transmit below receive and 2 means above, as ApplyTxFrequency reads them.
  const Integer direction = in.offsetBelow ? 1 : 2;
  if (in.clearOutside) DeleteOutside(range);

  const Units rxStart = UnitsOf(in.text2[0]);
  const Units rxStep = UnitsOf(in.text2[1], 100);
  const ToneInputs decode{in.decodeTone, in.decodeRandom, in.text2[5], in.decodeDown};
  const ToneInputs encode{in.encodeTone, in.encodeRandom, in.text2[6], in.encodeDown};
  // The DTMF list's item "M3" loses its "M" and is stored as 2. An empty item gives the default 1,
  // stored as 0.
  const Integer dtmf = static_cast<Integer>(ParseNumberStripping(in.dtmfCode, 1, "M") - 1);
  const Integer twoTone = ParseNumberStripping(in.twoToneCode, 0, "");
  const Integer fiveTone = ParseNumberStripping(in.fiveToneCode, 0, "");
  // The custom tone in tenths: "151.1" gives 1511.
  const Integer custom = static_cast<Integer>(UnitsOf(ModDataDefine::NormalizeCustomCtcss(in.customCtcss), 10));

  // Channel 0 is never visited, but k still counts from the typed start, so a range starting at 0
  // gives channel 1 the step k = 1.
  for (int id = std::max(range.first, 1); id <= range.last; ++id) {
    const Units k = id - range.first;  // counted from the typed start, even when it is 0
    std::string rx;
    if (on(kRxFreqByte)) rx = ModShowFreFun::ValidateRxFreqText(MHzText(Stepped(rxStart, rxStep, k, in.rxDown)), 0, false, 0, 0);
    // Missing channels are only created when the receive frequency is selected, because that flag
    // is passed as create; otherwise they are skipped.
    const int p = ChannelAt(static_cast<Integer>(id), rx, on(kRxFreqByte));
    if (p < 0) continue;
    ChannelRecord& c = ChannelList[static_cast<std::size_t>(p)];
    // A channel made here keeps the frequency to 10 Hz, as one that was there.
    if (on(kRxFreqByte)) c.RxFreq.Assign(ModShowFreFun::FreqTextToStored(rx));
    if (on(kTxFreqByte)) ApplyTxFrequency(in, direction, k, c);
    if (on(kDecodeByte)) ApplyTone(decode, k, lists, random, c.RxToneType, c.RxCtcss, c.RxDcs, c.RxDcsInvert);
    if (on(kEncodeByte)) {
      // The copy reads the decode fields just written above, so the decode tone has to be applied
      // first.
      if (in.encodeFollows) {
        c.TxToneType = c.RxToneType;
        c.TxCtcss = c.RxCtcss;
        c.TxDcs = c.RxDcs;
        c.TxDcsInvert = c.RxDcsInvert;
      } else {
        ApplyTone(encode, k, lists, random, c.TxToneType, c.TxCtcss, c.TxDcs, c.TxDcsInvert);
      }
    }
    if (on(kNameByte)) c.Name.Assign(in.numberedName ? NumberedName(in, k) : in.text2[7].substr(0, 7));
    if (on(kStepByte)) c.Step = static_cast<Integer>(in.step);
    // List index 1 is stored as bandwidth 2; every other index is stored as it is.
    if (on(kSpacingByte)) c.Bandwidth = in.spacing == 1 ? 2 : static_cast<Integer>(in.spacing);
    if (on(kPowerByte)) c.Power = static_cast<Integer>(in.power);
    if (on(kOptSignalByte)) {
      c.OptSignal = static_cast<Integer>(in.optSignal);
      c.DtmfPttId = dtmf;
      c.TwoTonePttId = twoTone;
      c.FiveTonePttId = fiveTone;
    }
    if (on(kReverseByte)) {
      c.Reverse = in.reverse ? 1 : 0;
      if (c.Reverse > 0 && c.Talkaround > 0) c.Talkaround = 0;
    }
    // Runs after the reverse, tone and signalling fields, because SquelchFor reads the values this
    // apply has just set.
    if (on(kSquelchByte)) c.SquelchMode = SquelchFor(c, in.squelch);
    if (on(kPttIdByte)) c.PttId = static_cast<Integer>(in.pttId);
    if (on(kModulationByte)) c.Modulation = static_cast<Integer>(in.modulation);
    if (on(kScramblerByte)) c.Scrambler = static_cast<Integer>(in.scrambler);
    if (on(kBusyLockByte)) c.BusyLock = static_cast<Integer>(in.busyLock);
    if (on(kTxInhibitByte)) c.TxInhibit = in.txInhibit ? 1 : 0;
    if (on(kCompanderByte)) c.Compander = in.compander ? 1 : 0;
    if (on(kScanByte)) c.Scan = static_cast<Integer>(in.scan);
    if (on(kCustomCtcssByte)) c.CustomCtcss = custom;
  }
  ModShowFreFun::FixChannelReferences();
}

}  // namespace ModCHBatch
