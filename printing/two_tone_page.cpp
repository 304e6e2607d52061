// The 2-Tone section of the report: one page of the dialog's two tabs, the decode tab first, and
// its codes in use two to a line, in the words of the 2-Tone dialog's view.
#include <string>
#include <vector>

#include "core/globals.h"
#include "printing/mod_print.h"
#include "signalling/frm_two_tone_view.h"

namespace ModPrint {
namespace {

// A settings row: two labels, each with the control showing its value (Check1: its OFF/ON).
struct SettingsRow {
  const char* label1;
  const char* value1;
  const char* label2;
  const char* value2;
};
constexpr SettingsRow kDecodeRows[] = {
    {"Label2(0)", "Combo2(0)", "Label2(1)", "Combo2(1)"},
    {"Label3(0)", "Text2(0)", "Label3(1)", "Text2(1)"},
    {"Label3(2)", "Text2(2)", "Label3(3)", "Text2(3)"},
};
constexpr SettingsRow kEncodeRows[] = {
    {"Label1(0)", "Combo1(0)", "Label1(1)", "Combo1(1)"},
    {"Label1(2)", "Combo1(2)", "Label1(3)", "Combo1(3)"},
    {"Label1(4)", "Combo1(4)", "Check1", "Check1"},
};

std::string ValueText(const DialogView& v, const char* control) {
  return std::string(control) == "Check1" ? OnOffText(v.Checked(control)) : v.Shown(control);
}

template <std::size_t N>
void PrintSettings(const DialogView& v, const SettingsRow (&rows)[N]) {
  for (const SettingsRow& r : rows)
    PrintReportRow({{10, v.Text(r.label1)}, {35, ValueText(v, r.value1)}, {55, v.Text(r.label2)}, {75, ValueText(v, r.value2)}});
}

// A tab's caption on a line of its own.
void PrintTabCaption(const DialogView& v, int tab) {
  const ControlView* tabs = v.Find("SSTab1");
  PageSurface& p = Printer();
  p.CurrentX = Column(5);
  PrintWithin(tabs && tab < static_cast<int>(tabs->items.size()) ? tabs->items[static_cast<std::size_t>(tab)] : "", p.Width());
}

// The codes in use as the grid shows them (a row whose tone A is empty is not), two to a line:
// the first of a pair at 10, 13, 20, 27 %, the second at 55, 58, 65, 72 %.
void PrintCodeList(const DialogView& v) {
  const ControlView* grid = v.Find("MSHFlexGrid1");
  if (!grid) return;
  constexpr float kColumns[2][4] = {{10, 13, 20, 27}, {55, 58, 65, 72}};
  std::vector<Cell> line;
  int count = 0;
  for (std::size_t r = 1; r < grid->cells.size(); ++r) {
    const auto& row = grid->cells[r];
    if (row.size() < 4 || row[1].empty()) continue;
    const float* at = kColumns[count % 2];
    const std::string texts[4] = {std::to_string(r - 1), row[1], row[2], row[3]};
    for (int k = 0; k < 4; ++k) line.push_back({at[k], texts[k]});
    if (++count % 2 == 0) {
      PrintReportRow(line);
      line.clear();
    }
  }
  if (!line.empty()) PrintReportRow(line);
}

}  // namespace

void Print2Tone() {
  const DialogView v = Frm2ToneView(ModGlobeV::DataImage.Functions.TwoTone);
  PrintOnePage(v.caption, [&] {
    PrintTabCaption(v, 1);
    PrintSettings(v, kDecodeRows);
    Printer().Print(kCrLf);
    PrintTabCaption(v, 0);
    PrintSettings(v, kEncodeRows);
    PrintCodeList(v);
  });
}

}  // namespace ModPrint
