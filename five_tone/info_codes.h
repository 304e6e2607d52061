#pragma once
// The 16 decode info codes of the five-tone settings: what the 5-Tone dialog's info-code editor
// shows of an entry, what choosing a function does to its response list and name box, how the
// editor is stored into an entry, and the kill, stun and wake-up rules OK checks.
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_view.h"
#include "core/records.h"

namespace FiveToneInfoCodes {

constexpr int kCount = 16;
constexpr int kMaxCodeLength = 12;
constexpr int kMaxNameLength = 7;

// Function list positions (the stored Function).
enum Function : int {
  kNoFunction = 0,
  kSelectiveCall = 1,
  kGroupCall = 2,
  kKill = 3,
  kStun = 4,
  kWakeUp = 5,
  kReset = 6,
  kAllCall = 7,
};

// What choosing a function does: the responses the list offers (the first `responses` of the
// three), the response it sets (-1: the chosen one stays), whether the list can be changed, and
// whether the entry has a name (without one the name box is emptied and disabled). A position the
// list lacks (-1, a damaged Function) offers everything, as function 0 does, and keeps the name.
struct FunctionRule {
  int responses = 3;
  int response = -1;
  bool responseEnabled = true;
  bool nameEnabled = true;
};
FunctionRule RuleOf(int function);
// The items the response list offers under a rule.
std::vector<std::string> OfferedResponses(const FunctionRule& rule);
// The response shown after the rule ran over a list that showed `previous` (-1: none).
int ResponseAfter(const FunctionRule& rule, int previous);

// The editor's controls showing entry `number` (1..16): Frame3's caption, Combo7(0) at the stored
// function and Combo7(1) with the items its rule offers at the stored response (each list without
// a selection where it lacks the stored value), Text5 the first Length digits, Text7 the name
// (empty for functions 0 and 6), and the enabled states of the rule.
DialogView EditorView(const FiveToneInfoCode& entry, int number);

// The editor into an entry: function and response positions (-1, no selection, keeps the stored
// value), the code as typed (no repeat coding) with its Length, the name cut at a NUL (one still
// as the entry shows it keeps its bytes).
void SaveInfoCode(FiveToneInfoCode& entry, int function, int response, std::string_view code,
                  std::string_view name);

// The digits of an entry: the first Length characters of its Code.
std::string Digits(const FiveToneInfoCode& entry);

// The kill, stun and wake-up rules over the 16 entries, as the OPTION keys of the messages OK
// shows, in order; none when they pass. A kill, stun or wake-up code equal to the own ID gives
// 60350 alone; a kill or stun code without any wake-up code 60300; such a code equal to the code
// of a later entry with another function 60301 (empty codes are equal too).
std::vector<int> KillStunWakeMessages(const FiveToneSet& set);

}  // namespace FiveToneInfoCodes
