// The embedded production and dealer record: where each field lies in the image and how its
// bytes become text.
#include "radio_link/embedded_info.h"

#include <functional>

#include "core/defaults.h"
#include "core/trim_at_nul.h"
#include "image_fixture.h"

namespace {

using image_test::Bytes;
using image_test::PutImage;
namespace G = ModGlobeV;

// Each decoded field with its place, as the viewer shows it (cut before the NUL, trimmed).
struct Field {
  const char* name;
  int address;
  int length;
  std::function<std::string()> shown;
};
template <std::size_t N>
std::function<std::string()> Shown(const FixedText<N>& f) {
  return [&f] { return ModShowFreFun::TrimAtNul(f.Value()); };
}
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"serial number", 0x0040, 16, Shown(G::EmgSerialNumber)},
      {"production date", 0x0050, 16, Shown(G::EmgProductionDate)},
      {"batch number", 0x0060, 8, Shown(G::EmgBatchNumber)},
      {"customer code", 0x0068, 4, Shown(G::EmgCustomerCode)},
      {"maintenance date", 0x0070, 16, Shown(G::EmgMaintainDate)},
      {"dealer code", 0x0080, 16, Shown(G::EmgDealerCode)},
      {"stock date", 0x0090, 16, Shown(G::EmgStockDate)},
      {"sell date", 0x00A0, 16, Shown(G::EmgSellDate)},
      {"seller", 0x00B0, 16, Shown(G::EmgSeller)},
      {"maintenance reason", 0x00C0, 32, Shown(G::EmgMaintainReason)},
  };
  return fields;
}
std::string AreaCode() { return ModShowFreFun::TrimAtNul(G::EmgAreaCode); }

class EmbeddedRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
    ModDataDefine::InitEmbeddedInfo();
  }
  static void Fill(std::uint8_t byte) {
    for (int a = 0x0020; a < 0x0100; ++a) ModComm::CommData[static_cast<std::size_t>(a)] = byte;
  }
  static Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
};

TEST_F(EmbeddedRecord, EachFieldComesFromItsOwnPlace) {
  Fill(0x00);
  ModComm::CommData[0x0029] = 1;
  PutImage(0x002A, Text("0042"));
  // Every field full to its last byte with its own letters, so a field that read into its
  // neighbour, or stopped short, shows it.
  char letter = 'A';
  for (const Field& f : Fields()) PutImage(f.address, Bytes(static_cast<std::size_t>(f.length), letter++));
  ModComm::GetCommDataByEMG();

  EXPECT_EQ(G::EmgBand, 1);
  EXPECT_EQ(AreaCode(), "0042");
  letter = 'A';
  for (const Field& f : Fields()) EXPECT_EQ(f.shown(), std::string(static_cast<std::size_t>(f.length), letter++)) << f.name;
  EXPECT_EQ(G::EmgVersion, "V1.01") << "the program's own";
  EXPECT_EQ(G::EmgModel, "VZ714KR");
}

TEST_F(EmbeddedRecord, ARadioFullOfFF) {
  Fill(0xFF);
  ModComm::GetCommDataByEMG();
  EXPECT_EQ(G::EmgBand, 255);
  EXPECT_EQ(AreaCode(), "") << "FF ends the area code";
  // FF ends no other field: each shows all of its bytes.
  for (const Field& f : Fields()) {
    std::string all;
    for (int i = 0; i < f.length; ++i) all += "\u00FF";
    EXPECT_EQ(f.shown(), all) << f.name;
  }
}

TEST_F(EmbeddedRecord, ARadioFullOfZeros) {
  Fill(0x00);
  ModComm::GetCommDataByEMG();
  EXPECT_EQ(G::EmgBand, 0);
  EXPECT_EQ(AreaCode(), "");
  for (const Field& f : Fields()) EXPECT_EQ(f.shown(), "") << f.name;
  EXPECT_EQ(G::EmgVersion, "V1.01");
}

TEST_F(EmbeddedRecord, FieldsEndAtTheirFirstZero) {
  Fill(0x00);
  PutImage(0x002A, Bytes{'1', '2', 0xFF, '4'});
  PutImage(0x0040, Text("SN-123"));
  PutImage(0x0047, Text("LEFTOVER"));  // after the 00 that ends the serial number
  PutImage(0x00B0, Text("Seller  "));  // trailing spaces are trimmed
  ModComm::GetCommDataByEMG();
  EXPECT_EQ(AreaCode(), "12");
  EXPECT_EQ(G::EmgSerialNumber.Value(), std::string("SN-123") + '\0' + std::string(9, ' '));
  EXPECT_EQ(ModShowFreFun::TrimAtNul(G::EmgSeller.Value()), "Seller");
}

TEST_F(EmbeddedRecord, DoubleByteMaintenanceReason) {
  CodePageScope gbk(AnsiCodec::CodePage::Gbk);
  Fill(0x00);
  // 16 characters of two bytes each fill the 32 bytes of the field.
  const std::string reason = "更换电池更换天线更换外壳更换按键";
  const std::string bytes = AnsiCodec::Encode(reason);
  ASSERT_EQ(bytes.size(), 32u);
  PutImage(0x00C0, Text(bytes));
  ModComm::GetCommDataByEMG();
  EXPECT_EQ(ModShowFreFun::TrimAtNul(G::EmgMaintainReason.Value()), reason);
  EXPECT_EQ(AnsiCodec::SplitChars(reason).size(), 16u);
}

}  // namespace
