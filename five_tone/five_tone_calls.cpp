/*
 * Reads and rewrites the five-tone calls of a FiveToneSet and the six texts of their call-grid
 * rows: 0 number, 1 type, 2 code, 3 standard, 4 period, 5 name. Rewriting for the own ID splits a
 * call into a five-digit called ID, an optional separator and an own-ID tail. Grid edits reach
 * both the entry and its row through SaveGridCell and CommitCode. CodeRow builds a row from an
 * entry that RepairCode has already brought into range.
 */
#include "five_tone/five_tone_calls.h"

#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "core/language.h"
#include "core/pub_fun.h"
#include "five_tone/tone_standards.h"
#include "platform/number_text.h"

namespace FiveToneCalls {

namespace {

bool EndsWithSelfId(std::string_view s) { return s.ends_with(kSelfId); }

// Whether a call with own ID carries a separator before it: 11 characters with the own ID, 12
// with the placeholder.
bool HasSeparator(std::string_view s) {
  // With a five-character called ID, 5 + 1 + 5 = 11 (own ID) or 5 + 1 + 6 = 12 (placeholder) means
  // a separator is present; 10, or 11 ending in the placeholder, means there is none.
  return (s.size() == 11 && !EndsWithSelfId(s)) || (s.size() == 12 && EndsWithSelfId(s));
}

// The called ID of a call with own ID, and its separator when it carries one.
std::string CalledIdPart(std::string_view code, std::string_view trimmed) {
  // Each "E" among the five called-ID digits becomes the character before it; the separator at
  // index 5 is copied as stored.
  std::string r = Mid5ToneNoE(code, 1, 5);
  if (HasSeparator(trimmed)) r += code[5];
  return r;
}

// The message of a data call: two hexadecimal digits per character after the eighth; a pair
// that is no printable character shows "?".
std::string DataMessage(std::string_view code, std::size_t trimmedLength) {
  std::string r;
  // trimmedLength must be at least 8 because the subtraction is unsigned; CodeRow checks this. A
  // length of 12 gives (12 - 8) / 2 = 2 pairs, read at indexes 8-9 and 10-11.
  for (std::size_t k = 1; k <= (trimmedLength - 8) / 2; ++k) {
    const std::size_t at = 2 * k + 6;  // 0-based position of the pair's first digit
    // A digit past the end counts as -1, as does a negative HexDigitValue result, and either makes
    // the pair show '?'; "41" gives 4 * 16 + 1 = 65, which is 'A'.
    const int hi = at < code.size() ? ModPubFun::HexDigitValue(code[at]) : -1;
    const int lo = at + 1 < code.size() ? ModPubFun::HexDigitValue(code[at + 1]) : -1;
    const int c = hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
    r += c >= 32 && c <= 126 ? static_cast<char>(c) : '?';
  }
  return r;
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string Mid5ToneNoE(std::string_view text, int start, int length) {
  std::string r;
  for (int i = 0; i < length; ++i) {
    const int pos = start + i - 1;  // 0-based
    if (pos < 0 || pos >= static_cast<int>(text.size())) continue;
    char c = text[pos];
    // The replacement reads the original text, not the replaced one, so "1EE" gives "11E".
    if (c == 'E' && pos > 0) c = text[pos - 1];
    r += c;
  }
  return r;
}

std::string FitToLength(std::string_view text, int length) {
  // A negative length is taken as 0; "123" at length 5 gives "123EE", and at length 2 gives "12".
  std::string r(text.substr(0, std::max(length, 0)));
  if (static_cast<int>(r.size()) < length) r.append(length - r.size(), 'E');
  return r;
}

void ReplaceSelfIDInCodes(FiveToneSet& set, std::string_view previousOwnId, std::string_view ownId) {
  auto retarget = [&](FiveToneCode& entry) {
    std::string code = entry.Code.Raw();
    if (TrimBlanks(code).size() <= 1) return;
    // This is done before the own-ID test below, so that test sees the rebuilt text; Length is
    // left as it was.
    if (code.starts_with("E2") || code.starts_with("E6")) code = code.substr(0, 2) + std::string(ownId);
    const std::string s = ModShowFreFun::TrimAtNul(code);
    if (ModPubFun::IsCallWithSelfId(s, previousOwnId)) code = CalledIdPart(code, s) + std::string(ownId);
    entry.Code.SetRaw(code);
  };
  for (auto& entry : set.Codes) retarget(entry);
  retarget(set.PttIdBegin);
  retarget(set.PttIdEnd);
}

void StoreCallForm(FiveToneCode& code, std::string_view ownId) {
  std::string s = ModShowFreFun::TrimAtNul(code.Code.Raw());
  // A call of two characters or fewer keeps its bytes; only its Length is recounted.
  if (s.size() > 2) {
    if (s.starts_with("E2") || s.starts_with("E6")) s = s.substr(0, 2) + std::string(ownId);
    s = ModShowFreFun::TrimAtNul(s);
    // The tail removed is six characters for the placeholder, otherwise five: "12345-SelfID"
    // becomes "12345-" plus the own ID.
    if (ModPubFun::IsCallWithSelfId(s, ownId))
      s = s.substr(0, s.size() - (EndsWithSelfId(s) ? kSelfId.size() : 5)) + std::string(ownId);
    code.Code.SetRaw(ModPubFun::EncodeRepeatTones(TrimBlanks(s), ownId));
  }
  // The characters of the call, so a short call's NUL padding is not counted.
  code.Length = static_cast<Byte>(TrimBlanks(ModShowFreFun::TrimAtNul(code.Code.Raw())).size());
}

std::string CommitCode(FiveToneCode& code, std::string_view typed, std::string_view ownId) {
  std::string s = ModPubFun::EncodeRepeatTones(typed, ownId);
  if (s.size() > static_cast<std::size_t>(kMaxCodeLength)) s.resize(kMaxCodeLength);
  code.Code.SetRaw(s);
  code.Length = static_cast<Byte>(s.size());
  code.EmptyFlag() = s.empty() ? 1 : 0;
  return s;
}

void SaveGridCell(FiveToneCode& code, std::array<std::string, 6>& row, int col, std::string_view editorText,
                  int editorPosition, std::string_view ownId) {
  auto number = [](std::string_view text) { return static_cast<Byte>(NumberText::Val(text)); };
  switch (col) {
    case 2:
      row[2] = CommitCode(code, editorText, ownId);
      break;
    case 3:
      code.Standard = static_cast<Byte>(editorPosition);
      // An empty period cell gets "70", so the newly chosen standard always comes with a period.
      if (row[4].empty()) row[4] = PeriodText(kDefaultPeriod);
      code.Period = number(row[4]);
      row[3] = editorText;
      break;
    case 4:
      code.Period = number(editorText);
      row[4] = editorText;
      break;
    case 5:
      row[5] = ModShowFreFun::TrimAtNul(editorText);
      UneditedText::StoreEdited(code.Name, row[5]);
      break;
    default:
      break;
  }
}

void ChooseStandard(FiveToneCode& code, std::array<std::string, 6>& row, std::string_view standard) {
  const int period = ToneStandards::DefaultPeriod(standard);
  code.Period = static_cast<Byte>(period);
  row[4] = std::to_string(period);
}

void ClearSpecialCall(FiveToneCode& code, std::array<std::string, 6>& row) {
  code.Length = 0;
  code.Code.SetRaw("");
  row[1].clear();
  row[2].clear();
}

void RepairCode(FiveToneCode& code, bool repairPeriod) {
  if (code.Length > kMaxCodeLength) code.Length = 0;
  if (code.Standard >= ToneStandards::kCount) code.Standard = 0;
  if (repairPeriod && (code.Period < 30 || code.Period > 100)) code.Period = kDefaultPeriod;
}

std::string PeriodText(int period) {
  return std::to_string(period >= 30 && period <= 100 ? period : kDefaultPeriod);
}

RowCaptions CurrentRowCaptions() {
  return {ModFunLang::GetOptionText(60073), ModFunLang::GetOptionText(60084), ToneStandards::ListItems()};
}

std::array<std::string, 6> CodeRow(int n, const FiveToneCode& code, std::string_view ownId,
                                   const RowCaptions& captions) {
  std::array<std::string, 6> row;
  row[0] = std::to_string(n - 1);
  auto standardName = [&](int i) {
    return i >= 0 && i < static_cast<int>(captions.standards.size()) ? captions.standards[i] : std::string();
  };
  // An empty entry shows only standard 0 and the default period; columns 1, 2 and 5 stay empty.
  if (code.EmptyFlag() != 0) {
    row[3] = standardName(0);
    row[4] = PeriodText(kDefaultPeriod);
    return row;
  }
  const std::string raw = code.Code.Raw();
  const std::string_view t = TrimBlanks(raw);
  const std::string s = ModShowFreFun::TrimAtNul(raw);
  bool plain = true;
  if (t.size() > 1) {
    // The called ID comes from the 1-based positions 3..7, after the "E1" prefix. It is followed
    // by eight blanks, the message caption and the decoded message.
    if (raw.starts_with("E1") && t.size() >= 8) {
      row[1] = captions.dataCall;
      row[2] = Mid5ToneNoE(raw, 3, 5) + std::string(8, ' ') + captions.message + DataMessage(raw, t.size());
      plain = false;
    } else if (raw.starts_with("E6") && t.size() >= 6) {
      row[1] = "PTTID";
      plain = false;
    }
    // This test is not exclusive with the ones above: a data or PTT-ID call that IsCallWithSelfId
    // accepts ends up shown as "ANI" with its called ID.
    if (ModPubFun::IsCallWithSelfId(s, ownId)) {
      row[1] = "ANI";
      row[2] = CalledIdPart(raw, s);
      plain = false;
    }
  }
  // A plain call shows its NUL-trimmed code brought to Length, padded with "E" when Length is
  // longer; a Length of 0 shows an empty cell.
  if (plain) row[2] = FitToLength(s, code.Length);
  row[3] = standardName(code.Standard);
  row[4] = PeriodText(code.Period);
  row[5] = ModShowFreFun::TrimAtNul(code.Name.Value());
  return row;
}

}  // namespace FiveToneCalls
