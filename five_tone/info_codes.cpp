/*
 * Supplies the rules and conversions behind the 5-Tone dialog's info-code editor. RuleOf maps a
 * function to what the response list and name box may do. OfferedResponses and ResponseAfter apply
 * that rule when the function changes, EditorView shows an entry under it, and SaveInfoCode writes
 * the editor back. KillStunWakeMessages checks the kill, stun and wake-up entries against the own
 * ID and against each other.
 */
#include "five_tone/info_codes.h"

#include <algorithm>

#include "core/language.h"
#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "five_tone/five_tone_lists.h"

namespace FiveToneInfoCodes {

// Fields are {offered responses, forced response, list enabled, name enabled}. A selective call,
// for example, offers two responses, forces the first, and keeps the name.
FunctionRule RuleOf(int function) {
  switch (function) {
    case kNoFunction: return {3, -1, true, false};
    case kSelectiveCall: return {2, 0, true, true};
    case kGroupCall:
    case kAllCall: return {3, 0, false, true};
    case kKill:
    case kStun:
    case kWakeUp: return {3, 2, false, true};
    case kReset: return {3, 0, false, false};
    default: return {};
  }
}

std::vector<std::string> OfferedResponses(const FunctionRule& rule) {
  auto responses = FiveToneLists::Responses();
  // Cuts the full response list to the rule's count, so a selective call offers only the first two
  // items.
  responses.resize(static_cast<std::size_t>(rule.responses));
  return responses;
}

int ResponseAfter(const FunctionRule& rule, int previous) {
  // A forced response wins; otherwise the previous one stays if it is still offered. For example,
  // 2 stays under function 0 but would become -1 if only 2 were offered.
  if (rule.response >= 0) return rule.response;
  return previous >= 0 && previous < rule.responses ? previous : -1;
}

std::string Digits(const FiveToneInfoCode& entry) {
  // Length is capped at 12 before cutting, so a larger stored Length still yields at most 12
  // characters.
  return entry.Code.Raw().substr(0, std::min<std::size_t>(entry.Length, kMaxCodeLength));
}

DialogView EditorView(const FiveToneInfoCode& entry, int number) {
  DialogView v;
  v.SetText("Frame3", ModFunLang::GetLangText(3005) + std::to_string(number));
  const auto functions = FiveToneLists::Functions();
  // A Function beyond the list shows no selection and gets the default rule.
  const int function = entry.Function < functions.size() ? entry.Function : -1;
  const FunctionRule rule = RuleOf(function);
  v.SetList("Combo7(0)", functions, function);
  const auto responses = OfferedResponses(rule);
  // A stored response the rule no longer offers shows no selection; response 2 under a selective
  // call is one such case.
  const int response = entry.Response < responses.size() ? entry.Response : -1;
  v.SetList("Combo7(1)", responses, response);
  v["Combo7(1)"].enabled = rule.responseEnabled;
  v.SetText("Text5", entry.Length > 0 ? Digits(entry) : std::string());
  v.SetText("Text7", rule.nameEnabled ? ModShowFreFun::TrimAtNul(entry.Name().Value()) : std::string());
  v["Text7"].enabled = rule.nameEnabled;
  return v;
}

void SaveInfoCode(FiveToneInfoCode& entry, int function, int response, std::string_view code,
                  std::string_view name) {
  if (function >= 0) entry.Function = static_cast<Byte>(function);
  if (response >= 0) entry.Response = static_cast<Byte>(response);
  entry.Code.SetRaw(code);
  // The full code is stored, but Length records at most 12 characters.
  entry.Length = static_cast<Byte>(std::min<std::size_t>(code.size(), kMaxCodeLength));
  UneditedText::StoreEdited(entry.Name(), ModShowFreFun::TrimAtNul(name));
}

std::vector<int> KillStunWakeMessages(const FiveToneSet& set) {
  const std::string ownId = ModShowFreFun::TrimAtNul(set.OwnId.Value());
  bool killOrStun = false, wakeUp = false, shared = false;
  const auto& codes = set.InfoCodes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int function = codes[i].Function;
    // Both flags collect over all entries, including those after an entry that matches.
    killOrStun = killOrStun || function == kKill || function == kStun;
    wakeUp = wakeUp || function == kWakeUp;
    if (function != kKill && function != kStun && function != kWakeUp) continue;
    const std::string digits = Digits(codes[i]);
    // A match with the own ID returns at once, dropping any other message found so far.
    if (digits == ownId) return {60350};
    // Only later entries: an earlier entry with another function is not compared.
    for (std::size_t j = i + 1; j < codes.size(); ++j)
      if (codes[j].Function != function && Digits(codes[j]) == digits) shared = true;
  }
  // Messages come in the fixed order 60300, then 60301.
  std::vector<int> messages;
  if (killOrStun && !wakeUp) messages.push_back(60300);
  if (shared) messages.push_back(60301);
  return messages;
}

}  // namespace FiveToneInfoCodes
