/*
 * Forwards three start-up steps to the radio-link and test-data modules; LoadFrmLink shows the
 * link test and always returns true.
 */
#include "app/startup_steps.h"

#include "core/test_data.h"
#include "radio_link/dialogs/load_frm_link.h"
#include "radio_link/set_comm.h"

namespace StartupSteps {

void CheckComPort() { ModSetComm2::CheckSavedComPort(); }

bool LoadFrmLink() {
  RadioLinkQt::ShowLoadFrmLink();
  return true;
}

void CheckTestMode() { ModTestData::CheckTestMode(); }

}  // namespace StartupSteps
