/*
 * Checks Binding::Table, which ties named dialog controls to record fields. Each row pairs an
 * accessor (Member or Word) with a mapping (Position, ItemNumber, Converted, Check or
 * ChannelReference), an optional item-list function and an optional visibility flag. Load fills
 * each control's list and sets its chosen index or tick from the record, and Store writes the
 * chosen values back. A row without a list function relies on items the view already holds, so
 * those must be set before Load.
 */
#include "core/binding_table.h"

#include <gtest/gtest.h>

#include "core/language.h"
#include "program_dir.h"
#include "view_fixture.h"

namespace {

// A record with a field of every width and numbered words, as the settings records have.
struct Sample {
  // The fields cover byte, integer and long widths, so Store's narrowing can be seen, plus
  // numbered words reached through Word.
  Byte mode = 0;
  Integer channel = 0;  // channel number - 1
  Long scrambler = 0;
  Integer group = 0;    // 255 off, 10..15 "A".."#"
  Byte tick = 0;
  Integer words[3] = {};
  // Gives Word<Sample>(k) access by number, the way settings records expose their numbered words.
  Integer& Word(int k) { return words[k]; }
};

// Stored 10..15 maps to positions 1..6 and every other value, 255 included, to 0 ("Off"); for
// example 12 gives 3. GroupStored is the inverse: 0 gives 255 and 3 gives 12.
int GroupPosition(long stored) { return stored >= 10 && stored <= 15 ? static_cast<int>(stored - 9) : 0; }
long GroupStored(int position) { return position == 0 ? 255 : position + 9; }

const Binding::Table<Sample>& SampleTable() {
  using namespace Binding;
  // A function-local static, so the table is built once. Position(1) stores position + 1
  // (scrambler 3 shows at 2). ItemNumber(-1) stores the chosen item's number minus 1 (channel 11
  // shows "12"). Combo1(4) reads word 2, and its trailing false hides the control.
  static const Table<Sample> table = {
      {"Combo1(0)", Member(&Sample::mode), Position(), [] { return ModPubFun::ItemList{"Low", "Mid", "High"}; }},
      // The channel list is the dialog's own: the view holds it before the load.
      {"Combo1(1)", Member(&Sample::channel), ItemNumber(-1)},
      {"Combo1(2)", Member(&Sample::scrambler), Position(1), [] { return Numbers(1, 3); }},
      {"Combo1(3)", Member(&Sample::group), Converted(GroupPosition, GroupStored),
       [] { return ModPubFun::ItemList{"Off", "A", "B", "C", "D", "*", "#"}; }},
      {"Combo1(4)", Word<Sample>(2), Position(), [] { return Numbers(0, 20, 10); }, false},
      {"Check1", Member(&Sample::tick), Check()},
  };
  return table;
}

// Combo1(1) has no list function, so Load keeps these items; the channel numbers are not
// consecutive, so a position differs from the number.
DialogView ViewWithChannels() {
  DialogView view;
  view["Combo1(1)"].items = {"1", "5", "12"};
  return view;
}

}  // namespace

TEST(BindingTable, LoadShowsEachStoredValueInItsList) {
  const struct {
    const char* name;
    Sample record;
    // Positions of Combo1(0) through Combo1(4), in that order.
    std::vector<int> positions;  // Combo1(0)..Combo1(4)
    int checked;
  } cases[] = {
      {"values in their lists", {2, 11, 3, 12, 1, {0, 0, 2}}, {2, 2, 2, 3, 2}, 1},
      {"values outside show item 0", {7, 99, 9, 255, 2, {0, 0, -1}}, {0, 0, 0, 0, 0}, 0},
      {"offsets and conversions at their edges", {0, 0, 1, 15, 0, {0, 0, 0}}, {0, 0, 0, 6, 0}, 0},
  };
  // In the second case no value maps into a list: mode 7 is beyond 3 items, channel 99 has no item
  // "100", scrambler 9, group 255 and word -1 fall outside, and tick 2 shows unchecked. Each of
  // them shows item 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogView view = ViewWithChannels();
    Binding::Load(SampleTable(), c.record, view);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.Index(ControlName("Combo1", i)), c.positions[i]) << i;
    EXPECT_EQ(view.Checked("Check1"), c.checked);
    EXPECT_EQ(view.Find("Combo1(0)")->items, (ModPubFun::ItemList{"Low", "Mid", "High"}));
    EXPECT_EQ(view.Find("Combo1(1)")->items, (ModPubFun::ItemList{"1", "5", "12"})) << "the dialog's own list stays";
    EXPECT_EQ(view.Find("Combo1(4)")->visible, false);
    EXPECT_EQ(view.Find("Combo1(0)")->visible, true);
  }
  // Combo1(1) has no items in a fresh view, so Load chooses nothing there instead of item 0.
  DialogView empty;
  Binding::Load(SampleTable(), Sample{}, empty);
  EXPECT_EQ(empty.Index("Combo1(1)"), -1) << "an empty list shows nothing";
}

TEST(BindingTable, StoreTakesEachControlsValue) {
  const struct {
    const char* name;
    std::vector<int> positions;
    int checked;
    // Starting at 1 everywhere reveals which fields Store writes. In the third case mode takes -1
    // cut to a byte (255), scrambler takes -1 + 1 = 0 and group takes position 3, stored as 12.
    Sample expected;  // from a record holding 1 everywhere
  } cases[] = {
      {"positions", {2, 1, 0, 0, 1}, 1, {2, 4, 1, 255, 1, {1, 1, 1}}},
      {"conversions", {0, 2, 2, 6, 2}, 0, {0, 11, 3, 15, 0, {1, 1, 2}}},
      {"no item chosen", {-1, -1, -1, 3, 0}, 0, {255, 1, 0, 12, 0, {1, 1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogView shown = ViewWithChannels();
    Binding::Load(SampleTable(), Sample{}, shown);
    for (int i = 0; i < 5; ++i) shown.At("Combo1", i).index = c.positions[i];
    shown.SetChecked("Check1", c.checked);
    Sample record{1, 1, 1, 1, 1, {1, 1, 1}};
    Binding::Store(SampleTable(), shown, record);
    EXPECT_EQ(record.mode, c.expected.mode) << "a byte takes the position cut to its width";
    EXPECT_EQ(record.channel, c.expected.channel) << "no item chosen keeps the channel";
    EXPECT_EQ(record.scrambler, c.expected.scrambler);
    EXPECT_EQ(record.group, c.expected.group);
    EXPECT_EQ(record.words[2], c.expected.words[2]);
    EXPECT_EQ(record.tick, c.expected.tick);
  }
}

// Load followed by Store gives back each bound field unchanged, through every mapping: offset,
// item number, conversion and tick.
TEST(BindingTable, LoadThenStoreKeepsARecordInItsLists) {
  const Sample before{1, 4, 2, 13, 1, {7, 8, 1}};
  DialogView view = ViewWithChannels();
  Binding::Load(SampleTable(), before, view);
  Sample after = before;
  // The fields are zeroed first, so matching values must have come from the view and not from the
  // old record.
  after.mode = after.channel = 0;
  after.scrambler = after.group = 0;
  after.tick = 0;
  after.words[2] = 0;
  Binding::Store(SampleTable(), view, after);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.channel, before.channel);
  EXPECT_EQ(after.scrambler, before.scrambler);
  EXPECT_EQ(after.group, before.group);
  EXPECT_EQ(after.tick, before.tick);
  EXPECT_EQ(after.words[0], 7) << "words outside the table stay";
  EXPECT_EQ(after.words[2], before.words[2]);
}

// Tests that switch the language: English again at their end, after a failed assertion too.
class BindingTableInLanguages : public ViewFixture {};

// LangTexts and OptionTexts look up their texts each time they are called, so the lists follow
// SetLanguage. Numbers(5, 15, 5) counts by its third argument, and Tenths shows whole tenths with
// one decimal: 99 gives "9.9" and 101 gives "10.1".
TEST_F(BindingTableInLanguages, ListsFromLanguageTextsFollowTheLanguage) {
  for (const auto& [language, first] : {std::pair<Integer, const char*>{1, "English"}, {2, "英文"}}) {
    ModFunLang::SetLanguage(language);
    EXPECT_EQ(Binding::LangTexts({1501, 1502}), (ModPubFun::ItemList{first, language == 1 ? "Chinese" : "中文"}));
    EXPECT_EQ(Binding::OptionTexts({60024}), (ModPubFun::ItemList{language == 1 ? "OK" : "确定"}));
  }
  EXPECT_EQ(Binding::Numbers(5, 15, 5), (ModPubFun::ItemList{"5", "10", "15"}));
  EXPECT_EQ(Binding::Tenths(0, 1), (ModPubFun::ItemList{"0.0", "0.1"}));
  EXPECT_EQ(Binding::Tenths(99, 101), (ModPubFun::ItemList{"9.9", "10.0", "10.1"}));
}

// A channel reference shows its channel, the lowest one when its channel is gone and none for
// "none"; OK keeps "none" unless a channel is chosen, and stores 0 when there is no channel.
TEST(BindingTable, ChannelReferenceShowsItsChannelAndKeepsNone) {
  // Stored values are channel number - 1 against the items "3", "7" and "12". Stored 6 shows "7"
  // (position 1), and choosing "12" stores 11. Stored 7 has no item "8", so the lowest channel,
  // "3", shows, and OK stores 2.
  struct Ref {
    Integer channel = 0;
  };
  const Binding::Table<Ref> table = {{"Combo1(2)", Binding::Member(&Ref::channel), Binding::ChannelReference()}};
  const ModPubFun::ItemList channels = {"3", "7", "12"};
  const struct {
    const char* name;
    ModPubFun::ItemList items;
    Integer stored;
    int shown;       // the position the load shows
    int chosen;      // the position at OK
    Integer stores;  // what OK stores
  } cases[] = {
      {"its channel", channels, 6, 1, 1, 6},
      {"a channel that is gone shows the lowest", channels, 7, 0, 0, 2},
      {"a choice is stored", channels, 6, 1, 2, 11},
      {"none shows no item and stays", channels, kNoChannelRef, -1, -1, kNoChannelRef},
      {"none gives way to a choice", channels, kNoChannelRef, -1, 0, 2},
      {"no channel at all stores 0", {}, 6, -1, -1, 0},
      {"none without channels stays", {}, kNoChannelRef, -1, -1, kNoChannelRef},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogView view;
    view["Combo1(2)"].items = c.items;
    Ref record{c.stored};
    Binding::Load(table, record, view);
    EXPECT_EQ(view.Index("Combo1(2)"), c.shown);
    view["Combo1(2)"].index = c.chosen;
    Binding::Store(table, view, record);
    EXPECT_EQ(record.channel, c.stores);
  }
}
