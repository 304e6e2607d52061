// The 5-Tone section of the report on a recording surface: the settings and PTT-ID codes as the
// dialog shows them, the info codes and calls as stored, and the call list's page breaks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/language.h"
#include "print_fixture.h"
#include "report_rows.h"

namespace {

FiveToneSet& Live() { return ModGlobeV::DataImage.Functions.FiveTone; }

// Entry n (1..100) of the call list holding a call: the code as stored and its Length.
FiveToneCode& SetCall(int n, const std::string& code, int length = -1) {
  FiveToneCode& c = Live().Codes[static_cast<std::size_t>(n - 1)];
  c.EmptyFlag() = 0;
  c.Code.SetRaw(code);
  c.Length = static_cast<Byte>(length < 0 ? static_cast<int>(code.size()) : length);
  c.Standard = 0;
  c.Period = 70;
  c.Name.AssignWithNul("N" + std::to_string(n));
  return c;
}

// Rows of the first page.
constexpr std::size_t kSettingsRow = 1;
constexpr std::size_t kSidetoneRow = 6;
constexpr std::size_t kInfoHeadingRow = 7;
constexpr std::size_t kPttHeadingRow = 24;
constexpr std::size_t kCallHeadingRow = 27;

class FiveTonePagesTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    Reset();
  }
  // The program's state as start-up leaves it, without a call in the list.
  static void Reset() {
    ModMain::InitProgramState();
    for (auto& c : Live().Codes) {
      c.EmptyFlag() = 1;
      c.Length = 0;
    }
  }
  // The rows of the first page.
  std::vector<PrintedRow> FirstPage() { return RowsOfSheet(Print({6}), 1); }
  // The call rows of every page: the rows after each page's call-list heading.
  std::vector<PrintedRow> CallRows(const RecordingSurface& s) {
    std::vector<PrintedRow> calls;
    for (int sheet = 1; sheet <= s.sheets(); ++sheet) {
      const auto rows = RowsOfSheet(s, sheet);
      const std::size_t heading = sheet == 1 ? kCallHeadingRow : 1;
      if (rows.size() > heading) calls.insert(calls.end(), rows.begin() + static_cast<long>(heading) + 1, rows.end());
    }
    return calls;
  }
  // The call row of entry n (printed number n - 1).
  PrintedRow Call(int n) {
    for (const auto& row : CallRows(Print({6})))
      if (TextAt(row, 10) == std::to_string(n - 1)) return row;
    ADD_FAILURE() << "entry " << n << " not listed";
    return {};
  }
};

PrintedRow CallHeading() {
  return {{10, O(60053)}, {15, O(60079)}, {55, O(60061)}, {70, O(60080)}, {92, O(60305)}};
}

}  // namespace

// The first page: the settings rows in pairs, the side tone, the info codes, the PTT-ID codes and
// the call list's heading; the pause code, decode time and first code's delay nowhere.
TEST_F(FiveTonePagesTest, FirstPageLayout) {
  SetCall(1, "12345");
  std::vector<PrintedRow> expected = {
      {{5, O(60052)}},
      {{10, O(60072)}, {35, "12345"}, {55, ModFunLang::GetLangText(3004)}, {75, kAny}},
      {{10, O(60070)}, {35, kAny}, {55, O(60071)}, {75, kAny}},
      {{10, O(60081)}, {35, kAny}, {55, O(60307)}, {75, kAny}},
      {{10, O(60308)}, {35, kAny}, {55, O(60309)}, {75, kAny}},
      {{10, O(60310)}, {35, kAny}, {55, O(60311)}, {75, kAny}},
      Pair(10, O(60312), 35),
      {{10, O(60095)}, {25, O(60096)}, {40, O(60070)}, {60, O(60097)}, {80, O(60306)}},
  };
  for (int i = 1; i <= 16; ++i) expected.push_back({{10, std::to_string(i)}, {25, O(60098)}, {40, O(60057)}});
  expected.push_back({{35, O(60079)}, {65, O(60061)}, {80, O(60080)}});
  expected.push_back({{10, O(60302)}, {65, kAny}, {80, kAny}});
  expected.push_back({{10, O(60303)}, {65, kAny}, {80, kAny}});
  expected.push_back(CallHeading());
  expected.push_back({{10, "0"}, {15, "12345"}, {55, kAny}, {70, "70"}, {92, "N1"}});
  Live().OwnId.Assign("12345");
  ExpectLayout(FirstPage(), expected);
  for (const auto& row : FirstPage())
    for (int key : {60314, 60315, 60316}) EXPECT_NE(TextAt(row, 10), O(key));
}

// The settings, side tone and PTT-ID rows show what the dialog shows after its repairs.
TEST_F(FiveTonePagesTest, SettingsAsTheDialogShowsThem) {
  const struct {
    const char* name;
    std::function<void(FiveToneSet&)> set;
    std::size_t row;
    int column;
    std::string expected;
  } cases[] = {
      {"side tone 7", [](FiveToneSet& s) { s.Sidetone() = 7; }, kSidetoneRow, 35, "OFF"},
      {"side tone 1", [](FiveToneSet& s) { s.Sidetone() = 1; }, kSidetoneRow, 35, "ON"},
      {"period outside", [](FiveToneSet& s) { s.Period() = 20; }, kSettingsRow + 1, 75, "70"},
      {"standard", [](FiveToneSet& s) { s.Standard() = 2; }, kSettingsRow, 75, "ZVEI3"},
      {"PTT-ID standard 16", [](FiveToneSet& s) { s.PttIdBegin.Standard = 16; }, kPttHeadingRow + 1, 65, "ZVEI1"},
      {"PTT-ID period outside", [](FiveToneSet& s) { s.PttIdEnd.Period = 120; }, kPttHeadingRow + 2, 80, "70"},
      {"PTT-ID code",
       [](FiveToneSet& s) {
         s.PttIdEnd.Code.SetRaw("123");
         s.PttIdEnd.Length = 3;
       },
       kPttHeadingRow + 2, 35, "123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.set(Live());
    const FiveToneSet before = Live();
    const auto rows = FirstPage();
    ASSERT_GT(rows.size(), c.row);
    EXPECT_EQ(TextAt(rows[c.row], c.column), c.expected);
    EXPECT_EQ(Live(), before) << "the live record is only read";
  }
}

// The info codes from the record as stored: function and response names by their values, the
// code's first Length digits, the name cut at a NUL.
TEST_F(FiveTonePagesTest, InfoCodesAsStored) {
  const struct {
    const char* name;
    std::function<void(FiveToneInfoCode&)> set;
    int column;
    std::string expected;
  } cases[] = {
      {"function", [](FiveToneInfoCode& c) { c.Function = 3; }, 25, O(60069)},
      {"function 9", [](FiveToneInfoCode& c) { c.Function = 9; }, 25, ""},
      // Selective call: the dialog's response list offers two responses, the report names all three.
      {"third response",
       [](FiveToneInfoCode& c) {
         c.Function = 1;
         c.Response = 2;
       },
       40, O(60059)},
      {"response 3", [](FiveToneInfoCode& c) { c.Response = 3; }, 40, ""},
      {"length 0",
       [](FiveToneInfoCode& c) {
         c.Code.SetRaw("123");
         c.Length = 0;
       },
       60, ""},
      {"length 4",
       [](FiveToneInfoCode& c) {
         c.Code.SetRaw("123456");
         c.Length = 4;
       },
       60, "1234"},
      {"length 15",
       [](FiveToneInfoCode& c) {
         c.Code.SetRaw("123456789012");
         c.Length = 15;
       },
       60, "123456789012"},
      {"name cut at its NUL", [](FiveToneInfoCode& c) { c.Name().SetRaw(std::string("AB\0CD", 5)); }, 80, "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t code : {0u, 15u}) {
      ModMain::InitProgramState();
      c.set(Live().InfoCodes[code]);
      const auto rows = FirstPage();
      const PrintedRow& row = rows[kInfoHeadingRow + 1 + code];
      EXPECT_EQ(TextAt(row, 10), std::to_string(code + 1));
      EXPECT_EQ(TextAt(row, c.column), c.expected);
    }
  }
}

// The calls listed are those whose Length names a call, whatever their empty flag; each printed
// as stored with its number n - 1.
TEST_F(FiveTonePagesTest, CallsAsStored) {
  SetCall(1, "111").EmptyFlag() = 1;
  SetCall(2, "", 0);
  SetCall(3, "333", 0);
  SetCall(4, "444", 41);
  SetCall(100, std::string(40, '9'));
  std::vector<std::string> numbers;
  for (const auto& row : CallRows(Print({6}))) numbers.push_back(TextAt(row, 10));
  EXPECT_EQ(numbers, (std::vector<std::string>{"0", "99"}));

  const struct {
    const char* name;
    std::function<void(FiveToneCode&)> set;
    int column;
    std::string expected;
  } cases[] = {
      {"period 29", [](FiveToneCode& c) { c.Period = 29; }, 70, "70"},
      {"period 101", [](FiveToneCode& c) { c.Period = 101; }, 70, "70"},
      {"period 0", [](FiveToneCode& c) { c.Period = 0; }, 70, "70"},
      {"period 30", [](FiveToneCode& c) { c.Period = 30; }, 70, "30"},
      {"period 100", [](FiveToneCode& c) { c.Period = 100; }, 70, "100"},
      {"standard 16", [](FiveToneCode& c) { c.Standard = 16; }, 55, ""},
      {"standard 15", [](FiveToneCode& c) { c.Standard = 15; }, 55, "User Defined"},
      {"code longer than its Length", [](FiveToneCode& c) { c.Code.SetRaw("1234567"); }, 15, "1234567"},
      {"code shorter than its Length",
       [](FiveToneCode& c) {
         c.Code.SetRaw("12");
         c.Length = 9;
       },
       15, "12"},
      {"repeat tone stays", [](FiveToneCode& c) { c.Code.SetRaw("1E3E5"); }, 15, "1E3E5"},
      {"blanks at both ends", [](FiveToneCode& c) { c.Code.SetRaw("  123"); }, 15, "123"},
      {"PTT-ID call", [](FiveToneCode& c) { c.Code.SetRaw("E612345"); }, 15, "E612345"},
      {"name cut at its NUL", [](FiveToneCode& c) { c.Name.SetRaw(std::string("AB\0CD", 5)); }, 92, "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Live().OwnId.Assign("12345");
    c.set(SetCall(5, "12345", 5));
    EXPECT_EQ(TextAt(Call(5), c.column), c.expected);
  }
}

// The call list runs on over pages titled "5Tone" that repeat its heading, each broken after the
// first call at or below the 95 % line; no page follows the last call, and without a call the
// section ends after the heading.
TEST_F(FiveTonePagesTest, CallListBreaksAtTheNinetyFivePercentLine) {
  const struct {
    double width, height;
  } papers[] = {{4800, 6800}, {5100, 6600}, {4800, 3000}};
  for (const auto& paper : papers) {
    SCOPED_TRACE(paper.height);
    Reset();
    for (int n = 1; n <= 100; ++n) SetCall(n, "12345");
    RecordingSurface& s = Print({6}, paper.width, paper.height);
    const double advance = TextAdvance();
    const double line = static_cast<float>(paper.height) - static_cast<float>(paper.height) * 5 / 100;
    std::vector<int> perPage;
    for (int sheet = 1; sheet <= s.sheets(); ++sheet) {
      const auto rows = RowsOfSheet(s, sheet);
      std::vector<double> tops;
      for (const auto& t : s.texts())
        if (t.page == sheet && t.x == static_cast<float>(paper.width) * 10 / 100) tops.push_back(t.y);
      if (sheet > 1) {
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(TextsOf(rows[0]), std::vector<std::string>{"5Tone"});
        EXPECT_EQ(rows[1], CallHeading());
        EXPECT_NEAR(tops[0] - s.Find("5Tone")->y, 5 * advance, 0.5) << "four empty lines before the heading";
      }
      const std::size_t heading = sheet == 1 ? kCallHeadingRow : 1;
      perPage.push_back(static_cast<int>(rows.size() - heading - 1));
      // The tops of the call rows at 10 %: the page broke after the first one reaching the line.
      const double last = tops.back();
      const double before = tops[tops.size() - 2];
      if (sheet < s.sheets()) {
        EXPECT_GE(last + advance, line);
        EXPECT_LT(before + advance, line);
      } else {
        EXPECT_LT(before + advance, line);
      }
      EXPECT_LE(last + advance, paper.height * 97 / 100) << "above the footer";
      EXPECT_EQ(s.OnSheet(sheet).back(), "- " + std::to_string(sheet) + " -");
    }
    int total = 0;
    for (int k : perPage) total += k;
    EXPECT_EQ(total, 100);
    EXPECT_GE(s.sheets(), 3);

    // Exactly the first two pages' calls: the line is reached after the last, and no third page.
    const int twoPages = perPage[0] + perPage[1];
    Reset();
    for (int n = 1; n <= twoPages; ++n) SetCall(n, "12345");
    EXPECT_EQ(Print({6}, paper.width, paper.height).sheets(), 2);
    SetCall(twoPages + 1, "12345");
    EXPECT_EQ(Print({6}, paper.width, paper.height).sheets(), 3);
    EXPECT_EQ(CallRows(*surface).size(), static_cast<std::size_t>(twoPages + 1));
  }
  Reset();
  RecordingSurface& s = Print({6});
  EXPECT_EQ(s.sheets(), 1);
  const auto rows = RowsOfSheet(s, 1);
  EXPECT_EQ(rows.size(), kCallHeadingRow + 1);
  EXPECT_EQ(rows.back(), CallHeading());
}

// In Chinese: the first page titled with the dialog's caption, the continuation pages "5Tone".
TEST_F(FiveTonePagesTest, ChineseTitles) {
  ModFunLang::SetLanguage(2);
  for (int n = 1; n <= 100; ++n) SetCall(n, "12345");
  RecordingSurface& s = Print({6});
  ASSERT_GE(s.sheets(), 2);
  EXPECT_EQ(TextsOf(RowsOfSheet(s, 1)[0]), std::vector<std::string>{"五音"});
  EXPECT_EQ(TextsOf(RowsOfSheet(s, 2)[0]), std::vector<std::string>{"5Tone"});
  EXPECT_EQ(TextAt(RowsOfSheet(s, 1)[kSidetoneRow], 35), "关");
}
