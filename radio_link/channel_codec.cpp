// Placeholder: the channel records are not converted yet; both entries leave the image and the
// channel lists as they are.
#include "radio_link/channel_codec.h"

namespace ModComm {

void SetCommDataByFrequency() {}
void GetCommDataByFrequency() {}

}  // namespace ModComm
