#pragma once
// Configuration defaults (ModDataDefine): the configuration the program starts with and that
// new data start from, the constructors of default channels and the default embedded record.
//
// Every reset writes the fields it names and leaves the others of the record as they were.
// Frequencies given in MHz are rounded to 100 Hz ("000.0000") before they are stored.
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModDataDefine {

// Resets the whole configuration: the kill/stun flags, the grids' clipboard flags, an untitled
// "new.dat" and "new.cb", every block, channel 1 on 430 MHz, then the model template.
void InitAllData();
// The block resets, in the order they must run (the 5-Tone reset also resets the 2-Tone
// entries, so it runs after the 2-Tone header reset).
void InitDataBlocks();
void InitDtmfSet();
void InitTwoToneSet();
void InitFiveToneSet();
void InitOptionSet();
void InitScanSet();
void InitAlarmSet();
void InitCommBook();
void InitLimitChannels();
void InitNotes();
void InitFrequencyList();
// Hyper channels 1-6 of both sets, both sets' options, then channels 7-12.
void InitHyperSets();
// Hyper channels 7-12 of both sets: default channels on 108, 220, 350, 400, 136, 400 MHz.
// Also used after data of the older layout, which have no channels 7-12.
void InitHyperChannels7To12();
void InitHyperChannels7To12(DataImage& image);
// The options and the speaker setting of hyper set 0 or 1 (other sets are ignored).
void InitHyperOptions(Integer set);

// The notes as new data have them.
void ResetNotes(NoteList& notes);

// The default channel: Used 1, Scan 1, rxText (MHz, a number) rounded to 100 Hz, no offset, an
// empty name, both CTCSS tones 127.3 Hz (index 20), the user tone 151.1 Hz, all else 0.
ChannelRecord DefaultChannel(Integer number, std::string_view rxText);
// Mode 0 appends the default channel to the memory channels (nothing when 758 are there);
// mode 1 stores it as hyper channel number of hyper set `set`; other modes do nothing.
void AddDefaultChannel(Integer number, std::string_view rxText, Integer mode, Integer set);
// Appends channel 1 on 430 MHz.
void AddFirstChannel();
// Creates channel number in the channel kind shown: kind 0 appends it (nothing when 758
// channels are there), kind 1 replaces limit channel 1..10, kinds 2 and 3 hyper channel 1..12
// of set 0 or 1. The channel receives on the middle of receive band 1 with every other field
// at its default. Anything else changes nothing.
void CreateChannel(Integer number);

// Loads Init/<model>_<variant>.dat as the model template when it exists (the model identifier
// is used in a file name only when made of letters, digits, "_" and "-"); otherwise the base
// template Init/VZ714KR_0.dat.
void LoadInitTemplate();
// The path of the model template of the model and band variant in force; empty when the model
// identifier cannot be part of a file name.
std::string ModelTemplatePath();
// The path of the base template.
std::string BaseTemplatePath();

// The default embedded production and dealer record, from today's date.
void InitEmbeddedInfo();

// A user-defined CTCSS text with one decimal ("67.0") when it is a number within 62.5..254.1 Hz;
// "151.1" otherwise.
std::string NormalizeCustomCtcss(std::string_view text);

}  // namespace ModDataDefine
