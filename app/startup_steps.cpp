#include "app/startup_steps.h"

namespace StartupSteps {

void CheckComPort() {}

bool LoadFrmLink() { return false; }

void CheckTestMode() {}

}  // namespace StartupSteps
