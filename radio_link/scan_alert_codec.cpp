/*
 * Copies the scan and alarm records between DataImage and their image areas in file form, through
 * ToBytes and FromBytes.
 */
#include "radio_link/scan_alert_codec.h"

#include "core/globals.h"
#include "radio_link/comm_image.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using ModGlobeV::DataImage;

// Both areas hold their records' file form: bytes, then the 16-bit channel references low byte
// first.
template <typename T>
void PutFileForm(const ImageMap::Range& area, const T& record) {
  const auto bytes = ToBytes(record);
  // Each byte is already 0 to 255, so PutByte cannot fail here, and no RunEncoder wraps these
  // calls.
  for (std::size_t i = 0; i < bytes.size(); ++i) ImageBytes::PutByte(area.first + static_cast<int>(i), bytes[i]);
}

template <typename T>
void GetFileForm(const ImageMap::Range& area, T& record) {
  // The decode is given exactly the area's size in bytes, starting at its first address.
  FromBytes(CommData.data() + area.first, static_cast<std::size_t>(area.Size()), record);
}

}  // namespace

void SetCommDataByScan() { PutFileForm(ImageMap::kScan, DataImage.Functions.Scan); }
void GetCommDataByScan() { GetFileForm(ImageMap::kScan, DataImage.Functions.Scan); }
void SetCommDataByAlert() { PutFileForm(ImageMap::kAlarm, DataImage.Functions.Alarm); }
void GetCommDataByAlert() { GetFileForm(ImageMap::kAlarm, DataImage.Functions.Alarm); }

}  // namespace ModComm
