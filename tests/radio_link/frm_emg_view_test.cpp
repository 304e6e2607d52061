// The embedded-information viewer's view, without a window: what the viewer and the printed
// report show.
#include "radio_link/frm_emg_view.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "image_fixture.h"
#include "radio_link/embedded_info.h"
#include "view_fixture.h"

namespace {

class FrmEMGViewTest : public ViewFixture {};

}  // namespace

// The fourteen label and value pairs as the report prints them, row 10 joining two captions.
TEST_F(FrmEMGViewTest, HoldsEveryPrintedRowInBothLanguages) {
  // Fills the embedded record in the image with band byte 1 and decodes it into the globals the
  // view reads.
  image_test::ReadEmbeddedRecord();
  ModGlobeV::EmgModel = "OTHER";  // the radio's model is not shown
  // Each pair is a caption control and its value control, in the order the report prints them.
  // That order is not control-index order: Label1(8) comes before Label1(6).
  const std::pair<const char*, const char*> rows[14] = {
      {"Label2", "Text1(0)"},     {"Label1(0)", "Text1(6)"},  {"Label1(9)", "Text1(7)"},  {"Label1(1)", "Combo1(0)"},
      {"Label1(2)", "Combo1(1)"}, {"Label1(3)", "Text1(1)"},  {"Label1(4)", "Text1(2)"},  {"Label1(5)", "Text1(3)"},
      {"Label1(8)", "Text1(5)"},  {"Label1(6)", "Text1(4)"},  {"Label1(10)", "Text1(8)"}, {"Label1(11)", "Text1(9)"},
      {"Label1(12)", "Text1(10)"}, {"Label1(13)", "Text1(11)"},
  };
  // Most values are the texts ReadEmbeddedRecord wrote. "Band 2" follows from its band byte of 1.
  // The radio type is the program's model, not the "OTHER" set above.
  const char* values[14] = {"0086",  "B-7",        "C01",        "VZ7140KR",   "Band 2", "SN12345678901234", "2024-05-01",
                            "2024-06-02", "V1.01", "New battery", "D-42", "2024-07-03", "2024-08-04", "Mr. Lee"};
  const struct {
    Integer language;
    const char* title;
    const char* labels[14];
    // Under language 2 the description caption is empty.
    const char* description;  // Label1(7), printed after Label1(6)
  } cases[] = {
      {1, "Embedded Message",
       {"Area Code", "Manufacture Code", "User Code", "Radio Type", "Frequency", "Serial Number", "Producted Date",
        "Maintained Date", "Version", "Maintained", "Dealer Code", "Stock Date", "Sell Date", "Seller"},
       "Description"},
      {2, "嵌入信息",
       {"销售区号", "生产批号", "客户代码", "机型", "频段", "序列号", "出厂日期", "维修日期", "固件版本", "维修原因",
        "经销商代码", "入库时间", "销售时间", "经手人"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ModGlobeV::Language = c.language;
    const DialogView view = FrmEMGView();
    EXPECT_EQ(view.caption, c.title);
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(view.Text(rows[i].first), c.labels[i]) << rows[i].first;
      EXPECT_EQ(view.Shown(rows[i].second), values[i]) << rows[i].second;
    }
    EXPECT_EQ(view.Text("Label1(7)"), c.description);
    // The model box lists a single item.
    EXPECT_EQ(view.Find("Combo1(0)")->items.size(), 1u) << "the program's model alone";
  }
}

TEST_F(FrmEMGViewTest, BandOneForAnyBandButTheSecond) {
  // Only band 1 shows "Band 2"; 0, 255 and any other value show "Band 1". The list always holds
  // both names.
  for (const auto& [band, shown] : {std::pair<Integer, const char*>{0, "Band 1"}, {1, "Band 2"}, {255, "Band 1"}}) {
    ModGlobeV::EmgBand = band;
    const DialogView view = FrmEMGView();
    EXPECT_EQ(view.Shown("Combo1(1)"), shown) << band;
    EXPECT_EQ(view.Find("Combo1(1)")->items, (ModPubFun::ItemList{"Band 1", "Band 2"}));
  }
}
