// Block skipping: the skip list, its ranges for the empty entries and slots of a read and of a
// write, the block counts of whole exchanges, and the progress percentage.
#include "radio_link/block_skip.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/defaults.h"
#include "core/globals.h"
#include "image_fixture.h"
#include "program_dir.h"

using namespace image_test;

namespace {

using ModCommSpeed::SkipRange;
using ModGlobeV::ChannelList;

std::vector<std::pair<long, long>> Ranges() {
  std::vector<std::pair<long, long>> r;
  for (int i = 0; i < ModCommSpeed::SkipCount; ++i)
    r.emplace_back(ModCommSpeed::SkipRanges[i].Start, ModCommSpeed::SkipRanges[i].End);
  return r;
}

class BlockSkip : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    ModCommSpeed::ClearSkipList();
    ModMain::VersionId = "V101";
    ChannelList.fill(ChannelRecord{});
  }
  void TearDown() override {
    ModCommFun::ProgressDisplay = nullptr;
    ImageTest::TearDown();
  }
  // The write skip list of the data model, and the read skip list of the image it encodes to.
  std::vector<std::pair<long, long>> WriteRanges() {
    ModCommSpeed::InitWriteSpeed();
    return Ranges();
  }
  std::vector<std::pair<long, long>> ReadRanges() {
    Encode();
    EXPECT_TRUE(ModGlobeV::WriteDataOk);
    ModCommSpeed::InitReadSpeed(1);
    return Ranges();
  }
};

TEST_F(BlockSkip, RangesAreAppendedOrMergedWithTheLastOne) {
  ModCommSpeed::AddSkipRange(0x0B00, 16);
  ModCommSpeed::AddSkipRange(0x0B10, 16);  // touches: merged
  ModCommSpeed::AddSkipRange(0x0B30, 16);  // a gap: appended
  ModCommSpeed::AddSkipRange(0x0D00, 32);
  ModCommSpeed::AddSkipRange(0x0D20, 32);
  EXPECT_EQ(Ranges(), (std::vector<std::pair<long, long>>{{0x0B00, 0x0B1F}, {0x0B30, 0x0B3F}, {0x0D00, 0x0D3F}}));

  const std::vector<std::pair<long, long>> skips = {
      {0x0AF0, 0x0AF0}, {0x0B00, 0x0B20}, {0x0B10, 0x0B20}, {0x0B1F, 0x0B20}, {0x0B20, 0x0B20},
      {0x0B30, 0x0B40}, {0x0D10, 0x0D40}, {0x0D30, 0x0D40}, {0x0D40, 0x0D40},
  };
  for (const auto& [address, next] : skips) EXPECT_EQ(ModCommSpeed::SkipAddress(address), next) << std::hex << address;

  EXPECT_EQ(ModCommSpeed::CountCommBlocks(0x0100, 0x7FF0), 2032 - 2 - 1 - 4);
  ModCommSpeed::ClearSkipList();
  EXPECT_EQ(ModCommSpeed::CountCommBlocks(0x0100, 0x7FF0), 2032);
  EXPECT_EQ(ModCommSpeed::CountCommBlocks(0x03A0, 0x7FF0), 1990);
}

TEST_F(BlockSkip, AFullListDropsTheRangeItCannotStore) {
  for (int i = 0; i < ModCommSpeed::kMaxSkipRanges + 1; ++i) ModCommSpeed::AddSkipRange(0x2000 + 64 * i, 32);
  EXPECT_EQ(ModCommSpeed::SkipCount, ModCommSpeed::kMaxSkipRanges);
  const long dropped = 0x2000 + 64 * ModCommSpeed::kMaxSkipRanges;
  EXPECT_EQ(ModCommSpeed::SkipAddress(dropped), dropped) << "its blocks are sent";
  EXPECT_EQ(ModCommSpeed::SkipAddress(dropped - 64), dropped - 32);
}

TEST_F(BlockSkip, EmptyEntriesAndSlots) {
  // Every 2-Tone and 5-Tone code set; memory channels 1, 2 and 4.
  ModGlobeV::DataImage = FullConfiguration();
  for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : ModGlobeV::DataImage.Functions.FiveTone.Codes) c.Empty = 0;
  ModGlobeV::DataImage.ChannelCount = 3;
  ChannelList[0] = SeededChannel(4, 4, 0);
  ChannelList[1] = SeededChannel(1, 1, 0);
  ChannelList[2] = SeededChannel(2, 2, 0);

  const std::vector<std::pair<long, long>> channels124 = {{0x2040, 0x205F}, {0x2080, 0x7FFF}};
  EXPECT_EQ(WriteRanges(), channels124) << "slots 4-757 merge with the empty limit slots";
  EXPECT_EQ(ReadRanges(), channels124);

  ModGlobeV::DataImage.LimitChannels[0] = SeededChannel(1, 900, 0);
  const std::vector<std::pair<long, long>> withLimit = {{0x2040, 0x205F}, {0x2080, 0x7EBF}, {0x7EE0, 0x7FFF}};
  EXPECT_EQ(WriteRanges(), withLimit);
  EXPECT_EQ(ReadRanges(), withLimit);

  // Every 2-Tone entry and 5-Tone code empty: one range each, not merged (the notes lie between).
  for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) e.Empty = 1;
  for (auto& c : ModGlobeV::DataImage.Functions.FiveTone.Codes) c.Empty = 1;
  std::vector<std::pair<long, long>> codes = {{0x0B00, 0x0C7F}, {0x0D00, 0x197F}};
  codes.insert(codes.end(), withLimit.begin(), withLimit.end());
  EXPECT_EQ(WriteRanges(), codes);
  EXPECT_EQ(ReadRanges(), codes);

  // Single entries: 2-Tone entry 23 and 5-Tone code 0.
  for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) e.Empty = 0;
  for (auto& c : ModGlobeV::DataImage.Functions.FiveTone.Codes) c.Empty = 0;
  ModGlobeV::DataImage.Functions.TwoTone.Entries[23].Empty = 1;
  ModGlobeV::DataImage.Functions.FiveTone.Codes[0].Empty = 1;
  codes = {{0x0C70, 0x0C7F}, {0x0D00, 0x0D1F}};
  codes.insert(codes.end(), withLimit.begin(), withLimit.end());
  EXPECT_EQ(WriteRanges(), codes);
  EXPECT_EQ(ReadRanges(), codes);
}

TEST_F(BlockSkip, EveryOtherEntryEmptyGivesTheLongestList) {
  ModGlobeV::DataImage = FullConfiguration();
  for (int i = 0; i < 24; ++i) ModGlobeV::DataImage.Functions.TwoTone.Entries[i].Empty = static_cast<Integer>(i % 2);
  for (int k = 0; k < 100; ++k) ModGlobeV::DataImage.Functions.FiveTone.Codes[k].Empty = static_cast<Integer>(k % 2);
  ModGlobeV::DataImage.ChannelCount = 0;
  for (int n = 1; n <= kMaxChannels; n += 2)
    ChannelList[ModGlobeV::DataImage.ChannelCount++] = SeededChannel(static_cast<Integer>(n), n, 1);
  for (int i = 0; i < kLimitChannels; ++i)
    ModGlobeV::DataImage.LimitChannels[i] = SeededChannel(static_cast<Integer>(i + 1), i, static_cast<Integer>(i % 2 == 0));
  for (int i = 1; i < kLimitChannels; i += 2) ModGlobeV::DataImage.LimitChannels[i].Used = 0;
  const auto write = WriteRanges();
  EXPECT_EQ(write.size(), 446u);
  EXPECT_EQ(ReadRanges(), write);
  EXPECT_EQ(ModCommSpeed::ProgressTotal, 1990 - 12 - 50 * 2 - 384 * 2);
}

// The blocks of whole exchanges: a read is 56 blocks up to 0x0390, then 0x03A0-0x7FF0 without
// the skipped blocks; a write is 0x0100-0x7FF0 without them.
TEST_F(BlockSkip, BlockCountsOfWholeExchanges) {
  struct Case {
    const char* name;
    std::function<void()> configure;
    int readBlocks;
    int writeBlocks;
  };
  const std::vector<Case> cases = {
      {"empty: no memory or limit channels, every 2-Tone and 5-Tone entry empty",
       [] {
         ModGlobeV::DataImage = FullConfiguration();
         ModGlobeV::DataImage.ChannelCount = 0;
         for (auto& e : ModGlobeV::DataImage.Functions.TwoTone.Entries) e.Empty = 1;
         for (auto& c : ModGlobeV::DataImage.Functions.FiveTone.Codes) c.Empty = 1;
       },
       286, 272},
      {"full: every slot, entry and code in use",
       [] {
         ModGlobeV::DataImage = FullConfiguration();
         FillEveryChannelAndCode(ModGlobeV::DataImage);
       },
       2046, 2032},
      {"new data: channel 1 and the one 2-Tone code of the defaults",
       [] {
         ProgramDir noTemplates;
         ModDataDefine::InitAllData();
       },
       // 2032 less 757 empty memory slots, 10 limit slots (2 blocks each), 23 2-Tone entries
       // (1 block) and 100 5-Tone codes (2 blocks).
       56 + 1990 - 1757, 2032 - 1757},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelList.fill(ChannelRecord{});
    c.configure();
    ModCommSpeed::InitWriteSpeed();
    EXPECT_EQ(ModCommSpeed::ProgressTotal, c.writeBlocks);
    EXPECT_EQ(ModCommSpeed::ProgressCount, 0);
    const auto write = Ranges();

    Encode();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    ModCommSpeed::AddSkipRange(0x7000, 16);  // a stale range: every phase starts from an empty list
    ModCommSpeed::InitReadSpeed(0);
    const int phase0 = ModCommSpeed::ProgressTotal;
    EXPECT_EQ(phase0, 56);
    EXPECT_EQ(ModCommSpeed::SkipCount, 0);
    ModCommSpeed::ProgressCount = 9;
    ModCommSpeed::InitReadSpeed(1);
    EXPECT_EQ(ModCommSpeed::ProgressCount, 0);
    EXPECT_EQ(phase0 + ModCommSpeed::ProgressTotal, c.readBlocks);
    EXPECT_EQ(Ranges(), write) << "the image says what the data model says";
  }
}

// The blocks an exchange visits: from the first block, SkipAddress of every next block.
TEST_F(BlockSkip, WalkingTheBlocksVisitsExactlyTheCountedOnes) {
  ModGlobeV::DataImage = FullConfiguration();
  FillEveryChannelAndCode(ModGlobeV::DataImage);
  ModGlobeV::DataImage.ChannelCount = 500;
  for (int k = 0; k < 100; k += 3) ModGlobeV::DataImage.Functions.FiveTone.Codes[k].Empty = 1;
  ModCommSpeed::InitWriteSpeed();
  int visited = 0;
  for (long a = 0x0100; a <= 0x7FF0; a = ModCommSpeed::SkipAddress(a + 16)) {
    ++visited;
    ASSERT_EQ(ModCommSpeed::SkipAddress(a), a) << "a skipped block at 0x" << std::hex << a;
  }
  EXPECT_EQ(visited, ModCommSpeed::ProgressTotal);
}

TEST(ProgressPercent, RoundsHalvesToEven) {
  const std::vector<std::tuple<int, int, int>> cases = {
      {0, 56, 0},      {1, 56, 2},      {55, 56, 96},  {56, 56, 98},  // the first read phase
      {1, 7, 12},      {3, 7, 38},      {5, 7, 62},    {7, 7, 88},    // halves
      {1, 1, 50},      {1, 2, 33},      {2, 2, 67},    {1, 0, 100},
      {2000, 2032, 98}, {2032, 2032, 100}, {2033, 2032, 100},  // beyond 16 bits when multiplied
  };
  for (const auto& [count, total, percent] : cases)
    EXPECT_EQ(ModCommFun::ProgressPercent(static_cast<Integer>(count), static_cast<Integer>(total)), percent)
        << count << " of " << total;
}

TEST_F(BlockSkip, ProgressIsShownWhenThePercentageChanges) {
  std::vector<long> shown;
  ModCommFun::ProgressDisplay = [&](long percent) { shown.push_back(percent); };
  ModCommFun::LastPercent = 0;
  ModCommSpeed::InitReadSpeed(0);  // 56 blocks
  for (int i = 0; i < 56; ++i) ModCommFun::ShowCommProgress();
  EXPECT_EQ(ModCommSpeed::ProgressCount, 56);
  EXPECT_EQ(shown.front(), 2);
  EXPECT_EQ(shown.back(), 98);

  // 199 blocks: half a percent each, so every new percentage is shown once.
  shown.clear();
  ModCommSpeed::ProgressCount = 0;
  ModCommSpeed::ProgressTotal = 199;
  ModCommFun::LastPercent = 0;
  for (int i = 0; i < 199; ++i) ModCommFun::ShowCommProgress();
  ASSERT_EQ(shown.size(), 100u);
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<long>(i + 1));

  // The second phase starts again near 0: a percentage going down is shown too.
  ModGlobeV::DataImage = FullConfiguration();
  Encode();
  ModCommSpeed::InitReadSpeed(1);
  shown.clear();
  ModCommFun::ShowCommProgress();
  EXPECT_EQ(shown, std::vector<long>{0});
  EXPECT_EQ(ModCommFun::LastPercent, 0);

  // Without a visible dialog the percentage is still followed.
  ModCommFun::ProgressDisplay = nullptr;
  ModCommSpeed::ProgressTotal = 1;
  ModCommFun::ShowCommProgress();
  EXPECT_EQ(ModCommFun::LastPercent, 100);
}

}  // namespace
