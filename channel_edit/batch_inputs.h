#pragma once
// The batch dialog's inputs as plain texts and choices, with the repairs its boxes make when they
// lose the focus, the 1,077-item tone list and the readers of list item texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channel_edit/batch_options.h"
#include "core/records.h"

namespace ModCHBatch {

// ---- The tone list of the decode and encode lists ----
// 0 no tone; 1..51 the CTCSS tones (index = position - 1); 52 the custom tone; 53..564 the DCS
// codes 0..511 normal ("D023N"); 565..1,076 the same codes inverted ("D023I").
constexpr int kCustomTonePosition = 52;
constexpr int kFirstNormalDcsPosition = 53;
constexpr int kFirstInvertedDcsPosition = 565;
constexpr int kToneItems = 1077;
std::vector<std::string> ToneListItems(std::string_view noToneText, std::string_view customToneText);

// Sets a channel's tone fields from the tone list's item at position p: p 0 no tone (the other
// fields keep their values); a number or the custom-tone text a CTCSS index p - 1; "D" with three
// octal digits and "N" or "I" a DCS code; anything else no tone.
void ParseToneText(std::string_view text, int p, Integer& type, Integer& ctcss, Integer& dcs, Integer& invert,
                   std::string_view customToneText);
// The whole number left when every one of the characters is taken out of the text ("M3" with
// "M" gives 3); the default for an empty text or one that is then no number.
Integer ParseNumberStripping(std::string_view text, Integer defaultValue, std::string_view characters);

// A number text times scale as a whole count, halves to the even neighbour (a MHz text at scale
// 100,000 in 10 Hz, a kHz text at 100); 0 for a text that is no number. Held far inside 64 bits.
std::int64_t CountOf(std::string_view text, double scale);

// ---- Repairs ----
// The text when it is a number, else the default.
std::string DefaultData(std::string_view text, std::string_view defaultText);
// f (MHz) on the 2.5 kHz or 6.25 kHz grid counted from the low edge of the first receive
// (or transmit) band that holds it; any other frequency moves down to the 2.5 kHz grid. Outside
// every band: the low edge of band 0.
double StepDataFre(double f, bool receive);
// An offset (MHz) on the grid counted from 0, "#0.00000"; 0 for a text that is no number.
std::string StepDataFree(std::string_view text);
// A step (kHz) on the grid counted from 0, as its shortest text ("7" gives "5", "3" gives "2.5").
std::string StepData(std::string_view text);
// What a range box holds after every change: a whole channel number 0..758, "0" for anything else.
std::string RangeBoxText(std::string_view text);
// What a step box holds after every change: a number above 1000 becomes "1000".
std::string StepBoxText(std::string_view text);

// ---- The inputs of one apply ----
// Each member is one control (or option group) of the input page, as the dialog holds it.
struct BatchInputs {
  bool allChannels = true;  // Option1(0); Option1(1) takes the range boxes
  std::string rangeStart = "1", rangeEnd = "758";  // Text1(0), Text1(1)
  bool clearOutside = false;                       // Check4
  // Text2(0)..Text2(9): receive start, receive step, offset, transmit start, transmit step,
  // decode interval, encode interval, name text, first number, number step.
  std::array<std::string, 10> text2{};
  bool rxDown = false;           // Option2(1)
  int txMode = 0;                // Option3(0) default, (1) offset, (2) own start frequency
  bool offsetBelow = false;      // Option4(1): transmit below receive
  bool txDown = false;           // Option5(1)
  int decodeTone = 0;            // Combo1(0)
  bool decodeRandom = false;     // Check3(0)
  bool decodeDown = false;       // Option9(1)
  int encodeTone = 0;            // Combo1(1)
  bool encodeRandom = false;     // Check3(1)
  bool encodeFollows = true;     // Check3(2)
  bool encodeDown = false;       // Option10(1)
  bool numberedName = false;     // Option6(1)
  bool nameDown = false;         // Option7(1)
  int step = 0, spacing = 0, power = 0, optSignal = 0;  // Combo1(2)..Combo1(5)
  // The chosen items of the PTT-ID code lists Combo1(11)..Combo1(13); empty for an empty list.
  std::string dtmfCode, twoToneCode, fiveToneCode;
  int squelch = 0, pttId = 0, modulation = 0, scrambler = 0, busyLock = 0;  // Combo1(6)..Combo1(10)
  int scan = 0;                  // Combo1(14)
  bool txInhibit = false, compander = false, reverse = false;  // Check1(0), Check1(1), Check1(3)
  std::string customCtcss = "151.1";  // Text3

  friend bool operator==(const BatchInputs&, const BatchInputs&) = default;
};

// The inputs a dialog opens with: receive start the low edge of receive band 0, transmit start
// that of transmit band 0, every other box "0" or empty.
BatchInputs DefaultBatchInputs();

// The repair of box Text2(index) when it loses the focus; the number step (9) is held to as many
// characters as the first number (firstNumber) has.
std::string RepairText2(int index, std::string_view text, std::string_view firstNumber);
// The repairs an apply makes first, to the boxes of the selected fields: those of the
// frequencies, the tone intervals, the numbered name's numbers and the custom tone.
void RepairInputs(BatchInputs& in, const std::array<std::uint8_t, kBatchFunSize>& options);

}  // namespace ModCHBatch
