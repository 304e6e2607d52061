// The whole report in one run: the sections in their order whatever order they were ticked in, the
// page numbers running on, and the configuration as it was but for the DTMF load's repairs, also
// after a failed run.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/language.h"
#include "full_configuration.h"
#include "print_fixture.h"
#include "report_rows.h"

namespace {


class ReportRunTest : public PrintFixture {};

// What the configuration and the edit copies hold.
struct Snapshot {
  DataImage image = ModGlobeV::DataImage;
  std::array<ChannelRecord, kMaxChannels> channels = ModGlobeV::ChannelList;
  FunctionSet functionEdit = ModGlobeV::FunctionEdit;
  OptionSet optionEdit = ModGlobeV::OptionEdit;
  CommBook bookEdit = ModGlobeV::CommBookEdit;
  ChannelRecord current = ModGlobeV::CurrentChannelRecord;
};

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_TRUE(a.image == b.image);
  EXPECT_TRUE(a.image.Functions.Dtmf == b.image.Functions.Dtmf);
  EXPECT_TRUE(a.channels == b.channels);
  EXPECT_TRUE(a.functionEdit == b.functionEdit);
  EXPECT_TRUE(a.optionEdit == b.optionEdit);
  EXPECT_TRUE(a.bookEdit == b.bookEdit);
  EXPECT_TRUE(a.current == b.current);
}

}  // namespace

// Ticked in any order: channels, function settings, DTMF, 2-Tone, 5-Tone (over pages titled
// "5Tone"), book, embedded information, alarm; every page numbered on from the one before.
TEST_F(ReportRunTest, EverySectionInItsOrderWithPageNumbersRunningOn) {
  FillFullConfiguration(7);
  RecordingSurface& s = Print({9, 3, 7, 0, 5, 8, 4, 6});
  EXPECT_EQ(ModPrint::PrintDone, -1);
  EXPECT_TRUE(prompter.texts().empty());
  std::vector<std::string> titles;
  for (int sheet = 1; sheet <= s.sheets(); ++sheet) {
    const auto rows = RowsOfSheet(s, sheet);
    ASSERT_FALSE(rows.empty()) << sheet;
    const std::string title = TextsOf(rows[0])[0];
    if (titles.empty() || titles.back() != title) titles.push_back(title);
    EXPECT_EQ(s.OnSheet(sheet).back(), "- " + std::to_string(sheet) + " -");
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Channel Information", "Function Settings", "DTMF", "2-Tone", "5-Tone",
                                              "5Tone", "Communication Book", "Embedded Message", "Emergency Alarm"}));
  EXPECT_EQ(s.sheets(), 2 + 3 + 3 + 3);  // channels, three one-page sections, 5-Tone, three more
  EXPECT_TRUE(s.finished());
}

// A print changes nothing of the configuration or of the dialogs' edit copies but the DTMF
// record's repairs, which opening the DTMF dialog makes too; so also a run that fails part-way,
// after the DTMF section or before it.
TEST_F(ReportRunTest, APrintLeavesTheDataButForTheDtmfRepair) {
  const struct {
    const char* name;
    std::function<void(RecordingSurface&)> arrange;
    bool failFirstAlarm;  // the last section fails
    bool dtmfRead;
    bool done;
  } cases[] = {
      {"the whole run", {}, false, true, true},
      {"the alarm section fails", {}, true, true, false},
      {"the printer fails on the first page", [](RecordingSurface& s) { s.failAtDrawing = 3; }, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModMain::InitProgramState();
    FillFullConfiguration(7);
    // Values the dialogs' loads repair, and edit copies that are not the live records.
    FunctionSet& f = ModGlobeV::DataImage.Functions;
    f.Dtmf.Separator = 3;
    f.Dtmf.Sidetone = 5;
    f.Dtmf.OwnId.Assign("1D");
    f.TwoTone.Header[11] = 5;
    f.FiveTone.Period() = 20;
    f.FiveTone.Codes[3].Standard = 16;
    f.Option.DisplayStyle = 7;
    f.Alarm.AutoDetect = 3;
    ModGlobeV::FunctionEdit.Option.DisplayMode = 2;
    ModGlobeV::OptionEdit.SquelchLeft = 9;
    ModGlobeV::CommBookEdit[0].Slot = 77;
    ModGlobeV::CurrentChannelRecord.Number = 300;

    Snapshot expected;
    if (c.dtmfRead) {  // the DTMF load's repairs of the values set above
      DtmfSet& d = expected.image.Functions.Dtmf;
      d.Separator = 14;
      d.Sidetone = 0;
      d.OwnId.SetRaw("000");
    }
    TestSections sections;
    if (c.failFirstAlarm) sections.Use(9, [] { throw std::runtime_error("no alarm"); });
    surface = std::make_unique<RecordingSurface>();
    if (c.arrange) c.arrange(*surface);
    device.Answer({surface.get()});
    ModPrint::PrintChoice = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, c.done ? -1 : 0);
    ExpectSame(Snapshot{}, expected);
  }
}
