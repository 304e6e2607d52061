/*
 * Works out what the channel dialog shows, as plain values, without touching a control. MakeTexts
 * builds the captions and lists. ShowChannel takes a record and those texts and runs ShowPositions
 * for list positions and ticks. It then turns the frequencies, name and custom tone into text and
 * applies the squelch filter and the AM rule. OfferedSquelchModes serves both ShowPositions and
 * ShowChannel, so the chosen mode and the offered list agree. LoadCurrentChannel picks the record
 * to show from ModGlobeV by kind and number.
 */
#include "channel_edit/ch_edit_view.h"

#include <algorithm>

#include "core/channel_store.h"
#include "core/freq_units.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "core/tone_lists.h"
#include "platform/ansi_codec.h"
#include "platform/number_text.h"

namespace ChEdit {
namespace {

std::string T(int id) { return ModFunLang::GetLangText(id); }

Items Of(std::initializer_list<std::string> items) { return Items(items); }

// The stored value when it is a position of a list of `count` items, else 0.
int InList(int value, std::size_t count) { return value >= 0 && static_cast<std::size_t>(value) < count ? value : 0; }

int IndexOf(const Items& items, const std::string& text) {
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The item of a code list equal to the stored number, else item 0; -1 for an empty list.
int CodeItem(const Items& items, Integer number) {
  // Stored 5 in {"0","2","5"} picks item 2; stored 4, which is not listed, picks item 0.
  if (items.empty()) return -1;
  return std::max(IndexOf(items, std::to_string(number)), 0);
}

}  // namespace

Texts MakeTexts() {
  Texts t;
  t.caption = T(1300);
  t.label1 = {T(1101), T(1102), T(1103), T(1140)};
  const std::string tone = T(1107) + " ";
  // Entries 11 and 14 are the empty hidden labels; entries 5 and 10 join text 1107, a space and
  // the side's text.
  t.label2 = {T(1104), T(1106), T(1109), T(1114), T(1110), tone + T(1112), T(4023), T(4021), T(4022),
              T(4020), tone + T(1113), "",      T(1116), T(4024), "",      T(4022),        T(1111), T(4032)};
  t.check1 = T(1105);
  t.check2 = T(1301);
  t.check3 = "PTT ID";
  t.check4Reverse = T(1207);
  t.check4Talkaround = T(1114);
  t.check5 = T(4026);
  t.check7 = "SM/AM Auto";
  t.label4 = T(4030);
  t.ok = T(101);
  t.cancel = T(102);

  t.offsetDir = Of({T(1210), "-", "+"});
  t.step = Of({"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
  t.bandwidth = Of({T(1200), T(1201)});
  t.power = Of({T(1204), T(1221) + "1", T(1221) + "2", T(1205)});
  t.talkaround = Of({T(1202), T(1203)});
  t.optSignal = Of({T(1206), "DTMF", "2Tone", "5Tone"});
  t.toneType = Of({T(1206), "CTCSS", "DCS"});
  t.scrambler = {T(1755)};
  for (int i = 1; i <= 9; ++i) t.scrambler.push_back(std::to_string(i));
  t.scrambler.push_back(T(1115) + "1");
  t.scrambler.push_back(T(1115) + "2");
  t.pttId = Of({T(1755), T(4080), T(4081), T(4082)});
  for (int id = 4075; id <= 4079; ++id) t.squelch.push_back(T(id));
  // Ten items: texts 1210..1220 without 1213.
  for (int i = 0; i <= 10; ++i)
    if (i != 3) t.shift.push_back(T(1210 + i));
  t.busyLock = Of({T(1755), "Repeater", "Busy"});
  t.modulation = Of({"FM", "AM"});
  t.scan = Of({T(1755), "Skip", "P Scan"});
  t.group = {T(1755)};
  for (char c = 'A'; c <= 'J'; ++c) t.group.push_back(std::string(1, c));
  // The custom-tone text follows the fixed tones, so its position equals the number of tones.
  t.ctcss.assign(ToneLists::kCtcssTones.begin(), ToneLists::kCtcssTones.end());
  t.ctcss.push_back(T(4031));
  // Each DCS code is k in octal padded to three digits: k 8 gives "010".
  for (int k = 0; k < ToneLists::kDcsCodes; ++k) t.dcs.push_back(ModPubFun::ToOctalPadded(k, 3));
  // All sixteen DTMF memories are listed whether or not they hold a code, so a stored DtmfPttId is
  // itself the position.
  for (int k = 1; k <= 16; ++k) t.dtmfCodes.push_back("M" + std::to_string(k));
  const FunctionSet& f = ModGlobeV::DataImage.Functions;
  for (std::size_t k = 0; k < f.TwoTone.Entries.size(); ++k)
    if (f.TwoTone.Entries[k].Empty == 0) t.twoToneCodes.push_back(std::to_string(k));
  for (std::size_t k = 0; k < f.FiveTone.Codes.size(); ++k)
    if (f.FiveTone.Codes[k].Empty == 0) t.fiveToneCodes.push_back(std::to_string(k));
  return t;
}

std::vector<int> OfferedSquelchModes(int governingToneType, bool signalling) {
  // Without a tone on the governing side, mode 0 is offered, plus mode 2 with signalling. With a
  // tone, modes 0 and 1 are offered, or all five with signalling.
  if (governingToneType <= 0) return signalling ? std::vector<int>{0, 2} : std::vector<int>{0};
  return signalling ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1};
}

Positions ShowPositions(const ChannelRecord& r, const Texts& t) {
  Positions p;
  p.offsetDir = InList(r.OffsetDir, t.offsetDir.size());
  p.step = InList(r.Step, t.step.size());
  // Any non-zero Bandwidth, including the stored 2, shows item 1.
  p.bandwidth = r.Bandwidth != 0 ? 1 : 0;
  p.power = InList(r.Power, t.power.size());
  p.optSignal = InList(r.OptSignal, t.optSignal.size());
  p.rxToneType = InList(r.RxToneType, t.toneType.size());
  p.txToneType = InList(r.TxToneType, t.toneType.size());
  p.scrambler = InList(r.Scrambler, t.scrambler.size());
  p.pttId = InList(r.PttId, t.pttId.size());
  p.busyLock = InList(r.BusyLock, t.busyLock.size());
  p.modulation = InList(r.Modulation, t.modulation.size());
  p.scan = InList(r.Scan, t.scan.size());
  p.group = InList(r.Group, t.group.size());

  p.txInhibit = r.TxInhibit != 0;
  p.compander = r.Compander != 0;
  p.amAuto = r.AmAuto != 0;
  // Talkaround is set after reverse and unticks it.
  p.talkaround = r.Talkaround != 0;
  p.reverse = r.Reverse != 0 && !p.talkaround;

  // The stored squelch mode stays chosen when the final filter offers it.
  const int governing = p.reverse ? p.txToneType : p.rxToneType;
  const std::vector<int> offered = OfferedSquelchModes(governing, p.optSignal > 0);
  const int mode = InList(r.SquelchMode, t.squelch.size());
  // Example: reverse shown, transmit tone type 0 and no signalling offer only mode 0, so a stored
  // mode 3 shows 0.
  p.squelch = std::find(offered.begin(), offered.end(), mode) != offered.end() ? mode : 0;

  // Only the chosen signalling's code list gets a position; the others stay -1.
  switch (p.optSignal) {
    case 1: p.dtmfCode = InList(r.DtmfPttId, t.dtmfCodes.size()); break;
    case 2: p.twoToneCode = CodeItem(t.twoToneCodes, r.TwoTonePttId); break;
    case 3: p.fiveToneCode = CodeItem(t.fiveToneCodes, r.FiveTonePttId); break;
    default: break;
  }
  // A side's tone value and DCS inversion are read only for the tone type that side shows.
  if (p.rxToneType == 1) p.rxCtcss = InList(r.RxCtcss, t.ctcss.size());
  if (p.rxToneType == 2) {
    p.rxDcs = InList(r.RxDcs, t.dcs.size());
    p.rxDcsInvert = r.RxDcsInvert != 0;
  }
  if (p.txToneType == 1) p.txCtcss = InList(r.TxCtcss, t.ctcss.size());
  if (p.txToneType == 2) {
    p.txDcs = InList(r.TxDcs, t.dcs.size());
    p.txDcsInvert = r.TxDcsInvert != 0;
  }
  return p;
}

std::string TxFrequencyText(const std::string& rx, const std::string& offset, int direction) {
  const auto f = NumberText::ToDouble(rx);
  // A text that is not a number, or a frequency outside receive bands 1 and 4, gives no transmit
  // text.
  if (!f || !ModHyper::IsInRxBand1Or4(*f)) return {};
  if (offset.empty() || direction == 0) return NumberText::Format(*f, "#.00000");
  const auto units = FreqUnits::FromMHz(*f);
  const auto by = FreqUnits::FromMHz(NumberText::ToDouble(offset).value_or(0.0));
  // Direction 1 subtracts the offset and any other non-zero direction adds it, in integer units:
  // rx 145, offset 0.6, direction 1 gives 144.4.
  return NumberText::Format(FreqUnits::ToMHz(direction == 1 ? units - by : units + by), "#.00000");
}

bool AllowsAm(const std::string& rx) {
  const auto f = NumberText::ToDouble(rx);
  // 100 is included and 200 is not, so 200 MHz does not allow AM.
  return f && *f >= 100.0 && *f < 200.0;
}

Shown ShowChannel(const ChannelRecord& r, Integer kind, const Texts& t) {
  Shown s;
  s.pos = ShowPositions(r, t);
  s.rx = ModShowFreFun::ChannelRxText(r);
  s.offset = ModShowFreFun::StoredToOffsetText(ModShowFreFun::TrimAtNul(r.TxOffset.Raw()));
  s.tx = TxFrequencyText(s.rx, s.offset, s.pos.offsetDir);

  const std::vector<std::string> chars = AnsiCodec::SplitChars(ModShowFreFun::TrimAtNul(r.Name.Value()));
  // A name longer than seven characters is cut at seven; a shorter one leaves the remaining boxes
  // empty.
  for (std::size_t k = 0; k < s.name.size() && k < chars.size(); ++k) s.name[k] = chars[k];

  // CustomCtcss is kept in tenths: 885 shows as 88.5.
  s.customCtcss = NumberText::Format(r.CustomCtcss / 10.0, "#.0");

  const int governing = s.pos.reverse ? s.pos.txToneType : s.pos.rxToneType;
  const std::vector<int> offered = OfferedSquelchModes(governing, s.pos.optSignal > 0);
  for (int mode : offered) s.squelchOffered.push_back(t.squelch[static_cast<std::size_t>(mode)]);
  // ShowPositions kept squelch to an offered mode or 0, and every offered list holds 0, so this
  // index is always found.
  s.squelchOfferedPos = static_cast<int>(std::find(offered.begin(), offered.end(), s.pos.squelch) - offered.begin());

  s.fieldsEnabled = !s.rx.empty();
  // The AM rule runs only with a receive frequency; without one the list keeps its choice.
  s.modulationEnabled = s.fieldsEnabled && AllowsAm(s.rx);
  s.modulation = s.fieldsEnabled && !s.modulationEnabled ? 0 : s.pos.modulation;
  s.nameRow = kind == 0 || kind == 1;
  return s;
}

ChannelRecord LoadCurrentChannel(Integer kind, Integer& id, const ChannelRecord& buffer) {
  switch (kind) {
    case 0: {
      const Integer p = ModPreFile::FindChannelIndex(id);
      // A memory number with no channel opens a blank channel of that number.
      return p >= 0 ? ModGlobeV::ChannelList[static_cast<std::size_t>(p)] : ModFreDataFun::NewBlankChannel(id);
    }
    case 1: {
      // An out-of-range number is reset to 1 through the reference, so the caller sees which slot
      // was loaded.
      if (id < 1 || id > kLimitChannels) id = 1;
      const ChannelRecord& r = ModGlobeV::DataImage.LimitChannels[static_cast<std::size_t>(id - 1)];
      // An unused limit slot opens as a blank channel instead of its stored fields.
      return r.Used == 0 ? ModFreDataFun::NewBlankChannel(id) : r;
    }
    case 2:
    case 3:
      if (id < 1 || id > kHyperChannels) id = 1;
      // Kind 2 reads hyper bank 0 and kind 3 bank 1.
      return ModHyperChannel::GetHyperChannel(id, static_cast<Integer>(kind - 2));
    default:
      return buffer;
  }
}

}  // namespace ChEdit
