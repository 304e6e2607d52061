#pragma once
// The program's start-up procedure: language, constants, settings files, the initial
// configuration and the splash. The splash then opens the main window.
class frmSplash;

namespace Startup {

// Runs the start-up in its order and shows the splash. Returns nullptr when the program ends
// before any window (the first-run test closed before a radio answered).
frmSplash* Run();

}  // namespace Startup
