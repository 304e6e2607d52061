#pragma once
// The scan and the emergency-alarm areas of the radio image (ModComm). The conversion order
// runs them only while their feature switches are on. No failure path: every value fits.

namespace ModComm {

void SetCommDataByScan();
void GetCommDataByScan();
void SetCommDataByAlert();
void GetCommDataByAlert();

}  // namespace ModComm
