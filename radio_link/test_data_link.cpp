/*
 * Runs the factory test-data sub-phases for the exchange engine. A read walks TestAddress through
 * the blocks with ReadTestDataCommand and collects the replies in g_read, and a write sends the
 * same blocks from TestData with WriteTestDataCommand. Each Start call sets TestAddress to -16 so
 * the first step's increment lands on 0; with 32 test bytes the last address is 31, so the steps
 * go 0, 16, and then 32 ends the phase. Ending sets g_phase to None and hands control back with
 * DoCommStep(-1). g_phase gates IsTestData and RepeatWriteTestData.
 */
#include "radio_link/test_data_link.h"

#include "radio_link/comm_engine.h"

namespace ModTestData {

bool FactorySession = false;
bool TestDataWritten = false;
Long TestAddress = 0;

namespace {

constexpr Long kTestBlock = 16;
constexpr Long kLastTestAddress = kTestDataSize - 1;
// The radio's own bytes that a factory write sends back unchanged.
constexpr Long kRadioOwnBytes = 2;

TestPhase g_phase = TestPhase::None;
// What the read sub-phase of a read received; it becomes TestData only when the read succeeds,
// so a failed read leaves the test data as they were.
TestBytes g_read{};
bool g_readComplete = false;

// The reply's data bytes that fall on positions up to `to` go into `into`.
void StoreReply(const ModCommFun::Bytes& reply, Long to, TestBytes& into) {
  const Long address = ModCommFun::DataReplyAddress(reply);
  // The loop stops at `to` as well as after 16 bytes: a reply at 16 with `to` = 31 fills positions
  // 16-31, and with `to` = 1 a reply at 0 fills only positions 0 and 1. The data start 4 bytes
  // after the echo, past 'W', the two address bytes and the length byte.
  for (Long i = 0; i < kTestBlock && address + i <= to; ++i)
    into[static_cast<std::size_t>(address + i)] = reply[ModCommFun::EchoSize() + 4 + static_cast<std::size_t>(i)];
}

}  // namespace

TestPhase Phase() { return g_phase; }
void EndTestPhase() { g_phase = TestPhase::None; }

bool FactoryHandshakeDue() {
  return TestMode && ModCommFun::CommMode == ModCommFun::kModeWrite && FactorySession && !TestDataWritten;
}

void WriteFactoryLink() {
  FactorySession = true;
  TestDataWritten = false;
  ModCommFun::WriteLink();
}

bool IsTestData(const ModCommFun::Bytes& reply) {
  if (!TestMode || ModCommFun::CommMode == ModCommFun::kModeEmbedded || g_phase != TestPhase::Read) return false;
  if (!ModCommFun::IsDataReply(reply)) return false;
  const Long address = ModCommFun::DataReplyAddress(reply);
  // Beyond IsDataReply, only the block requested last, with exactly 16 data bytes, is taken; a
  // reply for any other block fails here.
  return address <= kLastTestAddress && address == TestAddress && ModCommFun::DataReplyLength(reply) == kTestBlock;
}

void SaveReadTestData(const ModCommFun::Bytes& reply) { StoreReply(reply, kLastTestAddress, g_read); }

void SaveReadTestDataHead(const ModCommFun::Bytes& reply) { StoreReply(reply, kRadioOwnBytes - 1, TestData); }

void StartReadTestData() {
  g_phase = TestPhase::Read;
  g_readComplete = false;
  TestAddress = -kTestBlock;
  ReadTestDataCommand();
}

void ReadTestDataCommand() {
  TestAddress += kTestBlock;
  if (TestAddress > kLastTestAddress) {
    g_phase = TestPhase::None;
    // A write's read of bytes 0 and 1 also ends here, but it leaves g_readComplete false, so
    // TakeReadTestData never copies it over TestData.
    g_readComplete = ModCommFun::CommMode == ModCommFun::kModeRead;
    ModCommFun::DoCommStep(-1);
    return;
  }
  ModCommFun::SendCommand(ModCommFun::ReadCommandFrame(TestAddress));
}

void StartWriteTestData() {
  TestDataWritten = false;
  g_phase = TestPhase::Write;
  TestAddress = -kTestBlock;
  WriteTestDataCommand();
}

void WriteTestDataCommand() {
  TestAddress += kTestBlock;
  if (TestAddress > kLastTestAddress) {
    TestDataWritten = true;
    g_phase = TestPhase::None;
    ModCommFun::DoCommStep(-1);
    return;
  }
  RepeatWriteTestData();
}

void RepeatWriteTestData() {
  // Ignored outside the write sub-phase or before the first block, so a stray 0A cannot send a
  // frame for an address outside the test data.
  if (g_phase != TestPhase::Write || TestAddress < 0 || TestAddress > kLastTestAddress) return;
  ModCommFun::SendCommand(ModCommFun::WriteCommandFrame(TestAddress, TestData.data() + TestAddress));
}

void TakeReadTestData() {
  if (TestMode && g_readComplete) TestData = g_read;
  // Cleared either way, so one completed read is taken over at most once.
  g_readComplete = false;
}

}  // namespace ModTestData
