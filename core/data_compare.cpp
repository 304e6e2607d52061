// The modified test: whether the working data still equal the baseline in everything the user
// edits and the radio receives. Fixed texts compare after TrimAtNul. Derived fields (the DCS
// high bits, the 2-Tone format tones), positions (the communication-book slots, the list
// position of a memory channel), the band variant of the record and list entries beyond the
// channel count do not count.
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/globals.h"
#include "core/test_data_hooks.h"
#include "core/trim_at_nul.h"

namespace ModPreFile {
namespace {

// Both texts pass through TrimAtNul before ==, so they count as equal whenever what TrimAtNul
// keeps of them is equal.
template <std::size_t N>
bool SameText(const FixedText<N>& a, const FixedText<N>& b) {
  return ModShowFreFun::TrimAtNul(a.Raw()) == ModShowFreFun::TrimAtNul(b.Raw());
}

// Compares every element with != and stops at the first difference. N comes from the array type,
// so both sides always have the same length.
template <typename T, std::size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// A selective-call code: its length first; within the range, its first length characters.
template <std::size_t N>
bool SameCode(const FixedText<N>& a, int lengthA, const FixedText<N>& b, int lengthB, int low, int high) {
  // Different lengths are a change at once, whatever the texts hold.
  if (lengthA != lengthB) return false;
  // A length outside low..high means no code text is in use, so equal lengths are enough. For
  // example, both Lengths at 0 with low 1 gives true even when the Code texts differ.
  if (lengthA < low || lengthA > high) return true;
  const auto n = static_cast<std::size_t>(lengthA);
  // Only the first n characters count: with length 3, trimmed texts "123" and "123999" are the
  // same code. A trimmed text shorter than n is compared whole, because substr stops at its end.
  return ModShowFreFun::TrimAtNul(a.Raw()).substr(0, n) == ModShowFreFun::TrimAtNul(b.Raw()).substr(0, n);
}

// Every stored field except Number. It is used alone where a channel may sit under another
// position.
bool SameChannelFields(const ChannelRecord& a, const ChannelRecord& b) {
  return SameText(a.Name, b.Name) && SameText(a.RxFreq, b.RxFreq) && SameText(a.TxOffset, b.TxOffset) &&
         a.Used == b.Used && a.Scan == b.Scan && a.Step == b.Step && a.TxInhibit == b.TxInhibit &&
         a.Reverse == b.Reverse && a.Bandwidth == b.Bandwidth && a.TxDcsInvert == b.TxDcsInvert &&
         a.RxDcsInvert == b.RxDcsInvert && a.OffsetDir == b.OffsetDir && a.Power == b.Power &&
         a.Modulation == b.Modulation && a.AmAuto == b.AmAuto && a.Compander == b.Compander &&
         a.Talkaround == b.Talkaround && a.TxToneType == b.TxToneType && a.RxToneType == b.RxToneType &&
         a.DtmfPttId == b.DtmfPttId && a.TxCtcss == b.TxCtcss && a.RxCtcss == b.RxCtcss && a.TxDcs == b.TxDcs &&
         a.RxDcs == b.RxDcs && a.BusyLock == b.BusyLock && a.PttId == b.PttId && a.SquelchMode == b.SquelchMode &&
         a.OptSignal == b.OptSignal && a.TwoTonePttId == b.TwoTonePttId && a.FiveTonePttId == b.FiveTonePttId &&
         a.Scrambler == b.Scrambler && a.CustomCtcss == b.CustomCtcss && a.Group == b.Group;
}

// Adds Number for lists whose positions are fixed, such as the limit and hyper channels.
bool SameChannel(const ChannelRecord& a, const ChannelRecord& b) { return a.Number == b.Number && SameChannelFields(a, b); }

template <std::size_t N>
bool SameChannels(const std::array<ChannelRecord, N>& a, const std::array<ChannelRecord, N>& b) {
  // Pairs by position, so two channels swapped within the list count as a change.
  for (std::size_t i = 0; i < N; ++i)
    if (!SameChannel(a[i], b[i])) return false;
  return true;
}

// A memory channel that only moved to another position is the same channel.
bool SameMemoryChannels(int count) {
  // For each baseline channel, the same position is tried first. FindChannelIndex runs only when
  // the Number there differs, so a channel that merely moved still compares equal by its fields.
  // IsDataUnchanged has already checked that both ChannelCounts are equal.
  for (int i = 0; i < count; ++i) {
    const ChannelRecord& base = ModGlobeV::FileChannelList[static_cast<std::size_t>(i)];
    int p = i;
    if (ModGlobeV::ChannelList[static_cast<std::size_t>(i)].Number != base.Number) p = FindChannelIndex(base);
    // A p below 0 means the baseline channel was not found, so the data are modified.
    if (p < 0 || !SameChannelFields(ModGlobeV::ChannelList[static_cast<std::size_t>(p)], base)) return false;
  }
  return true;
}

bool SameHyperSets(const DataImage& a, const DataImage& b) {
  // Each of the two sets covers channels 1-6, the options (compared with their own ==), the
  // speaker setting kept apart in HyperSpeaker[s], and channels 7-12.
  for (std::size_t s = 0; s < 2; ++s) {
    const HyperSet& x = a.HyperSets[s];
    const HyperSet& y = b.HyperSets[s];
    if (!SameChannels(x.Channels1To6, y.Channels1To6) || !(x.Options == y.Options) ||
        a.HyperSpeaker[s] != b.HyperSpeaker[s] || !SameChannels(x.Channels7To12, y.Channels7To12))
      return false;
  }
  return true;
}

bool SameNotes(const NoteList& a, const NoteList& b) {
  // Newest is compared first. Then every note text is compared, up to TrimAtNul.
  if (a.Newest != b.Newest) return false;
  for (std::size_t i = 0; i < a.Text.size(); ++i)
    if (!SameText(a.Text[i], b.Text[i])) return false;
  return true;
}

template <typename Code>
bool SameDtmfCode(const Code& a, const Code& b, int high) {
  // The range starts at 1, so a code of Length 0 compares only its length. Kill and stun codes
  // pass 14 as the upper bound, and PTT ID and list codes pass 24.
  return SameCode(a.Code, a.Length, b.Code, b.Length, 1, high);
}

bool SameDtmf(const DtmfSet& a, const DtmfSet& b) {
  if (a.OwnId.Raw() != b.OwnId.Raw()) return false;  // all three characters, untrimmed
  if (a.Ani != b.Ani || a.SendTime != b.SendTime || a.PttId != b.PttId || a.Separator != b.Separator ||
      a.GroupCode != b.GroupCode || a.DecodeResponse != b.DecodeResponse || a.FirstDigitDelay != b.FirstDigitDelay ||
      a.PreSendDelay != b.PreSendDelay || a.ResetTime != b.ResetTime || a.PostSendDelay != b.PostSendDelay ||
      a.PauseTime != b.PauseTime || a.Sidetone != b.Sidetone)
    return false;
  // With the bound at 14, a kill code whose Length is 15 on both sides compares equal, whatever
  // its text.
  if (!SameDtmfCode(a.KillCode, b.KillCode, 14) || !SameDtmfCode(a.StunCode, b.StunCode, 14)) return false;
  if (!SameDtmfCode(a.PttIdBegin, b.PttIdBegin, 24) || !SameDtmfCode(a.PttIdEnd, b.PttIdEnd, 24)) return false;
  for (std::size_t i = 0; i < a.Codes.size(); ++i)
    if (!SameDtmfCode(a.Codes[i], b.Codes[i], 24)) return false;
  return true;
}

bool SameTwoTone(const TwoToneSet& a, const TwoToneSet& b) {
  // Bytes 0-3 are the tones of the chosen format, derived from the format and the tone boxes.
  for (int i = 4; i < 24; ++i)
    if (a.Header[i] != b.Header[i]) return false;
  // Each entry compares its empty flag, both dividers, both tones and its name.
  for (std::size_t i = 0; i < a.Entries.size(); ++i) {
    const TwoToneEntry& x = a.Entries[i];
    const TwoToneEntry& y = b.Entries[i];
    if (x.Empty != y.Empty || !SameArray(x.DividerA, y.DividerA) || !SameArray(x.DividerB, y.DividerB) ||
        !SameArray(x.ToneA, y.ToneA) || !SameArray(x.ToneB, y.ToneB) || !SameText(x.Name, y.Name))
      return false;
  }
  return true;
}

bool SameFiveToneCode(const FiveToneCode& a, const FiveToneCode& b, int high) {
  // Length is checked here and again inside SameCode. The code text counts only when Length lies
  // in 1..high.
  return a.Empty == b.Empty && a.Reserved == b.Reserved && a.Standard == b.Standard && a.Length == b.Length &&
         a.Period == b.Period && SameCode(a.Code, a.Length, b.Code, b.Length, 1, high) && SameText(a.Name, b.Name);
}

bool SameFiveTone(const FiveToneSet& a, const FiveToneSet& b) {
  if (!SameArray(a.Settings, b.Settings) || !SameArray(a.Timing, b.Timing) || !SameArray(a.TimingWords, b.TimingWords) ||
      !SameArray(a.UserTones, b.UserTones))
    return false;
  // The own ID uses OwnIdLength() on each side and at most 5 characters.
  if (!SameCode(a.OwnId, a.OwnIdLength(), b.OwnId, b.OwnIdLength(), 1, 5)) return false;
  for (std::size_t i = 0; i < a.InfoCodes.size(); ++i) {
    const FiveToneInfoCode& x = a.InfoCodes[i];
    const FiveToneInfoCode& y = b.InfoCodes[i];
    if (x.Function != y.Function || x.Response != y.Response || x.Length != y.Length ||
        !SameCode(x.Code, x.Length, y.Code, y.Length, 1, 12) || !SameText(x.Text, y.Text))
      return false;
  }
  // The PTT ID codes count up to 22 characters, and the list codes up to 40.
  if (!SameFiveToneCode(a.PttIdBegin, b.PttIdBegin, 22) || !SameFiveToneCode(a.PttIdEnd, b.PttIdEnd, 22)) return false;
  for (std::size_t i = 0; i < a.Codes.size(); ++i)
    if (!SameFiveToneCode(a.Codes[i], b.Codes[i], 40)) return false;
  return true;
}

bool SameOptions(const DataImage& a, const DataImage& b) {
  const OptionSet& x = a.Functions.Option;
  const OptionSet& y = b.Functions.Option;
  // Whole option words are compared through Word(k), so any value packed in them counts. BeepTone
  // and ExternalSpeaker sit in DataImage, not in OptionSet, so they are compared apart.
  for (int k = 0; k < OptionSet::kWords; ++k)
    if (x.Word(k) != y.Word(k)) return false;
  return SameText(x.PowerOnPassword, y.PowerOnPassword) && x.RfSquelchLeft == y.RfSquelchLeft &&
         x.RfSquelchRight == y.RfSquelchRight && x.Scrambler1 == y.Scrambler1 && x.Scrambler2 == y.Scrambler2 &&
         SameText(x.PowerOnText, y.PowerOnText) && a.BeepTone == b.BeepTone && a.ExternalSpeaker == b.ExternalSpeaker;
}

bool SameCommBook(const CommBook& a, const CommBook& b) {
  // Only CallId and Name count, per index. Slot is left out, but a sort that reorders entries
  // still counts as a change because the texts at each index differ.
  for (std::size_t i = 0; i < a.Entries.size(); ++i)
    if (!SameText(a[i].CallId, b[i].CallId) || !SameText(a[i].Name, b[i].Name)) return false;
  return true;
}

bool SameFrequencyList(const DataImage& a, const DataImage& b) {
  for (std::size_t i = 0; i < a.FrequencyList.size(); ++i) {
    const FrequencyEntry& x = a.FrequencyList[i];
    const FrequencyEntry& y = b.FrequencyList[i];
    // Number, Used and the Freq text count for each entry.
    if (x.Number != y.Number || x.Used != y.Used || !SameText(x.Freq, y.Freq)) return false;
  }
  return true;
}

}  // namespace

bool IsDataUnchanged() {
  const DataImage& w = ModGlobeV::DataImage;
  const DataImage& f = ModGlobeV::FileImage;
  // The scalar checks come first. The && chain then stops at the first block that differs, so the
  // cheapest difference ends the test soonest.
  if (w.ChannelCount != f.ChannelCount || w.FiveToneDecodeTime != f.FiveToneDecodeTime) return false;
  return SameMemoryChannels(ModShowFreFun::MemoryChannelCount()) && SameChannels(w.LimitChannels, f.LimitChannels) &&
         SameHyperSets(w, f) && SameNotes(w.Notes, f.Notes) && SameDtmf(w.Functions.Dtmf, f.Functions.Dtmf) &&
         SameTwoTone(w.Functions.TwoTone, f.Functions.TwoTone) &&
         SameFiveTone(w.Functions.FiveTone, f.Functions.FiveTone) && SameOptions(w, f) &&
         w.Functions.Scan == f.Functions.Scan && w.Functions.Alarm == f.Functions.Alarm &&
         ModTestData::IsTestDataUnchanged() && SameCommBook(w.CommBook, f.CommBook) && SameFrequencyList(w, f);
}

// The exact negation of IsDataUnchanged.
bool IsDataModified() { return !IsDataUnchanged(); }

}  // namespace ModPreFile
