#pragma once
// Frequency texts and band checks (ModShowFreFun): stored and shown frequency texts, snapping to
// the channel grid, band edges, defaults, transmit offsets and the TV/VFO list values.
//
// Stored frequency: 9 digits in units of 10 Hz ("043000000"), "FFFFFFFFF" or "" for none.
// Shown frequency: MHz as "000.00000". TV/VFO list: 8 digits in units of 100 Hz, shown "#0.0000".
// Channel kind: 0 memory and 1 limit channels use the band table (ModPreFile), 2 and 3 (the
// hyper sets) the hyper band of the channel number (ModHyper); any other kind yields 0 MHz.
// The step argument is the channel's Step index; it is carried along but does not change the grid.
#include <string>
#include <string_view>

#include "core/records.h"

namespace ModShowFreFun {

// Text 2001 in an OK box with the warning icon: a frequency was replaced by an edge or default.
void ShowFrequencyWarning();

// Shown text to stored text: "145.525" gives "014552500"; decimals beyond the fifth are dropped;
// a whole number of MHz ("430") is taken as such. "" stays "". A text that is not a number, or
// a value outside 0 .. 9999.99999 MHz, has no stored form and gives "".
std::string FreqTextToStored(std::string_view text);
// Stored text to "000.00000"; "" for "" and "FFFFFFFFF". Anything else that is not a number
// shows "Not IsNumeric" and gives the receive low edge of band 0 ("108").
std::string StoredToFreqText(std::string_view stored);
// Stored offset to "0.00000"; "0.00000" for "", "FFFFFFFFF" and (after "Not IsNumeric") garbage.
std::string StoredToOffsetText(std::string_view stored);
// TV/VFO text to 8 digits of 100 Hz ("145.5" gives "01455000"); "" stays "", a text that is
// not a number gives "FFFFFFFF".
std::string FreqListTextToStored(std::string_view text);
// 8 digits of 100 Hz to "#0.0000"; "" for "" and "FFFFFFFF"; a text with a point is returned as
// it is; garbage shows "Not IsNumeric" and gives the lower list limit.
std::string FreqListStoredToText(std::string_view stored);

// f on the channel grid of its band: kept when its distance from the band's low edge is a
// multiple of 2.5 kHz or of 6.25 kHz, else moved down onto the 2.5 kHz grid. The receive band is
// the first band holding f, the transmit band the last; outside every band the grid counts from 0.
double AlignRxFrequency(double f);
double AlignTxFrequency(double f);

// f snapped when it lies in a band of the channel kind, else the nearest edge (after the warning).
double CorrectRxFrequency(double f, Integer step, bool warn, Integer kind, Integer number);
double CorrectTxFrequency(double f, Integer step, bool warn, Integer kind, Integer number);

// The frequency used for a text that is not a number: the low edge of band 0 (kinds 0 and 1) or
// of the channel's hyper band (kinds 2 and 3), after the warning.
double DefaultRxFrequency(bool warn, Integer kind, Integer number);
double DefaultTxFrequency(bool warn, Integer kind, Integer number);

// low <= value <= high, compared in units of 10 Hz. Note the order: value, high, low.
bool InRange(double value, double high, double low);

// "000.00000" of the corrected frequency, or of the default when the text is not a number.
std::string ValidateRxFreqText(std::string_view text, Integer step, bool warn, Integer kind, Integer number);
std::string ValidateTxFreqText(std::string_view text, Integer step, bool warn, Integer kind, Integer number);
// Receive or transmit validation for channel kind 0, channel number 0.
std::string ValidateFreqText(std::string_view text, Integer step, bool isReceive, bool warn);

// The transmit offset "000.00000" for a receive text, an offset text and its direction (0 none,
// 1 transmit below, 2 above). The transmit frequency is rebuilt, corrected into the transmit band
// of the receive band, and the direction is set from where it landed. Receive bands 1 and 2
// allow no offset: "000.00000" with the direction left as it was; so also when either text is
// not a number.
std::string ValidateOffsetText(std::string_view offset, std::string_view receive, Integer& direction,
                               Integer step, bool warn, Integer kind, Integer number);

// A TV/VFO text kept within ModGlobeV::FreqListLow .. FreqListHigh, "#0.0000"; a correction
// always shows text 2001.
std::string ValidateFreqListText(std::string_view text);
double ClampFreqListValue(double f);
double DefaultFreqListValue();

}  // namespace ModShowFreFun
