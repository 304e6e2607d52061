// The 5-Tone section of the report: the settings, the side tone and the PTT-ID codes in the words
// of the 5-Tone dialog's view (after its repairs), the decode info codes and the call list from an
// unrepaired copy of the record in their stored form; the call list runs over further pages.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/list_rules.h"
#include "core/trim_at_nul.h"
#include "five_tone/five_tone_calls.h"
#include "five_tone/five_tone_lists.h"
#include "five_tone/frm_5tone_view.h"
#include "five_tone/info_codes.h"
#include "printing/mod_print.h"

namespace ModPrint {
namespace {

// The call list breaks its page once the position reaches this share of the height.
constexpr float kBreakPercent = 95;

// The item at a position of a list, "" outside it.
std::string ItemAt(const ModPubFun::ItemList& items, int position) {
  return ModPubFun::GetComboItemOrDefault(position, items, -1);
}

// What the section prints beside the copy: the dialog's view and the lists and headings it reads.
struct FiveToneForm {
  DialogView view;
  std::vector<std::string> gridHeader;
  ModPubFun::ItemList functions;
  ModPubFun::ItemList standards;
  // Not the items of the info-code editor's response list, which the function of the code it
  // shows may have cut short.
  ModPubFun::ItemList responses = FiveToneLists::Responses();

  explicit FiveToneForm(DialogView v) : view(std::move(v)) {
    if (const ControlView* grid = view.Find("MSHFlexGrid1"); grid && !grid->cells.empty()) gridHeader = grid->cells[0];
    if (const ControlView* list = view.Find("Combo7(0)")) functions = list->items;
    if (const ControlView* list = view.Find("Combo2")) standards = list->items;
  }
  std::string Heading(int col) const { return ItemAt(gridHeader, col); }
};

void PrintSettings(const DialogView& v) {
  PrintReportRow({{10, v.Text("Label1(0)")}, {35, v.Text("Text2")}, {55, v.Text("Label1(1)")}, {75, v.Shown("Combo1(1)")}});
  // Indexes 10 to 12 (the pause code, the decode time, the first code's delay) are not printed.
  for (int i = 2; i <= 8; i += 2) {
    PrintReportRow({{10, v.Text(ControlName("Label1", i))},
                    {35, v.Shown(ControlName("Combo1", i))},
                    {55, v.Text(ControlName("Label1", i + 1))},
                    {75, v.Shown(ControlName("Combo1", i + 1))}});
  }
  PrintReportRow({{10, v.Text("Check1")}, {35, OnOffText(v.Checked("Check1"))}});
}

void PrintInfoCodes(const FiveToneForm& form, const FiveToneSet& copy) {
  const DialogView& v = form.view;
  PrintReportRow({{10, v.Text("Label3")},
                  {25, v.Text("Label4(0)")},
                  {40, v.Text("Label4(1)")},
                  {60, v.Text("Label4(2)")},
                  {80, v.Text("Label4(3)")}});
  for (int i = 1; i <= FiveToneInfoCodes::kCount; ++i) {
    const FiveToneInfoCode& code = copy.InfoCodes[static_cast<std::size_t>(i - 1)];
    PrintReportRow({{10, std::to_string(i)},
                    {25, ItemAt(form.functions, code.Function)},
                    {40, ItemAt(form.responses, code.Response)},
                    {60, FiveToneInfoCodes::Digits(code)},
                    {80, ModShowFreFun::TrimAtNul(code.Name().Value())}});
  }
}

void PrintPttIds(const FiveToneForm& form) {
  const DialogView& v = form.view;
  PrintReportRow({{35, form.Heading(2)}, {65, form.Heading(3)}, {80, form.Heading(4)}});
  for (int i = 0; i < 2; ++i) {
    PrintReportRow({{10, v.Text(ControlName("Frame1", i))},
                    {35, v.Text(ControlName("Text4", i))},
                    {65, v.Shown(ControlName("Combo4", i))},
                    {80, v.Shown(ControlName("Combo5", i))}});
  }
}

void PrintCallHeading(const FiveToneForm& form) {
  PrintReportRow({{10, form.Heading(0)}, {15, form.Heading(2)}, {55, form.Heading(3)}, {70, form.Heading(4)}, {92, form.Heading(5)}});
}

// A call's code as stored, without blanks at either end; like every stored text it ends at a NUL.
std::string CallText(const FiveToneCode& code) {
  const std::string text = ModShowFreFun::TrimAtNul(code.Code.Value());
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Entry n (1..100) of the call list: its number n - 1 and its call as stored.
void PrintCall(const FiveToneForm& form, int n, const FiveToneCode& code) {
  PrintReportRow({{10, std::to_string(n - 1)},
                  {15, CallText(code)},
                  {55, ItemAt(form.standards, code.Standard)},
                  {70, FiveToneCalls::PeriodText(code.Period)},
                  {92, ModShowFreFun::TrimAtNul(code.Name.Value())}});
}

// The entries whose Length names a call (1 up to the longest call a record holds; 0 or above it
// lists no call), whatever their empty flag says.
std::vector<int> ListedEntries(const FiveToneSet& copy) {
  std::vector<int> listed;
  for (int n = 1; n <= static_cast<int>(copy.Codes.size()); ++n) {
    const int length = copy.Codes[static_cast<std::size_t>(n - 1)].Length;
    if (length >= 1 && length <= FiveToneCalls::kMaxCodeLength) listed.push_back(n);
  }
  return listed;
}

// A continuation page: its header, the section's short title and the call-list heading.
void StartContinuationPage(const FiveToneForm& form) {
  PrintPageFoot();
  Printer().NewPage();
  PrintPageHead();
  PrintSectionTitle(PrintText(ModPrintEnglish::FiveToneText));
  Printer().Print(kCrLf);
  PrintCallHeading(form);
}

}  // namespace

void Print5Tone() {
  const FiveToneForm form(Frm5ToneView(ModGlobeV::DataImage.Functions, ModGlobeV::DataImage.FiveToneDecodeTime).view);
  const FiveToneSet copy = ModGlobeV::DataImage.Functions.FiveTone;
  PageSurface& p = Printer();

  PrintPageHead();
  PrintSectionTitle(form.view.caption);
  PrintSettings(form.view);
  PrintInfoCodes(form, copy);
  PrintPttIds(form);
  const std::vector<int> listed = ListedEntries(copy);
  p.Print(kCrLf);
  PrintCallHeading(form);

  const float height = static_cast<float>(p.Height());
  const double breakLine = height - height * (100 - kBreakPercent) / 100;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const int n = listed[k];
    PrintCall(form, n, copy.Codes[static_cast<std::size_t>(n - 1)]);
    if (p.CurrentY >= breakLine && k + 1 < listed.size()) StartContinuationPage(form);
  }
  PrintPageFoot();
  p.NewPage();
}

}  // namespace ModPrint
