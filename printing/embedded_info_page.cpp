// The embedded-information section of the report: one page of the radio's production and dealer
// record in the words of the embedded-information viewer's view.
#include <string>

#include "printing/mod_print.h"
#include "radio_link/frm_emg_view.h"

namespace ModPrint {
namespace {

// The rows: label, the control showing the value. The maintenance reason's two captions stand one
// above the other in the viewer; the report joins them on one line.
constexpr struct {
  const char* label;
  const char* value;
} kRows[] = {
    {"Label2", "Text1(0)"},     {"Label1(0)", "Text1(6)"},   {"Label1(9)", "Text1(7)"},
    {"Label1(1)", "Combo1(0)"}, {"Label1(2)", "Combo1(1)"},  {"Label1(3)", "Text1(1)"},
    {"Label1(4)", "Text1(2)"},  {"Label1(5)", "Text1(3)"},   {"Label1(8)", "Text1(5)"},
    {nullptr, "Text1(4)"},      {"Label1(10)", "Text1(8)"},  {"Label1(11)", "Text1(9)"},
    {"Label1(12)", "Text1(10)"}, {"Label1(13)", "Text1(11)"},
};

}  // namespace

void PrintEmbeddedInfo() {
  const DialogView v = FrmEMGView();
  PrintOnePage(PrintText(ModPrintEnglish::EmbeddedInfoText), [&] {
    for (const auto& row : kRows) {
      const std::string label = row.label ? v.Text(row.label) : v.Text("Label1(6)") + " " + v.Text("Label1(7)");
      PrintReportRow({{10, label}, {35, v.Shown(row.value)}});
    }
  });
}

}  // namespace ModPrint
