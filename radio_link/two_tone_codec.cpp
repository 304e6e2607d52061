#include "radio_link/two_tone_codec.h"

#include "core/globals.h"
#include "radio_link/image_bytes.h"
#include "radio_link/image_map.h"

namespace ModComm {
namespace {

using namespace ImageBytes;
using ModGlobeV::DataImage;

// The header byte held by each image byte of 0x0300-0x0317. The record keeps the tones and
// dividers of the format big-endian and the tone boxes little-endian; the image has each of
// them the other way round.
constexpr int kHeaderOfImageByte[24] = {1,  0,  3,  2,  6,  5,  8,  7,  10, 20, 21, 22,
                                        23, 9,  11, 4,  13, 12, 15, 14, 17, 16, 19, 18};
constexpr int kFormatByte = ImageMap::kTwoToneSettings.first + 0x0F;
constexpr int kFormatHeader = 4;
constexpr int kLastFormat = 14;

// Entry layout: the big-endian pairs of the record, low byte first, then the name.
constexpr int kEntryName = 8;
constexpr int kNameSize = 7;

void PutPairLowFirst(int address, const Byte (&pair)[2]) {
  PutByte(address, pair[1]);
  PutByte(address + 1, pair[0]);
}
void GetPairLowFirst(int address, Byte (&pair)[2]) {
  pair[1] = Get(address);
  pair[0] = Get(address + 1);
}

}  // namespace

void SetCommDataBy2Tone() {
  RunEncoder("SetCommDataBy2ToneError", [] {
    const TwoToneSet t = DataImage.Functions.TwoTone;
    for (int i = 0; i < 24; ++i) PutByte(ImageMap::kTwoToneSettings.first + i, t.Header[kHeaderOfImageByte[i]]);
    for (int i = 0; i < ImageMap::kTwoToneCodes.count; ++i) {
      const TwoToneEntry& entry = t.Entries[i];
      MarkEntryInBitmap(ImageMap::kTwoToneBitmap.first, i, entry.Empty);
      const int e = ImageMap::kTwoToneCodes.Address(i);
      PutPairLowFirst(e + 0, entry.DividerA);
      PutPairLowFirst(e + 2, entry.DividerB);
      PutPairLowFirst(e + 4, entry.ToneA);
      PutPairLowFirst(e + 6, entry.ToneB);
      PutName(e + kEntryName, kNameSize, ImageText(entry.Name));
    }
  });
}

void GetCommDataBy2Tone() {
  TwoToneSet t{};
  for (int i = 0; i < 24; ++i) t.Header[kHeaderOfImageByte[i]] = Get(ImageMap::kTwoToneSettings.first + i);
  if (Get(kFormatByte) > kLastFormat) t.Header[kFormatHeader] = 0;
  for (int i = 0; i < ImageMap::kTwoToneCodes.count; ++i) {
    TwoToneEntry& entry = t.Entries[i];
    entry.Empty = EntryEmptyInBitmap(ImageMap::kTwoToneBitmap.first, i);
    const int e = ImageMap::kTwoToneCodes.Address(i);
    GetPairLowFirst(e + 0, entry.DividerA);
    GetPairLowFirst(e + 2, entry.DividerB);
    GetPairLowFirst(e + 4, entry.ToneA);
    GetPairLowFirst(e + 6, entry.ToneB);
    StoreImageText(entry.Name, e + kEntryName, kNameSize);
  }
  DataImage.Functions.TwoTone = t;
}

}  // namespace ModComm
