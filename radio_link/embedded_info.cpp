#include "radio_link/embedded_info.h"

#include <string>

#include "core/globals.h"
#include "core/trim_at_nul.h"
#include "platform/ansi_codec.h"
#include "radio_link/image_bytes.h"

namespace ModComm {

namespace {

constexpr int kBandAddress = 0x0029;
constexpr int kAreaCodeAddress = 0x002A;
constexpr int kAreaCodeLength = 4;

bool IsNul(std::uint8_t b) { return b == 0x00; }

// The bytes of a field from its first address up to the first 00 (or the field's end), in the
// ANSI code page, cut and trimmed as every record text is read, with the writers' NUL after it.
template <std::size_t N>
void DecodeField(int address, int length, FixedText<N>& field) {
  const std::string raw = ImageBytes::ReadImageText(address, length, IsNul).bytes;
  field.AssignWithNul(ModShowFreFun::TrimAtNul(AnsiCodec::Decode(raw)));
}

}  // namespace

void GetCommDataByEMG() {
  using namespace ModGlobeV;
  EmgBand = ImageBytes::Get(kBandAddress);

  // The area code alone also ends at an FF byte; each byte is one character.
  std::string area;
  for (const char c : ImageBytes::ReadImageText(kAreaCodeAddress, kAreaCodeLength, ImageBytes::IsNulOrFF).bytes)
    area += AnsiCodec::Decode(std::string_view(&c, 1));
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
