// The DTMF section of the report: one page of the settings and the 20 codes in the words of the
// DTMF dialog's view. Reading the view repairs the live DTMF record, as opening the dialog does.
#include <string>

#include "core/globals.h"
#include "printing/mod_print.h"
#include "signalling/frm_dtmf_view.h"

namespace ModPrint {
namespace {

// The settings rows: label, the control showing the value.
constexpr struct {
  const char* label;
  const char* value;
} kSettings[] = {
    {"Label3(1)", "Combo1(1)"},   {"Label3(2)", "Combo1(2)"},   {"Label3(4)", "Text3"},
    {"Label3(5)", "Combo1(5)"},   {"Label3(6)", "Combo1(6)"},   {"Label3(7)", "Combo1(7)"},
    {"Label3(8)", "Combo1(8)"},   {"Label3(9)", "Combo1(9)"},   {"Label3(10)", "Combo1(10)"},
    {"Label3(11)", "Combo1(11)"}, {"Label3(12)", "Combo1(12)"},
};

}  // namespace

void PrintDTMF() {
  const DialogView v = FrmDTMFView(ModGlobeV::DataImage.Functions.Dtmf);
  PrintOnePage(v.caption, [&] {
    for (const auto& row : kSettings) PrintReportRow({{10, v.Text(row.label)}, {50, v.Shown(row.value)}});
    PrintReportRow({{10, v.Text("Check1")}, {50, OnOffText(v.Checked("Check1"))}});
    for (int i = 0; i < FrmDTMFBoxes::kCount; ++i)
      PrintReportRow({{10, v.Text(ControlName("Label1", i))}, {35, v.Text(ControlName("Text2", i))}});
  });
}

}  // namespace ModPrint
