// The channel section of the report on a recording surface: pages, order and titles of the
// blocks, and each row's stored values in the channel dialog's words.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/channel_store.h"
#include "core/language.h"
#include "full_configuration.h"
#include "print_fixture.h"

namespace {

using ModFunLang::GetLangText;
using Rows = std::vector<std::vector<std::string>>;

// Channel n on 145 MHz, 600 kHz above, named "CH".
ChannelRecord Channel(Integer n) {
  ChannelRecord r = ModFreDataFun::NewBlankChannel(n);
  r.Used = 1;
  r.RxFreq.Assign("014500000");
  r.TxOffset.Assign("000060000");
  r.OffsetDir = 2;
  r.Name.AssignWithNul("CH");
  return r;
}

class ChannelPagesTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    ModGlobeV::DataImage.ChannelCount = 0;
  }
  static void Add(const ChannelRecord& r) { ModShowFreFun::AppendMemoryChannel(r); }
  static void AddNumbers(std::initializer_list<int> numbers) {
    for (int n : numbers) Add(Channel(static_cast<Integer>(n)));
  }

  // The block titles, in the order printed, and the sheet of each.
  std::vector<std::pair<std::string, int>> BlockTitles() const {
    std::vector<std::pair<std::string, int>> t;
    const std::string prefix = GetLangText(1751) + " ";
    for (const auto& x : surface->texts())
      if (x.text.rfind(prefix, 0) == 0 && x.text != GetLangText(3009)) t.emplace_back(x.text.substr(prefix.size()), x.page);
    return t;
  }
  // Every block printed, by its title: the texts of each of its ten rows, left to right.
  std::map<std::string, Rows> AllBlocks() const {
    const std::string prefix = GetLangText(1751) + " ";
    std::map<std::string, Rows> blocks;
    Rows* rows = nullptr;
    const RecordingSurface::Text* previous = nullptr;
    for (const auto& x : surface->texts()) {
      if (x.text.rfind(prefix, 0) == 0 && x.text != GetLangText(3009)) {
        rows = &blocks[x.text.substr(prefix.size())];
      } else if (rows) {
        if (rows->empty() || x.y != previous->y) {
          if (rows->size() == 10) {
            rows = nullptr;
            continue;
          }
          rows->emplace_back();
        }
        rows->back().push_back(x.text);
      }
      previous = &x;
    }
    return blocks;
  }
  // The ten rows of the block with that title: the texts of each row, left to right.
  Rows Block(const std::string& title) const {
    const auto blocks = AllBlocks();
    const auto found = blocks.find(title);
    return found == blocks.end() ? Rows{} : found->second;
  }
};

}  // namespace

// Five channels a page with the section's title on each; no channel still prints one page.
TEST_F(ChannelPagesTest, FiveChannelsAPage) {
  const struct {
    int channels;
    int sheets;
    std::vector<int> blocksOnSheet;
  } cases[] = {{0, 1, {0}}, {5, 1, {5}}, {7, 2, {5, 2}}, {758, 152, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channels);
    ModGlobeV::DataImage.ChannelCount = 0;
    for (int n = 1; n <= c.channels; ++n) Add(Channel(static_cast<Integer>(n)));
    RecordingSurface& s = Print({0});
    EXPECT_EQ(s.sheets(), c.sheets);
    EXPECT_TRUE(s.finished());
    const auto titles = BlockTitles();
    EXPECT_EQ(static_cast<int>(titles.size()), c.channels);
    for (std::size_t sheet = 0; sheet < c.blocksOnSheet.size(); ++sheet) {
      const int page = static_cast<int>(sheet) + 1;
      const auto texts = s.OnSheet(page);
      EXPECT_EQ(texts[6], "Channel Information");
      EXPECT_EQ(texts.back(), "- " + std::to_string(page) + " -");
      EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [&](const auto& t) { return t.second == page; }),
                c.blocksOnSheet[sheet]);
    }
    EXPECT_EQ(s.OnSheet(c.sheets).back(), "- " + std::to_string(c.sheets) + " -");
  }
  EXPECT_TRUE(prompter.texts().empty());
}

// Blocks in channel-number order, whatever order the channels were added in; channel n titled
// n - 1, the last three "PA", "PB" and "VFO".
TEST_F(ChannelPagesTest, BlocksInNumberOrderWithTheirTitles) {
  AddNumbers({30, 2, 758, 17, 756, 1, 757, 755});
  Print({0});
  const std::vector<std::pair<std::string, int>> expected = {{"0", 1},   {"1", 1},  {"16", 1}, {"29", 1},
                                                             {"754", 1}, {"PA", 2}, {"PB", 2}, {"VFO", 2}};
  EXPECT_EQ(BlockTitles(), expected);
}

// Each stored value in the dialog's words, in its row and column; a value outside its list as the
// grid shows it, or an empty cell where the grid has no such column ("" below: nothing printed).
TEST_F(ChannelPagesTest, RowsShowTheStoredValues) {
  const struct {
    const char* name;
    std::function<void(ChannelRecord&)> set;
    int row;
    int cell;  // 0..3: the texts at 10, 30, 55 and 75 %
    const char* expected;
  } cases[] = {
      {"receive frequency", [](ChannelRecord&) {}, 0, 1, "145.00000 MHz"},
      {"offset above", [](ChannelRecord&) {}, 0, 3, "+ 0.60000 MHz"},
      {"no receive frequency", [](ChannelRecord& r) { r.RxFreq.Assign(""); }, 0, 1, " MHz"},
      {"receive not a number", [](ChannelRecord& r) { r.RxFreq.Assign("12A"); }, 0, 1, " MHz"},
      {"offset with blanks",
       [](ChannelRecord& r) {
         r.TxOffset.Assign("0        ");
         r.OffsetDir = 1;
       },
       0, 3, "- 0.00000 MHz"},
      {"offset not a number", [](ChannelRecord& r) { r.TxOffset.Assign("12A"); }, 0, 3, "+  MHz"},
      {"name cut at its NUL", [](ChannelRecord& r) { r.Name.AssignWithNul("AB"); }, 1, 1, "AB"},
      {"step outside the list", [](ChannelRecord& r) { r.Step = 12; }, 1, 3, ""},
      {"offset direction outside the list", [](ChannelRecord& r) { r.OffsetDir = 7; }, 0, 3, "Simplex 0.60000 MHz"},
      {"bandwidth 1", [](ChannelRecord& r) { r.Bandwidth = 1; }, 2, 1, "Narrow"},
      {"power 2", [](ChannelRecord& r) { r.Power = 2; }, 2, 3, "Mid2"},
      {"step", [](ChannelRecord& r) { r.Step = 4; }, 1, 3, "12.5K"},
      {"bandwidth 2", [](ChannelRecord& r) { r.Bandwidth = 2; }, 2, 1, "Narrow"},
      {"bandwidth 0", [](ChannelRecord& r) { r.Bandwidth = 0; }, 2, 1, "Wide"},
      {"power outside the list", [](ChannelRecord& r) { r.Power = 5; }, 2, 3, "High"},
      {"DCS inverted",
       [](ChannelRecord& r) {
         r.RxToneType = 2;
         r.RxDcs = 19;
         r.RxDcsInvert = 1;
       },
       3, 1, "D023I"},
      {"DCS normal",
       [](ChannelRecord& r) {
         r.TxToneType = 2;
         r.TxDcs = 19;
       },
       3, 3, "D023N"},
      {"CTCSS",
       [](ChannelRecord& r) {
         r.RxToneType = 1;
         r.RxCtcss = 11;
       },
       3, 1, "94.8"},
      {"custom CTCSS",
       [](ChannelRecord& r) {
         r.TxToneType = 1;
         r.TxCtcss = 51;
       },
       3, 3, "Custom"},
      {"no tone", [](ChannelRecord&) {}, 3, 1, "Off"},
      {"DTMF code 1",
       [](ChannelRecord& r) {
         r.OptSignal = 1;
         r.DtmfPttId = 0;
       },
       4, 1, "DTMF M1"},
      {"no signalling", [](ChannelRecord&) {}, 4, 1, "Off"},
      {"5-Tone call whose code is empty",
       [](ChannelRecord& r) {
         r.OptSignal = 3;
         r.FiveTonePttId = 3;
       },
       4, 1, "5tone 3"},
      {"2-Tone code outside the table",
       [](ChannelRecord& r) {
         r.OptSignal = 2;
         r.TwoTonePttId = 40;
       },
       4, 1, "2tone 40"},
      {"DTMF code outside the list",
       [](ChannelRecord& r) {
         r.OptSignal = 1;
         r.DtmfPttId = 20;
       },
       4, 1, "DTMF M21"},
      {"squelch a tone channel stores, without its tone",
       [](ChannelRecord& r) { r.SquelchMode = 3; }, 4, 3, "Tone and Signalling"},
      {"squelch outside the list", [](ChannelRecord& r) { r.SquelchMode = 9; }, 4, 3, ""},
      {"CTCSS index outside the list",
       [](ChannelRecord& r) {
         r.RxToneType = 1;
         r.RxCtcss = 60;
       },
       3, 1, "62.5"},
      {"PTT ID end", [](ChannelRecord& r) { r.PttId = 2; }, 5, 1, "End"},
      {"PTT ID outside the list", [](ChannelRecord& r) { r.PttId = 4; }, 5, 1, ""},
      {"busy lock", [](ChannelRecord& r) { r.BusyLock = 2; }, 6, 1, "Busy"},
      {"scrambler custom 2", [](ChannelRecord& r) { r.Scrambler = 11; }, 6, 3, "Custom2"},
      {"scrambler outside the list", [](ChannelRecord& r) { r.Scrambler = 12; }, 6, 3, ""},
      {"reverse and talkaround both stored",
       [](ChannelRecord& r) { r.Reverse = r.Talkaround = 1; }, 8, 1, "ON"},
      {"talkaround beside a stored reverse",
       [](ChannelRecord& r) { r.Reverse = r.Talkaround = 1; }, 8, 3, "ON"},
      {"reverse 5", [](ChannelRecord& r) { r.Reverse = 5; }, 8, 1, "ON"},
      {"transmit inhibit", [](ChannelRecord& r) { r.TxInhibit = 1; }, 7, 1, "ON"},
      {"compander off", [](ChannelRecord&) {}, 7, 3, "OFF"},
      {"scan none", [](ChannelRecord& r) { r.Scan = 0; }, 9, 1, "OFF"},
      {"scan skip", [](ChannelRecord& r) { r.Scan = 1; }, 9, 1, "ON"},
      {"priority scan", [](ChannelRecord& r) { r.Scan = 2; }, 9, 1, "P Scan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModGlobeV::DataImage.ChannelCount = 0;
    ChannelRecord r = Channel(5);
    c.set(r);
    Add(r);
    Print({0});
    const Rows rows = Block("4");
    ASSERT_EQ(rows.size(), 10u);
    const auto& row = rows[static_cast<std::size_t>(c.row)];
    if (std::string(c.expected).empty()) {
      EXPECT_LE(row.size(), static_cast<std::size_t>(c.cell)) << "nothing printed in the cell";
      continue;
    }
    ASSERT_LT(static_cast<std::size_t>(c.cell), row.size());
    EXPECT_EQ(row[static_cast<std::size_t>(c.cell)], c.expected);
  }
  EXPECT_TRUE(prompter.texts().empty()) << "no message in the middle of a print";
}

// Two channels on one page print each its own values (the dialog's view is refilled per channel).
TEST_F(ChannelPagesTest, EachBlockShowsItsOwnChannel) {
  ChannelRecord wide = Channel(1), narrow = Channel(2);
  wide.Bandwidth = 2;
  wide.RxToneType = 2;
  wide.RxDcs = 19;
  narrow.Bandwidth = 0;
  Add(wide);
  Add(narrow);
  Print({0});
  EXPECT_EQ(Block("0")[2][1], "Narrow");
  EXPECT_EQ(Block("1")[2][1], "Wide");
  EXPECT_EQ(Block("0")[3][1], "D023N");
  EXPECT_EQ(Block("1")[3][1], "Off");
}

// A full page ends above the footer, on paper where the fonts' own line heights do not fit.
TEST_F(ChannelPagesTest, AFullPageEndsAboveTheFooter) {
  AddNumbers({1, 2, 3, 4, 5});
  for (const auto& [width, height] : std::vector<std::pair<double, double>>{{4800, 6800}, {5100, 6600}}) {
    RecordingSurface& s = Print({0}, width, height);
    const auto& last = s.texts()[s.texts().size() - 2];  // the last row's last cell, before the footer
    EXPECT_LE(last.y + TextAdvance(), height * 97 / 100);
    EXPECT_EQ(s.texts().back().y, static_cast<float>(height) - static_cast<float>(height) * 3 / 100);
    EXPECT_EQ(s.sheets(), 1);
  }
}

// In Chinese: the block title, the OFF/ON texts and the section's title in the language.
TEST_F(ChannelPagesTest, ChineseTexts) {
  ModFunLang::SetLanguage(2);
  ChannelRecord r = Channel(1);
  r.TxInhibit = 1;
  Add(r);
  Print({0});
  EXPECT_EQ(BlockTitles(), (std::vector<std::pair<std::string, int>>{{"0", 1}}));
  EXPECT_EQ(GetLangText(1751), "信道");
  const Rows rows = Block("0");
  EXPECT_EQ(rows[7][1], "开");
  EXPECT_EQ(rows[7][3], "关");
  EXPECT_EQ(surface->OnSheet(1)[6], "信道信息");
}

// A full configuration whose channels store every squelch mode, signalling with its call and
// reverse and talkaround alone and together, half of them with the 2-Tone or 5-Tone code they
// name left empty: every channel prints what it stores, in both languages, whatever the channel
// dialog would make of it.
TEST_F(ChannelPagesTest, AFullVariedConfigurationPrintsWhatEachChannelStores) {
  // New data keeps the names of the 5-Tone lists: put back what the tests after this one expect.
  struct Restore {
    DataImage saved = ModGlobeV::DataImage;
    ~Restore() { ModGlobeV::DataImage = saved; }
  } restore;
  FillFullConfiguration(kMaxChannels);
  VaryChannels();
  FunctionSet& f = ModGlobeV::DataImage.Functions;
  for (std::size_t k = 0; k < f.FiveTone.Codes.size(); k += 2) {
    f.FiveTone.Codes[k].Empty = 1;
    f.FiveTone.Codes[k].Length = 0;
  }
  for (std::size_t k = 0; k < f.TwoTone.Entries.size(); k += 2) f.TwoTone.Entries[k].Empty = 1;
  const struct {
    Integer language;
    std::vector<std::string> squelch;
    const char* off;
    const char* on;
    const char* noSignalling;
  } languages[] = {
      {1, {"Carrier", "Tone", "Signalling", "Tone and Signalling", "Tone or Signalling"}, "OFF", "ON", "Off"},
      {2, {"载波", "亚音", "信令", "亚音与信令", "亚音或信令"}, "关", "开", "关"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    ModFunLang::SetLanguage(l.language);
    Print({0});
    const auto blocks = AllBlocks();
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(kMaxChannels));
    int wrong = 0;
    for (int i = 0; i < kMaxChannels && wrong < 5; ++i) {
      const ChannelRecord& r = ModGlobeV::ChannelList[static_cast<std::size_t>(i)];
      const std::string title = r.Number == 756 ? "PA" : r.Number == 757 ? "PB" : r.Number == 758 ? "VFO" : std::to_string(r.Number - 1);
      SCOPED_TRACE(title);
      const Rows& rows = blocks.at(title);
      ASSERT_EQ(rows.size(), 10u);
      std::string signalling = l.noSignalling;
      if (r.OptSignal == 1) signalling = "DTMF M" + std::to_string(r.DtmfPttId + 1);
      if (r.OptSignal == 2) signalling = "2tone " + std::to_string(r.TwoTonePttId);
      if (r.OptSignal == 3) signalling = "5tone " + std::to_string(r.FiveTonePttId);
      const std::vector<std::string> row5 = {rows[4][0], signalling, rows[4][2], l.squelch[static_cast<std::size_t>(r.SquelchMode)]};
      const std::vector<std::string> row9 = {rows[8][0], r.Reverse ? l.on : l.off, rows[8][2], r.Talkaround ? l.on : l.off};
      EXPECT_EQ(rows[4], row5);
      EXPECT_EQ(rows[8], row9);
      if (rows[4] != row5 || rows[8] != row9) ++wrong;
    }
  }
}
