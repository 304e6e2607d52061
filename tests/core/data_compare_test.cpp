// The modified test: which edits of the working data count as a change of the data.
#include <functional>

#include "data_fixture.h"
#include "core/trim_at_nul.h"

namespace {

namespace G = ModGlobeV;

// Working data with 3 memory channels, a few codes set, taken as the baseline.
class DataCompareTest : public DataFixture {
 protected:
  // Each test starts from the same baseline. The fixture's data gets a few more channels and some
  // DTMF, five-tone and two-tone values, CopyDataToImage takes a snapshot of that data, and the
  // assertion checks that the snapshot compares equal before any edit is made.
  void SetUp() override {
    DataFixture::SetUp();
    AddChannels({{2, "145.5"}, {3, "438.5"}});
    auto& f = G::DataImage.Functions;
    f.Dtmf.KillCode.Code.Assign("12345");
    // A length of 3 over the code "12345" means only "123" is compared. "12399" is therefore no
    // change, but "19345" is one.
    f.Dtmf.KillCode.Length = 3;
    f.Dtmf.Codes[15].Code.Assign("99");
    f.Dtmf.Codes[15].Length = 2;
    // The own ID's length lives in Settings[3]. With a length of 3, "19345" differs at the second
    // digit and counts as a change, while "12399" differs only past the third digit and does not.
    f.FiveTone.OwnId.Assign("12345");
    f.FiveTone.Settings[3] = 3;
    // With a length of 4, "1294" differs at the third digit and counts, while "12345" keeps "1234"
    // and does not.
    f.FiveTone.Codes[99].Code.Assign("1234");
    f.FiveTone.Codes[99].Length = 4;
    f.FiveTone.Codes[98].Code.Assign("77");  // its length 0 lies outside the range: only the length counts
    f.TwoTone.Entries[4].Name.Assign("TWO");
    // The snapshot taken here is the reference that IsDataModified and IsDataUnchanged compare the
    // working data against.
    ModPreFile::CopyDataToImage();
    ASSERT_FALSE(ModPreFile::IsDataModified());
  }
};

// One case: a name for the trace, a function that changes the working data, and whether that
// change must count as a modification.
struct Edit {
  const char* what;
  std::function<void()> apply;
  bool modified;
};

// The position is zero-based, so Memory(1) is the second channel in the list, not the channel
// numbered 1.
ChannelRecord& Memory(int position) { return G::ChannelList[static_cast<std::size_t>(position)]; }
// Short for the function blocks of the working data, the part most edits below touch.
FunctionSet& F() { return G::DataImage.Functions; }

// The channel fields that count, and the derived ones that do not.
const std::pair<const char*, Integer ChannelRecord::*> kChannelFields[] = {
    {"Used", &ChannelRecord::Used},
    {"Scan", &ChannelRecord::Scan},
    {"Step", &ChannelRecord::Step},
    {"TxInhibit", &ChannelRecord::TxInhibit},
    {"Reverse", &ChannelRecord::Reverse},
    {"Bandwidth", &ChannelRecord::Bandwidth},
    {"TxDcsInvert", &ChannelRecord::TxDcsInvert},
    {"RxDcsInvert", &ChannelRecord::RxDcsInvert},
    {"OffsetDir", &ChannelRecord::OffsetDir},
    {"Power", &ChannelRecord::Power},
    {"Modulation", &ChannelRecord::Modulation},
    {"AmAuto", &ChannelRecord::AmAuto},
    {"Compander", &ChannelRecord::Compander},
    {"Talkaround", &ChannelRecord::Talkaround},
    {"TxToneType", &ChannelRecord::TxToneType},
    {"RxToneType", &ChannelRecord::RxToneType},
    {"DtmfPttId", &ChannelRecord::DtmfPttId},
    {"TxCtcss", &ChannelRecord::TxCtcss},
    {"RxCtcss", &ChannelRecord::RxCtcss},
    {"TxDcs", &ChannelRecord::TxDcs},
    {"RxDcs", &ChannelRecord::RxDcs},
    {"BusyLock", &ChannelRecord::BusyLock},
    {"PttId", &ChannelRecord::PttId},
    {"SquelchMode", &ChannelRecord::SquelchMode},
    {"OptSignal", &ChannelRecord::OptSignal},
    {"TwoTonePttId", &ChannelRecord::TwoTonePttId},
    {"FiveTonePttId", &ChannelRecord::FiveTonePttId},
    {"Scrambler", &ChannelRecord::Scrambler},
    {"CustomCtcss", &ChannelRecord::CustomCtcss},
    {"Group", &ChannelRecord::Group},
};
// A change to these fields must never count. Incrementing them must leave the data unmodified.
const std::pair<const char*, Integer ChannelRecord::*> kDerivedChannelFields[] = {
    {"TxDcsHigh", &ChannelRecord::TxDcsHigh},
    {"RxDcsHigh", &ChannelRecord::RxDcsHigh},
};

// Every channel of every kind: memory position 1, limit channel 3, hyper channel 2 and 11 of set 1.
std::vector<std::pair<std::string, std::function<ChannelRecord&()>>> ChannelsOfEveryKind() {
  // Each lambda returns std::ref, so the std::function yields a reference to the live global
  // record, not a copy. The edit therefore reaches the data that IsDataModified inspects, and each
  // call looks the record up again.
  return {
      {"memory", [] { return std::ref(Memory(1)); }},
      {"limit", [] { return std::ref(G::DataImage.LimitChannels[2]); }},
      {"hyper 1-6", [] { return std::ref(G::DataImage.HyperSets[1].Channels1To6[1]); }},
      {"hyper 7-12", [] { return std::ref(G::DataImage.HyperSets[1].Channels7To12[4]); }},
  };
}

// Each edit runs against a fresh snapshot of the data as it is now. Both checks must agree with
// opposite answers. Restoring from the image afterwards makes the next edit start from the same
// data, and the final assertion proves that restore round-trips.
void Check(const Edit& e) {
  SCOPED_TRACE(e.what);
  ModPreFile::CopyDataToImage();
  e.apply();
  EXPECT_EQ(ModPreFile::IsDataModified(), e.modified);
  EXPECT_EQ(ModPreFile::IsDataUnchanged(), !e.modified);
  ModPreFile::CopyImageToData();  // back to the baseline for the next edit
  ASSERT_FALSE(ModPreFile::IsDataModified());
}

}  // namespace

// Every field of every kind of channel is checked, with one edit per Check, so one field's change
// cannot hide another's.
TEST_F(DataCompareTest, EveryChannelFieldOfEveryKind) {
  for (const auto& entry : ChannelsOfEveryKind()) {
    // Named, not bound: clang before 16 lets no lambda capture a structured binding.
    const std::string& kind = entry.first;
    // This is the accessor, not the record itself. Each call of channel() inside an edit fetches
    // the record again after Check's restore.
    const auto& channel = entry.second;
    SCOPED_TRACE(kind);
    // The member pointer is copied into the lambda by value. Adding 1 to any listed field must
    // count as a change.
    for (const auto& [name, field] : kChannelFields) Check({name, [&, field = field] { channel().*field += 1; }, true});
    for (const auto& [name, field] : kDerivedChannelFields)
      Check({name, [&, field = field] { channel().*field += 1; }, false});
    Check({"Name", [&] { channel().Name.Assign("OTHER"); }, true});
    // The frequency texts are nine digits, so "014600000" and "000060000" are whole stored values,
    // not display strings.
    Check({"RxFreq", [&] { channel().RxFreq.Assign("014600000"); }, true});
    Check({"TxOffset", [&] { channel().TxOffset.Assign("000060000"); }, true});
    // A name ending in a NUL and one ending in spaces are the same name.
    Check({"Name NUL or spaces", [&] { channel().Name.Assign(ModShowFreFun::TrimAtNul(channel().Name.Raw())); }, false});
  }
  // The number matches memory channels; of the other kinds it is a field.
  Check({"memory Number", [] { Memory(1).Number = 9; }, true});
  // The Number of limit and hyper channels is compared like any other field. The hyper case uses
  // set 0, another set than the loop's.
  Check({"limit Number", [] { G::DataImage.LimitChannels[2].Number = 9; }, true});
  Check({"hyper Number", [] { G::DataImage.HyperSets[0].Channels7To12[0].Number = 9; }, true});
}

// These edits act on the list of memory channels as a whole, not on a single field.
TEST_F(DataCompareTest, MemoryChannelList) {
  // The expectations define the list comparison. Adding or deleting a channel counts. Swapping two
  // channels' positions does not, nor does any write past the channel count (Memory(5) with 3
  // channels), nor the record's band variant.
  const Edit edits[] = {
      {"a channel added", [] { AddChannels({{9, "145"}}); }, true},
      {"a channel deleted", [] { ModFreDataFun::DeleteChannel(2, 0); }, true},
      {"a channel moved", [] { std::swap(Memory(0), Memory(2)); }, false},
      {"a name changed and changed back",
       [] {
         // The name goes through the grid's column setter twice. Writing "X" and then an empty
         // text must give back a name that compares equal to the baseline, so a change that is
         // undone is no change.
         std::string v = "X";
         ModFreDataFun::SetChannelColumn(2, v, GridRows::kNameCol, 0);
         v = "";
         ModFreDataFun::SetChannelColumn(2, v, GridRows::kNameCol, 0);
       },
       false},
      {"an entry beyond the count", [] { Memory(5).Number = 77; }, false},
      {"the band variant of the record", [] { G::DataImage.BandVariant = 1; }, false},
  };
  // The edits are run in order, each against its own snapshot.
  for (const auto& e : edits) Check(e);
}

// This test covers the settings blocks outside the channels. A comm book entry's Slot does not
// count, and neither does a power-on text written as "Welcome" with a NUL instead of spaces.
// "Hello" does count.
TEST_F(DataCompareTest, SettingsBlocks) {
  const Edit edits[] = {
      {"FiveToneDecodeTime", [] { G::DataImage.FiveToneDecodeTime = 7; }, true},
      {"HyperSpeaker", [] { G::DataImage.HyperSpeaker[1] = 1; }, true},
      {"Notes.Newest", [] { G::DataImage.Notes.Newest = 3; }, true},
      {"Notes.Text", [] { G::DataImage.Notes.Text[15].Assign("HELLO"); }, true},
      {"BeepTone", [] { G::DataImage.BeepTone = 1; }, true},
      {"ExternalSpeaker", [] { G::DataImage.ExternalSpeaker = 1; }, true},
      {"CommBook CallId", [] { G::DataImage.CommBook[7].CallId.Assign("123"); }, true},
      {"CommBook Name", [] { G::DataImage.CommBook[7].Name.Assign("BOB"); }, true},
      {"CommBook Slot", [] { G::DataImage.CommBook[7].Slot = 50; }, false},
      {"FrequencyList Number", [] { G::DataImage.FrequencyList[5].Number = 99; }, true},
      {"FrequencyList Used", [] { G::DataImage.FrequencyList[5].Used = 1; }, true},
      {"FrequencyList Freq", [] { G::DataImage.FrequencyList[128].Freq.Assign("01090000"); }, true},
      {"Scan Priority1", [] { F().Scan.Priority1 = 0x7FFF; }, true},
      {"Scan WaitTime", [] { F().Scan.WaitTime = 4; }, true},
      {"Alarm LoneWorkerTime", [] { F().Alarm.LoneWorkerTime = 9; }, true},
      {"Alarm EmergencyChannel", [] { F().Alarm.EmergencyChannel = 2; }, true},
      {"Option PowerOnPassword", [] { F().Option.PowerOnPassword.AssignWithNul("1234"); }, true},
      {"Option RfSquelchRight", [] { F().Option.RfSquelchRight = 2; }, true},
      {"Option Scrambler2", [] { F().Option.Scrambler2 = 4000; }, true},
      {"Option PowerOnText", [] { F().Option.PowerOnText.Assign("Hello"); }, true},
      {"Option PowerOnText NUL", [] { F().Option.PowerOnText.AssignWithNul("Welcome"); }, false},
  };
  for (const auto& e : edits) Check(e);
  // Every word of the option set is raised by 1 on its own, so each word is proven to take part in
  // the comparison.
  for (int k = 0; k < OptionSet::kWords; ++k) Check({"option word", [k] { F().Option.Word(k) += 1; }, true});
  // Both hyper sets, 0 and 1, have their option words checked word by word.
  for (Integer s = 0; s <= 1; ++s)
    for (int k = 0; k < HyperOptions::kWords; ++k)
      Check({"hyper option word", [s, k] { G::DataImage.HyperSets[static_cast<std::size_t>(s)].Options.Word(k) += 1; }, true});
}

// This test covers the DTMF block. The kill code and the list codes are compared only up to their
// lengths, so the digits past that length can change unnoticed.
TEST_F(DataCompareTest, Dtmf) {
  const Edit edits[] = {
      {"OwnId", [] { F().Dtmf.OwnId.Assign("001"); }, true},
      {"OwnId untrimmed",
       [] {
         // The edit takes its own snapshot with the NUL form. Only the space-padded assignment
         // that follows is compared, and it must count: unlike the names, the own ID is not equal
         // in its NUL and space forms.
         F().Dtmf.OwnId.AssignWithNul("00");
         ModPreFile::CopyDataToImage();
         F().Dtmf.OwnId.Assign("00");  // the same digits, a space where the NUL was
       },
       true},
      {"Ani", [] { F().Dtmf.Ani = 1; }, true},
      {"SendTime", [] { F().Dtmf.SendTime = 4; }, true},
      {"PttId", [] { F().Dtmf.PttId = 1; }, true},
      {"Separator", [] { F().Dtmf.Separator = 15; }, true},
      {"GroupCode", [] { F().Dtmf.GroupCode = 255; }, true},
      {"DecodeResponse", [] { F().Dtmf.DecodeResponse = 2; }, true},
      {"FirstDigitDelay", [] { F().Dtmf.FirstDigitDelay = 30; }, true},
      {"PreSendDelay", [] { F().Dtmf.PreSendDelay = 3; }, true},
      {"ResetTime", [] { F().Dtmf.ResetTime = 5; }, true},
      {"PostSendDelay", [] { F().Dtmf.PostSendDelay = 2; }, true},
      {"PauseTime", [] { F().Dtmf.PauseTime = 0; }, true},
      {"Sidetone", [] { F().Dtmf.Sidetone = 1; }, true},
      {"KillCode length", [] { F().Dtmf.KillCode.Length = 4; }, true},
      {"KillCode digit", [] { F().Dtmf.KillCode.Code.Assign("19345"); }, true},
      {"KillCode beyond its length", [] { F().Dtmf.KillCode.Code.Assign("12399"); }, false},
      {"StunCode", [] { F().Dtmf.StunCode.Length = 1; }, true},
      {"PttIdBegin", [] { F().Dtmf.PttIdBegin.Length = 1; }, true},
      {"PttIdEnd", [] { F().Dtmf.PttIdEnd.Length = 1; }, true},
      {"Codes digit", [] { F().Dtmf.Codes[15].Code.Assign("98"); }, true},
      {"Codes beyond its length", [] { F().Dtmf.Codes[15].Code.Assign("991"); }, false},
  };
  // The DTMF edits are run in order.
  for (const auto& e : edits) Check(e);
}

// Header byte i has its bit 0 flipped. For i = 0 to 3 that must not count, and for i = 4 to 23 it
// must; for example i = 3 gives false and i = 4 gives true.
TEST_F(DataCompareTest, TwoTone) {
  for (int i = 0; i < 24; ++i) Check({"Header", [i] { F().TwoTone.Header[i] ^= 1; }, i >= 4});
  const Edit edits[] = {
      {"DividerA", [] { F().TwoTone.Entries[4].DividerA[1] = 9; }, true},
      {"DividerB", [] { F().TwoTone.Entries[4].DividerB[0] = 9; }, true},
      {"ToneA", [] { F().TwoTone.Entries[4].ToneA[0] = 9; }, true},
      {"ToneB", [] { F().TwoTone.Entries[23].ToneB[1] = 9; }, true},
      {"Empty", [] { F().TwoTone.Entries[4].Empty = 0; }, true},
      {"Name", [] { F().TwoTone.Entries[4].Name.Assign("OTHER"); }, true},
      {"Name NUL", [] { F().TwoTone.Entries[4].Name.AssignWithNul("TWO"); }, false},
  };
  // Writing entry 4's name "TWO" with a NUL instead of spaces matches the baseline and is expected
  // to be no change.
  for (const auto& e : edits) Check(e);
}

// This test covers the five-tone block. The codes are compared only within their lengths, and code
// 98, of length 0, not at all: "77" to "78" must not count.
TEST_F(DataCompareTest, FiveTone) {
  const Edit edits[] = {
      {"Settings", [] { F().FiveTone.Settings[0] = 1; }, true},
      {"Settings own ID length", [] { F().FiveTone.Settings[3] = 4; }, true},
      {"Timing", [] { F().FiveTone.Timing[3] = 1; }, true},
      {"TimingWords", [] { F().FiveTone.TimingWords[5] = 11; }, true},
      {"UserTones", [] { F().FiveTone.UserTones[15] = 9400; }, true},
      {"OwnId within its length", [] { F().FiveTone.OwnId.Assign("19345"); }, true},
      {"OwnId beyond its length", [] { F().FiveTone.OwnId.Assign("12399"); }, false},
      {"InfoCodes Function", [] { F().FiveTone.InfoCodes[15].Function = 2; }, true},
      {"InfoCodes Response", [] { F().FiveTone.InfoCodes[0].Response = 2; }, true},
      {"InfoCodes Length", [] { F().FiveTone.InfoCodes[0].Length = 2; }, true},
      {"InfoCodes Code", [] {
         // The length is raised and a snapshot is taken first, so that the two digits assigned
         // next fall inside the compared length.
         F().FiveTone.InfoCodes[0].Length = 2;
         ModPreFile::CopyDataToImage();
         F().FiveTone.InfoCodes[0].Code.Assign("12");
       }, true},
      {"InfoCodes Text", [] { F().FiveTone.InfoCodes[0].Text.Assign("INFO"); }, true},
      {"PttIdBegin Reserved", [] { F().FiveTone.PttIdBegin.Reserved = 1; }, true},
      {"PttIdBegin Standard", [] { F().FiveTone.PttIdBegin.Standard = 1; }, true},
      {"PttIdEnd Length", [] { F().FiveTone.PttIdEnd.Length = 1; }, true},
      {"PttIdEnd Period", [] { F().FiveTone.PttIdEnd.Period = 1; }, true},
      {"PttIdEnd Name", [] { F().FiveTone.PttIdEnd.Name.Assign("END"); }, true},
      {"PttIdEnd Empty", [] { F().FiveTone.PttIdEnd.Empty = 1; }, true},
      {"Codes Code", [] { F().FiveTone.Codes[99].Code.Assign("1294"); }, true},
      {"Codes Code beyond its length", [] { F().FiveTone.Codes[99].Code.Assign("12345"); }, false},
      {"Codes Code of length 0", [] { F().FiveTone.Codes[98].Code.Assign("78"); }, false},
      {"Codes Name", [] { F().FiveTone.Codes[0].Name.Assign("FIVE"); }, true},
      {"Codes Empty", [] { F().FiveTone.Codes[0].Empty = 0; }, true},
      {"Codes Period", [] { F().FiveTone.Codes[0].Period = 90; }, true},
  };
  // The five-tone edits are run in order, each from the baseline.
  for (const auto& e : edits) Check(e);
}
