#pragma once
// What the channel dialog (FrmCHEdit) shows, as plain data: its captions and lists in the current
// language, and for one channel record the positions, ticks, texts and visible lists its load
// ends with. The dialog fills its controls from it; the printed report reads the same captions,
// lists and positions without building the dialog.
//
// Positions are list positions (0 is the first item); -1 means "no item selected". A stored value
// outside its list shows item 0; a check-box field shows ticked when it is not 0.
#include <array>
#include <string>
#include <vector>

#include "core/records.h"

namespace ChEdit {

using Items = std::vector<std::string>;

// Captions and lists of the dialog. Control names are the dialog's objectNames.
struct Texts {
  std::string caption;                // the window: text 1300
  std::array<std::string, 4> label1;  // Label1(0) rx 1101, (1) offset 1102, (2) name 1103, (3) tx 1140
  // Label2(i), the label left of Combo1(i): 0 step, 1 bandwidth, 2 power, 3 (hidden), 4 signalling,
  // 5 receive tone (1107 " " 1112), 6 scrambler, 7 PTT ID, 8 (outside), 9 squelch mode, 10 transmit
  // tone (1107 " " 1113), 11 and 14 (hidden, empty), 12 (hidden), 13 busy lock, 15 modulation,
  // 16 scan, 17 group (hidden).
  std::array<std::string, 18> label2;
  std::string check1;  // transmit inhibit, text 1105
  std::string check2;  // Check2(0) and Check2(1): DCS inverted, text 1301
  std::string check3;  // (hidden) "PTT ID"
  std::string check4Reverse;     // Check4(0), text 1207
  std::string check4Talkaround;  // Check4(1), text 1114
  std::string check5;  // compander, text 4026
  std::string check7;  // (hidden) "SM/AM Auto"
  std::string label4;  // custom CTCSS, text 4030
  std::string ok, cancel;  // texts 101, 102

  Items offsetDir;     // Combo2 (hidden): text 1210, "-", "+"
  Items step;          // Combo1(0)
  Items bandwidth;     // Combo1(1): texts 1200, 1201 (a stored 2 is item 1)
  Items power;         // Combo1(2)
  Items talkaround;    // Combo1(3) (hidden): texts 1202, 1203
  Items optSignal;     // Combo1(4): text 1206, "DTMF", "2Tone", "5Tone"
  Items toneType;      // Combo1(5) and Combo1(10): text 1206, "CTCSS", "DCS"
  Items scrambler;     // Combo1(6)
  Items pttId;         // Combo1(7), and Combo1(8) (outside)
  Items squelch;       // Combo1(11) (hidden): the full squelch-mode list; Combo1(9) offers some
  Items shift;         // Combo1(12) (hidden)
  Items busyLock;      // Combo1(13)
  Items modulation;    // Combo1(15): "FM", "AM"
  Items scan;          // Combo1(16)
  Items group;         // Combo1(17) (hidden)
  Items ctcss;         // Combo3(0) and Combo3(1): the 51 tones, then text 4031 (custom) at 51
  Items dcs;           // Combo3(2) and Combo3(3): "000" .. "777"
  Items dtmfCodes;     // Combo4(0): "M1" .. "M16"
  Items twoToneCodes;  // Combo4(1): the numbers (from 0) of the 2-Tone entries holding a code
  Items fiveToneCodes; // Combo4(2): the numbers (from 0) of the 5-Tone codes holding a code
};

// The captions and lists in the current language, with the code lists of the live configuration.
Texts MakeTexts();

// A channel's list positions and ticks as the dialog shows them, before the receive frequency's
// AM rule; no message is shown.
struct Positions {
  int offsetDir = 0;   // Combo2
  int step = 0;        // Combo1(0)
  int bandwidth = 0;   // Combo1(1): 1 for any Bandwidth but 0
  int power = 0;       // Combo1(2)
  int optSignal = 0;   // Combo1(4)
  int rxToneType = 0;  // Combo1(5)
  int txToneType = 0;  // Combo1(10)
  int scrambler = 0;   // Combo1(6)
  int pttId = 0;       // Combo1(7)
  int squelch = 0;     // Combo1(11): the stored mode when Combo1(9) offers it, else 0
  int busyLock = 0;    // Combo1(13)
  int modulation = 0;  // Combo1(15), as stored (the AM rule may show 0, see Shown)
  int scan = 0;        // Combo1(16)
  int group = 0;       // Combo1(17)
  // The value lists of the tone type shown (-1 for the others): Combo3(0)..(3).
  int rxCtcss = -1, txCtcss = -1, rxDcs = -1, txDcs = -1;
  int dtmfCode = -1;  // Combo4(0) while "DTMF" is chosen
  // Combo4(1) / Combo4(2) while "2Tone" / "5Tone" is chosen: the stored number's item, else item
  // 0; -1 for an empty list.
  int twoToneCode = -1, fiveToneCode = -1;
  bool txInhibit = false, compander = false, amAuto = false;
  // Reverse and talkaround exclude each other: with both stored, talkaround is shown.
  bool reverse = false, talkaround = false;
  bool rxDcsInvert = false, txDcsInvert = false;  // Check2(0), Check2(1): ticked only while DCS shows
};
Positions ShowPositions(const ChannelRecord& r, const Texts& texts);

// The full-list positions (Combo1(11)) that the squelch-mode list Combo1(9) offers: the tone type
// of the transmit side while reverse is ticked, else of the receive side; signalling is any
// optional signalling chosen.
std::vector<int> OfferedSquelchModes(int governingToneType, bool signalling);

// What the dialog shows for a channel after its load.
struct Shown {
  Positions pos;
  std::string rx;      // Text1(0): "000.00000", "" without a receive frequency
  std::string offset;  // Text1(1) (hidden): "0.00000"
  std::string tx;      // Text1(10): only for a receive frequency in receive band 1 or 4
  std::array<std::string, 7> name;  // Text1(2)..Text1(8): one character each
  std::string customCtcss;          // Text3: Hz with one decimal
  Items squelchOffered;             // Combo1(9)'s items
  int squelchOfferedPos = 0;        // its selection
  int modulation = 0;               // Combo1(15) after the AM rule
  bool modulationEnabled = false;   // the AM rule: receive frequency 100 <= f < 200 MHz
  bool fieldsEnabled = false;       // a receive frequency is shown: every field can be edited
  bool nameRow = false;             // name boxes and the scan row: memory and limit channels
};
// Converts the stored frequencies (a text that is not a number shows "Not IsNumeric").
Shown ShowChannel(const ChannelRecord& r, Integer kind, const Texts& texts);

// The transmit frequency shown for a receive text, an offset text and the direction position:
// empty unless the receive text is a frequency of receive band 1 or 4.
std::string TxFrequencyText(const std::string& rx, const std::string& offset, int direction);
// Whether the receive text allows AM: a number 100 <= f < 200.
bool AllowsAm(const std::string& rx);

// The record the dialog opens on for kind and number (memory channels by number, limit and hyper
// channels by slot): a blank channel of that number when there is none; the buffer itself for any
// other kind. A limit number outside 1..10 or a hyper number outside 1..12 becomes 1, in `id`.
ChannelRecord LoadCurrentChannel(Integer kind, Integer& id, const ChannelRecord& buffer);

}  // namespace ChEdit
