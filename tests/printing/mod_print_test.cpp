// The print run and the page frame on a recording surface: line ends, pages, header, footer,
// report rows, the order of sections, failures and the capped line advance.
#include "printing/mod_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "print_fixture.h"

namespace {

using ModPrint::Printer;

constexpr double kLine10 = 97;  // a 10-point line of the fake metrics

// One page of a section: its header, its title and footer, and a new page.
void TitledPage(const std::string& title) {
  ModPrint::PrintPageHead();
  ModPrint::PrintSectionTitle(title);
  ModPrint::PrintPageFoot();
  Printer().NewPage();
}

class PrintRunTest : public PrintFixture {};

}  // namespace

// A print ends its line; CR LF inside a text starts further lines at the left edge.
TEST(PageSurfaceTest, PrintEndsItsLineAndBreaksAtCrLf) {
  const struct {
    const char* text;
    std::vector<std::pair<double, double>> drawnAt;  // x, y of each line drawn
    double yAfter;                                   // in lines below the start
  } cases[] = {
      {"A", {{100, 50}}, 1},
      {"A\r\n", {{100, 50}}, 2},
      {"A\r\nB", {{100, 50}, {0, 50 + kLine10}}, 2},
      {"A\r\n\r\n", {{100, 50}}, 3},
      {"", {}, 1},
      {"\r\nB", {{0, 50 + kLine10}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    RecordingSurface s;
    s.CurrentX = 100;
    s.CurrentY = 50;
    s.Print(c.text);
    ASSERT_EQ(s.texts().size(), c.drawnAt.size());
    for (std::size_t i = 0; i < c.drawnAt.size(); ++i) {
      EXPECT_EQ(s.texts()[i].x, c.drawnAt[i].first);
      EXPECT_EQ(s.texts()[i].y, c.drawnAt[i].second);
    }
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_DOUBLE_EQ(s.CurrentY, 50 + c.yAfter * kLine10);
  }
}

// A new page counts at once but takes effect only when something is drawn after it: the job's
// last new page leaves no blank sheet, and a job with nothing drawn hands nothing over.
TEST(PageSurfaceTest, NewPageTakesEffectOnlyBeforeTheNextDrawing) {
  const struct {
    std::vector<std::string> steps;  // a text to print, or "|" for a new page
    int sheets;
    int page;
    bool handedOver;
  } cases[] = {
      {{"a", "|"}, 1, 2, true},
      {{"a", "|", "b", "|"}, 2, 3, true},
      {{"a", "|", "|", "b"}, 2, 3, true},
      {{"a", "|", ""}, 1, 2, true},
      {{}, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps));
    RecordingSurface s;
    for (const auto& step : c.steps) {
      if (step == "|") s.NewPage();
      else s.Print(step);
    }
    EXPECT_EQ(s.Page(), c.page);
    s.EndDoc();
    EXPECT_EQ(s.sheets(), c.sheets);
    EXPECT_EQ(s.finished(), c.handedOver);
  }
}

// The header in both languages on a page tall enough for the fonts' own line heights: the title
// centred, in 25 points where it fits the width, else as large as fits; the date line and the
// model and file rows bold, then the position two lines below the file row in the plain 10-point
// font; the footer centred at 97 %.
TEST_F(PrintRunTest, HeaderAndFooterInBothLanguages) {
  const char* english = "LRP7140KR_USA Radio Programming Information";  // 43 characters
  const struct {
    Integer language;
    double W;
    const char* title;
    double titleSize;
    const char* model;
    const char* file;
  } cases[] = {
      {1, 6000, english, 25, "Model Type", "File Name"},
      {1, 4800, english, 22, "Model Type", "File Name"},  // 43 x 125 = 5375 wider than the page
      {2, 4800, "LRP7140KR_USA 对讲机编程信息", 25, "机型类型", "文件名"},
  };
  constexpr double H = 20000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.W);
    ModFunLang::SetLanguage(c.language);
    const double W = c.W;
    ModGlobeV::DataFileName = "/home/user/radio/site A.dat";
    double xAfter = -1, yAfter = -1, sizeAfter = -1;
    bool boldAfter = true;
    UseSection(0, [&] {
      ModPrint::PrintPageHead();
      xAfter = Printer().CurrentX;
      yAfter = Printer().CurrentY;
      sizeAfter = Printer().FontSize();
      boldAfter = Printer().Bold();
      ModPrint::PrintPageFoot();
      Printer().NewPage();
    });
    RecordingSurface& s = Print({0}, W, H);
    ASSERT_EQ(s.texts().size(), 7u);
    EXPECT_EQ(TextAdvance(), kLine10) << "no cap where the page has room";

    const double titleY = H * 2 / 100;
    const auto& title = s.texts()[0];
    EXPECT_EQ(title.text, c.title);
    EXPECT_EQ(title.size, c.titleSize);
    EXPECT_TRUE(title.bold);
    EXPECT_DOUBLE_EQ(title.x, (W - RecordingSurface::Characters(c.title) * 5 * c.titleSize) / 2);
    EXPECT_GE(title.x, 0);
    EXPECT_DOUBLE_EQ(title.y, titleY);

    const auto& date = s.texts()[1];
    EXPECT_EQ(date.text, "03/14/25    14:15:09");
    EXPECT_EQ(date.x, static_cast<float>(W) * 75 / 100);
    EXPECT_DOUBLE_EQ(date.y, titleY + 2 * RecordingSurface::LineHeight(c.titleSize));
    EXPECT_EQ(date.size, 10);

    const double modelY = std::nearbyint(date.y + 2 * kLine10);
    const std::vector<std::tuple<std::string, double, double>> rows = {
        {c.model, static_cast<float>(W) * 8 / 100, modelY},
        {"VZ714KR", static_cast<float>(W) * 25 / 100, modelY},
        {c.file, static_cast<float>(W) * 8 / 100, modelY + kLine10},
        {"/home/user/radio/site A.dat", static_cast<float>(W) * 25 / 100, modelY + kLine10},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& t = s.texts()[2 + i];
      EXPECT_EQ(t.text, std::get<0>(rows[i]));
      EXPECT_EQ(t.x, std::get<1>(rows[i])) << t.text;
      EXPECT_EQ(t.y, std::get<2>(rows[i])) << t.text;
      EXPECT_EQ(t.size, 10);
    }
    for (std::size_t i = 1; i < 6; ++i) EXPECT_TRUE(s.texts()[i].bold) << s.texts()[i].text;

    EXPECT_EQ(xAfter, 0);
    EXPECT_EQ(yAfter, modelY + 3 * kLine10);
    EXPECT_EQ(sizeAfter, 10);
    EXPECT_FALSE(boldAfter);

    const auto& footer = s.texts()[6];
    EXPECT_EQ(footer.text, "- 1 -");
    EXPECT_DOUBLE_EQ(footer.x, (W - 5 * 50) / 2);
    EXPECT_DOUBLE_EQ(footer.y, H - H * 3 / 100);
    EXPECT_FALSE(footer.bold);
    EXPECT_EQ(footer.size, 10);
    EXPECT_EQ(s.sheets(), 1);
    EXPECT_TRUE(s.finished());
  }
}

// A report row: each cell at its column on the rounded row top; afterwards the left edge one line
// below, or two where the last cell ends in CR LF.
TEST_F(PrintRunTest, ReportRowSharesOneRoundedTop) {
  const struct {
    double y;
    std::vector<ModPrint::Cell> cells;
    double top;
    double yAfter;
  } cases[] = {
      {1000.4, {{10, "A"}, {30, "B"}, {55, "C"}, {75, "D"}}, 1000, 1000 + kLine10},
      {1000.6, {{10, "A"}, {30, "B\r\n"}, {55, "C"}}, 1001, 1001 + kLine10},
      {1000.5, {{8, "A"}, {25, "B\r\n"}}, 1000, 1000 + 2 * kLine10},
  };
  for (const auto& c : cases) {
    std::vector<RecordingSurface::Text> drawn;
    std::int32_t top = 0;
    double yAfter = 0;
    UseSection(3, [&] {
      Printer().CurrentX = 333;
      Printer().CurrentY = c.y;
      ModPrint::PrintReportRow(c.cells);
      top = ModPrint::RowTop;
      yAfter = Printer().CurrentY;
      EXPECT_EQ(Printer().CurrentX, 0);
    });
    RecordingSurface& s = Print({3}, 4800, 20000);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(yAfter, c.yAfter);
    ASSERT_EQ(s.texts().size(), c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_EQ(s.texts()[i].x, static_cast<float>(4800) * c.cells[i].column / 100.0f);
      EXPECT_EQ(s.texts()[i].y, c.top);
    }
  }
}

// Ticked in any order, the sections come out in the order of their positions, each on pages of
// its own, the page numbers running on; the last new page leaves no blank sheet.
TEST_F(PrintRunTest, SectionsPrintInTheirOrderWithPageNumbersRunningOn) {
  UseSection(0, [] {
    TitledPage("channels 1");
    TitledPage("channels 2");
  });
  UseSection(3, [] { TitledPage("options"); });
  UseSection(9, [] { TitledPage("alarm"); });
  RecordingSurface& s = Print({9, 3, 0});
  EXPECT_EQ(ModPrint::PrintDone, -1);
  EXPECT_EQ(device.printDialogs, 1);
  const char* titles[] = {"channels 1", "channels 2", "options", "alarm"};
  for (int sheet = 1; sheet <= 4; ++sheet) {
    const auto texts = s.OnSheet(sheet);
    ASSERT_EQ(texts.size(), 8u) << sheet;
    EXPECT_EQ(texts[6], titles[sheet - 1]);
    EXPECT_EQ(texts[7], "- " + std::to_string(sheet) + " -");
  }
  EXPECT_EQ(s.sheets(), 4);
  EXPECT_TRUE(s.finished());
  EXPECT_TRUE(prompter.texts().empty());
}

// A cancelled print dialog ends the run silently; every other failure drops the document and
// says so with its reason. No run starts without a section to print.
TEST_F(PrintRunTest, FailuresEndTheRunAndSaySo) {
  const struct {
    const char* name;
    std::function<void(RecordingSurface&)> arrange;
    std::function<void()> section;
    bool cancel;
    std::vector<std::string> messages;
  } cases[] = {
      {"cancel", {}, [] { TitledPage("x"); }, true, {}},
      {"printer not opened", [](RecordingSurface& s) { s.failBegin = "Office printer"; }, [] { TitledPage("x"); },
       false, {"The report could not be printed.\nOffice printer"}},
      {"drawing fails", [](RecordingSurface& s) { s.failAtDrawing = 3; }, [] { TitledPage("x"); }, false,
       {"The report could not be printed.\nthe device failed"}},
      {"section fails mid-page",
       {},
       [] {
         ModPrint::PrintPageHead();
         throw std::runtime_error("no such record");
       },
       false,
       {"The report could not be printed.\nno such record"}},
  };
  int runs = 0;  // outlives the loop: the section stays registered for the runs below
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.Clear();
    runs = 0;
    UseSection(0, [&] {
      ++runs;
      c.section();
    });
    surface = std::make_unique<RecordingSurface>();
    if (c.arrange) c.arrange(*surface);
    device.Answer({c.cancel ? nullptr : surface.get()});
    ModPrint::PrintChoice = {1};
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, 0);
    EXPECT_EQ(prompter.texts(), c.messages);
    EXPECT_EQ(runs, c.cancel ? 0 : 1);
    EXPECT_FALSE(surface->finished()) << "nothing handed over";
    EXPECT_EQ(surface->aborted(), !c.cancel && surface->sheets() > 0);
  }
  ModFunLang::SetLanguage(2);
  prompter.Clear();
  surface = std::make_unique<RecordingSurface>();
  surface->failBegin = "Office printer";
  device.Answer({surface.get()});
  ModPrint::PrintSelected();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"报表未能打印。\nOffice printer"});

  // Nothing printable chosen: the hidden positions and positions without a section.
  UseSection(3, nullptr);
  const int dialogs = device.printDialogs;
  for (auto choice : {std::array<Integer, 10>{}, std::array<Integer, 10>{0, 1, 1}, std::array<Integer, 10>{0, 0, 0, 1}}) {
    ModPrint::PrintDone = -1;
    ModPrint::PrintChoice = choice;
    ModPrint::PrintSelected();
    EXPECT_EQ(ModPrint::PrintDone, 0);
  }
  EXPECT_EQ(device.printDialogs, dialogs) << "no print dialog without a section";
}

// A flag prints OFF for 0 and ON for any other value, in the current language.
TEST_F(PrintRunTest, OffOnTexts) {
  const struct {
    Integer language;
    int value;
    const char* text;
  } cases[] = {{1, 0, "OFF"}, {1, 1, "ON"}, {1, 5, "ON"}, {1, -1, "ON"}, {2, 0, "关"}, {2, 1, "开"}};
  for (const auto& c : cases) {
    ModFunLang::SetLanguage(c.language);
    EXPECT_EQ(ModPrint::OnOffText(c.value), c.text) << c.language << " " << c.value;
  }
}

// Header, section title and five blocks of a title line and ten rows end above the footer's line
// on every paper: the 10-point advance is capped where the font's own does not fit, and only
// there.
TEST_F(PrintRunTest, AFullPageEndsAboveTheFooter) {
  const struct {
    double width, height;
    bool capped;
  } cases[] = {{4800, 6800, true}, {5100, 6600, true}, {4800, 20000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    double bottom = 0;
    UseSection(0, [&] {
      ModPrint::PrintPageHead();
      ModPrint::PrintSectionTitle("Channel Information");
      for (int block = 0; block < 5; ++block) {
        Printer().CurrentX = ModPrint::Column(5);
        Printer().Print("Channel " + std::to_string(block));
        for (int row = 0; row < 10; ++row) ModPrint::PrintReportRow({{10, "a"}, {30, "b"}, {55, "c"}, {75, "d"}});
      }
      bottom = ModPrint::RowTop + Printer().LineAdvance();
      ModPrint::PrintPageFoot();
      Printer().NewPage();
    });
    Print({0}, c.width, c.height);
    EXPECT_LE(bottom, c.height * 97 / 100);
    EXPECT_EQ(TextAdvance() < kLine10, c.capped);
  }
}
