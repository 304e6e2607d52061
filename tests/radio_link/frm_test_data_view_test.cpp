// The test-data editor's view and store, without a window.
#include "radio_link/frm_test_data_view.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/language.h"

namespace {

// Byte n is 0xA0 + n, so box 31 shows BF and every box differs from the others.
ModTestData::TestBytes Counting() {
  ModTestData::TestBytes bytes{};
  for (int n = 0; n < ModTestData::kTestDataSize; ++n) bytes[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(0xA0 + n);
  return bytes;
}

}  // namespace

TEST(FrmTestDataView, ShowsEveryByteOfTheCopyAndStoresItBack) {
  ModGlobeV::Language = 2;
  const DialogView view = FrmTestDataView(Counting());
  EXPECT_EQ(view.caption, "测试数据");
  EXPECT_EQ(view.Text("Label1(31)"), "UHF 1846 低噪");
  EXPECT_EQ(view.Text("Text1(0)"), "A0") << "the radio's own bytes travel with the copy";
  EXPECT_EQ(view.Text("Text1(31)"), "BF");
  EXPECT_EQ(FrmTestDataFileFilter(), "测试数据文件 (*.ted)");
  ModGlobeV::Language = 1;
  EXPECT_EQ(FrmTestDataView(Counting()).Text("Command1(1)"), "&Save");

  ModTestData::TestBytes stored{};
  // -1 means every box was taken. Storing the unedited view reproduces the bytes exactly.
  EXPECT_EQ(FrmTestDataStore(view, stored), -1);
  EXPECT_EQ(stored, Counting());
}

// Each box is read as hexadecimal and must fit a byte: "0FF" is taken as 0xFF, while "100", "G1"
// and an empty box are refused. A refusal returns the index of the first bad box.
TEST(FrmTestDataView, StoreTakesEveryBoxOrNone) {
  const struct {
    int box;
    const char* text;
    int refused;          // -1: taken
    std::uint8_t stored;  // the box's byte when taken
  } cases[] = {
      {7, "a5", -1, 0xA5}, {7, "5", -1, 0x05}, {7, "0FF", -1, 0xFF},
      {12, "", 12, 0},     {20, "G1", 20, 0},   {3, "100", 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DialogView shown = FrmTestDataView(Counting());
    shown.At("Text1", c.box).text = c.text;
    // Box 25 comes after every tested box, so a refused case must report the earlier box.
    shown.At("Text1", 25).text = "";  // a later empty box: the first one counts
    // In the cases that should be taken, box 25 gets "00" so that the whole store succeeds and
    // byte 25 becomes 0.
    if (c.refused < 0) shown.At("Text1", 25).text = "00";
    ModTestData::TestBytes copy = Counting();
    EXPECT_EQ(FrmTestDataStore(shown, copy), c.refused);
    auto expected = Counting();
    if (c.refused < 0) {
      expected[static_cast<std::size_t>(c.box)] = c.stored;
      expected[25] = 0;
    }
    EXPECT_EQ(copy, expected) << "refused: the copy unchanged";
  }
}
