#include "radio_link/scan_alert_codec.h"

#include "core/globals.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

// Both areas are their records' file form: bytes, then the 16-bit channel references low byte
// first.
constexpr int kScan = ImageMap::kScan.first;
constexpr int kPriority1 = kScan + 10;
constexpr int kPriority2 = kScan + 12;
constexpr int kAlarm = ImageMap::kAlarm.first;
constexpr int kEmergencyChannel = kAlarm + 7;

}  // namespace

void SetCommDataByScan() {
  const ScanSet s = DataImage.Functions.Scan;
  const Byte bytes[] = {s.Mode,          s.PriorityMode,  s.RevertChannel, s.RevertTimeA, s.RevertTimeB,
                        s.RxResumeDelay, s.TxResumeDelay, s.ScanType,      s.EntryTone,   s.WaitTime};
  for (int i = 0; i < 10; ++i) PutByte(kScan + i, bytes[i]);
  PutWordLowFirst(kPriority1, s.Priority1);
  PutWordLowFirst(kPriority2, s.Priority2);
}

void GetCommDataByScan() {
  ScanSet& s = DataImage.Functions.Scan;
  Byte* bytes[] = {&s.Mode,          &s.PriorityMode,  &s.RevertChannel, &s.RevertTimeA, &s.RevertTimeB,
                   &s.RxResumeDelay, &s.TxResumeDelay, &s.ScanType,      &s.EntryTone,   &s.WaitTime};
  for (int i = 0; i < 10; ++i) *bytes[i] = Get(kScan + i);
  s.Priority1 = GetWordLowFirst(kPriority1);
  s.Priority2 = GetWordLowFirst(kPriority2);
}

void SetCommDataByAlert() {
  const AlarmSet a = DataImage.Functions.Alarm;
  const Byte head[] = {a.AlarmMode, a.IdType, a.IdCode, a.AlarmTime, a.TxTime, a.RxTime, a.ChannelSelect};
  const Byte tail[] = {a.AlarmCycle, a.AutoDetect, a.PreAlertTime, a.LoneWorkerTime};
  for (int i = 0; i < 7; ++i) PutByte(kAlarm + i, head[i]);
  PutWordLowFirst(kEmergencyChannel, a.EmergencyChannel);
  for (int i = 0; i < 4; ++i) PutByte(kEmergencyChannel + 2 + i, tail[i]);
}

void GetCommDataByAlert() {
  AlarmSet& a = DataImage.Functions.Alarm;
  Byte* head[] = {&a.AlarmMode, &a.IdType, &a.IdCode, &a.AlarmTime, &a.TxTime, &a.RxTime, &a.ChannelSelect};
  Byte* tail[] = {&a.AlarmCycle, &a.AutoDetect, &a.PreAlertTime, &a.LoneWorkerTime};
  for (int i = 0; i < 7; ++i) *head[i] = Get(kAlarm + i);
  a.EmergencyChannel = GetWordLowFirst(kEmergencyChannel);
  for (int i = 0; i < 4; ++i) *tail[i] = Get(kEmergencyChannel + 2 + i);
}

}  // namespace ModComm
