/*
 * Builds the special-call composer's dialog view for a mode and, on OK, turns the shown controls
 * into a coded call. FrmSpecialView fills the captions, lists and ID boxes, and FrmSpecialStore
 * reads the same controls back. In list mode, OK writes the chosen entry of the set and returns
 * the row's cells. In the two PTT-ID modes, OK returns only the coded text for the box. The stored
 * separator is read as 0 or 10..15 and mapped to and from the Combo3 positions 0..6.
 */
#include "five_tone/frm_special_view.h"

#include <algorithm>

#include "core/binding_table.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "five_tone/five_tone_calls.h"
#include "five_tone/frm_5tone_view.h"

namespace FrmSpecialData {

namespace {

using FiveToneCalls::kSelfId;

// Separators are stored as 10..15, and each stored value v shows as the letter 'A' + v - 10.
constexpr int kFirstSeparator = 10;  // "A"
constexpr int kLastSeparator = 15;   // "F"

std::string Option(int key) { return ModFunLang::GetOptionText(key); }

ModPubFun::ItemList CallTypes() { return {Option(60073), "ANI", "PTTID"}; }

// Position 0 is the "none" option text and positions 1..6 are "A".."F", which is the order
// SeparatorPosition and SeparatorStored rely on.
ModPubFun::ItemList Separators() {
  ModPubFun::ItemList items = {Option(60318)};
  for (int v = kFirstSeparator; v <= kLastSeparator; ++v) items.push_back(std::string(1, static_cast<char>('A' + v - 10)));
  return items;
}

// The repeat coding's "no tone before": the data call's first digit is coded as the first tone.
constexpr std::string_view kNoToneBefore = "X";

}  // namespace

int MessageLength(int mode) { return mode == kIntoList ? kListMessageLength : kPttIdMessageLength; }

std::string MessageDigits(std::string_view message) {
  std::string digits;
  // The cast to uint8_t keeps characters above 0x7F from going negative before they become two
  // digits, so "A" gives "41".
  for (char c : message) digits += ModPubFun::ByteToHex2(static_cast<std::uint8_t>(c));
  return digits;
}

std::string DataCall(std::string_view id, std::string_view message) {
  // Only the "E1" + ID + "E" head is repeat-coded; the message digits are appended after the
  // coding, unchanged.
  return ModPubFun::EncodeRepeatDigits("E1" + std::string(id) + "E", kNoToneBefore) + MessageDigits(message);
}

std::string AniCall(std::string_view id, std::string_view separator, std::string_view tail) {
  return std::string(id) + std::string(separator) + std::string(tail);
}

std::string PttIdCall(std::string_view tail) { return "E6" + std::string(tail); }

int SeparatorPosition(Integer stored) {
  // Stored 10..15 maps to positions 1..6, for example 12 to 3 ("C"); any other stored value shows
  // position 0, none.
  return stored >= kFirstSeparator && stored <= kLastSeparator ? stored - kFirstSeparator + 1 : 0;
}

Integer SeparatorStored(int position) {
  // Positions 1..6 map back to 10..15; 0, -1 (no selection) or anything above 6 stores 0.
  return static_cast<Integer>(position > 0 && position <= kLastSeparator - kFirstSeparator + 1
                                  ? position + kFirstSeparator - 1
                                  : 0);
}

}  // namespace FrmSpecialData

DialogView FrmSpecialView(int mode, int gridRow, Integer separator) {
  using namespace FrmSpecialData;
  DialogView v;
  v.caption = Option(60062);
  // Label1(0) names the PTT-ID begin box (60302) or end box (60303), and the position list (60063)
  // in list mode.
  v.SetText("Label1(0)", Option(mode == kIntoPttIdBegin ? 60302 : mode == kIntoPttIdEnd ? 60303 : 60063));
  const auto positions = Binding::Numbers(0, kPositions - 1);
  // The list holds "0".."99" and is searched by text, so grid row 5 selects "4"; a row below 1
  // selects the first item.
  v.SetList("Combo1(0)", positions,
            gridRow < 1 ? 0 : ModPubFun::SelectComboTextPosition(positions, std::to_string(gridRow - 1)));
  v["Combo1(0)"].visible = mode == kIntoList;
  v.SetText("Label1(1)", Option(60064));
  // Every load starts on the data call, with the data frame shown and the ANI frame hidden.
  v.SetList("Combo1(1)", CallTypes(), kDataCall);
  v.SetText("CommandOK", Option(60024));
  v.SetText("CommandCancel", Option(60025));
  v.SetText("Frame2", Option(60073));
  v["Frame2"].visible = true;
  v.SetText("Label2(0)", Option(60076));
  v.SetText("Text1(0)", "12345");
  v.SetText("Label3", Option(60077));
  v.SetText("Text2", "");
  v.SetText("Frame4", "ANI");
  v["Frame4"].visible = false;
  v.SetText("Label2(1)", Option(60076));
  v.SetText("Text1(1)", "12345");
  v.SetText("Label5", Option(60313));
  v.SetList("Combo3", Separators(), SeparatorPosition(separator));
  return v;
}

std::optional<FrmSpecialData::Written> FrmSpecialStore(const DialogView& shown, int mode, std::string_view ownId, FiveToneSet& set) {
  using namespace FrmSpecialData;
  // The separator is written before the ID check, so a rejected ID still changes the set's
  // Separator.
  const int separatorPosition = shown.Index("Combo3");
  set.Separator() = SeparatorStored(separatorPosition);

  const int type = shown.Index("Combo1(1)");
  // An ANI call reads its ID from the ANI frame's box; data and PTT-ID calls read Text1(0), though
  // a PTT-ID call never uses the ID.
  const std::string idBox = type == kAniCall ? "Text1(1)" : "Text1(0)";
  const std::string id = shown.Text(idBox);
  // The ID takes the own ID's rule and message: 5 characters.
  if ((type == kDataCall || type == kAniCall) && !Frm5ToneData::CheckOwnId(id)) return std::nullopt;

  const std::string message = shown.Text("Text2");
  // The letter is taken only when one is chosen; "none" leaves the separator empty, so an ANI call
  // is the ID directly followed by the tail.
  const std::string separator = separatorPosition > 0 ? shown.Shown("Combo3") : std::string();
  Written w;
  // In the PTT-ID modes the own ID replaces the placeholder, and the whole text, message digits
  // included, is coded in one pass.
  if (mode != kIntoList) {
    std::string text;
    switch (type) {
      case kDataCall: text = "E1" + id + "E" + MessageDigits(message); break;
      case kAniCall: text = AniCall(id, separator, ownId); break;
      default: text = PttIdCall(ownId); break;
    }
    w.pttIdText = ModPubFun::EncodeRepeatTones(text, ownId);
    return w;
  }

  // With no selection, Index returns a negative value, which is clamped to entry 0.
  const int position = std::max(shown.Index("Combo1(0)"), 0);
  FiveToneCode& entry = set.Codes[static_cast<std::size_t>(position)];
  std::string code;
  switch (type) {
    case kDataCall:
      code = DataCall(id, message);
      // The code cell shows the ID, the 60084 option text and the message as typed, not its
      // digits.
      w.codeCell = id + " " + Option(60084) + message;
      break;
    case kAniCall:
      // The list stores the placeholder kSelfId in place of the own ID.
      code = ModPubFun::EncodeRepeatTones(AniCall(id, separator, kSelfId), ownId);
      w.codeCell = id + separator;
      break;
    default:
      // A PTT-ID call leaves the code cell empty.
      code = ModPubFun::EncodeRepeatTones(PttIdCall(kSelfId), ownId);
      break;
  }
  entry.Code.SetRaw(code);
  // Length is capped at the Code field's size, so an over-long code is recorded at most that long.
  entry.Length = static_cast<Byte>(std::min<std::size_t>(code.size(), decltype(FiveToneCode::Code)::Size));
  // EmptyFlag is 1 only for an empty code.
  entry.EmptyFlag() = code.empty() ? 1 : 0;
  // The grid row is one more than the position, so position 4 is row 5.
  w.row = position + 1;
  w.typeCell = shown.Shown("Combo1(1)");
  return w;
}
