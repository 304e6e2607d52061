#pragma once
// Start-up steps whose windows and engines live in the radio link. Each keeps its place in the
// start-up order; until its module is part of the program it does nothing.
namespace StartupSteps {

// When the saved port (ModGlobeV::ComPort) is not among the system's ports, takes the first
// port the system lists (0 when there is none).
void CheckComPort();

// Shows the first-run link test modally; a radio that answered clears ModGlobeV::IsFirstRun.
// Returns false when the program has no link test to show: the start-up then goes on as on any
// later run and leaves the setting for the test to come. The program always has it.
bool LoadFrmLink();

// Switches the factory test mode on when its marker file says so.
void CheckTestMode();

}  // namespace StartupSteps
