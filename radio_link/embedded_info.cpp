#include "radio_link/embedded_info.h"

#include <string>

#include "core/frequency_text.h"
#include "core/globals.h"
#include "platform/ansi_codec.h"
#include "radio_link/comm_image.h"

namespace ModComm {

namespace {

constexpr int kBandAddress = 0x0029;
constexpr int kAreaCodeAddress = 0x002A;
constexpr int kAreaCodeLength = 4;

// The bytes of a field from its first address up to the first 00 (or the field's end), in the
// ANSI code page, cut and trimmed as every record text is read, with the writers' NUL after it.
template <std::size_t N>
void DecodeField(int address, int length, FixedText<N>& field) {
  std::string raw;
  for (int a = address; a < address + length && CommData[static_cast<std::size_t>(a)] != 0x00; ++a)
    raw.push_back(static_cast<char>(CommData[static_cast<std::size_t>(a)]));
  field.AssignWithNul(ModShowFreFun::TrimAtNul(AnsiCodec::Decode(raw)));
}

}  // namespace

void GetCommDataByEMG() {
  using namespace ModGlobeV;
  EmgBand = CommData[kBandAddress];

  // The area code alone also ends at an FF byte; each byte is one character.
  std::string area;
  for (int a = kAreaCodeAddress; a < kAreaCodeAddress + kAreaCodeLength; ++a) {
    const std::uint8_t b = CommData[static_cast<std::size_t>(a)];
    if (b == 0x00 || b == 0xFF) break;
    area += AnsiCodec::Decode(&b, 1);
  }
  EmgAreaCode = area + '\0';

  DecodeField(0x0040, 16, EmgSerialNumber);
  DecodeField(0x0050, 16, EmgProductionDate);
  DecodeField(0x0060, 8, EmgBatchNumber);
  DecodeField(0x0068, 4, EmgCustomerCode);
  DecodeField(0x0070, 16, EmgMaintainDate);
  DecodeField(0x0080, 16, EmgDealerCode);
  DecodeField(0x0090, 16, EmgStockDate);
  DecodeField(0x00A0, 16, EmgSellDate);
  DecodeField(0x00B0, 16, EmgSeller);
  DecodeField(0x00C0, 32, EmgMaintainReason);
}

}  // namespace ModComm
