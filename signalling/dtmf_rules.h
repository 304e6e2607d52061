#pragma once
// The rules of the DTMF settings and its special call that decide stored values, without a
// window: the numeric test of short codes, the load's repairs of the live record, the rewrites of
// composed codes when the separator or the own ID changes, the code boxes' texts and their store,
// and the special call's composed code.
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace DtmfRules {

// Length of the own ID and of a special call's party code.
constexpr std::size_t kShortCodeLength = 3;

// Whether a piece of a code reads as a number: digits, or digits, "D" and digits (a number with
// an exponent, "1D2"). A single key "A".."D", "*" or "#" is not a number, nor is "".
bool IsNumeric(std::string_view text);

// A typed short code filled to three characters with "0" on the right ("7" gives "700", ""
// gives "000"); a longer text stays as it is.
std::string FillOnRight(std::string text);

// Repairs in place what the DTMF settings cannot show: values beyond a list (negative ones
// included) of the ANI, send-time, PTT-ID, decode-response and first-digit-delay lists become 0;
// an own ID that is not 1 to 3 digits becomes "000", a shorter one is filled on the right; a
// separator outside 10..15 becomes 14 ("*"); a group code outside 10..15 (off, 255, included)
// becomes 9, which shows off; a pause time of 4 or less and a side tone other than 0 or 1
// become 0; a negative code length becomes 0. Every other value stays.
void RepairOnLoad(DtmfSet& d);

// A code box after the separator changed to sep: "123A456" (party code, old separator, own ID)
// becomes "123" sep "456" and "A456" becomes sep "456" when their last three digits are the own
// ID id; any other code stays.
std::string AfterSeparatorChange(std::string_view code, std::string_view id, std::string_view sep);

// A code box after the own ID changed to id: a code "123" sep "456" becomes "123" sep id and
// sep "456" becomes sep id, whatever ID it held before; any other code stays.
std::string AfterOwnIdChange(std::string_view code, std::string_view sep, std::string_view id);

// The text of a code box: the key form ("*", "#") of the stored code cut to its length (the
// whole field when the length is larger), and never past a NUL, where a text box ends.
template <std::size_t N>
std::string CodeText(const FixedText<N>& code, Integer length);
// A code box's text into the record: the stored form left-aligned in the field, its length.
template <std::size_t N>
void StoreCode(std::string_view text, FixedText<N>& code, Integer& length);

// The special call's call types, in list order.
enum CallType { kCallAni = 0, kCallPttId = 1 };

// The code the special call writes into its target box: party code, separator and own ID for an
// ANI call, separator and own ID for a PTT-ID; the party code and the own ID are filled on the
// right first. Nothing for no call type.
std::optional<std::string> ComposeSpecialCall(int callType, std::string party, std::string_view sep,
                                              std::string id);

}  // namespace DtmfRules
