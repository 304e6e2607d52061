#pragma once
// The view of the channel dialog FrmCHEdit (channel_edit/dialogs/frm_ch_edit.*): what its load
// shows for one channel, computed from the records without a window. The dialog fills its
// controls from it; the printed report reads the same captions, lists and, per channel, the
// positions and ticks, without building the dialog.
//
// Controls, by name (list positions from 0; -1 is "no item selected"):
// - captions: the window (text 1300); Label1(0) receive 1101, (1) offset 1102, (2) name 1103,
//   (3) transmit 1140; Label2(i), the label of Combo1(i): 0 step 1104, 1 bandwidth 1106, 2 power
//   1109, 3 (hidden) 1114, 4 signalling 1110, 5 receive tone 1107 " " 1112, 6 scrambler 4023,
//   7 PTT ID 4021, 8 (hidden) 4022, 9 squelch mode 4020, 10 transmit tone 1107 " " 1113,
//   12 (hidden) 1116, 13 busy lock 4024, 15 modulation 4022, 16 scan 1111, 17 (hidden) group
//   4032; Check1 transmit inhibit 1105, Check2(0) and Check2(1) inverted DCS 1301, Check3
//   (hidden) "PTT ID", Check4(0) reverse 1207, Check4(1) talkaround 1114, Check5 compander 4026,
//   Check7 (hidden) "SM/AM Auto", Label4 custom CTCSS 4030;
// - lists, item i for stored value i unless said: Combo2 (hidden) offset direction (text 1210,
//   "-", "+"); Combo1(0) step; Combo1(1) bandwidth (texts 1200, 1201: a stored 2 is item 1);
//   Combo1(2) power; Combo1(3) (hidden; texts 1202, 1203); Combo1(4) signalling (text 1206,
//   "DTMF", "2Tone", "5Tone"); Combo1(5) and Combo1(10) tone types (text 1206, "CTCSS", "DCS");
//   Combo1(6) scrambler; Combo1(7) PTT ID, Combo1(8) (hidden) its twin; Combo1(9) the squelch modes
//   the channel's tones and signalling allow, Combo1(11) (hidden) all five: its position is the
//   stored SquelchMode; Combo1(12) (hidden); Combo1(13) busy lock; Combo1(14) (hidden, empty);
//   Combo1(15) modulation ("FM", "AM"); Combo1(16) scan; Combo1(17) (hidden) group; Combo3(0) and
//   Combo3(1) the 51 CTCSS tones then text 4031 (custom, 51); Combo3(2) and Combo3(3) the DCS codes
//   "000" .. "777"; Combo4(0) "M1" .. "M16"; Combo4(1) and Combo4(2) the numbers (from 0) of the
//   2-Tone entries and of the 5-Tone codes that hold a code;
// - values: the lists' positions and the boxes' ticks as below; the boxes Text1(0) receive
//   frequency, Text1(1) (hidden) offset, Text1(10) transmit frequency, Text1(2)..Text1(8) one
//   name character each, Text3 the custom CTCSS tone in Hz.
//
// A stored value outside its list shows item 0; a Bandwidth other than 0 shows item 1; a check
// field other than 0 shows ticked. With both reverse and talkaround stored, talkaround is ticked.
// The receive and transmit value lists, the inverted boxes and the signalling code lists show
// only for the tone type or signalling chosen; the others stay hidden with no item selected.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding_table.h"
#include "core/dialog_view.h"
#include "core/records.h"

// The whole load for a channel of a kind: captions, lists, values, the name and scan rows (memory
// and limit channels only) and the enabled states (every field but the receive frequency is
// disabled while there is none). A stored frequency that is not a number shows "Not IsNumeric",
// as its conversion does.
DialogView FrmCHEditView(const ChannelRecord& r, Integer kind);

// Parts of it, for the dialog's own load steps and for the report:
// the window caption and every caption (ChangShowByLanguage);
DialogView FrmCHEditCaptions();
// every list, in the current language and with the code lists of the live configuration, no item
// selected (InitEditLists);
DialogView FrmCHEditLists();
// both in one view, captions first: the dialog before a channel is shown;
DialogView FrmCHEditForm();
// that view (or any that holds the lists) with the positions and ticks a record shows, and which
// value and code lists show; it shows no message.
DialogView FrmCHEditValues(DialogView view, const ChannelRecord& r);

// The lines of the channel dialog that show and store one field by a plain rule. Outside the
// table: the frequencies and the offset (computed together), the name (one box per character),
// the squelch mode (found by text), the tone values, inverted boxes and signalling codes (shown
// only for their type, 0 when none is chosen) and the custom CTCSS tone (a text).
const Binding::Table<ChannelRecord>& FrmCHEditBindings();

// The full-list positions (Combo1(11)) the squelch-mode list Combo1(9) offers: by the tone type
// that governs (the transmit side's while reverse is ticked, else the receive side's) and whether
// any optional signalling is chosen.
std::vector<int> OfferedSquelchModes(int governingToneType, bool signalling);

// The seven name boxes Text1(2)..Text1(8) for a stored name: one character each, empty past its
// end.
std::array<std::string, 7> NameBoxes(const FixedText<7>& name);

// AM can be chosen for a receive text that is a number 100 <= f < 200 (MHz).
bool AllowsAm(std::string_view rx);

// The transmit frequency shown for a receive text, an offset text and a direction position (0
// none, 1 below, 2 above): "#.00000", or empty unless the receive text is a frequency of receive
// band 1 or 4.
std::string TxFrequencyText(const std::string& rx, const std::string& offset, int direction);

// The controls that follow the receive frequency: disabled without one, enabled with one. The
// value lists, codes and inverted boxes only while they show.
const std::vector<std::string>& ChannelFieldControls();
const std::vector<std::string>& ChannelValueControls();

// The numbers (from 0) of the 2-Tone entries and of the 5-Tone calls of the live configuration
// that hold a code: the items of a channel's PTT-ID code lists, here and in the batch dialog.
ModPubFun::ItemList TwoToneCodeItems();
ModPubFun::ItemList FiveToneCodeItems();

// The record the dialog opens on: a memory channel by number, a limit or hyper channel by its
// slot; a blank channel of that number for a memory number not in the list or an unused limit
// channel (hyper channels show as stored); the buffer itself for any other kind. A limit number
// outside 1..10 or a hyper number outside 1..12 becomes 1, in `id`. A power above 3 becomes 0 (the
// stored channel keeps it until OK).
ChannelRecord FrmCHEditChannel(Integer kind, Integer& id, const ChannelRecord& buffer);
