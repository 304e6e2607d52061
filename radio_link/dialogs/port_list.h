#pragma once
// The list of serial ports shared by the port dialog and the first-run test: one item per port
// the system has now, "COM33 (/dev/ttyUSB0)", carrying the port number as its data. Selecting an
// item by port and taking the port from an item always go through that number, never the text.
class QComboBox;

namespace ModSetComm2 {

// Fills the list and selects the item of `keptPort`, or the first item when that port is not
// listed; nothing is selected in an empty list. Returns the port kept from now on: the selected
// item's number, 0 with no item. A list that has not changed is left as it is, so a refresh does
// not disturb a user who has it open.
int FillPortList(QComboBox* list, int keptPort);

// The port number of the chosen item; 0 when none is chosen.
int ChosenPort(const QComboBox* list);

}  // namespace ModSetComm2
