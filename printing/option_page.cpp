// The function-settings section of the report: one page of 22 rows in the words of the
// function-settings dialog's view.
#include <string>

#include "printing/mod_print.h"
#include "signalling/frm_option_view.h"

namespace ModPrint {
namespace {

// The boxes of the power-on text the report prints: the first seven of fourteen.
constexpr int kPowerOnBoxes = 7;
// The display mode whose option list (Combo1(18)) the dialog shows beside it.
constexpr int kChannelDisplay = 1;
// The lists printed after the display mode, each under its Label1 of the same index.
constexpr int kLists[] = {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};

// The power-on text's boxes joined, a blank for each empty box.
std::string PowerOnText(const DialogView& v) {
  std::string text;
  for (int i = 0; i < kPowerOnBoxes; ++i) {
    const std::string box = v.Text(ControlName("Text1", i));
    text += box.empty() ? " " : box;
  }
  return text;
}

}  // namespace

void PrintOption() {
  const DialogView v = FrmOptionView();
  PrintOnePage(v.caption, [&] {
    PrintReportRow({{10, v.Text("Label2")}, {35, PowerOnText(v)}});
    // The display mode and, for channel display, its option run together.
    std::string mode = v.Shown("Combo1(0)");
    if (v.Index("Combo1(0)") == kChannelDisplay) mode += v.Shown("Combo1(18)");
    PrintReportRow({{10, v.Text("Label1(0)")}, {50, mode}});
    for (int i : kLists) PrintReportRow({{10, v.Text(ControlName("Label1", i))}, {50, v.Shown(ControlName("Combo1", i))}});
    // Boxes 2 and 3 print although the dialog never shows them.
    for (int i = 1; i <= 3; ++i) {
      const std::string box = ControlName("Check1", i);
      PrintReportRow({{10, v.Text(box)}, {55, OnOffText(v.Checked(box))}});
    }
  });
}

}  // namespace ModPrint
