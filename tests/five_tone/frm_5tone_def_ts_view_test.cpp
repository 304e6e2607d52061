// The user-defined standard's tone boxes without a window: shown, checked when left, stored.
#include "five_tone/frm_5tone_def_ts_view.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "view_fixture.h"

using namespace Frm5ToneDefTSData;

namespace {
class Frm5ToneDefTSViewTest : public ViewFixture {};
}  // namespace

TEST_F(Frm5ToneDefTSViewTest, NewDataShowsTheDefaultTable) {
  // The five-tone set of a freshly set-up data image gives the default user tone table.
  const DialogView v = Frm5ToneDefTSView(ModGlobeV::DataImage.Functions.FiveTone);
  EXPECT_EQ(v.caption, "User-Defined Standard");
  const char* tones[] = {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0",
                         "2000.0", "2200.0", "2800.0", "810.0",  "970.0",  "885.0",  "2600.0", "930.0"};
  const char* digits = "0123456789ABCDEF";
  // kTones boxes: each Text1 box shows its tone in tenths, and each Label1 shows the tone digit
  // 0–F.
  for (int i = 0; i < kTones; ++i) {
    EXPECT_EQ(v.Text(ControlName("Text1", i)), tones[i]) << i;
    EXPECT_EQ(v.Text(ControlName("Label1", i)), std::string(1, digits[i]));
  }
  // OK without a change stores every value back.
  FiveToneSet set = ModGlobeV::DataImage.Functions.FiveTone;
  // Storing an unchanged view has to give back the same set, so showing a value and storing it
  // again must lose nothing.
  Frm5ToneDefTSStore(v, set);
  EXPECT_TRUE(set == ModGlobeV::DataImage.Functions.FiveTone);
}

// A box left by the focus, then stored by OK.
TEST_F(Frm5ToneDefTSViewTest, BoxCheckAndRounding) {
  struct Case {
    const char* typed;
    const char* checked;
    int stored;
  };
  // CheckedText turns an empty, invalid or too-low entry into "288.5" and a too-high one into
  // "3106.0", and keeps any other text as typed. StoredTenths rounds a half to the even tenth:
  // 1000.25 gives 10002, 1000.75 gives 10008, 999.95 gives 10000.
  const Case cases[] = {
      {"", "288.5", 2885},        {".", "288.5", 2885},          {"1.2.3", "288.5", 2885},
      {"288.4", "288.5", 2885},   {"288.5", "288.5", 2885},      {"3106", "3106", 31060},
      {"3106.5", "3106.0", 31060}, {"3200", "3106.0", 31060},    {"1000", "1000", 10000},
      {"1000.25", "1000.25", 10002}, {"1000.75", "1000.75", 10008}, {"999.95", "999.95", 10000},
      {"500.15", "500.15", 5002},  {"500.14", "500.14", 5001},   {"500.151", "500.151", 5002},
      {"2885.", "2885.", 28850},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string checked = CheckedText(c.typed);
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(StoredTenths(checked), c.stored);
  }
  EXPECT_EQ(StoredTenths("x"), std::nullopt);
  // 99999 would be 999990 tenths, which does not fit in 16 bits.
  EXPECT_EQ(StoredTenths("99999"), std::nullopt) << "beyond 16 bits";
  // Zero shows without a leading digit, as ".0".
  EXPECT_EQ(ToneText(0), ".0");
  EXPECT_EQ(ToneText(2885), "288.5");
}

// A box that holds no number leaves its entry as it was.
TEST_F(Frm5ToneDefTSViewTest, StoreSkipsABoxWithoutANumber) {
  FiveToneSet set = ModGlobeV::DataImage.Functions.FiveTone;
  DialogView v = Frm5ToneDefTSView(set);
  v.SetText("Text1(0)", "1500");
  // "abc" is not a number, so tone 3 keeps its default 1270.0, stored as 12700.
  v.SetText("Text1(3)", "abc");
  Frm5ToneDefTSStore(v, set);
  EXPECT_EQ(set.UserTones[0], 15000);
  EXPECT_EQ(set.UserTones[3], 12700);
}
