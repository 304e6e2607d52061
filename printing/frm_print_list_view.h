#pragma once
// The view of the print dialog FrmPrintList (printing/dialogs/frm_print_list.*) and what its OK
// does, without a window.
//
// Controls: Check1(0..9), one box per position of the print run (ModPrint): their captions the
// section names in the current language (Check1(9) text 2600), every box clear; Check1(1) and
// Check1(2) hidden; a box whose section is not there disabled. The buttons CommandSelAll,
// CommandClrAll and CommandSet with the print texts' captions (OK and Cancel, Command1 and
// Command2, get theirs from ModPrintEnglish::SetOKCancelCaption).
// The window's caption is "打印列表" in both languages.
#include "core/dialog_view.h"

DialogView FrmPrintListView();

// A box that counts for "Select all", "Clear all" and OK: shown, with a section to print.
bool IsPrintableChoice(int position);

// Copies the ten boxes' ticks into ModPrint::PrintChoice.
void SavePrintChoice(const DialogView& shown);

// OK: without a printable box ticked, the warning and nothing else; otherwise the ticks are
// saved and the run prints. True when the dialog closes: the run went through.
bool FrmPrintListOK(const DialogView& shown);
