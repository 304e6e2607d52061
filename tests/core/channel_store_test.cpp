/*
 * Exercises the channel store on the global DataImage: the ordered memory list, limit channels 1
 * to 10, and two hyper sets of channels 1 to 12. G::ChannelKind decides which of these
 * ChannelExists, CreateChannelWithRxFreq, SetChannelColumn and GetChannelToneField work on; kinds
 * 2 and 3 pick hyper sets 0 and 1. The clipboard calls always act on memory channels, and only
 * when their first argument, the grid, is 0. Reference repair keeps other settings pointing at
 * channels and signal codes that still exist. Frequencies and offsets are raw 9-digit texts in 10
 * Hz units, so "000060000" is 600 kHz.
 */
#include "core/channel_store.h"

#include "core/hyper_channel.h"
#include "core/reference_repair.h"
#include "core/trim_at_nul.h"
#include "data_fixture.h"
#include "platform/ansi_codec.h"
#include "undecodable_texts.h"

namespace {

namespace G = ModGlobeV;
using ModFreDataFun::DeleteChannel;
using ModFreDataFun::GetChannelToneField;
using ModFreDataFun::SetChannelColumn;
using ModShowFreFun::ChannelExists;

// Memory channels 1 (430 MHz, from new data), 2, 3, 5 and 7.
class ChannelStoreTest : public DataFixture {
 protected:
  // The fixture supplies channel 1, so the list starts in the order 1, 2, 3, 5, 7.
  void SetUp() override {
    DataFixture::SetUp();
    AddChannels({{2, "145.5"}, {3, "162"}, {5, "438.5"}, {7, "225"}});
  }
  // Finds the list slot by channel number, not by position; for example channel 5 sits at index 3.
  static ChannelRecord& Memory(int n) { return At(ModPreFile::FindChannelIndex(static_cast<Integer>(n))); }
  // For tone columns 8 (decode) and 9 (encode), part picks the field: 0 the tone type, 1 the CTCSS
  // and 2 the DCS value.
  static void Set(int n, std::string value, int column, int part = 0) {
    SetChannelColumn(static_cast<Integer>(n), value, static_cast<GridRows::Column>(column), part);
  }
  // The count is reset first, so numbers 1..kMaxChannels fill every slot and channel 1 comes back
  // at 145 MHz.
  static void FillList() {
    G::DataImage.ChannelCount = 0;
    for (int n = 1; n <= kMaxChannels; ++n) AddChannels({{n, "145"}});
  }
};

// Compares names only up to the first NUL.
std::string Name(const ChannelRecord& r) { return ModShowFreFun::TrimAtNul(r.Name.Value()); }

}  // namespace

// Limit channel n is LimitChannels[n - 1] and exists only while Used is set. Clearing Used on set
// 1's channel 12 hides it in kind 3 only; kind 2 reads set 0.
TEST_F(ChannelStoreTest, ChannelExistsInTheKindShown) {
  G::DataImage.LimitChannels[2].Used = 1;
  G::DataImage.HyperSets[1].Channels7To12[5].Used = 0;
  const struct {
    Integer kind, n;
    bool exists;
  } cases[] = {
      {0, 5, true},  {0, 4, false}, {0, 0, false},  {1, 3, true},    {1, 4, false}, {1, 11, false},
      {1, 0, false}, {2, 12, true}, {3, 12, false}, {3, 11, true},   {2, 13, false}, {4, 1, false},
  };
  for (const auto& c : cases) {
    G::ChannelKind = c.kind;
    EXPECT_EQ(ChannelExists(c.n), c.exists) << "kind " << c.kind << " channel " << c.n;
  }
}

// Deletion removes only the numbered channel and closes the gap, keeping the others in their
// order.
TEST_F(ChannelStoreTest, DeleteKeepsTheOrderOfTheOthers) {
  DeleteChannel(1, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 5, 7}));
  EXPECT_FALSE(ChannelExists(1));
  DeleteChannel(5, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 7}));
  DeleteChannel(4, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 7})) << "an absent channel changes nothing";
}

// The second argument is the kind. Numbers 11 and 0 are outside the limit range, and kinds 2 and 3
// delete nothing, so the image compares equal. Deleting limit channel 3 clears its Used flag and
// keeps its fields.
TEST_F(ChannelStoreTest, DeleteLimitAndHyperChannels) {
  G::DataImage.LimitChannels[2].Used = 1;
  G::DataImage.LimitChannels[2].RxFreq.Assign("014500000");
  const ::DataImage before = G::DataImage;
  DeleteChannel(11, 1);
  DeleteChannel(0, 1);
  DeleteChannel(3, 2);
  DeleteChannel(3, 3);
  EXPECT_TRUE(G::DataImage == before);

  DeleteChannel(3, 1);
  EXPECT_EQ(G::DataImage.LimitChannels[2].Used, 0);
  EXPECT_EQ(G::DataImage.LimitChannels[2].RxFreq.Raw(), "014500000") << "the fields stay";
  G::ChannelKind = 1;
  EXPECT_FALSE(ChannelExists(3));
}

// Copying the absent channel 4 leaves a clipboard whose Used is 0, so pasting it removes channel
// 3.
TEST_F(ChannelStoreTest, CopyAndPaste) {
  using namespace ModShowFreFun;
  // Copy of an empty row, pasted on a channel: the channel is deleted.
  CopyChannel(0, 4);
  EXPECT_EQ(G::ChannelClipboard.Used, 0);
  PasteChannel(0, 3);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 5, 7}));

  // Cut 5 and paste on 9: 5 disappears, 9 with 5's data is appended at the end.
  Memory(5).Name.Assign("FIVE");
  // Cut copies 5 and then deletes it. Pasting on the absent 9 appends a channel numbered 9 that
  // carries 5's name and frequency.
  CutChannel(0, 5);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 7}));
  PasteChannel(0, 9);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 7, 9}));
  EXPECT_EQ(Name(Memory(9)), "FIVE");
  EXPECT_EQ(Rx(Memory(9)), "438.50000");

  // Paste onto an existing channel keeps its position and its number.
  PasteChannel(0, 2);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 7, 9}));
  EXPECT_EQ(Name(At(1)), "FIVE");

  // Other grids do nothing.
  const auto numbers = Numbers();
  // Grids 1 and 2 are ignored, and the clipboard keeps the FIVE channel with Used 1.
  CutChannel(2, 1);
  PasteChannel(1, 20);
  CopyChannel(2, 4);
  EXPECT_EQ(Numbers(), numbers);
  EXPECT_EQ(G::ChannelClipboard.Used, 1);
}

// The clipboard works on the memory channels whatever kind is shown: a cut while limit
// channels are shown removes the memory channel it copied, never a limit channel.
TEST_F(ChannelStoreTest, ClipboardAlwaysWorksOnMemoryChannels) {
  // Limit channel 2 is in use and limit channels are shown, yet the cut of 2 removes the memory
  // channel.
  G::DataImage.LimitChannels[1].Used = 1;
  G::ChannelKind = 1;
  ModShowFreFun::CutChannel(0, 2);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(G::DataImage.LimitChannels[1].Used, 1);
  ModShowFreFun::CopyChannel(0, 4);  // empty
  ModShowFreFun::PasteChannel(0, 3);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 5, 7}));
  EXPECT_EQ(G::DataImage.LimitChannels[1].Used, 1);
}

// The clipboard holds channel 1. Deleting 700 frees one slot, and pastes on 759 and 0 are refused
// because those numbers are not memory channels, so the count stays kMaxChannels - 1 until 700 is
// pasted back.
TEST_F(ChannelStoreTest, AFullListRefusesNewChannels) {
  FillList();
  ModShowFreFun::CopyChannel(0, 1);
  DeleteChannel(700, 0);
  ModShowFreFun::PasteChannel(0, 759);  // not a memory channel number
  ModShowFreFun::PasteChannel(0, 0);
  EXPECT_EQ(G::DataImage.ChannelCount, kMaxChannels - 1);
  ModShowFreFun::PasteChannel(0, 700);
  EXPECT_EQ(G::DataImage.ChannelCount, kMaxChannels);

  // 758 channels, one of them numbered beyond the list (as a file may hold): channel 758 is
  // absent, yet there is no room for it.
  At(kMaxChannels - 1).Number = 900;
  const auto numbers = Numbers();
  ModShowFreFun::PasteChannel(0, 758);
  ModFreDataFun::CreateChannelWithRxFreq(758, "145");
  EXPECT_EQ(Numbers(), numbers);
  EXPECT_EQ(G::DataImage.ChannelCount, kMaxChannels);
}

// In the cases, 500 MHz lies in the 400-523 band whose transmit edge is 490, so the offset is 10
// MHz down (001000000, direction 1). 100 MHz is raised to the 108 edge with one warning and gets
// 28 MHz up to 136 (002800000, direction 2). 145.5037 lands on 145.50250.
TEST_F(ChannelStoreTest, CreateChannelWithRxFreq) {
  const struct {
    int n;
    const char* value;
    const char* rx;
    Integer dir;
    const char* offset;
    Integer bandwidth;
    int warnings;
  } cases[] = {
      {10, "225", "225.00000", 1, "000000000", 0, 0},      // receive-only band: towards 174 MHz, no offset
      {11, "145.5", "145.50000", 0, "000000000", 0, 0},    // transmits on its own frequency
      {12, "500", "500.00000", 1, "001000000", 0, 0},      // 10 MHz down to the transmit edge 490 MHz
      {13, "100", "108.00000", 2, "002800000", 0, 1},      // below every band: the edge, after the warning
      {14, "abc", "108.00000", 2, "002800000", 0, 1},      // not a number: the default
      {15, "145.5037", "145.50250", 0, "000000000", 0, 0}, // onto the channel grid
  };
  for (const auto& c : cases) {
    prompter.Clear();
    ModFreDataFun::CreateChannelWithRxFreq(static_cast<Integer>(c.n), c.value);
    SCOPED_TRACE(c.value);
    ASSERT_GE(ModPreFile::FindChannelIndex(static_cast<Integer>(c.n)), 0);
    const ChannelRecord& r = Memory(c.n);
    EXPECT_EQ(Rx(r), c.rx);
    EXPECT_EQ(r.OffsetDir, c.dir);
    EXPECT_EQ(r.TxOffset.Raw(), c.offset);
    EXPECT_EQ(r.Bandwidth, c.bandwidth);
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(static_cast<int>(prompter.shown().size()), c.warnings);
  }
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 5, 7, 10, 11, 12, 13, 14, 15}));

  // No room: an existing number, numbers outside each kind.
  const ::DataImage before = G::DataImage;
  const auto numbers = Numbers();
  ModFreDataFun::CreateChannelWithRxFreq(5, "146");
  ModFreDataFun::CreateChannelWithRxFreq(759, "146");
  ModFreDataFun::CreateChannelWithRxFreq(0, "146");
  G::ChannelKind = 1;
  ModFreDataFun::CreateChannelWithRxFreq(11, "146");
  G::ChannelKind = 2;
  ModFreDataFun::CreateChannelWithRxFreq(13, "146");
  EXPECT_EQ(Numbers(), numbers);
  EXPECT_TRUE(G::DataImage == before);
}

// Limit channel 4 is written to LimitChannels[3].
TEST_F(ChannelStoreTest, CreateChannelInLimitAndHyperKinds) {
  G::ChannelKind = 1;
  ModFreDataFun::CreateChannelWithRxFreq(4, "440");
  EXPECT_EQ(Rx(G::DataImage.LimitChannels[3]), "440.00000");
  EXPECT_EQ(G::DataImage.LimitChannels[3].Used, 1);

  // Hyper channel 5 of either set lies in hyper band 5, 136-174 MHz.
  G::ChannelKind = 3;
  ModFreDataFun::CreateChannelWithRxFreq(5, "180");
  const ChannelRecord h = ModHyperChannel::GetHyperChannel(5, 1);
  EXPECT_EQ(Rx(h), "174.00000");
  EXPECT_EQ(h.OffsetDir, 0);
  EXPECT_EQ(Rx(ModHyperChannel::GetHyperChannel(5, 0)), "136.00000") << "set 0 kept its own channel";
}

// Column 5 stores "1" as bandwidth 2 at 162 MHz, but 0 at 145.5 and 438.5 MHz, and "0" always
// stores 0.
TEST_F(ChannelStoreTest, SetColumnBandwidthFollowsTheAmateurBands) {
  const std::pair<int, Integer> cases[] = {{3, 2}, {2, 0}, {5, 0}};  // 162, 145.5 and 438.5 MHz
  for (const auto& [n, expected] : cases) {
    Set(n, "1", 5);
    EXPECT_EQ(Memory(n).Bandwidth, expected) << n;
  }
  Set(3, "0", 5);
  EXPECT_EQ(Memory(3).Bandwidth, 0);
}

// Part 2 splits a combined DCS value into code and invert flag. The cases read inverted codes back
// as the code plus 512: 531 is code 19 inverted, and 612 later is 100 inverted; 83 is not
// inverted.
TEST_F(ChannelStoreTest, SetColumnToneFieldsAndTheirCombinedDcsValue) {
  Set(3, "531", 8, 2);
  EXPECT_EQ(Memory(3).RxDcs, 19);
  EXPECT_EQ(Memory(3).RxDcsInvert, 1);
  EXPECT_EQ(GetChannelToneField(3, "De_CDCSS"), 531);
  Set(3, "83", 9, 2);
  EXPECT_EQ(Memory(3).TxDcs, 83);
  EXPECT_EQ(Memory(3).TxDcsInvert, 0);
  EXPECT_EQ(GetChannelToneField(3, "En_CDCSS"), 83);

  Set(3, "2", 8, 0);
  Set(3, "12", 8, 1);
  Set(3, "1", 9, 0);
  Set(3, "40", 9, 1);
  EXPECT_EQ(GetChannelToneField(3, "De_CTC_Type"), 2);
  EXPECT_EQ(GetChannelToneField(3, "De_CTCSS"), 12);
  EXPECT_EQ(GetChannelToneField(3, "En_CTC_Type"), 1);
  EXPECT_EQ(GetChannelToneField(3, "En_CTCSS"), 40);
  EXPECT_EQ(GetChannelToneField(3, "Other"), 0);
  EXPECT_EQ(GetChannelToneField(4, "En_CTCSS"), 0) << "no channel 4";

  // Each of these inputs is rejected, so the whole record still compares equal.
  const ChannelRecord before = Memory(3);
  Set(3, "7", 8, 3);     // no such part
  Set(3, "abc", 8, 1);   // not a whole number
  Set(3, "9", 6);        // the empty column
  Set(3, "9", 11);       // no such column
  EXPECT_TRUE(Memory(3) == before);
}

// With kind 1, channel 2 is read from LimitChannels[1]. With kind 2, channel 8 is read from set
// 0's Channels7To12[1], and channel 13 is out of range, so it reads 0.
TEST_F(ChannelStoreTest, ToneFieldsAreReadFromTheKindShown) {
  Memory(2).RxCtcss = 5;
  G::DataImage.LimitChannels[1].RxCtcss = 33;
  G::DataImage.HyperSets[0].Channels7To12[1].TxDcs = 100;
  G::DataImage.HyperSets[0].Channels7To12[1].TxDcsInvert = 1;
  EXPECT_EQ(GetChannelToneField(2, "De_CTCSS"), 5);
  G::ChannelKind = 1;
  EXPECT_EQ(GetChannelToneField(2, "De_CTCSS"), 33);
  G::ChannelKind = 2;
  EXPECT_EQ(GetChannelToneField(8, "En_CDCSS"), 612);
  EXPECT_EQ(GetChannelToneField(13, "En_CDCSS"), 0);
}

// Names are 7 bytes: longer text is cut, text stops at an embedded NUL, and the rest is padded
// with spaces, so an empty name is seven spaces. Columns 4, 7 and 10 set Step, Power and
// OptSignal.
TEST_F(ChannelStoreTest, SetColumnNameAndNumbers) {
  Set(2, "ABCDEFGHIJ", 3);
  EXPECT_EQ(Memory(2).Name.Raw(), "ABCDEFG");
  Set(2, std::string("AB\0XY", 5), 3);
  EXPECT_EQ(Memory(2).Name.Raw(), "AB     ");
  Set(2, "", 3);
  EXPECT_EQ(Memory(2).Name.Raw(), "       ");

  Set(2, "4", 4);
  Set(2, "3", 7);
  Set(2, "2", 10);
  EXPECT_EQ(Memory(2).Step, 4);
  EXPECT_EQ(Memory(2).Power, 3);
  EXPECT_EQ(Memory(2).OptSignal, 2);
}

// A name cell committed as the grid shows it (typed over and back) keeps the channel's bytes,
// whatever the code page can show; an edited name is encoded from its text.
TEST_F(ChannelStoreTest, AnUneditedNameKeepsItsBytes) {
  // Setting the name to the text the grid shows for it keeps the stored bytes even where the code
  // page cannot decode them; a new text is encoded and padded.
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    Memory(2).Name.SetRaw(c.raw);
    Set(2, Name(Memory(2)), 3);
    EXPECT_EQ(Memory(2).Name.Raw(), c.raw);
    Set(2, "NEW", 3);
    EXPECT_EQ(Memory(2).Name.Raw(), "NEW    ");
  }
}

// "ABCDEF" takes 6 of the 7 bytes, and the GBK character needs 2, so it is dropped whole and the
// last byte becomes a space.
TEST_F(ChannelStoreTest, ANameIsNeverCutInsideADoubleByteCharacter) {
  AnsiCodec::Select(AnsiCodec::CodePage::Gbk);
  Set(2, "ABCDEF中", 3);
  const std::string raw = Memory(2).Name.Raw();
  // The code page goes back to Windows-1252 before the check, so a failing expectation still
  // leaves it selected for later tests.
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
  EXPECT_EQ(raw, "ABCDEF ");
}

TEST_F(ChannelStoreTest, SetColumnFrequencies) {
  // Transmit equal to receive, 600 kHz below, 600 kHz above.
  const struct {
    const char* tx;
    Integer dir;
    const char* offset;
    const char* value;
  } cases[] = {
      {"145.5", 0, "000000000", "0.00000"},
      {"144.9", 1, "000060000", "0.60000"},
      {"146.1", 2, "000060000", "0.60000"},
  };
  for (const auto& c : cases) {
    std::string value = c.tx;
    SetChannelColumn(2, value, GridRows::kTxCol, 0);
    EXPECT_EQ(Memory(2).OffsetDir, c.dir) << c.tx;
    EXPECT_EQ(Memory(2).TxOffset.Raw(), c.offset) << c.tx;
    EXPECT_EQ(value, c.value) << "the value becomes the offset";
  }
  EXPECT_TRUE(prompter.shown().empty());

  // A new receive frequency keeps the offset where it can transmit and sets the bandwidth rule.
  Memory(2).Bandwidth = 2;
  Set(2, "146", 1);
  EXPECT_EQ(Rx(Memory(2)), "146.00000");
  EXPECT_EQ(Memory(2).TxOffset.Raw(), "000060000");
  EXPECT_EQ(Memory(2).Bandwidth, 0);

  // Out of every band: the nearest edge, after the warning.
  Set(2, "300", 1);
  EXPECT_EQ(Rx(Memory(2)), "260.00000");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{ModFunLang::GetLangText(2001)});
}

// Only a missing number inside the range shows "No Find Data!", with no icon. Out-of-range numbers
// for memory, limit and hyper kinds return silently without a change.
TEST_F(ChannelStoreTest, SetColumnOfAChannelThatIsNotThere) {
  const ::DataImage before = G::DataImage;
  const auto numbers = Numbers();
  Set(4, "X", 3);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].text, "No Find Data!");
  EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::None);
  prompter.Clear();
  Set(759, "X", 3);
  G::ChannelKind = 1;
  Set(11, "X", 3);
  Set(0, "X", 3);
  G::ChannelKind = 3;
  Set(13, "X", 3);
  EXPECT_TRUE(prompter.shown().empty()) << "out-of-range numbers are silent";
  EXPECT_TRUE(G::DataImage == before);
  EXPECT_EQ(Numbers(), numbers);
}

// With kind 1, channel 2 is written to LimitChannels[1]; with kind 3, channel 12 is written to set
// 1's Channels7To12[5].
TEST_F(ChannelStoreTest, SetColumnInLimitAndHyperKinds) {
  G::ChannelKind = 1;
  Set(2, "LIMIT", 3);
  EXPECT_EQ(Name(G::DataImage.LimitChannels[1]), "LIMIT");
  G::ChannelKind = 3;
  Set(12, "HYPER", 3);
  EXPECT_EQ(Name(G::DataImage.HyperSets[1].Channels7To12[5]), "HYPER");
}

// A blank channel has no receive frequency ("FFFFFFFFF"), a zero offset, an empty NUL-terminated
// name, Scan 1 and CTCSS 20 both ways; every other field is default.
TEST_F(ChannelStoreTest, NewBlankChannel) {
  const ChannelRecord r = ModFreDataFun::NewBlankChannel(7);
  ChannelRecord expected;
  expected.Number = 7;
  expected.Scan = 1;
  expected.RxFreq.Assign("FFFFFFFFF");
  expected.TxOffset.Assign("000000000");
  expected.Name.AssignWithNul("");
  expected.TxCtcss = expected.RxCtcss = 20;
  EXPECT_TRUE(r == expected);
}

// References store channel number - 1, and 0x7FFF means none. After channel 5 is deleted, its
// reference moves to the last channel, 7. The right ID, pointing at channel 7 at 225 MHz, moves to
// channel 3, the last one that can transmit.
TEST_F(ChannelStoreTest, ChannelReferencesFollowTheList) {
  auto& scan = G::DataImage.Functions.Scan;
  auto& alarm = G::DataImage.Functions.Alarm;
  auto& o0 = G::DataImage.HyperSets[0].Options;
  auto& o1 = G::DataImage.HyperSets[1].Options;
  alarm.EmergencyChannel = 4;  // channel 5
  scan.Priority1 = 0x7FFF;     // none
  scan.Priority2 = 2;          // channel 3
  o0.NormalIdLeft = 6;         // channel 7
  o0.NormalIdRight = 6;        // channel 7 on 225 MHz cannot transmit
  o1.NormalIdRight = 1;        // channel 2

  DeleteChannel(5, 0);
  ModShowFreFun::FixChannelReferences();
  EXPECT_EQ(alarm.EmergencyChannel, 6) << "the last channel of the list, 7";
  EXPECT_EQ(scan.Priority1, 0x7FFF) << "none stays none";
  EXPECT_EQ(scan.Priority2, 2);
  EXPECT_EQ(o0.NormalIdLeft, 6);
  EXPECT_EQ(o0.NormalIdRight, 2) << "the last channel that can transmit, 3";
  EXPECT_EQ(o1.NormalIdRight, 1);

  // With no channels left, every reference except none is set to 0.
  G::DataImage.ChannelCount = 0;
  ModShowFreFun::FixChannelReferences();
  for (Integer r : {alarm.EmergencyChannel, scan.Priority2, o0.NormalIdLeft, o0.NormalIdRight, o1.NormalIdLeft,
                    o1.NormalIdRight})
    EXPECT_EQ(r, 0);
  EXPECT_EQ(scan.Priority1, 0x7FFF);
}

// Only 2-Tone entry 2 and 5-Tone code 40 are set. Channels using 2-Tone (OptSignal 2) or 5-Tone
// (OptSignal 3) move unset or out-of-list IDs to the first set code: 0 and 30 go to 2, and 99 goes
// to 40. One redraw is requested.
TEST_F(ChannelStoreTest, SignalCodeReferencesPointAtCodesThatAreSet) {
  auto& two = G::DataImage.Functions.TwoTone.Entries;
  auto& five = G::DataImage.Functions.FiveTone.Codes;
  for (auto& e : two) e.Empty = 1;
  two[2].Empty = 0;
  five[40].Empty = 0;
  Memory(2).OptSignal = 2;
  Memory(2).TwoTonePttId = 0;
  Memory(3).OptSignal = 3;
  Memory(3).FiveTonePttId = 99;
  Memory(5).OptSignal = 1;
  Memory(5).TwoTonePttId = 7;
  Memory(7).OptSignal = 2;
  Memory(7).TwoTonePttId = 30;  // outside the list

  ModShowFreFun::FixSignalCodeReferences();
  EXPECT_EQ(Memory(2).TwoTonePttId, 2);
  EXPECT_EQ(Memory(3).FiveTonePttId, 40);
  EXPECT_EQ(Memory(5).TwoTonePttId, 7) << "not a 2-Tone channel";
  EXPECT_EQ(Memory(7).TwoTonePttId, 2);
  EXPECT_EQ(hooks.redraws, 1);

  // With no 2-Tone code set, the repair falls back to entry 0.
  two[2].Empty = 1;
  ModShowFreFun::FixSignalCodeReferences();
  EXPECT_EQ(Memory(2).TwoTonePttId, 0) << "no code set: entry 0";

  auto& alarm = G::DataImage.Functions.Alarm;
  // The alarm ID is repaired only when IdType is 2 (5-Tone), which moves code 3 to 40.
  alarm.IdType = 1;
  alarm.IdCode = 3;
  ModShowFreFun::FixAlarmFiveToneReference();
  EXPECT_EQ(alarm.IdCode, 3) << "not a 5-Tone ID";
  alarm.IdType = 2;
  ModShowFreFun::FixAlarmFiveToneReference();
  EXPECT_EQ(alarm.IdCode, 40);
}

// Numbers outside 1..12 and sets other than 0 and 1 get address -1, read as a default record, and
// count as neither used nor valid.
TEST_F(ChannelStoreTest, HyperChannelSlots) {
  const struct {
    Integer n, set;
    int address;
  } addresses[] = {{1, 0, 0x540}, {6, 1, 0x6A0}, {7, 0, 0x6C0}, {12, 1, 0x820}, {13, 0, -1}, {0, 0, -1}, {1, 2, -1}};
  for (const auto& a : addresses)
    EXPECT_EQ(ModHyperChannel::HyperChannelAddress(a.n, a.set), a.address) << a.n << "/" << a.set;

  for (const auto& [n, set] : {std::pair<Integer, Integer>{13, 0}, {1, 2}, {0, 1}, {1, -1}}) {
    EXPECT_TRUE(ModHyperChannel::GetHyperChannel(n, set) == ChannelRecord{});
    EXPECT_FALSE(ModHyperChannel::IsHyperChannelUsed(n, set));
    EXPECT_FALSE(ModHyperChannel::IsHyperChannelNumber(n, set));
  }

  // Channels 1 to 6 go to Channels1To6[n - 1] and 7 to 12 to Channels7To12[n - 7]; the used test
  // reads the stored Used flag.
  ChannelRecord r = ModFreDataFun::NewBlankChannel(7);
  r.Used = 1;
  ModHyperChannel::PutHyperChannel(7, 1, r);
  EXPECT_TRUE(G::DataImage.HyperSets[1].Channels7To12[0] == r);
  EXPECT_TRUE(ModHyperChannel::GetHyperChannel(7, 1) == r);
  r.Used = 0;
  ModHyperChannel::PutHyperChannel(6, 0, r);
  EXPECT_TRUE(G::DataImage.HyperSets[0].Channels1To6[5] == r);
  EXPECT_FALSE(ModHyperChannel::IsHyperChannelUsed(6, 0));

  // Puts with an invalid number or set write nothing.
  const ::DataImage before = G::DataImage;
  ModHyperChannel::PutHyperChannel(13, 0, r);
  ModHyperChannel::PutHyperChannel(1, 2, r);
  EXPECT_TRUE(G::DataImage == before);
}
