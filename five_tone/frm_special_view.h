#pragma once
// The special-call composer FrmSpecial (five_tone/dialogs/frm_special.*) without a window: the
// texts of the three special calls (data call with a message, ANI, PTT-ID), the composer's view
// and its OK into the working copy. It writes into the call list (mode 0) or builds the text of a
// PTT-ID code box (modes 1 and 2, ModGlobeV::SpecialCallMode).
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_view.h"
#include "core/records.h"
#include "five_tone/five_tone_calls.h"

namespace FrmSpecialData {

// Call-type list positions.
enum CallType : int { kDataCall = 0, kAniCall = 1, kPttIdCall = 2 };
// Where OK writes: the call list, the PTT-ID begin box or the PTT-ID end box.
enum Mode : int { kIntoList = 0, kIntoPttIdBegin = 1, kIntoPttIdEnd = 2 };

constexpr int kIdLength = 5;
constexpr int kPositions = 100;
// The message box: a data call holds 8 digits and 2 per message character, so 16 characters
// fill a list call (40 digits) and 8 a PTT-ID code (24).
constexpr int kDataCallHead = 8;
constexpr int kListMessageLength = (FiveToneCalls::kMaxCodeLength - kDataCallHead) / 2;
constexpr int kPttIdMessageLength = (FiveToneCalls::kMaxPttIdLength - kDataCallHead) / 2;
int MessageLength(int mode);

// Two upper-case hexadecimal digits per message character (its character code): "A" gives "41".
std::string MessageDigits(std::string_view message);
// The data call as stored: "E1", the ID and "E", repeat-coded, then the message digits, which are
// never coded.
std::string DataCall(std::string_view id, std::string_view message);
// The ANI call: the ID and the separator ("" for none), then the placeholder "SelfID" in the list
// or the own ID in a PTT-ID box; not yet coded.
std::string AniCall(std::string_view id, std::string_view separator, std::string_view tail);
// The PTT-ID call: "E6" followed by the placeholder or the own ID; not yet coded.
std::string PttIdCall(std::string_view tail);

// The separator list (Combo3): none, then "A".."F"; the stored Separator is 0 or 10..15.
int SeparatorPosition(Integer stored);
Integer SeparatorStored(int position);

// What OK writes besides the entry: the call list row's type and code cells (mode 0), or the
// PTT-ID box's new text (modes 1 and 2).
struct Written {
  int row = 0;  // 1..100, mode 0
  std::string typeCell;
  std::string codeCell;
  std::string pttIdText;  // modes 1 and 2
};

}  // namespace FrmSpecialData

// The load in a mode, over the 5-Tone grid's current row (the position list shows row - 1, "0"
// for a row below 1) and the stored separator: captions, lists, the ID boxes "12345", the data
// frame shown. In modes 1 and 2 the position list is hidden and Label1(0) names the PTT-ID box.
DialogView FrmSpecialView(int mode, int gridRow, Integer separator);

// OK: stores the chosen separator into the working copy first, whatever follows; then an ID of
// fewer than 5 characters for a data or ANI call shows "900C" and gives nothing (the composer
// stays open). Mode 0 writes the chosen entry's Code, Length and EmptyFlag (standard, period and
// name stay); modes 1 and 2 leave the set alone but for the separator. ownId is the own-ID box's
// text.
std::optional<FrmSpecialData::Written> FrmSpecialStore(const DialogView& shown, int mode, std::string_view ownId,
                                                       FiveToneSet& set);
