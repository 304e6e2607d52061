/*
 * DTMF value rules. RepairOnLoad pulls the list positions, separator, group code, pause, side tone
 * and code lengths of a DtmfSet into range, and replaces an own ID that is not all digits.
 * IsNumeric accepts digits with at most one inner D. AfterSeparatorChange and AfterOwnIdChange
 * rewrite a code that has the form "three digits, separator, ID" or "separator, ID" so that it
 * follows a new separator or ID. CodeText and StoreCode convert between a fixed code field with
 * its length and display text, and ComposeSpecialCall builds the ANI or PTT-ID call text.
 */
#include "signalling/dtmf_rules.h"

#include <algorithm>
#include <cctype>

#include "core/trim_at_nul.h"
#include "core/pub_fun.h"
#include "platform/ansi_codec.h"

namespace DtmfRules {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// Positions beyond a list of `count` items, negative ones included, become 0.
void RepairPosition(Integer& value, int count) {
  if (value < 0 || value >= count) value = 0;
}

}  // namespace

bool IsNumeric(std::string_view text) {
  const std::size_t d = text.find('D');
  // Text is split at the first D, and both sides must be non-empty digits. Example: "12D34"
  // passes, while "D12", "12D" and "1D2D3" fail.
  if (d == std::string_view::npos) return AllDigits(text);
  return AllDigits(text.substr(0, d)) && AllDigits(text.substr(d + 1));
}

std::string FillOnRight(std::string text) {
  while (text.size() < kShortCodeLength) text.push_back('0');
  return text;
}

void RepairOnLoad(DtmfSet& d) {
  RepairPosition(d.Ani, 2);
  RepairPosition(d.SendTime, 7);
  RepairPosition(d.PttId, 4);

  // Only digits reach the radio, so an ID such as "1D2" or " 12", numbers though they may be,
  // is not kept.
  std::string id = ModShowFreFun::TrimAtNul(d.OwnId.Raw());
  // An ID longer than kShortCodeLength also becomes "000"; a shorter all-digit ID is padded with
  // zeros.
  id = AllDigits(id) && id.size() <= kShortCodeLength ? FillOnRight(id) : "000";
  d.OwnId.SetRaw(id);

  // A separator outside 10..15 becomes 14, and a group code outside 10..15 becomes 9.
  if (d.Separator < 10 || d.Separator > 15) d.Separator = 14;
  if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = 9;
  RepairPosition(d.DecodeResponse, 3);
  // Valid delays are positions 0..250.
  RepairPosition(d.FirstDigitDelay, 251);
  // A pause of 4 or less, negatives included, becomes 0.
  if (d.PauseTime <= 4) d.PauseTime = 0;
  if (d.Sidetone < 0 || d.Sidetone > 1) d.Sidetone = 0;

  // A negative length cannot be shown, and no radio write could send it.
  auto length = [](Integer& l) { l = std::max<Integer>(l, 0); };
  for (auto& c : d.Codes) length(c.Length);
  length(d.PttIdBegin.Length);
  length(d.PttIdEnd.Length);
  length(d.KillCode.Length);
  length(d.StunCode.Length);
}

std::string AfterSeparatorChange(std::string_view code, std::string_view id, std::string_view sep) {
  // Example: "123A456" with ID "456" and new separator "B" becomes "123B456". A lone "D" is not
  // numeric, so it also counts as a separator.
  if (code.size() == 7 && IsNumeric(code.substr(0, 3)) && IsNumeric(code.substr(4)) && code.substr(4) == id &&
      !IsNumeric(code.substr(3, 1)))
    return std::string(code.substr(0, 3)) + std::string(sep) + std::string(code.substr(4));
  if (code.size() == 4 && IsNumeric(code.substr(1)) && code.substr(1) == id && !IsNumeric(code.substr(0, 1)))
    return std::string(sep) + std::string(code.substr(1));
  return std::string(code);
}

std::string AfterOwnIdChange(std::string_view code, std::string_view sep, std::string_view id) {
  // The old ID is not compared here. Example: "123E456" with separator "E" and new ID "789"
  // becomes "123E789", and the result's length follows the new ID.
  if (code.size() == 7 && IsNumeric(code.substr(0, 3)) && IsNumeric(code.substr(4)) && code.substr(3, 1) == sep)
    return std::string(code.substr(0, 4)) + std::string(id);
  if (code.size() == 4 && IsNumeric(code.substr(1)) && code.substr(0, 1) == sep)
    return std::string(code.substr(0, 1)) + std::string(id);
  return std::string(code);
}

template <std::size_t N>
std::string CodeText(const FixedText<N>& code, Integer length) {
  std::string raw = code.Raw();
  // A length below N truncates the raw text, with negatives taken as 0, and the text is then cut
  // at the first NUL. Example: length 3 over "1234" gives "123".
  if (length < static_cast<Integer>(N)) raw.resize(static_cast<std::size_t>(std::max<Integer>(length, 0)));
  raw = raw.substr(0, raw.find('\0'));
  return ModPubFun::DtmfCodeToText(AnsiCodec::Decode(raw));
}

template <std::size_t N>
void StoreCode(std::string_view text, FixedText<N>& code, Integer& length) {
  // The length counts characters as AnsiCodec splits them, capped at N.
  const std::size_t chars = AnsiCodec::SplitChars(text).size();
  length = static_cast<Integer>(std::min(chars, N));
  code.Assign(ModPubFun::DtmfTextToCode(text));
}

// The templates are defined only in this file, so only code fields of 24 and 14 characters can use
// them.
template std::string CodeText(const FixedText<24>&, Integer);
template std::string CodeText(const FixedText<14>&, Integer);
template void StoreCode(std::string_view, FixedText<24>&, Integer&);
template void StoreCode(std::string_view, FixedText<14>&, Integer&);

std::optional<std::string> ComposeSpecialCall(int callType, std::string party, std::string_view sep,
                                              std::string id) {
  // The ID is padded before use. ANI gives the padded party, the separator and the ID; PTT-ID
  // gives the separator and the ID; any other call type gives no text.
  id = FillOnRight(std::move(id));
  if (callType == kCallAni) return FillOnRight(std::move(party)) + std::string(sep) + id;
  if (callType == kCallPttId) return std::string(sep) + id;
  return std::nullopt;
}

}  // namespace DtmfRules
