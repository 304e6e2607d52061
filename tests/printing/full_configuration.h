#pragma once
// A configuration that fills every section of the report: memory channels 1..n, all 16 DTMF
// memories, the 24 2-Tone codes, the 100 5-Tone calls in their stored forms with info codes, the
// full communication book and the embedded information. Built over the data in place.
#include <string>

#include "core/defaults.h"
#include "core/globals.h"
#include "signalling/two_tone_rules.h"

// The own ID 12345 and every call of the 5-Tone list in use in its stored form (plain,
// repeat-coded, with the own ID, data, PTT-ID), over the 16 standards.
inline void FillFiveToneCalls(FiveToneSet& five) {
  five.OwnId.Assign("12345");
  const char* forms[] = {"1E3", "678901E2345", "E1E2345E414243", "E612345", "67890B12345", "24680"};
  for (std::size_t n = 0; n < five.Codes.size(); ++n) {
    FiveToneCode& c = five.Codes[n];
    const std::string code = forms[n % 6];
    c.EmptyFlag() = 0;
    c.Code.SetRaw(code);
    c.Length = static_cast<Byte>(code.size());
    c.Standard = static_cast<Byte>(n % 16);
    c.Period = 70;
    c.Name.Assign("Call" + std::to_string(n));
  }
}

inline void FillFullConfiguration(int channels) {
  ModGlobeV::DataImage.ChannelCount = 0;
  for (int n = 1; n <= channels; ++n) {
    ChannelRecord r = ModDataDefine::DefaultChannel(static_cast<Integer>(n), n % 2 ? "145.5" : "438.5");
    r.Name.AssignWithNul("CH" + std::to_string(n));
    ModGlobeV::ChannelList[static_cast<std::size_t>(n - 1)] = r;
  }
  ModGlobeV::DataImage.ChannelCount = static_cast<Integer>(channels);

  FunctionSet& f = ModGlobeV::DataImage.Functions;
  for (std::size_t m = 0; m < f.Dtmf.Codes.size(); ++m) {
    const std::string code = "12" + std::to_string(m) + "EF";
    f.Dtmf.Codes[m].Code.SetRaw(code);
    f.Dtmf.Codes[m].Length = static_cast<Integer>(code.size());
  }

  for (std::size_t e = 0; e < f.TwoTone.Entries.size(); ++e) {
    TwoToneRules::RowCells cells;
    TwoToneRules::CommitCell(f.TwoTone.Entries[e], 1, std::to_string(1000 + 10 * e), cells);
    TwoToneRules::CommitCell(f.TwoTone.Entries[e], 2, std::to_string(1500 + 10 * e), cells);
    TwoToneRules::CommitCell(f.TwoTone.Entries[e], 3, "TT" + std::to_string(e), cells);
  }

  FiveToneSet& five = f.FiveTone;
  FillFiveToneCalls(five);
  for (std::size_t i = 0; i < five.InfoCodes.size(); ++i) {
    FiveToneInfoCode& c = five.InfoCodes[i];
    c.Function = static_cast<Byte>(i % 8);
    c.Code.SetRaw(std::to_string(20000 + i));
    c.Length = 5;
    c.Name().AssignWithNul("INFO" + std::to_string(i));
  }

  for (std::size_t i = 0; i < ModGlobeV::DataImage.CommBook.Entries.size(); ++i) {
    CommBookEntry& e = ModGlobeV::DataImage.CommBook[i];
    e.Slot = static_cast<Integer>(i);
    e.CallId.Assign(std::to_string(10000 + i));
    e.Name.AssignWithNul("NAME" + std::to_string(i));
  }

  ModGlobeV::EmgMaintainReason.AssignWithNul("Replaced the keypad after a fall");
  ModGlobeV::EmgDealerCode.AssignWithNul("D-17");
  ModGlobeV::EmgSeller.AssignWithNul("Front desk");
}

// Varies the fields of channels 1..n across their values: squelch modes, optional signalling
// with its calls, tones, reverse and talkaround alone and together, and values the channel dialog
// would repair (a squelch mode its tones do not offer, a call whose code is empty).
inline void VaryChannels() {
  for (int i = 0; i < ModGlobeV::DataImage.ChannelCount; ++i) {
    ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
    const int n = r.Number;
    r.SquelchMode = static_cast<Integer>(n % 5);
    r.OptSignal = static_cast<Integer>(n / 5 % 4);
    r.DtmfPttId = static_cast<Integer>(n % 16);
    r.TwoTonePttId = static_cast<Integer>(n % 24);
    r.FiveTonePttId = static_cast<Integer>(n % 100);
    r.RxToneType = static_cast<Integer>(n % 3);
    r.TxToneType = static_cast<Integer>(n / 3 % 3);
    r.RxCtcss = r.TxCtcss = static_cast<Integer>(n % 52);
    r.RxDcs = r.TxDcs = static_cast<Integer>(n % 512);
    r.RxDcsInvert = static_cast<Integer>(n % 2);
    r.Reverse = static_cast<Integer>(n / 2 % 2);
    r.Talkaround = static_cast<Integer>(n / 4 % 2);
    r.PttId = static_cast<Integer>(n % 4);
    r.BusyLock = static_cast<Integer>(n % 3);
    r.Scrambler = static_cast<Integer>(n % 12);
    r.Power = static_cast<Integer>(n % 4);
    r.Bandwidth = static_cast<Integer>(n % 2 * 2);
  }
}
