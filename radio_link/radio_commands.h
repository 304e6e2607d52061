#pragma once
// The main window's radio commands: read the whole radio, write it, read its embedded
// information. Each sets the exchange mode, opens the port, prepares the radio image and starts
// the exchange; the result arrives in ModCommFun::FinishComm. While an exchange runs they do
// nothing.
namespace RadioCommands {

// Read (menu and toolbar): offers to save modified data, asks for confirmation, then shows the
// progress dialog, which starts the exchange and is closed by its end.
void mnuProRead_Click();
// Write (menu and toolbar): asks for confirmation, encodes the data into the image and, when
// that succeeded, shows the progress dialog.
void MnuProWrite_Click();
// Reads the embedded information: no question and no progress dialog.
void ReadRMGDataFromRadio();

}  // namespace RadioCommands
