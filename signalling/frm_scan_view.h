#pragma once
// The view and store of the scan dialog FrmScan (signalling/dialogs/frm_scan.*), without a
// window. The dialog works on its own copy of the ScanSet. Its load repairs the copy (a revert
// channel the priority mode does not offer, an entry tone above 1) and writes it back to the live
// record at once, so the repairs stay after Cancel; OK writes the whole copy.
#include <string>
#include <vector>

#include "core/binding_table.h"
#include "core/control_enables.h"
#include "core/dialog_view.h"
#include "core/records.h"

namespace ScanRules {

// The master revert list (Combo2): the eight revert choices whose position RevertChannel holds.
ModPubFun::ItemList MasterRevertList();
// The master positions the revert list (Combo1(6)) offers for a priority mode; none without one.
std::vector<int> OfferedReverts(int priorityMode);

// The revert list for a priority mode, showing the master item at revertChannel when offered,
// else its first item; revertChannel becomes the master position of the shown item.
ControlView RevertList(const ModPubFun::ItemList& master, int priorityMode, Byte& revertChannel);
// The master position of a revert choice (0 for none).
Byte RevertChannelOf(const ModPubFun::ItemList& master, const std::string& shown);

// The enabling rule for the scan mode and priority mode shown: mode 0 disables every setting,
// mode 1 enables them but the priority channel lists the priority mode does not use (the lists
// Combo1(3) and Combo1(5), never shown, go with them); no mode changes nothing.
Enables ScanEnables(int mode, int priorityMode);

// The lines of the dialog's lists and check box bound to ScanSet fields. The revert channel stays
// outside: it is a position in the master list, shown by its text in a list of the priority mode.
const Binding::Table<ScanSet>& Bindings();

}  // namespace ScanRules

// The dialog's load: copies DataImage.Functions.Scan into `working`, repairs it and writes it back
// to the live record, and returns what the dialog then shows: the caption (text 2400), the labels
// (Label1(0) 2402, (1) 2403, (2) 2404, (4) 2405, (6) 2406, (7..12) 2407-2412; Label1(3), (5),
// (11), (12) never shown), Check1 (2413), every list with its shown item, the hidden lists
// (Combo1(3), Combo1(5) empty, Combo1(11), Combo1(12) carrying their values, Combo2 the master
// revert list) and the enabled states of the enabling rule.
DialogView FrmScanView(ScanSet& working);

// The user's picks that store at once, by the master revert list Combo2 the view holds:
// a priority mode (Combo1(1)) returns the revert list Combo1(6) of the mode, showing the copy's
// revert choice when offered, else its first item, and the copy's RevertChannel becomes the
// master position of the item shown; a revert choice (Combo1(6)) goes into the copy.
ControlView FrmScanPriorityModeClick(const DialogView& shown, ScanSet& working);
void FrmScanRevertClick(const DialogView& shown, ScanSet& working);

// OK: the controls' values into the copy (hidden ones normalised to what they show).
void FrmScanStore(const DialogView& shown, ScanSet& working);
