// The emergency-alarm section of the report: one page of the alarm and lone-worker settings in
// the words of the emergency-alarm dialog's view.
#include "core/globals.h"
#include "printing/mod_print.h"
#include "signalling/frm_alert_view.h"

namespace ModPrint {
namespace {

// Label1/Combo1 of these indexes: the emergency group (7) is a choice the dialog never stores.
constexpr int kAlarmRows[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

}  // namespace

void PrintEmergencyAlarm() {
  const DialogView v = FrmAlertView(ModGlobeV::DataImage.Functions.Alarm);
  PrintOnePage(v.caption, [&] {
    for (int i : kAlarmRows)
      PrintReportRow({{10, v.Text(ControlName("Label1", i))}, {45, v.Shown(ControlName("Combo1", i))}});
    // The lone-worker group: its caption alone, its rows indented.
    PrintReportRow({{10, v.Text("Frame1")}});
    PrintReportRow({{15, v.Text("Check1")}, {50, OnOffText(v.Checked("Check1"))}});
    for (int j = 0; j < 2; ++j)
      PrintReportRow({{15, v.Text(ControlName("Label2", j))}, {50, v.Shown(ControlName("Combo2", j))}});
  });
}

}  // namespace ModPrint
