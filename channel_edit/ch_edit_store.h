#pragma once
// The channel dialog's OK (FrmCHEdit): the values of its controls turned into the channel record
// and stored, added or deleted in the channel list shown (ModGlobeV::ChannelKind), with every
// check and message, then the row redrawn and the channel references repaired.
#include <array>
#include <string>

#include "core/records.h"

namespace ChEdit {

// The values of the dialog's controls at OK. Positions are list positions, -1 for none chosen;
// a list matched by text holds the chosen item's text ("" for none).
struct Controls {
  std::string rx;                   // Text1(0)
  std::string tx;                   // Text1(10)
  std::array<std::string, 7> name;  // Text1(2)..Text1(8)
  std::string customCtcss;          // Text3
  int step = 0;                     // Combo1(0)
  int bandwidth = 0;                // Combo1(1): item 1 is stored as 2
  int power = 0;                    // Combo1(2)
  std::string optSignal;            // Combo1(4)'s text
  int rxToneType = 0;               // Combo1(5)
  int txToneType = 0;               // Combo1(10)
  int scrambler = 0;                // Combo1(6)
  int pttId = 0;                    // Combo1(7)
  std::string squelch;              // Combo1(9)'s text, looked up in the full list
  int busyLock = 0;                 // Combo1(13)
  int modulation = 0;               // Combo1(15)
  int scan = 0;                     // Combo1(16)
  int group = 0;                    // Combo1(17)
  int rxCtcss = -1, txCtcss = -1;   // Combo3(0), Combo3(1)
  int rxDcs = -1, txDcs = -1;       // Combo3(2), Combo3(3)
  int dtmfCode = -1;                // Combo4(0)
  std::string twoToneCode;          // Combo4(1)'s text
  std::string fiveToneCode;         // Combo4(2)'s text
  bool txInhibit = false;           // Check1
  bool rxDcsInvert = false;         // Check2(0)
  bool txDcsInvert = false;         // Check2(1)
  bool reverse = false;             // Check4(0)
  bool talkaround = false;          // Check4(1)
  bool compander = false;           // Check5
  bool amAuto = false;              // Check7

  // Written by the OK road, as it writes its hidden boxes.
  std::string offset;  // Text1(1)
  int offsetDir = 0;   // Combo2
};

enum class OkResult {
  Done,     // the channel was stored, added, deleted or left alone; the dialog closes
  IdError,  // the channel number lies outside its list: "Channel ID Error!", the dialog stays
};

// OK for channel `id` of the kind shown. Custom CTCSS and the receive box are written back into
// `c` as the dialog shows them.
OkResult CommandOK(Controls& c, Integer id);

// The record of channel n built from the controls and stored: ModifyUFreData over the stored
// channel ("No Find Data!" for a memory channel that is not there), AddNewUFreData as a new one
// (appended last among the memory channels).
void ModifyUFreData(Integer n, Controls& c);
void AddNewUFreData(Integer n, Controls& c);

// The full-list position of a squelch-mode text: the first equal item, else 0.
int SquelchPosition(const std::string& text);

}  // namespace ChEdit
