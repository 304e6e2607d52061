// The one-page sections of the report on a recording surface: function settings, DTMF, 2-Tone,
// communication book, embedded information and emergency alarm. Their rows and columns, and each
// value as its dialog's view shows it (the book: as stored).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/channel_store.h"
#include "core/globals.h"
#include "core/language.h"
#include "print_fixture.h"
#include "report_rows.h"
#include "signalling/two_tone_rules.h"

namespace {

using ModFunLang::GetLangText;

std::string T(int id) { return GetLangText(id); }

// A DTMF code as stored: its digits, "E" for "*" and "F" for "#".
template <class Code>
void SetDtmf(Code& code, const std::string& stored) {
  code.Code.SetRaw(stored);
  code.Length = static_cast<Integer>(stored.size());
}

// A 2-Tone code with its tones in Hz (0: none) and name.
void SetTwoTone(int entry, const char* toneA, const char* toneB, const char* name) {
  TwoToneEntry& e = ModGlobeV::DataImage.Functions.TwoTone.Entries[static_cast<std::size_t>(entry)];
  TwoToneRules::RowCells cells;
  TwoToneRules::CommitCell(e, 1, toneA, cells);
  TwoToneRules::CommitCell(e, 2, toneB, cells);
  TwoToneRules::CommitCell(e, 3, name, cells);
}

void ClearTwoTones() {
  for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) {
    TwoToneRules::RowCells cells;
    TwoToneRules::CommitCell(e, 1, "", cells);
  }
}

class SettingsPagesTest : public PrintFixture {
 protected:
  // The section at that position printed alone: one page, "- 1 -" below it; its rows, the title
  // first.
  std::vector<PrintedRow> Section(int position) {
    RecordingSurface& s = Print({position});
    EXPECT_EQ(s.sheets(), 1);
    EXPECT_EQ(s.OnSheet(1).back(), "- 1 -");
    EXPECT_TRUE(s.finished());
    EXPECT_TRUE(prompter.texts().empty());
    return RowsOfSheet(s, 1);
  }
  // The row of the section whose text at column `at` is `label`.
  PrintedRow RowOf(int position, const std::string& label, int at = 10) {
    for (const auto& row : Section(position))
      if (TextAt(row, at) == label) return row;
    ADD_FAILURE() << "no row " << label;
    return {};
  }

  // A configuration where every value the sections print is there.
  static void FillAll() {
    FunctionSet& f = ModGlobeV::DataImage.Functions;
    for (auto& c : f.Dtmf.Codes) SetDtmf(c, "12EF");
    SetDtmf(f.Dtmf.PttIdBegin, "1");
    SetDtmf(f.Dtmf.PttIdEnd, "2");
    SetDtmf(f.Dtmf.KillCode, "3");
    SetDtmf(f.Dtmf.StunCode, "4");
    ClearTwoTones();
    SetTwoTone(0, "1000", "1200", "ALPHA");
    SetTwoTone(1, "1500", "1800", "BETA");
    ModGlobeV::DataImage.CommBook[0].CallId.AssignWithNul("12345");
    ModGlobeV::DataImage.CommBook[0].Name.AssignWithNul("ALPHA");
    ModGlobeV::EmgMaintainReason.AssignWithNul("Water damage");
    ModGlobeV::EmgDealerCode.AssignWithNul("D-17");
    ModGlobeV::EmgSeller.AssignWithNul("Lee");
    f.Alarm.IdType = 1;  // DTMF: "M1"
  }
};

}  // namespace

// Each one-page section: its title, then its rows with their labels in the dialog's words, at the
// columns of its table.
TEST_F(SettingsPagesTest, EachSectionHasItsRowsAtTheirColumns) {
  FillAll();
  std::vector<PrintedRow> option = {{{5, T(1701)}}, Pair(10, T(1742), 35)};
  for (int id : {1702, 1703, 1704, 1705, 1707, 1710, 1711, 1712, 1713, 1714, 1716, 1718, 1719, 1720, 1721, 1722, 1723, 1724})
    option.push_back(Pair(10, T(id), 50));
  for (int id : {1731, 1732, 1733}) option.push_back(Pair(10, T(id), 55));

  std::vector<PrintedRow> dtmf = {{{5, "DTMF"}}};
  for (int id : {1620, 1621, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612}) dtmf.push_back(Pair(10, T(id), 50));
  for (int m = 1; m <= 16; ++m) dtmf.push_back(Pair(10, "M" + std::to_string(m), 35));
  for (int key : {60302, 60303, 60069, 60093}) dtmf.push_back(Pair(10, O(key), 35));

  auto four = [](std::string a, std::string b) -> PrintedRow { return {{10, a}, {35, kAny}, {55, b}, {75, kAny}}; };
  const std::string tone = O(60056);
  const std::vector<PrintedRow> twoTone = {
      {{5, O(60051)}},
      {{5, O(60044)}},
      four(O(60049), O(60050)),
      four("A" + tone, "B" + tone),
      four("C" + tone, "D" + tone),
      {{5, O(60043)}},
      four(O(60045), O(60046)),
      four(O(60047), O(60048)),
      four(O(60307), O(60312)),
      {{10, "0"}, {13, "1000.0"}, {20, "1200.0"}, {27, "ALPHA"}, {55, "1"}, {58, "1500.0"}, {65, "1800.0"}, {72, "BETA"}},
  };

  std::vector<PrintedRow> book = {{{5, "Communication Book"}}, {}};
  for (int at : {10, 38, 66}) book[1].insert(book[1].end(), {{at, T(3007)}, {at + 8, "Call ID"}, {at + 18, "Name"}});
  book.push_back({{10, "0"}, {18, "12345"}, {28, "ALPHA"}, {38, "50"}});
  for (int i = 1; i < 50; ++i) book.push_back({{10, std::to_string(i)}, {38, std::to_string(i + 50)}});

  std::vector<PrintedRow> embedded = {{{5, "Embedded Message"}}};
  for (const char* label : {"Area Code", "Manufacture Code", "User Code", "Radio Type", "Frequency", "Serial Number",
                            "Producted Date", "Maintained Date", "Version", "Maintained Description", "Dealer Code",
                            "Stock Date", "Sell Date", "Seller"})
    embedded.push_back(Pair(10, label, 35));

  std::vector<PrintedRow> alarm = {{{5, T(2600)}}};
  for (int id : {2602, 2603, 2604, 2605, 2606, 2607, 2608, 2610, 2611}) alarm.push_back(Pair(10, T(id), 45));
  alarm.push_back({{10, T(2612)}});
  for (int id : {2613, 2614, 2615}) alarm.push_back(Pair(15, T(id), 50));

  const struct {
    int position;
    const std::vector<PrintedRow>& rows;
  } cases[] = {{3, option}, {4, dtmf}, {5, twoTone}, {7, book}, {8, embedded}, {9, alarm}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    ExpectLayout(Section(c.position), c.rows);
  }
}

// Function settings: each value as the dialog shows it.
TEST_F(SettingsPagesTest, FunctionSettingsShowTheDialogsValues) {
  const struct {
    const char* name;
    std::function<void(OptionSet&)> set;
    int label;  // the row's label text id
    const char* expected;
  } cases[] = {
      {"channel display joined with its option",
       [](OptionSet& o) {
         o.DisplayMode = 1;
         o.ExtraDisplay = 1;
       },
       1702, "Channel(Name)"},
      {"frequency display alone",
       [](OptionSet& o) {
         o.DisplayMode = 0;
         o.ExtraDisplay = 1;
       },
       1702, "Frequency"},
      {"empty power-on text", [](OptionSet& o) { o.PowerOnText.Assign(""); }, 1742, "       "},
      {"long power-on text", [](OptionSet& o) { o.PowerOnText.Assign("ABCDEFGHIJKL"); }, 1742, "ABCDEFG"},
      {"blank inside the power-on text", [](OptionSet& o) { o.PowerOnText.AssignWithNul("A B"); }, 1742, "A B    "},
      {"choice outside its list", [](OptionSet& o) { o.DisplayStyle = 7; }, 1705, "Single Display"},
      {"key function outside its list", [](OptionSet& o) { o.PaKey = 99; }, 1719, "Off"},
      {"long-press time", [](OptionSet& o) { o.LongPressTime = 20; }, 1712, "2.0s"},
      {"clear-memory lock of 2", [](OptionSet& o) { o.MemoryClearLock = 2; }, 1731, "ON"},
      {"mic lock never shown", [](OptionSet& o) { o.MicLock = 1; }, 1732, "ON"},
      {"set-up lock clear", [](OptionSet& o) { o.SetupLock = 0; }, 1733, "OFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModMain::InitProgramState();
    c.set(ModGlobeV::DataImage.Functions.Option);
    const PrintedRow row = RowOf(3, T(c.label));
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[1].text, c.expected);
  }
}

// DTMF: the dialog's repaired values and code texts; reading them repairs the live record, as
// opening the dialog does.
TEST_F(SettingsPagesTest, DtmfShowsTheRepairedValuesAndRepairsTheLiveRecord) {
  const struct {
    const char* name;
    std::function<void(DtmfSet&)> set;
    std::string label;
    std::string expected;  // "" : the label alone
    std::function<void(DtmfSet&)> repaired = {};  // the load's repair of what was set; none by default
  } cases[] = {
      {"star and hash", [](DtmfSet& d) { SetDtmf(d.Codes[4], "1E2F"); }, "M5", "1*2#"},
      {"cut to its length",
       [](DtmfSet& d) {
         SetDtmf(d.Codes[4], "1E2F");
         d.Codes[4].Length = 2;
       },
       "M5", "1*"},
      {"empty memory", [](DtmfSet& d) { SetDtmf(d.Codes[4], ""); }, "M5", ""},
      {"kill code", [](DtmfSet& d) { SetDtmf(d.KillCode, "9F"); }, O(60069), "9#"},
      {"short own ID", [](DtmfSet& d) { d.OwnId.Assign("12"); }, T(3002), "120",
       [](DtmfSet& d) { d.OwnId.SetRaw("120"); }},
      {"own ID not numeric", [](DtmfSet& d) { d.OwnId.Assign("1D2"); }, T(3002), "000",
       [](DtmfSet& d) { d.OwnId.SetRaw("000"); }},
      {"separator outside", [](DtmfSet& d) { d.Separator = 3; }, T(1604), "*", [](DtmfSet& d) { d.Separator = 14; }},
      {"group code outside", [](DtmfSet& d) { d.GroupCode = 99; }, T(1605), "Off", [](DtmfSet& d) { d.GroupCode = 9; }},
      {"side tone 5", [](DtmfSet& d) { d.Sidetone = 5; }, T(1612), "OFF", [](DtmfSet& d) { d.Sidetone = 0; }},
      {"side tone on", [](DtmfSet& d) { d.Sidetone = 1; }, T(1612), "ON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModMain::InitProgramState();
    DtmfSet& live = ModGlobeV::DataImage.Functions.Dtmf;
    c.set(live);
    DtmfSet repaired = live;
    if (c.repaired) c.repaired(repaired);
    const PrintedRow row = RowOf(4, c.label);
    EXPECT_EQ(TextsOf(row).size(), c.expected.empty() ? 1u : 2u);
    EXPECT_EQ(row.size() == 2 ? row[1].text : std::string(), c.expected);
    EXPECT_EQ(live, repaired) << "the live record holds what the dialog showed";
  }
}

// 2-Tone: the codes in use two to a line, a row without tone A skipped without a gap; none leaves
// the page ending with the settings' last row.
TEST_F(SettingsPagesTest, TwoToneCodesTwoToALine) {
  const struct {
    const char* name;
    std::vector<int> entries;
    std::vector<std::vector<std::string>> lines;  // the numbers on each line
  } cases[] = {
      {"none", {}, {}},
      {"0, 5 and 6", {0, 5, 6}, {{"0", "5"}, {"6"}}},
      {"all 24", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTwoTones();
    for (int e : c.entries) SetTwoTone(e, "1000", "1200", "N");
    const std::vector<PrintedRow> rows = Section(5);
    ASSERT_GE(rows.size(), 9u);
    EXPECT_EQ(TextAt(rows[8], 10), O(60307)) << "the settings' last row";
    const std::vector<PrintedRow> lines(rows.begin() + 9, rows.end());
    EXPECT_EQ(lines.size(), (c.entries.size() + 1) / 2);
    for (std::size_t k = 0; k < c.lines.size() && k < lines.size(); ++k) {
      std::vector<std::string> numbers = {TextAt(lines[k], 10)};
      if (!TextAt(lines[k], 55).empty()) numbers.push_back(TextAt(lines[k], 55));
      EXPECT_EQ(numbers, c.lines[k]);
    }
    if (c.entries.size() == 24) {
      EXPECT_EQ(TextsOf(lines.front()), (std::vector<std::string>{"0", "1000.0", "1200.0", "N", "1", "1000.0", "1200.0", "N"}));
      EXPECT_EQ(TextAt(lines.back(), 10), "22");
      EXPECT_EQ(TextAt(lines.back(), 55), "23");
    }
  }
  // A code without tone B and name: its number and tone A alone.
  ClearTwoTones();
  SetTwoTone(3, "1000", "", "");
  EXPECT_EQ(Section(5).back(), (PrintedRow{{10, "3"}, {13, "1000.0"}}));
}

// The book as stored, in storage order, entries i and i + 50 on line i; the third group empty.
TEST_F(SettingsPagesTest, CommunicationBookAsStored) {
  CommBook& book = ModGlobeV::DataImage.CommBook;
  book[7].Slot = 42;
  book[7].CallId.AssignWithNul("777");
  book[7].Name.AssignWithNul("SEVEN");
  book[57].CallId.SetRaw(std::string("12\0" "99", 5));
  book[57].Name.Assign("AB");  // blank-filled
  book[49].CallId.Assign("12345");
  book[99].Name.Assign("ABCDEFG");
  const std::vector<PrintedRow> rows = Section(7);
  ASSERT_EQ(rows.size(), 52u);
  const std::vector<PrintedRow> lines(rows.begin() + 2, rows.end());
  EXPECT_EQ(lines[7], (PrintedRow{{10, "7"}, {18, "777"}, {28, "SEVEN"}, {38, "57"}, {46, "12"}, {56, "AB"}}));
  EXPECT_EQ(lines[49], (PrintedRow{{10, "49"}, {18, "12345"}, {38, "99"}, {56, "ABCDEFG"}}));
  EXPECT_EQ(lines[0], (PrintedRow{{10, "0"}, {38, "50"}}));
  for (const auto& line : lines)
    for (const auto& cell : line) EXPECT_LT(cell.column, 66) << "nothing in the third group";
}

// The embedded information as the viewer shows it: the band's name, the program's model, row 10's
// joined captions; an empty value leaves its label.
TEST_F(SettingsPagesTest, EmbeddedInformationAsTheViewerShowsIt) {
  ModMain::ModelName = "VZ7140KR";
  const struct {
    Integer band;
    const char* shown;
  } bands[] = {{0, "Band 1"}, {1, "Band 2"}, {5, "Band 1"}};
  for (const auto& b : bands) {
    ModGlobeV::EmgBand = b.band;
    EXPECT_EQ(TextAt(RowOf(8, "Frequency"), 35), b.shown) << b.band;
  }
  ModGlobeV::EmgMaintainReason.Assign("");
  EXPECT_EQ(RowOf(8, "Maintained Description"), (PrintedRow{{10, "Maintained Description"}}));
  EXPECT_EQ(TextAt(RowOf(8, "Radio Type"), 35), "VZ7140KR");
  EXPECT_EQ(Section(8).size(), 15u);
  ModFunLang::SetLanguage(2);
  const auto rows = Section(8);
  EXPECT_EQ(TextsOf(rows[0]), std::vector<std::string>{"嵌入信息"});
  EXPECT_EQ(TextAt(rows[10], 10), "维修原因 ");
}

// The alarm's values as the dialog shows them; the flag in both languages.
TEST_F(SettingsPagesTest, EmergencyAlarmAsTheDialogShowsIt) {
  ModGlobeV::DataImage.ChannelCount = 0;
  for (Integer n : {9, 5}) {
    ChannelRecord r = ModFreDataFun::NewBlankChannel(n);
    r.RxFreq.Assign("014500000");
    ModShowFreFun::AppendMemoryChannel(r);
  }
  const struct {
    const char* name;
    std::function<void(AlarmSet&)> set;
    int label;
    std::string expected;  // "": the label alone
  } cases[] = {
      {"ID code type None", [](AlarmSet& a) { a.IdType = 0; }, 2604, ""},
      {"emergency channel", [](AlarmSet& a) { a.EmergencyChannel = 8; }, 2610, "9"},
      {"missing emergency channel", [](AlarmSet& a) { a.EmergencyChannel = 2; }, 2610, "5"},
      {"no emergency channel", [](AlarmSet& a) { a.EmergencyChannel = kNoChannelRef; }, 2610, ""},
      {"alarm time 0", [](AlarmSet& a) { a.AlarmTime = 0; }, 2605, "1"},
      {"pre-alert outside its list", [](AlarmSet& a) { a.PreAlertTime = 255; }, 2614, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(ModGlobeV::DataImage.Functions.Alarm);
    const int at = c.label >= 2614 ? 15 : 10;
    const PrintedRow row = RowOf(9, T(c.label), at);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.size(), c.expected.empty() ? 1u : 2u);
    EXPECT_EQ(row.size() == 2 ? row[1].text : std::string(), c.expected);
  }
  const struct {
    Integer language;
    Byte autoDetect;
    const char* shown;
  } flags[] = {{1, 0, "OFF"}, {1, 1, "ON"}, {1, 3, "OFF"}, {2, 0, "关"}, {2, 1, "开"}};
  for (const auto& f : flags) {
    ModFunLang::SetLanguage(f.language);
    ModGlobeV::DataImage.Functions.Alarm.AutoDetect = f.autoDetect;
    EXPECT_EQ(TextAt(RowOf(9, T(2613), 15), 50), f.shown) << f.language << " " << int(f.autoDetect);
  }
}

// In Chinese every title and label is the Chinese one; the texts the sections share between the
// languages stay.
TEST_F(SettingsPagesTest, ChineseTitlesAndLabels) {
  ModFunLang::SetLanguage(2);
  const struct {
    int position;
    std::string title;
    std::vector<std::string> firstRow;
  } cases[] = {
      {3, T(1701), {T(1742)}},
      {4, "DTMF", {T(1620)}},
      {5, O(60051), {O(60044)}},
      {7, "通信簿", {T(3007), "Call ID", "Name", T(3007), "Call ID", "Name", T(3007), "Call ID", "Name"}},
      {9, T(2600), {T(2602)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    const auto rows = Section(c.position);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(TextsOf(rows[0]), std::vector<std::string>{c.title});
    const auto first = TextsOf(rows[1]);
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + static_cast<long>(std::min(first.size(), c.firstRow.size()))),
              c.firstRow);
  }
  EXPECT_EQ(T(3007), "序号");
  EXPECT_EQ(T(1701), "功能设置");
}
