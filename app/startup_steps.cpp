#include "app/startup_steps.h"

#include "radio_link/set_comm.h"

namespace StartupSteps {

void CheckComPort() { ModSetComm2::CheckSavedComPort(); }

bool LoadFrmLink() { return false; }

void CheckTestMode() {}

}  // namespace StartupSteps
