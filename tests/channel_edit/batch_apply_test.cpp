/*
 * Checks ApplyBatch through a fixture that first repairs the inputs with RepairInputs. Each test
 * starts from an empty memory-channel list, seeds channels, sets BatchInputs and an option mask of
 * the fields to write, applies, and reads the stored fields back. Random tones come from a
 * scripted queue, and drawing more than the script holds fails the test. The table-driven tests
 * reset the channel count for each row and label their failures with SCOPED_TRACE.
 */
#include "channel_edit/batch_apply.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/reference_repair.h"
#include "tests/core/data_fixture.h"

using namespace ModCHBatch;
using Options = std::array<std::uint8_t, kBatchFunSize>;

namespace {

// Builds an option mask with 1 at each listed byte and 0 at every other byte.
Options Only(std::initializer_list<BatchByte> bytes) {
  Options o{};
  for (BatchByte b : bytes) o[b] = 1;
  return o;
}

// Starts from the default inputs and turns off all-channels. It sets the bounds as texts, the way
// the dialog's boxes hold them. The first bound may exceed the last.
BatchInputs Range(int first, int last) {
  BatchInputs in = DefaultBatchInputs();
  in.allChannels = false;
  in.rangeStart = std::to_string(first);
  in.rangeEnd = std::to_string(last);
  return in;
}

}  // namespace

class BatchApply : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Each test starts from an empty channel list, whatever the fixture loaded.
    ModGlobeV::DataImage.ChannelCount = 0;
  }
  // Repairs the inputs as the dialog does, then applies them.
  void Apply(BatchInputs in, const Options& options) {
    // Calls RepairInputs before ApplyBatch, in the dialog's order, so that inputs the repair
    // changes reach the apply already changed.
    RepairInputs(in, options);
    // Each random draw pops the next scripted value. An exhausted queue records a failure and
    // returns 0.0 so that the apply can finish.
    ApplyBatch(in, options, lists, [this] {
      EXPECT_FALSE(draws.empty()) << "more random tones drawn than scripted";
      if (draws.empty()) return 0.0;
      const double r = draws.front();
      draws.pop_front();
      return r;
    });
  }
  // Finds a channel by number, not position. A missing number fails the test and falls back to
  // position 0, so the caller still gets a record.
  static ChannelRecord& Channel(int number) {
    const Integer p = ModPreFile::FindChannelIndex(static_cast<Integer>(number));
    EXPECT_GE(p, 0) << "channel " << number;
    return At(p < 0 ? 0 : p);
  }
  // Raw returns the stored text with its padding, which is why the expected values carry blanks
  // and zeros.
  static std::string Stored(const FixedText<9>& t) { return t.Raw(); }

  BatchLists lists{ToneListItems("Off", "Custom"), "Custom"};
  std::deque<double> draws;
};

// Receive and transmit frequencies: (inputs, channels before) -> channels after.
TEST_F(BatchApply, FrequenciesCreateAndChangeTheChannelsOfTheRange) {
  struct After {
    int number;
    const char* rx;        // stored
    const char* offset;    // stored TxOffset
    Integer direction;
  };
  struct Row {
    const char* name;
    std::vector<std::pair<int, const char*>> before;
    std::function<void(BatchInputs&)> set;
    Options options;
    std::vector<After> after;  // the whole list, in list order
  };
  const auto rxOnly = Only({kRxFreqByte});
  const auto rxTx = Only({kRxFreqByte, kTxFreqByte});
  // Frequencies are stored as nine digits of MHz with five decimals, so 145.00625 becomes
  // "014500625". In the reversed row, channel 5 takes the start of 145, and channels 6 and 7 step
  // down 25 kHz each. The existing channels 7 and 5 keep positions 0 and 1, and the new channel 6
  // is appended.
  const Row rows[] = {
      {"created at 145.00625 keeps the 10 Hz digit", {},
       [](BatchInputs& in) { in = Range(5, 5); in.text2[0] = "145.00625"; }, rxOnly,
       {{5, "014500625", "000000000", 0}}},
      {"a range from 0 skips 0 and counts steps from it", {},
       [](BatchInputs& in) { in = Range(0, 3); in.text2[0] = "400"; in.text2[1] = "12.5"; }, rxOnly,
       {{1, "040001250", "000000000", 0}, {2, "040002500", "000000000", 0}, {3, "040003750", "000000000", 0}}},
      {"a reversed range, counting down, existing channels keep their place", {{7, "430"}, {5, "430"}},
       [](BatchInputs& in) { in = Range(7, 5); in.text2[0] = "145"; in.text2[1] = "25"; in.rxDown = true; }, rxOnly,
       {{7, "014495000", "000000000", 0}, {5, "014500000", "000000000", 0}, {6, "014497500", "000000000", 0}}},
      {"no receive byte: missing channels are skipped", {{2, "430"}},
       [](BatchInputs& in) { in = Range(1, 3); in.txMode = 1; in.text2[2] = "5"; }, Only({kTxFreqByte}),
       {{2, "043000000", "000500000", 2}}},
      {"default transmit: no offset, stored as 0 and blanks", {{1, "145.6"}},
       [](BatchInputs& in) { in = Range(1, 1); in.text2[0] = "145"; }, rxTx, {{1, "014500000", "0        ", 0}}},
      {"offset 0.6 above", {},
       [](BatchInputs& in) { in = Range(1, 1); in.text2[0] = "145"; in.txMode = 1; in.text2[2] = "0.6"; }, rxTx,
       {{1, "014500000", "000060000", 2}}},
      {"offset below", {},
       [](BatchInputs& in) {
         in = Range(1, 1); in.text2[0] = "435"; in.txMode = 1; in.text2[2] = "5"; in.offsetBelow = true;
       },
       rxTx, {{1, "043500000", "000500000", 1}}},
      // 145 + 99,999,999 MHz is brought to the nearest transmit edge, then into 145 MHz's
      // transmit band.
      {"an offset of 99,999,999 MHz", {},
       [](BatchInputs& in) { in = Range(1, 1); in.text2[0] = "145"; in.txMode = 1; in.text2[2] = "99999999"; }, rxTx,
       {{1, "014500000", "000900000", 1}}},
      {"no offset in a receive-only band", {},
       [](BatchInputs& in) { in = Range(1, 1); in.text2[0] = "230"; in.txMode = 1; in.text2[2] = "1"; }, rxTx,
       {{1, "023000000", "000000000", 1}}},
      {"own transmit start, stepped down", {},
       [](BatchInputs& in) {
         in = Range(1, 2); in.text2[0] = "145"; in.txMode = 2; in.text2[3] = "146"; in.text2[4] = "500";
         // With the transmit start stepped down by 500 kHz, channel 1 transmits at 146 (1 MHz
         // above, direction 2) and channel 2 at 145.5 (0.5 MHz above).
         in.txDown = true;
       },
       rxTx, {{1, "014500000", "000100000", 2}, {2, "014500000", "000050000", 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ModGlobeV::DataImage.ChannelCount = 0;
    // The seeded channels go in as listed, so the expected lists below give their list order, not
    // their number order.
    for (const auto& [n, f] : row.before) ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), f, 0, 0);
    BatchInputs in;
    row.set(in);
    Apply(in, row.options);
    // The count must match exactly, so an apply that creates an extra channel fails here before
    // the fields are compared.
    ASSERT_EQ(ModGlobeV::DataImage.ChannelCount, static_cast<Integer>(row.after.size()));
    for (std::size_t i = 0; i < row.after.size(); ++i) {
      const ChannelRecord& c = At(static_cast<int>(i));
      EXPECT_EQ(c.Number, row.after[i].number);
      EXPECT_EQ(Stored(c.RxFreq), row.after[i].rx) << c.Number;
      EXPECT_EQ(Stored(c.TxOffset), row.after[i].offset) << c.Number;
      EXPECT_EQ(c.OffsetDir, row.after[i].direction) << c.Number;
    }
  }
}

// A stored receive frequency that is not a number is converted once per channel for its
// transmit side: one "Not IsNumeric" more than an apply that writes no field (whose reference
// repair reads the channel too), whichever transmit mode reads it.
TEST_F(BatchApply, AReceiveFrequencyThatIsNoNumberIsReportedOncePerChannel) {
  // Runs one apply on a channel whose stored receive frequency is "12A" and returns how many
  // prompts it raised. Every prompt must read "Not IsNumeric".
  auto messages = [this](int mode, const Options& options) {
    ModGlobeV::DataImage.ChannelCount = 0;
    AddChannels({{1, "430"}});
    Channel(1).RxFreq.SetRaw("12A");
    prompter.Clear();
    BatchInputs in = Range(1, 1);
    in.txMode = mode;
    in.text2[2] = "5";
    Apply(in, options);
    for (const std::string& text : prompter.texts()) EXPECT_EQ(text, "Not IsNumeric");
    return prompter.texts().size();
  };
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    // The empty mask measures the prompts that the reference repair alone raises. Writing the
    // transmit field must add exactly one more, in both modes.
    EXPECT_EQ(messages(mode, Only({kTxFreqByte})), messages(mode, Options{}) + 1);
  }
}

TEST_F(BatchApply, ASecondApplyGivesTheSameList) {
  BatchInputs in = Range(1, 40);
  in.text2[0] = "145.00625";
  in.text2[1] = "6.25";
  in.txMode = 1;
  in.text2[2] = "0.6";
  in.text2[7] = "CH";
  in.numberedName = true;
  in.text2[8] = "01";
  in.text2[9] = "1";
  const Options all = Only({kRxFreqByte, kTxFreqByte, kDecodeByte, kEncodeByte, kNameByte});
  Apply(in, all);
  const auto first = ModGlobeV::ChannelList;
  const Integer count = ModGlobeV::DataImage.ChannelCount;
  // Channel 2 is one 6.25 kHz step above 145.00625, which gives 145.0125.
  EXPECT_EQ(Stored(Channel(2).RxFreq), "014501250");
  Apply(in, all);
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, count);
  // A second apply over the same range creates nothing new and rewrites every field to the same
  // bytes.
  EXPECT_TRUE(ModGlobeV::ChannelList == first);
}

TEST_F(BatchApply, AllChannelsFromAnEmptyListMakesAllOfThemInOrder) {
  BatchInputs in = DefaultBatchInputs();
  in.rangeStart = "9";  // ignored for all channels
  in.text2[0] = "400";
  in.text2[1] = "12.5";
  Apply(in, Only({kRxFreqByte}));
  // From an empty list, all channels creates 758 of them, numbered 1 to 758 in list order. The
  // last is 757 steps of 12.5 kHz above 400: 400 + 9.4625 = 409.4625.
  ASSERT_EQ(ModGlobeV::DataImage.ChannelCount, 758);
  for (int i = 0; i < 758; ++i) ASSERT_EQ(At(i).Number, i + 1);
  EXPECT_EQ(Rx(At(757)), "409.46250");
}

TEST_F(BatchApply, WorksOnTheMemoryChannelsWhateverKindIsShown) {
  AddChannels({{1, "430"}});
  // The list is shown with kLimit, yet the apply still writes the memory channels, and the limit
  // channels stay equal to their copy.
  ModGlobeV::ChannelKind = ChannelKinds::kLimit;
  const auto limits = ModGlobeV::DataImage.LimitChannels;
  BatchInputs in = Range(1, 2);
  in.text2[7] = "X";
  Apply(in, Only({kNameByte}));
  EXPECT_EQ(Channel(1).Name.Raw(), "X      ");
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 1) << "channel 2 is not made without the receive frequency";
  EXPECT_TRUE(ModGlobeV::DataImage.LimitChannels == limits);
}

// A list of 758 entries that holds a number twice has no room for the one it lacks: that
// number is skipped, and no other channel is written in its place.
TEST_F(BatchApply, AFullListWithoutRoomForAMissingNumberIsLeftAlone) {
  // Numbers 1-757 plus a second 757 make 758 entries, and number 758 is missing.
  for (int n = 1; n <= 757; ++n) ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), "430", 0, 0);
  ModDataDefine::AddDefaultChannel(757, "440", 0, 0);
  const auto before = ModGlobeV::ChannelList;
  BatchInputs in = Range(758, 758);
  in.text2[0] = "145";
  Apply(in, Only({kRxFreqByte, kNameByte}));
  EXPECT_TRUE(ModGlobeV::ChannelList == before);
}

// The tone list has 1077 positions. Position 0 is no tone, position p from 1 to 52 is CTCSS p-1
// (51 is the custom tone), positions 53-564 are DCS codes 0-511, and positions 565-1076 are the
// inverted codes. Stepping wraps around the list. For example, interval 99 puts channel 758 at 757
// × 99 mod 1077 = 630, which is inverted DCS 65.
TEST_F(BatchApply, TonesStepThroughTheWholeListOrComeAtRandom) {
  // The fields a tone type uses; the others are left as they were and are not compared.
  struct Tone {
    Integer type, ctcss = 0, dcs = 0, invert = 0;
    bool operator==(const Tone&) const = default;
  };
  // Zeroes the fields that a tone type does not use, so that stale values in them cannot fail the
  // comparison.
  auto tone = [](Integer type, Integer ctcss, Integer dcs, Integer invert) {
    return type == 1 ? Tone{1, ctcss} : type == 2 ? Tone{2, 0, dcs, invert} : Tone{0};
  };
  struct Row {
    const char* name;
    int first;
    const char* interval;
    bool down;
    std::vector<double> draws;  // random when not empty
    std::vector<std::pair<int, Tone>> expected;  // channel, decode tone
  };
  // Scaled by the 1077 list positions, the random row's draws fall on positions 0, 52 and 1076.
  const double n = 1077;
  const Row rows[] = {
      {"up from 50 by 1 into the custom tone and the DCS codes", 50, "1", false, {},
       {{1, {1, 49}}, {2, {1, 50}}, {3, {1, 51}}, {4, {2, 0, 0, 0}}, {5, {2, 0, 1, 0}}}},
      {"down from 1 by 2 wraps to the inverted codes", 1, "2", true, {},
       {{1, {1, 0}}, {2, {2, 0, 511, 1}}, {3, {2, 0, 509, 1}}}},
      {"interval 99 over all channels", 0, "99", false, {},
       {{1, {0}}, {2, {2, 0, 46, 0}}, {758, {2, 0, 65, 1}}}},
      {"random: no tone, custom, D777I", 3, "1", false, {0.0, 52.5 / n, 1076.5 / n},
       {{1, {0}}, {2, {1, 51}}, {3, {2, 0, 511, 1}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ModGlobeV::DataImage.ChannelCount = 0;
    BatchInputs in = Range(1, row.expected.back().first);
    in.decodeTone = row.first;
    in.text2[5] = row.interval;
    in.decodeDown = row.down;
    in.decodeRandom = !row.draws.empty();
    draws.assign(row.draws.begin(), row.draws.end());
    Apply(in, Only({kRxFreqByte, kDecodeByte, kEncodeByte}));
    // Every scripted draw must be consumed, one per channel of the random row.
    EXPECT_TRUE(draws.empty());
    for (const auto& [number, expected] : row.expected) {
      const ChannelRecord& c = Channel(number);
      EXPECT_EQ(tone(c.RxToneType, c.RxCtcss, c.RxDcs, c.RxDcsInvert), expected) << number;
      // With the default inputs, the encode tone repeats the decode tone of the same channel.
      EXPECT_EQ(tone(c.TxToneType, c.TxCtcss, c.TxDcs, c.TxDcsInvert), expected) << "the encode tone follows, " << number;
    }
  }
}

TEST_F(BatchApply, EncodeToneOfItsOwnOrCopiedFromTheChannelsDecodeTone) {
  AddChannels({{1, "430"}, {2, "430"}});
  Channel(1).RxToneType = 2;
  Channel(1).RxDcs = 19;
  Channel(1).RxDcsInvert = 1;
  BatchInputs in = Range(1, 2);
  // The encode tone is copied from each channel's own decode tone, so channel 2, which has none,
  // gets type 0.
  Apply(in, Only({kEncodeByte}));
  EXPECT_EQ(Channel(1).TxToneType, 2);
  EXPECT_EQ(Channel(1).TxDcs, 19);
  EXPECT_EQ(Channel(1).TxDcsInvert, 1);
  EXPECT_EQ(Channel(2).TxToneType, 0);

  in.encodeFollows = false;
  in.encodeTone = 72;  // D023N
  in.text2[6] = "1";
  Apply(in, Only({kEncodeByte}));
  EXPECT_EQ(Channel(1).TxDcsInvert, 0);
  // Channel 2 is one list step after position 72, DCS code 19, which gives code 20.
  EXPECT_EQ(Channel(2).TxDcs, 20) << "D024N";
  EXPECT_EQ(Channel(1).RxDcsInvert, 1) << "the decode tone is not touched";
}

TEST_F(BatchApply, NamesAreFixedOrNumbered) {
  struct Row {
    const char* text;
    bool numbered;
    const char* first;
    const char* step;
    bool down;
    std::vector<const char*> names;
  };
  // Each name is 7 characters. The digits take the room they need from the end of the text, and
  // the count wraps within its digit count: 98, 99, 00 upward, or 01, 00, 99 downward. A step of 9
  // downward on one digit gives 5, 6, 7. A name that is not numbered repeats its text, padded with
  // blanks.
  const Row rows[] = {
      {"CH", true, "98", "1", false, {"CH98   ", "CH99   ", "CH00   ", "CH01   "}},
      {"CH", true, "01", "1", true, {"CH01   ", "CH00   ", "CH99   ", "CH98   "}},
      {"ABCDEFG", true, "001", "1", false, {"ABCD001", "ABCD002"}},
      {"AB", true, "9999998", "1", false, {"9999998", "9999999", "0000000"}},  // seven digits: no text
      {"ABC", true, "5", "9", true, {"ABC5   ", "ABC6   ", "ABC7   "}},
      {"ABCDEFG", false, "5", "1", false, {"ABCDEFG", "ABCDEFG"}},
      {"", false, "5", "1", false, {"       "}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ModGlobeV::DataImage.ChannelCount = 0;
    BatchInputs in = Range(1, static_cast<int>(row.names.size()));
    in.text2[7] = row.text;
    in.numberedName = row.numbered;
    in.text2[8] = row.first;
    in.text2[9] = row.step;
    in.nameDown = row.down;
    Apply(in, Only({kRxFreqByte, kNameByte}));
    for (std::size_t i = 0; i < row.names.size(); ++i)
      EXPECT_EQ(Channel(static_cast<int>(i) + 1).Name.Raw(), row.names[i]);
  }
}

// The squelch mode against the channel's tones and signalling as earlier steps left them.
TEST_F(BatchApply, SquelchModeIsRepairedByTheChannel) {
  struct Row {
    int mode;
    Integer rxTone, txTone, optSignal;
    bool reverse;
    Integer stored;
  };
  // Each row reads mode, receive tone type, transmit tone type, signalling, reverse and the stored
  // mode. For example, mode 1 stays with a receive tone, or with reverse and a transmit tone, and
  // otherwise falls to 0.
  const Row rows[] = {
      {0, 1, 1, 1, false, 0}, {1, 0, 1, 0, false, 0}, {1, 1, 0, 0, false, 1}, {1, 0, 1, 0, true, 1},
      {1, 1, 0, 0, true, 0},  {2, 1, 1, 0, false, 0}, {2, 0, 0, 1, false, 2}, {3, 1, 0, 1, false, 3},
      {3, 0, 0, 1, false, 0}, {4, 2, 2, 0, false, 0}, {4, 0, 2, 3, true, 4},
  };
  AddChannels({{1, "430"}});
  // The same channel is used for every row, and its tone types are set before each apply, so only
  // the row's values feed the repair.
  for (const Row& row : rows) {
    ChannelRecord& c = Channel(1);
    c.RxToneType = row.rxTone;
    c.TxToneType = row.txTone;
    BatchInputs in = Range(1, 1);
    in.optSignal = row.optSignal;
    in.reverse = row.reverse;
    in.squelch = row.mode;
    Apply(in, Only({kOptSignalByte, kReverseByte, kSquelchByte}));
    EXPECT_EQ(Channel(1).SquelchMode, row.stored)
        << "mode " << row.mode << " rx " << row.rxTone << " tx " << row.txTone << " signal " << row.optSignal
        << " reverse " << row.reverse;
  }
}

TEST_F(BatchApply, TheOtherFieldsTakeTheirChoice) {
  AddChannels({{1, "430"}});
  // Talkaround is set to 1 beforehand. The expected values below have it at 0 after the apply.
  Channel(1).Talkaround = 1;
  BatchInputs in = Range(1, 1);
  in.step = 4;
  in.spacing = 1;
  in.power = 3;
  in.optSignal = 1;
  in.dtmfCode = "M3";
  in.twoToneCode = "7";
  in.fiveToneCode = "";
  in.reverse = true;
  in.pttId = 2;
  in.modulation = 1;
  in.scrambler = 11;
  in.busyLock = 2;
  in.txInhibit = true;
  in.compander = true;
  in.scan = 2;
  in.customCtcss = "300";
  Options all{};
  all.fill(1);
  Apply(in, all);
  const ChannelRecord& c = Channel(1);
  const std::array<Integer, 16> got = {c.Step,       c.Bandwidth, c.Power,    c.OptSignal,     c.DtmfPttId, c.TwoTonePttId,
                                       c.FiveTonePttId, c.Reverse, c.Talkaround, c.PttId,     c.Modulation, c.Scrambler,
                                       c.BusyLock,   c.TxInhibit, c.Compander, c.Scan};
  // The expected values follow the order of got above.
  EXPECT_EQ(got, (std::array<Integer, 16>{4, 2, 3, 1, 2, 7, 0, 1, 0, 2, 1, 11, 2, 1, 1, 2}));
  EXPECT_EQ(c.CustomCtcss, 1511) << "300 Hz is outside the custom tone's range";

  // A second apply with an empty DTMF code, spacing 0 and an in-range custom tone. 62.5 Hz is
  // stored in tenths, as 625.
  in.dtmfCode = "";  // no DTMF code defined
  in.spacing = 0;
  in.customCtcss = "62.5";
  Apply(in, all);
  EXPECT_EQ(Channel(1).DtmfPttId, 0);
  EXPECT_EQ(Channel(1).Bandwidth, 0);
  EXPECT_EQ(Channel(1).CustomCtcss, 625);
}

TEST_F(BatchApply, ClearingOutsideTheRangeDeletesOnlyThoseAndRepointsReferences) {
  AddChannels({{3, "145"}, {12, "145"}, {5, "145"}, {9, "430"}, {1, "145"}, {10, "145"}});
  ModGlobeV::DataImage.Functions.Alarm.EmergencyChannel = 11;        // channel 12
  ModGlobeV::DataImage.HyperSets[0].Options.NormalIdRight = 8;        // channel 9, a transmit channel
  ModGlobeV::DataImage.HyperSets[1].Options.NormalIdRight = 4;        // channel 5
  // Range(10, 5) keeps 5, 9 and 10 whichever bound is larger, and the survivors keep their list
  // order.
  BatchInputs in = Range(10, 5);
  in.clearOutside = true;
  Apply(in, Options{});
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 9, 10}));
  // References count from 0. The emergency channel pointed at the deleted channel 12, and now 9
  // points at channel 10.
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Alarm.EmergencyChannel, 9) << "the last channel, 10";
  EXPECT_EQ(ModGlobeV::DataImage.HyperSets[0].Options.NormalIdRight, 8);

  // Channel 9 moved to 230 MHz cannot transmit: the hyper set takes the last channel that can.
  in = Range(9, 9);
  in.text2[0] = "230";
  Apply(in, Only({kRxFreqByte}));
  // The value 9 now points at channel 10. The reference to channel 5 is not touched.
  EXPECT_EQ(ModGlobeV::DataImage.HyperSets[0].Options.NormalIdRight, 9);
  EXPECT_EQ(ModGlobeV::DataImage.HyperSets[1].Options.NormalIdRight, 4);
}
