/*
 * Serialises the program's data records to a ByteWriter and back from a ByteReader, one overload
 * pair per record type, with larger records calling the overloads of the records they contain. The
 * stream layout is exactly the order of the calls, so each Read must take the same fields in the
 * same order as its Write. HyperOptions and OptionSet expose their Integer fields as numbered
 * words through member-pointer tables, and both Write and Read walk those tables. The V100 types
 * are the same streams with their later parts left out.
 */
#include "core/records.h"

namespace {

// The words of a record of consecutive Integers, by number.
template <typename T, std::size_t N>
Integer* WordAt(T& rec, const std::array<Integer T::*, N>& members, int k) {
  // Returns nullptr for any k outside 0..N-1 and leaves the fallback to the caller. Within range,
  // members[k] names the field, so the table's order is the word order.
  if (k < 0 || k >= static_cast<int>(N)) return nullptr;
  return &(rec.*members[static_cast<std::size_t>(k)]);
}

// Word k of HyperOptions is the member at position k here. Write and Read walk k upward, so this
// order is the order of the words in the stream, and reordering it changes the layout. A list
// longer than kWords does not compile.
constexpr std::array<Integer HyperOptions::*, HyperOptions::kWords> kHyperWords = {
    &HyperOptions::DisplayMode, &HyperOptions::ModeLeft, &HyperOptions::ModeRight,
    &HyperOptions::NormalIdLeft, &HyperOptions::NormalIdRight, &HyperOptions::HomeReturnLeft,
    &HyperOptions::HomeReturnRight, &HyperOptions::VfoLeft, &HyperOptions::VfoRight,
    &HyperOptions::SubDisplay, &HyperOptions::VfoTrack, &HyperOptions::HyperAutoSave,
    &HyperOptions::AutoRepeaterSplit, &HyperOptions::AmAuto, &HyperOptions::MainSide,
    &HyperOptions::VfoBandEdge, &HyperOptions::TvBackground, &HyperOptions::TvPriority,
    &HyperOptions::TvFunction, &HyperOptions::TvOpen, &HyperOptions::TvMode,
    &HyperOptions::CurrentBankLeft, &HyperOptions::BankModeLeft, &HyperOptions::BankSwitchLeft,
    &HyperOptions::CurrentBankRight, &HyperOptions::BankModeRight, &HyperOptions::BankSwitchRight,
    &HyperOptions::BankA, &HyperOptions::BankB, &HyperOptions::BankC, &HyperOptions::BankD,
    &HyperOptions::BankE, &HyperOptions::BankF, &HyperOptions::BankG, &HyperOptions::BankH,
    &HyperOptions::BankI, &HyperOptions::BankJ};

// The same rule applies to OptionSet. PowerOnPasswordOn is one of the words, while the password
// text itself is written after all of them.
constexpr std::array<Integer OptionSet::*, OptionSet::kWords> kOptionWords = {
    &OptionSet::DisplayMode, &OptionSet::SquelchLeft, &OptionSet::SquelchRight,
    &OptionSet::DisplayStyle, &OptionSet::ScanTime, &OptionSet::ScanMode,
    &OptionSet::BackgroundRed, &OptionSet::BackgroundGreen, &OptionSet::BackgroundBlue,
    &OptionSet::ToneBurst, &OptionSet::Tot, &OptionSet::PttKeyLock, &OptionSet::AutoPowerOff,
    &OptionSet::KeyLight, &OptionSet::LongPressTime, &OptionSet::SubChannelMute,
    &OptionSet::ExtraDisplay, &OptionSet::KeyLock, &OptionSet::MemoryClearLock,
    &OptionSet::MicLock, &OptionSet::SetupLock, &OptionSet::TxExpand, &OptionSet::ArtsAlarm,
    &OptionSet::ClkShift, &OptionSet::AmMode, &OptionSet::RightBandKey, &OptionSet::Beep,
    &OptionSet::TailElimNoSignal, &OptionSet::SqlKey, &OptionSet::TailElimMode, &OptionSet::PaKey,
    &OptionSet::PbKey, &OptionSet::PcKey, &OptionSet::PdKey, &OptionSet::PowerOnPasswordOn};

// Both Word overloads of both types share this value. Each out-of-range call resets it to 0 before
// returning it, so anything written through it lasts only until the next such call.
Integer g_scratch = 0;  // target of an out-of-range word number: reads 0, writes go nowhere

}  // namespace

Integer& HyperOptions::Word(int k) {
  Integer* p = WordAt(*this, kHyperWords, k);
  if (p) return *p;
  g_scratch = 0;
  return g_scratch;
}
// The const form goes through the non-const one, so an out-of-range k still resets g_scratch,
// which is not part of the object.
Integer HyperOptions::Word(int k) const { return const_cast<HyperOptions*>(this)->Word(k); }

Integer& OptionSet::Word(int k) {
  Integer* p = WordAt(*this, kOptionWords, k);
  if (p) return *p;
  g_scratch = 0;
  return g_scratch;
}
Integer OptionSet::Word(int k) const { return const_cast<OptionSet*>(this)->Word(k); }

// ---- writers ----

void Write(ByteWriter& w, const ChannelRecord& r) {
  // A channel is three Integers, three texts, then the Integers of the list below in list order.
  // Read(ByteReader&, ChannelRecord&) must follow the same sequence, or every later field lands in
  // the wrong member.
  w.Integer(r.Number);
  w.Integer(r.Used);
  w.Integer(r.Scan);
  w.Text(r.RxFreq);
  w.Text(r.TxOffset);
  w.Text(r.Name);
  // The braced list copies the values, and its order, not the struct's declaration order, is the
  // stored order.
  for (Integer v : {r.Step, r.TxInhibit, r.Reverse, r.Bandwidth, r.TxDcsInvert, r.RxDcsInvert,
                    r.TxDcsHigh, r.RxDcsHigh, r.OffsetDir, r.Power, r.Modulation, r.AmAuto,
                    r.Compander, r.Talkaround, r.TxToneType, r.RxToneType, r.DtmfPttId, r.TxCtcss,
                    r.RxCtcss, r.TxDcs, r.RxDcs, r.BusyLock, r.PttId, r.SquelchMode, r.OptSignal,
                    r.TwoTonePttId, r.FiveTonePttId, r.Scrambler, r.CustomCtcss, r.Group})
    w.Integer(v);
}

void Write(ByteWriter& w, const HyperOptions& r) {
  for (int k = 0; k < HyperOptions::kWords; ++k) w.Integer(r.Word(k));
}

void Write(ByteWriter& w, const HyperSet& r) {
  // The options sit between channels 1 to 6 and channels 7 to 12 in the stream.
  for (const auto& c : r.Channels1To6) Write(w, c);
  Write(w, r.Options);
  for (const auto& c : r.Channels7To12) Write(w, c);
}

void Write(ByteWriter& w, const HyperSetV100& r) {
  // The same stream as HyperSet, cut off after the options, with no channels 7 to 12.
  for (const auto& c : r.Channels1To6) Write(w, c);
  Write(w, r.Options);
}

void Write(ByteWriter& w, const FrequencyEntry& r) {
  w.Integer(r.Number);
  w.Integer(r.Used);
  w.Text(r.Freq);
}

void Write(ByteWriter& w, const NoteList& r) {
  for (const auto& t : r.Text) w.Text(t);
  w.Integer(r.Newest);
}

void Write(ByteWriter& w, const CommBookEntry& r) {
  w.Integer(r.Slot);
  w.Text(r.CallId);
  w.Text(r.Name);
}

void Write(ByteWriter& w, const CommBook& r) {
  for (const auto& e : r.Entries) Write(w, e);
}

void Write(ByteWriter& w, const DtmfCode& r) {
  w.Text(r.Code);
  w.Integer(r.Length);
}

void Write(ByteWriter& w, const DtmfRemoteCode& r) {
  w.Text(r.Code);
  w.Integer(r.Length);
}

void Write(ByteWriter& w, const DtmfSet& r) {
  for (const auto& c : r.Codes) Write(w, c);
  // The four single codes follow all the Codes entries; OwnId is a text placed after three
  // Integers, and nine more Integers follow it.
  Write(w, r.PttIdBegin);
  Write(w, r.PttIdEnd);
  Write(w, r.KillCode);
  Write(w, r.StunCode);
  w.Integer(r.Ani);
  w.Integer(r.SendTime);
  w.Integer(r.PttId);
  w.Text(r.OwnId);
  for (Integer v : {r.Separator, r.GroupCode, r.DecodeResponse, r.FirstDigitDelay, r.PreSendDelay,
                    r.ResetTime, r.PostSendDelay, r.PauseTime, r.Sidetone})
    w.Integer(v);
}

void Write(ByteWriter& w, const TwoToneEntry& r) {
  w.Integer(r.Empty);
  // The dividers and tones go as raw byte blocks between the Empty Integer and the name.
  w.Bytes(r.DividerA);
  w.Bytes(r.DividerB);
  w.Bytes(r.ToneA);
  w.Bytes(r.ToneB);
  w.Text(r.Name);
}

void Write(ByteWriter& w, const TwoToneSet& r) {
  w.Bytes(r.Header);
  for (const auto& e : r.Entries) Write(w, e);
}

void Write(ByteWriter& w, const FiveToneInfoCode& r) {
  w.Byte(r.Function);
  w.Byte(r.Response);
  w.Byte(r.Length);
  w.Text(r.Code);
  w.Text(r.Text);
}

void Write(ByteWriter& w, const FiveToneCode& r) {
  w.Integer(r.Empty);
  w.Byte(r.Reserved);
  w.Byte(r.Standard);
  w.Byte(r.Length);
  w.Byte(r.Period);
  w.Text(r.Code);
  w.Text(r.Name);
}

void Write(ByteWriter& w, const FiveToneSet& r) {
  // The order is: settings bytes, own-ID text, timing bytes and words, info codes, the two PTT-ID
  // codes, the code entries, and the user tones last.
  w.Bytes(r.Settings);
  w.Text(r.OwnId);
  w.Bytes(r.Timing);
  for (Integer v : r.TimingWords) w.Integer(v);
  for (const auto& c : r.InfoCodes) Write(w, c);
  Write(w, r.PttIdBegin);
  Write(w, r.PttIdEnd);
  for (const auto& c : r.Codes) Write(w, c);
  for (Integer v : r.UserTones) w.Integer(v);
}

void Write(ByteWriter& w, const OptionSet& r) {
  // The words go in kOptionWords order, then the password text, the two RF squelch Integers, the
  // two scrambler Longs and the power-on text.
  for (int k = 0; k < OptionSet::kWords; ++k) w.Integer(r.Word(k));
  w.Text(r.PowerOnPassword);
  w.Integer(r.RfSquelchLeft);
  w.Integer(r.RfSquelchRight);
  w.Long(r.Scrambler1);
  w.Long(r.Scrambler2);
  w.Text(r.PowerOnText);
}

void Write(ByteWriter& w, const ScanSet& r) {
  // Ten Bytes in list order, then the two priorities as Integers.
  for (Byte b : {r.Mode, r.PriorityMode, r.RevertChannel, r.RevertTimeA, r.RevertTimeB,
                 r.RxResumeDelay, r.TxResumeDelay, r.ScanType, r.EntryTone, r.WaitTime})
    w.Byte(b);
  w.Integer(r.Priority1);
  w.Integer(r.Priority2);
}

void Write(ByteWriter& w, const AlarmSet& r) {
  for (Byte b : {r.AlarmMode, r.IdType, r.IdCode, r.AlarmTime, r.TxTime, r.RxTime, r.ChannelSelect})
    w.Byte(b);
  // EmergencyChannel is one Integer between two runs of Bytes.
  w.Integer(r.EmergencyChannel);
  for (Byte b : {r.AlarmCycle, r.AutoDetect, r.PreAlertTime, r.LoneWorkerTime}) w.Byte(b);
}

void Write(ByteWriter& w, const FunctionSet& r) {
  // The sections follow a fixed order, and Read(ByteReader&, FunctionSet&) mirrors it.
  Write(w, r.Dtmf);
  Write(w, r.TwoTone);
  Write(w, r.FiveTone);
  Write(w, r.Option);
  Write(w, r.Scan);
  Write(w, r.Alarm);
}

void Write(ByteWriter& w, const DataImage& r) {
  // The whole image: band variant, functions, channel count, communication book, then the
  // five-tone decode time as a single Byte, then the limit channels, hyper sets, frequency list,
  // notes and four trailing Integers.
  w.Integer(r.BandVariant);
  Write(w, r.Functions);
  w.Integer(r.ChannelCount);
  Write(w, r.CommBook);
  w.Byte(r.FiveToneDecodeTime);
  for (const auto& c : r.LimitChannels) Write(w, c);
  for (const auto& h : r.HyperSets) Write(w, h);
  for (const auto& f : r.FrequencyList) Write(w, f);
  Write(w, r.Notes);
  w.Integer(r.HyperSpeaker[0]);
  w.Integer(r.HyperSpeaker[1]);
  w.Integer(r.BeepTone);
  w.Integer(r.ExternalSpeaker);
}

void Write(ByteWriter& w, const DataImageV100& r) {
  // This matches the DataImage writer up to the frequency list and stops there, with no notes,
  // speaker, beep-tone or external-speaker fields.
  w.Integer(r.BandVariant);
  Write(w, r.Functions);
  w.Integer(r.ChannelCount);
  Write(w, r.CommBook);
  w.Byte(r.FiveToneDecodeTime);
  for (const auto& c : r.LimitChannels) Write(w, c);
  for (const auto& h : r.HyperSets) Write(w, h);
  for (const auto& f : r.FrequencyList) Write(w, f);
}

void Write(ByteWriter& w, const SettingFlags& r) {
  for (Integer f : r.Flags) w.Integer(f);
}

// ---- readers ----

void Read(ByteReader& r, ChannelRecord& v) {
  // Reads in the order the ChannelRecord writer wrote; each text is read into its field.
  v.Number = r.Integer();
  v.Used = r.Integer();
  v.Scan = r.Integer();
  r.Text(v.RxFreq);
  r.Text(v.TxOffset);
  r.Text(v.Name);
  // The pointers are in the same order as the writer's value list, and each r.Integer() result is
  // stored through the next pointer.
  for (Integer* p : {&v.Step, &v.TxInhibit, &v.Reverse, &v.Bandwidth, &v.TxDcsInvert, &v.RxDcsInvert,
                     &v.TxDcsHigh, &v.RxDcsHigh, &v.OffsetDir, &v.Power, &v.Modulation, &v.AmAuto,
                     &v.Compander, &v.Talkaround, &v.TxToneType, &v.RxToneType, &v.DtmfPttId,
                     &v.TxCtcss, &v.RxCtcss, &v.TxDcs, &v.RxDcs, &v.BusyLock, &v.PttId,
                     &v.SquelchMode, &v.OptSignal, &v.TwoTonePttId, &v.FiveTonePttId, &v.Scrambler,
                     &v.CustomCtcss, &v.Group})
    *p = r.Integer();
}

void Read(ByteReader& r, HyperOptions& v) {
  // Assigns through Word(k); the loop stays below kWords, so no read lands in g_scratch.
  for (int k = 0; k < HyperOptions::kWords; ++k) v.Word(k) = r.Integer();
}

void Read(ByteReader& r, HyperSet& v) {
  for (auto& c : v.Channels1To6) Read(r, c);
  Read(r, v.Options);
  // Channels 7 to 12 are read after the options, as the writer puts them.
  for (auto& c : v.Channels7To12) Read(r, c);
}

void Read(ByteReader& r, HyperSetV100& v) {
  for (auto& c : v.Channels1To6) Read(r, c);
  Read(r, v.Options);
}

void Read(ByteReader& r, FrequencyEntry& v) {
  v.Number = r.Integer();
  v.Used = r.Integer();
  r.Text(v.Freq);
}

void Read(ByteReader& r, NoteList& v) {
  for (auto& t : v.Text) r.Text(t);
  v.Newest = r.Integer();
}

void Read(ByteReader& r, CommBookEntry& v) {
  v.Slot = r.Integer();
  r.Text(v.CallId);
  r.Text(v.Name);
}

void Read(ByteReader& r, CommBook& v) {
  for (auto& e : v.Entries) Read(r, e);
}

void Read(ByteReader& r, DtmfCode& v) {
  r.Text(v.Code);
  v.Length = r.Integer();
}

void Read(ByteReader& r, DtmfRemoteCode& v) {
  r.Text(v.Code);
  v.Length = r.Integer();
}

void Read(ByteReader& r, DtmfSet& v) {
  for (auto& c : v.Codes) Read(r, c);
  Read(r, v.PttIdBegin);
  Read(r, v.PttIdEnd);
  Read(r, v.KillCode);
  Read(r, v.StunCode);
  v.Ani = r.Integer();
  v.SendTime = r.Integer();
  v.PttId = r.Integer();
  r.Text(v.OwnId);
  for (Integer* p : {&v.Separator, &v.GroupCode, &v.DecodeResponse, &v.FirstDigitDelay,
                     &v.PreSendDelay, &v.ResetTime, &v.PostSendDelay, &v.PauseTime, &v.Sidetone})
    *p = r.Integer();
}

void Read(ByteReader& r, TwoToneEntry& v) {
  v.Empty = r.Integer();
  r.Bytes(v.DividerA);
  r.Bytes(v.DividerB);
  r.Bytes(v.ToneA);
  r.Bytes(v.ToneB);
  r.Text(v.Name);
}

void Read(ByteReader& r, TwoToneSet& v) {
  r.Bytes(v.Header);
  for (auto& e : v.Entries) Read(r, e);
}

void Read(ByteReader& r, FiveToneInfoCode& v) {
  v.Function = r.Byte();
  v.Response = r.Byte();
  v.Length = r.Byte();
  r.Text(v.Code);
  r.Text(v.Text);
}

void Read(ByteReader& r, FiveToneCode& v) {
  v.Empty = r.Integer();
  v.Reserved = r.Byte();
  v.Standard = r.Byte();
  v.Length = r.Byte();
  v.Period = r.Byte();
  r.Text(v.Code);
  r.Text(v.Name);
}

void Read(ByteReader& r, FiveToneSet& v) {
  r.Bytes(v.Settings);
  r.Text(v.OwnId);
  r.Bytes(v.Timing);
  for (auto& t : v.TimingWords) t = r.Integer();
  for (auto& c : v.InfoCodes) Read(r, c);
  Read(r, v.PttIdBegin);
  Read(r, v.PttIdEnd);
  for (auto& c : v.Codes) Read(r, c);
  for (auto& t : v.UserTones) t = r.Integer();
}

void Read(ByteReader& r, OptionSet& v) {
  // Words in kOptionWords order, then the password, the squelch values, the scrambler Longs and
  // the power-on text, as the writer puts them.
  for (int k = 0; k < OptionSet::kWords; ++k) v.Word(k) = r.Integer();
  r.Text(v.PowerOnPassword);
  v.RfSquelchLeft = r.Integer();
  v.RfSquelchRight = r.Integer();
  v.Scrambler1 = r.Long();
  v.Scrambler2 = r.Long();
  r.Text(v.PowerOnText);
}

void Read(ByteReader& r, ScanSet& v) {
  for (Byte* p : {&v.Mode, &v.PriorityMode, &v.RevertChannel, &v.RevertTimeA, &v.RevertTimeB,
                  &v.RxResumeDelay, &v.TxResumeDelay, &v.ScanType, &v.EntryTone, &v.WaitTime})
    *p = r.Byte();
  v.Priority1 = r.Integer();
  v.Priority2 = r.Integer();
}

void Read(ByteReader& r, AlarmSet& v) {
  for (Byte* p : {&v.AlarmMode, &v.IdType, &v.IdCode, &v.AlarmTime, &v.TxTime, &v.RxTime, &v.ChannelSelect})
    *p = r.Byte();
  v.EmergencyChannel = r.Integer();
  for (Byte* p : {&v.AlarmCycle, &v.AutoDetect, &v.PreAlertTime, &v.LoneWorkerTime}) *p = r.Byte();
}

void Read(ByteReader& r, FunctionSet& v) {
  Read(r, v.Dtmf);
  Read(r, v.TwoTone);
  Read(r, v.FiveTone);
  Read(r, v.Option);
  Read(r, v.Scan);
  Read(r, v.Alarm);
}

void Read(ByteReader& r, DataImage& v) {
  v.BandVariant = r.Integer();
  Read(r, v.Functions);
  v.ChannelCount = r.Integer();
  Read(r, v.CommBook);
  // A single Byte, not an Integer, matching the writer; every field after it depends on this
  // width.
  v.FiveToneDecodeTime = r.Byte();
  for (auto& c : v.LimitChannels) Read(r, c);
  for (auto& h : v.HyperSets) Read(r, h);
  for (auto& f : v.FrequencyList) Read(r, f);
  Read(r, v.Notes);
  v.HyperSpeaker[0] = r.Integer();
  v.HyperSpeaker[1] = r.Integer();
  v.BeepTone = r.Integer();
  v.ExternalSpeaker = r.Integer();
}

void Read(ByteReader& r, DataImageV100& v) {
  v.BandVariant = r.Integer();
  Read(r, v.Functions);
  v.ChannelCount = r.Integer();
  Read(r, v.CommBook);
  v.FiveToneDecodeTime = r.Byte();
  for (auto& c : v.LimitChannels) Read(r, c);
  for (auto& h : v.HyperSets) Read(r, h);
  // This reader takes nothing after the frequency list.
  for (auto& f : v.FrequencyList) Read(r, f);
}

void Read(ByteReader& r, SettingFlags& v) {
  // Reads one Integer for each element of Flags.
  for (auto& f : v.Flags) f = r.Integer();
}
