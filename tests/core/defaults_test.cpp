/*
 * Checks the data a new file starts from and the helpers that build it. Each test begins from the
 * fixture's start-up state (band variant 0, data just rebuilt with no template present), then
 * changes the `ModGlobeV` globals directly and calls one `ModDataDefine` routine. The tests
 * compare stored fields as raw fixed-width text, for example nine-digit receive frequencies in 10
 * Hz units, or as shown text through `Rx`. Teardown puts the model id, variant and flags back, so
 * the tests do not depend on each other's order.
 */
#include "core/defaults.h"

#include <ctime>

#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "data_fixture.h"
#include "platform/number_text.h"

namespace {

namespace G = ModGlobeV;

class DefaultsTest : public DataFixture {};

// Expected receive frequencies of hyper channels 1 to 12, indexed by channel number minus one.
// Channels 7 to 12 repeat channels 1 to 6.
const char* const kHyperMHz[12] = {"108.00000", "220.00000", "350.00000", "400.00000", "136.00000", "400.00000",
                                   "108.00000", "220.00000", "350.00000", "400.00000", "136.00000", "400.00000"};

// Joins two bytes with the low byte first. For example, bytes 145 and 12 give 145 + 12·256 = 3217.
int LittleEndian(const Byte* b) { return b[0] | (b[1] << 8); }

}  // namespace

// The fixture's program folder holds no template, so this is the data built purely from the
// defaults.
TEST_F(DefaultsTest, NewDataWithoutTemplatesHoldOneChannelTheHyperChannelsAndTheVfo) {
  ASSERT_EQ(G::DataImage.ChannelCount, 1);
  const ChannelRecord& c = At(0);
  EXPECT_EQ(c.Number, 1);
  EXPECT_EQ(c.Used, 1);
  EXPECT_EQ(c.Scan, 1);
  // Nine digits in 10 Hz units, so "043000000" is 430.00000 MHz.
  EXPECT_EQ(c.RxFreq.Raw(), "043000000");
  EXPECT_EQ(c.TxOffset.Raw(), "000000000");
  // Seven characters: a leading NUL followed by six spaces.
  EXPECT_EQ(c.Name.Raw(), std::string("\0      ", 7));
  EXPECT_EQ(c.TxCtcss, 20);
  EXPECT_EQ(c.RxCtcss, 20);
  EXPECT_EQ(c.CustomCtcss, 1511);
  EXPECT_EQ(c.Step + c.Bandwidth + c.OffsetDir + c.TxToneType + c.OptSignal + c.Group, 0);

  // Both hyper sets are expected to hold the same twelve default channels.
  for (Integer set = 0; set <= 1; ++set) {
    for (Integer n = 1; n <= 12; ++n) {
      const ChannelRecord h = ModHyperChannel::GetHyperChannel(n, set);
      SCOPED_TRACE("set " + std::to_string(set) + " channel " + std::to_string(n));
      EXPECT_EQ(h.Number, n);
      EXPECT_EQ(h.Used, 1);
      EXPECT_EQ(Rx(h), kHyperMHz[n - 1]);
      EXPECT_EQ(h.RxCtcss, 20);
    }
    const HyperOptions& o = G::DataImage.HyperSets[static_cast<std::size_t>(set)].Options;
    // Every options word is 0 except word 8, which is 4, and word 14, which is 1.
    for (int k = 0; k < HyperOptions::kWords; ++k) EXPECT_EQ(o.Word(k), k == 8 ? 4 : k == 14 ? 1 : 0) << "word " << k;
  }

  // List index 128 holds entry number 129, because entry numbers start at 1. Its frequency field
  // has eight digits, unlike the nine-digit channel fields.
  const FrequencyEntry& vfo = G::DataImage.FrequencyList[128];
  EXPECT_EQ(vfo.Number, 129);
  EXPECT_EQ(vfo.Used, 1);
  EXPECT_EQ(vfo.Freq.Raw(), "01080000");
  EXPECT_EQ(G::DataImage.FrequencyList[0].Number, 1);
  EXPECT_EQ(G::DataImage.FrequencyList[0].Used, 0);
  EXPECT_EQ(G::DataImage.FrequencyList[127].Freq.Raw(), "00000000");

  EXPECT_TRUE(ModGlobeV::IsUntitled);
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_EQ(ModGlobeV::CommBookFileName, "new.cb");
  // The saved-file image equals the working image, so nothing reports as modified.
  EXPECT_FALSE(ModPreFile::IsDataModified()) << "without a template the defaults are the baseline";
  EXPECT_TRUE(ModGlobeV::FileImage == G::DataImage);
  EXPECT_TRUE(prompter.shown().empty());
}

// Dirties flags, the clipboard, the file names and the channel list, then checks that
// `InitAllData` resets all of them, including the channel list back to channel 1 alone.
TEST_F(DefaultsTest, NewDataResetTheFlagsAndTheFileNames) {
  ModGlobeV::RadioKilled = ModGlobeV::RadioStunned = true;
  ModGlobeV::ClipboardFull[2] = 1;
  ModGlobeV::IsUntitled = false;
  ModGlobeV::DataFileName = "/x/radio.dat";
  ModGlobeV::CommBookFileName = "/x/book.cb";
  AddChannels({{2, "145"}, {3, "146"}});
  ModDataDefine::InitAllData();
  EXPECT_FALSE(ModGlobeV::RadioKilled || ModGlobeV::RadioStunned);
  EXPECT_EQ(ModGlobeV::ClipboardFull[2], 0);
  EXPECT_TRUE(ModGlobeV::IsUntitled);
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_EQ(ModGlobeV::CommBookFileName, "new.cb");
  EXPECT_EQ(Numbers(), std::vector<int>{1});
}

TEST_F(DefaultsTest, BlockDefaults) {
  const FunctionSet& f = G::DataImage.Functions;
  const DtmfSet& d = f.Dtmf;
  EXPECT_EQ(d.Codes[15].Code.Raw(), std::string(24, ' '));
  EXPECT_EQ(d.KillCode.Length, 0);
  EXPECT_EQ(d.OwnId.Raw(), "000");
  // Both vectors list the twelve settings in the same order, so a mismatch points to its position.
  EXPECT_EQ((std::vector<int>{d.Ani, d.SendTime, d.PttId, d.Separator, d.GroupCode, d.DecodeResponse,
                              d.FirstDigitDelay, d.PreSendDelay, d.ResetTime, d.PostSendDelay, d.PauseTime, d.Sidetone}),
            (std::vector<int>{0, 1, 3, 14, 10, 0, 20, 1, 0, 20, 10, 0}));

  // The 2-Tone header: tones and dividers of format A-B, the four tone boxes, the list settings.
  const Byte* h = f.TwoTone.Header;
  // The first 24 header bytes, compared as raw numbers.
  EXPECT_EQ(std::vector<int>(h, h + 24),
            (std::vector<int>{12, 145, 36, 65, 0, 58, 72, 20, 52, 0, 0, 0, 145, 12, 65, 36, 121, 24, 214, 79, 5, 5, 10, 0}));
  // Bytes 12 to 15 hold bytes 0 to 3 with each pair swapped, so {145, 12} reads as 145 + 12·256 =
  // 3217.
  EXPECT_EQ(LittleEndian(h + 12), 3217);
  EXPECT_EQ(LittleEndian(h + 14), 9281);
  EXPECT_EQ(LittleEndian(h + 16), 6265);
  EXPECT_EQ(LittleEndian(h + 18), 20438);
  // The 2-Tone entries, reset by the 5-Tone reset: entry 1 holds the one code.
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(f.TwoTone.Entries[i].Empty, i == 1 ? 0 : 1) << i;
  const TwoToneEntry& e = f.TwoTone.Entries[1];
  // The single code copies its values from the header: its dividers match header bytes 5 to 8, and
  // its tones match header bytes 0 to 3.
  EXPECT_EQ((std::vector<int>{e.DividerA[0], e.DividerA[1], e.DividerB[0], e.DividerB[1], e.ToneA[0], e.ToneA[1],
                              e.ToneB[0], e.ToneB[1]}),
            (std::vector<int>{58, 72, 20, 52, 12, 145, 36, 65}));

  const FiveToneSet& t = f.FiveTone;
  EXPECT_EQ(std::vector<int>(t.Settings, t.Settings + 5), (std::vector<int>{0, 0, 0, 0, 70}));
  EXPECT_EQ(std::vector<int>(t.Timing, t.Timing + 4), (std::vector<int>{0, 20, 20, 10}));
  EXPECT_EQ(std::vector<int>(t.TimingWords, t.TimingWords + 6), (std::vector<int>{20, 20, 0, 20, 0, 13}));
  EXPECT_EQ(t.UserTones[0], 24000);
  EXPECT_EQ(t.UserTones[15], 9300);
  // The last of the 100 five-tone codes is empty, yet it still carries period 70, the same value
  // as `Settings[4]`.
  EXPECT_EQ(t.Codes[99].Empty, 1);
  EXPECT_EQ(t.Codes[99].Period, 70);
  EXPECT_EQ(t.OwnId.Raw()[0], '\0');
  EXPECT_EQ(G::DataImage.FiveToneDecodeTime, 2);

  EXPECT_EQ(f.Option.LongPressTime, 10);
  EXPECT_EQ(f.Option.PowerOnText.Value(), "Welcome       ");
  EXPECT_EQ(f.Option.PowerOnPassword.Raw()[0], '\0');
  EXPECT_EQ(f.Scan.RevertTimeA, 5);
  EXPECT_EQ(f.Scan.RevertTimeB, 5);
  EXPECT_EQ(f.Alarm.PreAlertTime, 1);
  EXPECT_EQ(f.Alarm.LoneWorkerTime, 5);
  EXPECT_EQ(G::DataImage.CommBook[99].Slot, 99);
  EXPECT_EQ(G::DataImage.LimitChannels[9].Number, 10);
  EXPECT_EQ(G::DataImage.LimitChannels[9].Used, 0);
  // Eight characters: a NUL followed by seven spaces.
  EXPECT_EQ(G::DataImage.Notes.Text[15].Raw(), std::string("\0       ", 8));
}

// Each reset writes only the fields it names.
TEST_F(DefaultsTest, ResetsKeepWhatTheyDoNotName) {
  FunctionSet& f = G::DataImage.Functions;
  f.TwoTone.Entries[5].Name.Assign("TWO");
  f.FiveTone.Codes[7].Name.Assign("FIVE");
  f.FiveTone.InfoCodes[3].Text.Assign("INFO");
  f.FiveTone.PttIdBegin.Code.Assign("12345");
  f.Scan.WaitTime = 9;
  G::DataImage.LimitChannels[2].RxFreq.Assign("014500000");
  G::DataImage.LimitChannels[2].Used = 1;
  // The block reset must leave the names, codes, info texts and scan wait time as set above. Limit
  // channel 3 loses its used flag but keeps its frequency.
  ModDataDefine::InitDataBlocks();
  // Names sit in fixed-width fields, so the trimmed value is compared.
  EXPECT_EQ(ModShowFreFun::TrimAtNul(f.TwoTone.Entries[5].Name.Value()), "TWO");
  EXPECT_EQ(ModShowFreFun::TrimAtNul(f.FiveTone.Codes[7].Name.Value()), "FIVE");
  EXPECT_EQ(ModShowFreFun::TrimAtNul(f.FiveTone.InfoCodes[3].Text.Value()), "INFO");
  EXPECT_EQ(ModShowFreFun::TrimAtNul(f.FiveTone.PttIdBegin.Code.Value()), "12345");
  EXPECT_EQ(f.Scan.WaitTime, 9);
  EXPECT_EQ(G::DataImage.LimitChannels[2].Used, 0);
  EXPECT_EQ(G::DataImage.LimitChannels[2].RxFreq.Raw(), "014500000");
}

TEST_F(DefaultsTest, DefaultChannelsRoundTo100Hz) {
  // Frequencies are rounded to 100 Hz, with a half rounding up. For example, 145.12345 MHz is
  // 145123450 Hz, which rounds to 145123500 Hz and is stored as "014512350". Likewise 0.00005 MHz
  // (50 Hz) becomes 100 Hz, stored as "000000010".
  const std::pair<const char*, const char*> cases[] = {
      {"145.12", "014512000"}, {"145.12345", "014512350"}, {"145.12344", "014512340"},
      {"430", "043000000"},    {"0.00005", "000000010"},
  };
  for (const auto& [text, stored] : cases) {
    const ChannelRecord c = ModDataDefine::DefaultChannel(7, text);
    EXPECT_EQ(c.RxFreq.Raw(), stored) << text;
    EXPECT_EQ(c.RxFreq.Raw()[8], '0') << "the 10 Hz digit of " << text;
  }
}

TEST_F(DefaultsTest, AddDefaultChannelByMode) {
  // The last argument picks the target. With 0, the channel is appended to the memory list. With
  // 1, it is written into the hyper set given by the third argument.
  ModDataDefine::AddDefaultChannel(5, "145.5", 0, 1);  // the set is ignored when appending
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 5}));
  ModDataDefine::AddDefaultChannel(9, "162", 1, 1);  // hyper channel 9 of set 1
  // Hyper channel 9 sits at index 9 − 7 = 2 of the second half.
  EXPECT_EQ(Rx(G::DataImage.HyperSets[1].Channels7To12[2]), "162.00000");
  EXPECT_EQ(G::DataImage.HyperSets[1].Channels7To12[2].Number, 9);

  const ::DataImage before = G::DataImage;
  // Number 13 is outside the hyper range, mode 2 is unknown, and set 2 does not exist. Each call
  // must leave the data unchanged.
  ModDataDefine::AddDefaultChannel(13, "162", 1, 0);
  ModDataDefine::AddDefaultChannel(3, "162", 1, 2);
  ModDataDefine::AddDefaultChannel(3, "162", 2, 0);
  EXPECT_TRUE(G::DataImage == before);

  // With the list full, an append is dropped rather than overwriting anything.
  G::DataImage.ChannelCount = kMaxChannels;
  ModDataDefine::AddDefaultChannel(6, "145", 0, 0);
  EXPECT_EQ(G::DataImage.ChannelCount, kMaxChannels) << "no room: nothing is appended";
}

TEST_F(DefaultsTest, CreateChannelInEachKind) {
  for (Integer variant : {0, 1}) {
    NewDataInVariant(variant);
    ModGlobeV::ChannelKind = 0;
    // Writes a stale value into the unused slot the new channel will occupy. This proves
    // `CreateChannel` overwrites the whole record.
    At(1).RxCtcss = 33;  // whatever was in the place is replaced
    ModDataDefine::CreateChannel(4);
    // Channel 4 lands at position 1, after channel 1.
    ASSERT_EQ(Numbers(), (std::vector<int>{1, 4}));
    const ChannelRecord& c = At(1);
    EXPECT_EQ(Rx(c), "144.00000") << "the middle of receive band 1, variant " << variant;
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(c.Scan, 0);
    EXPECT_EQ(c.RxCtcss, 0);
    EXPECT_EQ(c.TxCtcss, 0);
    EXPECT_EQ(c.CustomCtcss, 1511);
    EXPECT_EQ(c.TxOffset.Raw(), "000000000");
  }

  ModGlobeV::ChannelKind = 1;
  ModDataDefine::CreateChannel(3);
  // Kind 1 puts limit channel 3 at index 3 − 1 = 2.
  EXPECT_EQ(G::DataImage.LimitChannels[2].Used, 1);
  EXPECT_EQ(G::DataImage.LimitChannels[2].Number, 3);

  ModGlobeV::ChannelKind = 3;
  ModDataDefine::CreateChannel(7);
  // Kind 3 with number 7 fills the first of set 1's channels 7 to 12.
  EXPECT_EQ(Rx(G::DataImage.HyperSets[1].Channels7To12[0]), "144.00000");

  const ::DataImage before = G::DataImage;
  ModGlobeV::ChannelKind = 2;
  // Numbers outside each kind's range (13 here, then 11 and 0) must change nothing.
  ModDataDefine::CreateChannel(13);
  ModGlobeV::ChannelKind = 1;
  ModDataDefine::CreateChannel(11);
  ModDataDefine::CreateChannel(0);
  EXPECT_TRUE(G::DataImage == before);
}

TEST_F(DefaultsTest, NormalizeCustomCtcss) {
  // Values from 62.5 to 254.1 are kept and given one decimal, with surrounding spaces dropped.
  // Out-of-range, empty, non-numeric and exponent forms all fall back to "151.1".
  const std::pair<const char*, const char*> cases[] = {
      {"62.5", "62.5"},   {"254.1", "254.1"}, {"100", "100.0"},  {"67", "67.0"},    {" 88.5 ", "88.5"},
      {"254.2", "151.1"}, {"62.4", "151.1"},  {"", "151.1"},     {"abc", "151.1"},  {"1e2", "151.1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ModDataDefine::NormalizeCustomCtcss(text), expected) << text;
}

TEST_F(DefaultsTest, EmbeddedInfoFromTodaysDate) {
  // Set before the call so the test can show that `InitEmbeddedInfo` clears the dealer code.
  ModGlobeV::EmgDealerCode.Assign("DEALER");
  ModDataDefine::InitEmbeddedInfo();
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  // `localtime_r` is the POSIX reentrant form. It fills the local calendar date the expected
  // strings are built from.
  localtime_r(&now, &t);
  const std::string year = NumberText::Format(t.tm_year + 1900, "0000");
  const std::string month = NumberText::Format(t.tm_mon + 1, "00");
  const std::string day = NumberText::Format(t.tm_mday, "00");
  const std::string date = year + "-" + month + "-" + day;

  using namespace ModGlobeV;
  EXPECT_EQ(EmgBand, 0);
  // The serial number is the date as yyyymmdd followed by "00000001".
  EXPECT_EQ(EmgSerialNumber.Raw(), year + month + day + "00000001");
  for (const auto* d : {&EmgProductionDate, &EmgMaintainDate, &EmgStockDate, &EmgSellDate})
    EXPECT_EQ(d->Raw(), date + std::string("\0     ", 6));
  EXPECT_EQ(EmgBatchNumber.Raw(), month + "-1-E-1");
  EXPECT_EQ(EmgCustomerCode.Raw(), "001A");
  EXPECT_EQ(EmgDealerCode.Raw()[0], '\0');
  EXPECT_EQ(ModShowFreFun::TrimAtNul(EmgMaintainReason.Raw()), "");
  EXPECT_EQ(EmgVersion, "V1.01");
  EXPECT_EQ(EmgAreaCode, "0001");
  EXPECT_EQ(EmgModel, "VZ714KR");
}

TEST_F(DefaultsTest, TheModelIdentifierNamesATemplateOnlyWhenItIsAPlainWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"VZ714KR", "/Init/VZ714KR_1.dat"},
      {std::string("VZ714KR\0  ", 10), "/Init/VZ714KR_1.dat"},  // as a radio may report it
      {"Other-Model_2", "/Init/Other-Model_2_1.dat"},
      {"../../etc/x", ""},
      {"VZ 714", ""},
      {"", ""},
  };
  // Variant 1 gives the "_1" suffix on the model template name.
  UseVariant(1);
  for (const auto& [model, suffix] : cases) {
    ModMain::ModelId = model;
    // Only letters, digits, '-' and '_' make a usable name, with trailing NUL and spaces cut. Path
    // parts, inner spaces or an empty id give an empty path.
    EXPECT_EQ(ModDataDefine::ModelTemplatePath(), suffix.empty() ? "" : dir.path() + suffix) << model;
  }
  // The base path stays VZ714KR_0, even though the variant is 1 and the model id was last set
  // empty.
  EXPECT_EQ(ModDataDefine::BaseTemplatePath(), dir.path() + "/Init/VZ714KR_0.dat");
}
