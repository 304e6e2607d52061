#include "radio_link/comm_search.h"

#include "radio_link/comm_engine.h"

namespace ModTestComm {

void StartSearchComm() { ModCommFun::FinishComm(false); }

}  // namespace ModTestComm
