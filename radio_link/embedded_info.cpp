// Placeholder: the embedded record is not decoded yet; the variables keep their values.
#include "radio_link/embedded_info.h"

namespace ModComm {

void GetCommDataByEMG() {}

}  // namespace ModComm
