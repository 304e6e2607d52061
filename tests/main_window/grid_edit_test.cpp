// What committing a typed text does to the data, without the widgets.
#include "main_window/grid_edit.h"

#include <functional>

#include "../core/data_fixture.h"
#include "core/hyper_channel.h"

namespace {

namespace G = ModGlobeV;

class GridEditTest : public DataFixture {
 protected:
  int Warnings() const {
    int n = 0;
    for (const auto& s : prompter.shown()) n += s.text == ModFunLang::GetLangText(2001) ? 1 : 0;
    return n;
  }
  static ChannelRecord Shown(Integer kind, Integer n) {
    if (kind == 0) return At(ModPreFile::FindChannelIndex(n));
    if (kind == 1) return G::DataImage.LimitChannels[static_cast<std::size_t>(n - 1)];
    return ModHyperChannel::GetHyperChannel(n, static_cast<Integer>(kind - 2));
  }
};

}  // namespace

// The receive frequency typed into a row: a number changes or creates the channel, anything else
// deletes it where the kind allows.
TEST_F(GridEditTest, ReceiveFrequencyCreatesChangesOrDeletes) {
  const auto memory5 = [] { AddChannels({{5, "145.5"}}); };
  const auto limit3 = [] {
    G::ChannelKind = 1;
    ModFreDataFun::CreateChannelWithRxFreq(3, "145.5");
  };
  const auto hyper1 = [] { G::ChannelKind = 2; };  // the defaults use every hyper channel
  const struct {
    const char* what;
    std::function<void()> before;
    Integer n;
    const char* text;
    bool exists;
    const char* rx;  // the shown receive frequency afterwards ("" when not checked)
    int warnings;
  } cases[] = {
      {"new channel", [] {}, 5, "145.5", true, "145.50000", 0},
      {"new channel out of every band", [] {}, 5, "50", true, "108.00000", 1},
      {"changed channel", memory5, 5, "430", true, "430.00000", 0},
      {"emptied", memory5, 5, "", false, "", 0},
      {"a point alone is no number", memory5, 5, ".", false, "", 0},
      {"two points are no number", memory5, 5, "1.2.3", false, "", 0},
      {"nothing typed on an empty row", [] {}, 5, "", false, "", 0},
      {"limit channel filled", [] { G::ChannelKind = 1; }, 3, "145.5", true, "145.50000", 0},
      {"limit channel emptied", limit3, 3, "", false, "145.50000", 0},
      {"hyper channel changed", hyper1, 1, "150", true, "150.00000", 0},
      {"hyper channel cannot be emptied", hyper1, 1, "", true, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewDataInVariant(0);
    G::ChannelKind = 0;
    c.before();
    prompter.Clear();
    const Integer count = G::DataImage.ChannelCount;
    GridEdit::CommitRxText(c.n, c.text);
    EXPECT_EQ(ModShowFreFun::ChannelExists(c.n), c.exists);
    // An emptied limit channel keeps its frequencies; a memory channel leaves the list.
    if (*c.rx) {
      EXPECT_EQ(Rx(Shown(G::ChannelKind, c.n)), c.rx);
    }
    if (G::ChannelKind != 0) {
      EXPECT_EQ(G::DataImage.ChannelCount, count);
    }
    EXPECT_EQ(Warnings(), c.warnings);
  }
  G::ChannelKind = 0;
}

// After a channel is deleted, the references to it are pointed at a channel that exists.
TEST_F(GridEditTest, DeletingRepairsTheReferences) {
  AddChannels({{5, "145.5"}, {9, "146"}});
  G::DataImage.Functions.Alarm.EmergencyChannel = 4;  // channel 5
  GridEdit::CommitRxText(5, "");
  EXPECT_EQ(G::DataImage.Functions.Alarm.EmergencyChannel, 8);  // the last channel of the list, 9
}

TEST_F(GridEditTest, FrequencyListEntries) {
  const struct {
    int row;
    const char* text;
    std::optional<std::string> shown;
    Integer used;
    const char* stored;
    int warnings;
  } cases[] = {
      {3, "145.125", "145.1250", 1, "01451250", 0},
      {3, "5", "10.0000", 1, "00100000", 1},
      {3, "1200", "999.0000", 1, "09990000", 1},
      {3, "999", "999.0000", 1, "09990000", 0},
      {3, "1.2.3", "10.0000", 1, "00100000", 1},
      {7, "", "", 0, "        ", 0},
      {129, "430", "430.0000", 1, "04300000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NewDataInVariant(0);
    FrequencyEntry& e = G::DataImage.FrequencyList[static_cast<std::size_t>(c.row - 1)];
    e.Used = 1;
    e.Freq.Assign("01460000");
    prompter.Clear();
    EXPECT_EQ(GridEdit::CommitFrequencyEntry(c.row, c.text), c.shown);
    EXPECT_EQ(e.Number, c.row);
    EXPECT_EQ(e.Used, c.used);
    EXPECT_EQ(e.Freq.Raw(), c.stored);
    EXPECT_EQ(Warnings(), c.warnings);
  }
}

// The VFO entry keeps its frequency when the text is emptied; rows outside the list are ignored.
TEST_F(GridEditTest, TheVfoEntryCannotBeEmptied) {
  const auto before = G::DataImage.FrequencyList;
  ASSERT_EQ(before.back().Used, 1);
  EXPECT_EQ(GridEdit::CommitFrequencyEntry(129, ""), std::nullopt);
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"TV VFO can't be null!"});
  EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::None);
  EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
  EXPECT_EQ(GridEdit::CommitFrequencyEntry(0, "145"), std::nullopt);
  EXPECT_EQ(GridEdit::CommitFrequencyEntry(130, "145"), std::nullopt);
  EXPECT_TRUE(G::DataImage.FrequencyList == before);
  EXPECT_EQ(prompter.shown().size(), 1u);
}
