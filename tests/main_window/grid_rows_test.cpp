/*
 * Checks the functions that turn the program's data into main-window grid text: the cells of one
 * channel row, row counts and labels per kind, the record behind each row, sorted channel number
 * lists, frequency list entries and the window caption. The channel-row table starts every case
 * from the same base record and makes one change. It renders the row and checks one cell, then
 * checks that four columns stay empty and that rendering left the record as it was. The other
 * tests set up global channel data through the fixture and read it back row by row.
 */
#include "main_window/grid_rows.h"

#include <functional>

#include "../core/data_fixture.h"

namespace {

using namespace GridRows;
namespace G = ModGlobeV;

// The texts are given by position in the order off, wide, narrow, high, mid, low, custom; power
// levels 1 and 2 show the mid text with the level's digit after it, as "Mid1" and "Mid2".
const RowTexts kTexts = {"Off", "Wide", "Narrow", "High", "Mid", "Low", "Custom"};

// A memory channel on 145.5 MHz with a 0.6 MHz offset, no direction, every other field 0.
ChannelRecord Base() {
  ChannelRecord r = ModDataDefine::DefaultChannel(9, "145.5");
  // Frequency fields hold nine digits in steps of 10 Hz, so 60000 is 0.6 MHz: direction 1 gives
  // 145.5 - 0.6 = 144.9 and direction 2 gives 146.1; in the UHF case 44000000 and 500000 give 440
  // + 5 = 445.
  r.TxOffset.Assign("000060000");
  return r;
}

using GridRowsTest = DataFixture;

}  // namespace

// Each case changes the base channel and names the cell it shows the change in.
TEST_F(GridRowsTest, RowTextsOfAChannel) {
  // Each case pairs a change to the base record with the column that should show it; a field left
  // at its base value is written as a lambda that does nothing.
  const struct {
    const char* what;
    std::function<void(ChannelRecord&)> change;
    int column;
    const char* text;
  } cases[] = {
      // Transmit frequency: derived from the offset, only in receive bands 1 and 4.
      {"simplex", [](ChannelRecord&) {}, kTxCol, "145.50000"},
      {"transmit below", [](ChannelRecord& r) { r.OffsetDir = 1; }, kTxCol, "144.90000"},
      {"transmit above", [](ChannelRecord& r) { r.OffsetDir = 2; }, kTxCol, "146.10000"},
      {"unknown direction is simplex", [](ChannelRecord& r) { r.OffsetDir = 7; }, kTxCol, "145.50000"},
      {"UHF repeater", [](ChannelRecord& r) { r.RxFreq.Assign("044000000"); r.TxOffset.Assign("000500000"); r.OffsetDir = 2; },
       kTxCol, "445.00000"},
      {"no offset stored", [](ChannelRecord& r) { r.TxOffset.Assign("FFFFFFFFF"); r.OffsetDir = 1; }, kTxCol, "145.50000"},
      {"receive band 2", [](ChannelRecord& r) { r.RxFreq.Assign("023000000"); r.OffsetDir = 1; }, kTxCol, ""},
      {"receive band 3", [](ChannelRecord& r) { r.RxFreq.Assign("036000000"); }, kTxCol, ""},
      {"no receive frequency", [](ChannelRecord& r) { r.RxFreq.Assign("FFFFFFFFF"); }, kTxCol, ""},
      {"no receive frequency", [](ChannelRecord& r) { r.RxFreq.Assign(""); }, kRxCol, ""},
      {"receive", [](ChannelRecord&) {}, kRxCol, "145.50000"},
      // Name, step, bandwidth.
      {"name", [](ChannelRecord& r) { r.Name.AssignWithNul("RPT 1"); }, kNameCol, "RPT 1"},
      {"first step", [](ChannelRecord&) {}, kStepCol, "2.5K"},
      {"last step", [](ChannelRecord& r) { r.Step = 9; }, kStepCol, "50K"},
      {"step past the list", [](ChannelRecord& r) { r.Step = 10; }, kStepCol, ""},
      {"negative step", [](ChannelRecord& r) { r.Step = -1; }, kStepCol, ""},
      {"bandwidth 0", [](ChannelRecord&) {}, kBandwidthCol, "Wide"},
      {"bandwidth 2", [](ChannelRecord& r) { r.Bandwidth = 2; }, kBandwidthCol, "Narrow"},
      {"any other bandwidth", [](ChannelRecord& r) { r.Bandwidth = -3; }, kBandwidthCol, "Narrow"},
      // Power.
      {"power 0", [](ChannelRecord&) {}, kPowerCol, "High"},
      {"power 1", [](ChannelRecord& r) { r.Power = 1; }, kPowerCol, "Mid1"},
      {"power 2", [](ChannelRecord& r) { r.Power = 2; }, kPowerCol, "Mid2"},
      {"power 3", [](ChannelRecord& r) { r.Power = 3; }, kPowerCol, "Low"},
      {"power above 3", [](ChannelRecord& r) { r.Power = 7; }, kPowerCol, "High"},
      {"negative power", [](ChannelRecord& r) { r.Power = -1; }, kPowerCol, ""},
      // Tones: decode from the Rx fields, encode from the Tx fields.
      {"no tone", [](ChannelRecord&) {}, kDecodeCol, "Off"},
      {"unknown tone type", [](ChannelRecord& r) { r.RxToneType = 3; }, kDecodeCol, "Off"},
      {"CTCSS", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 8; }, kDecodeCol, "85.4"},
      {"custom CTCSS", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 51; }, kDecodeCol, "Custom"},
      {"CTCSS past the list", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = 60; }, kDecodeCol, "62.5"},
      {"negative CTCSS", [](ChannelRecord& r) { r.RxToneType = 1; r.RxCtcss = -2; }, kDecodeCol, ""},
      {"DCS", [](ChannelRecord& r) { r.RxToneType = 2; r.RxDcs = 19; }, kDecodeCol, "D023N"},
      {"inverted DCS", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 19; r.TxDcsInvert = 1; }, kEncodeCol, "D023I"},
      {"invert flag above 1", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 511; r.TxDcsInvert = 2; }, kEncodeCol,
       "D777I"},
      {"DCS past the codes", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 600; }, kEncodeCol, "D000N"},
      {"inverted DCS past the codes", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = 600; r.TxDcsInvert = 1; },
       kEncodeCol, "D000I"},
      {"negative DCS", [](ChannelRecord& r) { r.TxToneType = 2; r.TxDcs = -1; }, kEncodeCol, ""},
      {"encode CTCSS", [](ChannelRecord& r) { r.TxToneType = 1; r.TxCtcss = 50; }, kEncodeCol, "254.1"},
      // Optional signalling.
      {"no signalling", [](ChannelRecord&) {}, kOptSignalCol, "Off"},
      {"DTMF, first code", [](ChannelRecord& r) { r.OptSignal = 1; }, kOptSignalCol, "DTMF M1"},
      {"DTMF, last code", [](ChannelRecord& r) { r.OptSignal = 1; r.DtmfPttId = 15; }, kOptSignalCol, "DTMF M16"},
      {"2-Tone", [](ChannelRecord& r) { r.OptSignal = 2; }, kOptSignalCol, "2tone 0"},
      {"5-Tone", [](ChannelRecord& r) { r.OptSignal = 3; r.FiveTonePttId = 12; }, kOptSignalCol, "5tone 12"},
      {"unknown signalling", [](ChannelRecord& r) { r.OptSignal = 4; r.DtmfPttId = 3; }, kOptSignalCol, "Off"},
  };
  for (const auto& c : cases) {
    ChannelRecord r = Base();
    c.change(r);
    // A copy taken after the change and before rendering, so the last check can prove that
    // rendering reads the record and never writes to it.
    const ChannelRecord before = r;
    const RowCells cells = RenderChannelRow(r, kTexts);
    EXPECT_EQ(cells[static_cast<std::size_t>(c.column)], c.text) << c.what;
    // The row label, the unused column, the dialog column and the rest column must stay empty for
    // every case; rendering fills only the data columns.
    for (int col : {kLabelCol, kUnusedCol, kDialogCol, kRestCol})
      EXPECT_EQ(cells[static_cast<std::size_t>(col)], "") << c.what << ": column " << col << " is not the row's";
    EXPECT_TRUE(r == before) << c.what << ": drawing changed the record";
  }
  // No case in the table may show a prompt, not even the out-of-range steps, powers, tones and
  // signalling codes, which show an empty or fallback cell and stay silent.
  EXPECT_TRUE(prompter.shown().empty());
}

// A receive field that is no frequency is reported and drawn as the band's low edge.
TEST_F(GridRowsTest, AGarbledReceiveFieldStillDraws) {
  ChannelRecord r = Base();
  // The stray letter makes the receive field fail the numeric check, so the row shows the band's
  // low edge, 108, in both the receive and the derived transmit cell, and exactly one "Not
  // IsNumeric" prompt is recorded.
  r.RxFreq.Assign("14X500000");
  const RowCells cells = RenderChannelRow(r, kTexts);
  EXPECT_EQ(cells[kRxCol], "108");
  EXPECT_EQ(cells[kTxCol], "108");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Not IsNumeric"});
}

// FromLanguage reads the texts of whatever language is set when it is called, so texts built
// before SetLanguage(2) stay English and a second call is needed for the new ones.
TEST_F(GridRowsTest, RowTextsComeFromTheLanguageFile) {
  const RowTexts english = RowTexts::FromLanguage();
  EXPECT_EQ(english.off, "Off");
  EXPECT_EQ(english.custom, "Custom");
  ModFunLang::SetLanguage(2);
  const RowTexts chinese = RowTexts::FromLanguage();
  EXPECT_EQ(chinese.off, "关");
  EXPECT_EQ(PowerText(2, chinese), "中2");
}

TEST_F(GridRowsTest, RowCountsAndLabelsOfEachKind) {
  // Kinds 0 to 3 have 758, 10, 12 and 12 rows; any other kind has none, so kind 4 gets neither
  // rows nor labels.
  EXPECT_EQ(DataRows(0), 758);
  EXPECT_EQ(DataRows(1), 10);
  EXPECT_EQ(DataRows(2), 12);
  EXPECT_EQ(DataRows(3), 12);
  EXPECT_EQ(DataRows(4), 0);
  const struct {
    Integer kind;
    int row;
    const char* label;
  } cases[] = {
      {0, 1, "1"},      {0, 758, "758"},   {0, 759, ""},     {0, 0, ""},       {1, 1, "L1"},     {1, 2, "U1"},
      {1, 9, "L5"},     {1, 10, "U5"},     {1, 11, ""},      {2, 1, "L-108"},  {2, 4, "L-400"},  {2, 5, "R-136"},
      {2, 7, "HL-108"}, {3, 12, "HR-400"}, {3, 13, ""},      {4, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RowLabel(c.kind, c.row), c.label) << c.kind << "/" << c.row;
}

TEST_F(GridRowsTest, RecordsGoToTheRowOfTheirNumber) {
  // The record at list position 0 already carries number 1, so it fills row 1; channel 5 lands at
  // list position 1 and channel 758 at position 2.
  AddChannels({{5, "145"}, {758, "440"}});
  // Renumbering the record from 758 to 900 takes it off every row, so row 758 is empty and a
  // lookup of row 900 finds nothing.
  G::ChannelList[2].Number = 900;  // a number no row has
  auto rows = RecordsByRow(0);
  ASSERT_EQ(rows.size(), 759u);
  EXPECT_EQ(rows[1], &G::ChannelList[0]);
  EXPECT_EQ(rows[5], &G::ChannelList[1]);
  EXPECT_EQ(rows[758], nullptr);
  // The vector has one slot per row plus slot 0, which stays null, so 759 slots minus the two
  // filled rows leaves 757 nulls.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), nullptr), 759 - 2);
  EXPECT_EQ(RecordOfRow(0, 1), &G::ChannelList[0]) << "the channel at list position 0";
  EXPECT_EQ(RecordOfRow(0, 900), nullptr);

  // Limit and hyper channels show only while Used is 1, whatever else they hold.
  G::DataImage.LimitChannels[0] = Base();
  G::DataImage.LimitChannels[1] = Base();
  // Only a Used value of exactly 1 shows a limit channel; 2 and 0 both leave the row empty,
  // although the record is otherwise filled in.
  G::DataImage.LimitChannels[1].Used = 2;
  G::DataImage.LimitChannels[2] = Base();
  G::DataImage.LimitChannels[2].Used = 0;
  rows = RecordsByRow(1);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[1], &G::DataImage.LimitChannels[0]);
  EXPECT_EQ(rows[2], nullptr);
  EXPECT_EQ(rows[3], nullptr);
  // Every hyper set marks only channel 7 as used, which shows that kind 3 reads the second set and
  // kind 2 the first.
  for (auto& set : G::DataImage.HyperSets)
    for (int n = 1; n <= 12; ++n) set.Channel(n).Used = n == 7 ? 1 : 0;
  rows = RecordsByRow(3);
  ASSERT_EQ(rows.size(), 13u);
  // Slot 0 plus the eleven rows whose channel is unused give 12 nulls out of 13 slots.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), nullptr), 12);
  EXPECT_EQ(rows[7], &G::DataImage.HyperSets[1].Channel(7));
  EXPECT_EQ(RecordOfRow(2, 7), &G::DataImage.HyperSets[0].Channel(7));
  EXPECT_EQ(RecordOfRow(2, 13), nullptr);
}

TEST_F(GridRowsTest, ChannelNumberListsAreSortedByValue) {
  // With a channel count of zero the list is empty, whatever records the list holds.
  G::DataImage.ChannelCount = 0;
  EXPECT_TRUE(MemoryChannelNumbers(false).empty());
  AddChannels({{12, "145"}, {3, "108"}, {150, "435"}, {20, "230"}});
  // The numbers come back in ascending order, not in the order the channels were added.
  EXPECT_EQ(MemoryChannelNumbers(false), (std::vector<int>{3, 12, 20, 150}));
  EXPECT_EQ(MemoryChannelNumbers(true), (std::vector<int>{12, 150})) << "only frequencies a radio may send on";
}

TEST_F(GridRowsTest, FrequencyListTextsAndLabels) {
  FrequencyEntry e;
  e.Used = 1;
  // Eight digits with four decimals: "01451250" shows as 145.1250, the leading zero dropped.
  e.Freq.Assign("01451250");
  EXPECT_EQ(FrequencyEntryText(e), "145.1250");
  e.Used = 0;
  // An unused entry shows nothing, even though a frequency is still stored.
  EXPECT_EQ(FrequencyEntryText(e), "");
  e.Used = 1;
  e.Freq.Assign("");
  EXPECT_EQ(FrequencyEntryText(e), "");
  // Rows 1 to 128 show their number, row 129 is the VFO and anything beyond shows nothing.
  EXPECT_EQ(FrequencyRowLabel(1), "1");
  EXPECT_EQ(FrequencyRowLabel(128), "128");
  EXPECT_EQ(FrequencyRowLabel(129), "VFO");
  EXPECT_EQ(FrequencyRowLabel(130), "");
}

TEST_F(GridRowsTest, WindowCaptionNamesModelAndFile) {
  G::DataFileName = "new.dat";
  // The caption is the model text followed by the file name in brackets; switching to language 2
  // changes only the file word, and a full path is shown unshortened.
  EXPECT_EQ(WindowCaption(), "LRP7140KR_USA[VZ7140KR][File:new.dat]");
  ModFunLang::SetLanguage(2);
  G::DataFileName = "/home/u/radio.dat";
  EXPECT_EQ(WindowCaption(), "LRP7140KR_USA[VZ7140KR][文件:/home/u/radio.dat]");
}
