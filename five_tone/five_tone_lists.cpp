/*
 * Builds the dialog's fixed item lists from option texts and number ranges. Each call returns a
 * fresh vector, and the item order is what stored positions index into.
 */
#include "five_tone/five_tone_lists.h"

#include "core/binding_table.h"
#include "core/language.h"
#include "platform/number_text.h"

namespace FiveToneLists {

using Binding::Numbers;
using Binding::OptionTexts;

std::vector<std::string> Responses() { return OptionTexts({60057, 60058, 60059}); }
std::vector<std::string> Periods() { return Numbers(30, 100); }
std::vector<std::string> TenMsSteps() { return Numbers(10, 2550, 10); }

std::vector<std::string> Tenths() {
  std::vector<std::string> v;
  // There are 251 items, and position i shows i / 10 with one decimal; for example, position 25
  // shows "2.5".
  for (int i = 0; i <= 250; ++i) v.push_back(NumberText::Format(i / 10.0, "0.0"));
  return v;
}

std::vector<std::string> LongToneTimes() {
  auto v = Numbers(5, 75);
  // The off text takes position 0, so "5" sits at position 1 and LongToneStored gives position +
  // 4.
  v.insert(v.begin(), ModFunLang::GetLangText(1755));
  return v;
}

std::vector<std::string> PauseTimes() { return Numbers(0, 2550, 10); }
std::vector<std::string> PauseCodes() { return {ModFunLang::GetLangText(1755), "B", "C", "D", "F"}; }
std::vector<std::string> DecodeTimes() { return Numbers(0, 2000, 10); }
std::vector<std::string> FirstCodeDelays() { return Numbers(0, 2500, 10); }
std::vector<std::string> InfoCodeNumbers() { return Numbers(1, 16); }

std::vector<std::string> Functions() {
  return OptionTexts({60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100});
}

}  // namespace FiveToneLists
