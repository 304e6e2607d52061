// The factory test data in reads and writes against the simulated radio: the frame sequences,
// the radio's own bytes 0 and 1, the sub-phase that takes only its own replies, and every way a
// factory write can go wrong without ever reporting success without its test data.
#include <gtest/gtest.h>

#include <cstdio>

#include "exchange_fixture.h"
#include "radio_link/embedded_info.h"
#include "radio_link/test_data_link.h"

namespace exchange_test {
namespace {

using Answer = Prompter::Answer;
namespace T = ModTestData;

// Builds a test-data record whose bytes count up from `first`, wrapping through the uint8_t cast;
// with the 32-byte record the Written comment implies, Counting(0x40) runs 0x40 to 0x5F, apart
// from the radio's 0xC0 bytes, so a test can tell whose bytes ended where.
T::TestBytes Counting(std::uint8_t first) {
  T::TestBytes b;
  for (int i = 0; i < T::kTestDataSize; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(first + i);
  return b;
}

// A frame as a short word: "PROGRAM", "FALTORY", "ID", "END", "R0060", "W0100".
std::string Word(const SimRadio::LoggedFrame& f) {
  // Holds a letter, four hex digits and the NUL: a read of address 0x60 gives "R0060".
  char text[8];
  switch (f.kind) {
    case Kind::Link: return "PROGRAM";
    case Kind::FactoryLink: return "FALTORY";
    case Kind::Identify: return "ID";
    case Kind::End: return "END";
    case Kind::Read:
    case Kind::Write:
      std::snprintf(text, sizeof text, "%c%04X", f.kind == Kind::Read ? 'R' : 'W', static_cast<unsigned>(f.address));
      return text;
    // Other kinds show as "?" and still take their place in the word list.
    default: return "?";
  }
}

class FactoryExchange : public ExchangeTest {
 protected:
  // Factory mode is on, the program's test data and their saved copy are equal so nothing counts
  // as modified, and the radio has no password so no password dialog interrupts the exchange.
  void SetUp() override {
    ExchangeTest::SetUp();
    T::TestMode = true;
    T::TestData = Counting(0x40);
    T::TestDataFile = T::TestData;
    radio.SetPassword("");
    // The radio's calibration bytes.
    for (int i = 0; i < T::kTestDataSize; ++i) radio.Memory()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xC0 + i);
  }
  // The factory globals outlive the fixture and are cleared here, before the base teardown.
  void TearDown() override {
    T::TestMode = false;
    T::TestData = {};
    T::TestDataFile = {};
    T::FactorySession = false;
    T::TestDataWritten = false;
    ExchangeTest::TearDown();
  }

  // The frames the radio received, as words, from `from` for `n` frames.
  std::vector<std::string> Words(std::size_t from, std::size_t n) const {
    std::vector<std::string> words;
    const auto& log = radio.Log();
    // Stops at the end of the log even when fewer than `n` frames follow `from`.
    for (std::size_t i = from; i < log.size() && words.size() < n; ++i) words.push_back(Word(log[i]));
    return words;
  }
  std::vector<std::string> Words() const { return Words(0, radio.Log().size()); }
  // Where a word first appears in the log (-1 when never).
  long First(const std::string& word) const {
    const auto w = Words();
    const auto it = std::find(w.begin(), w.end(), word);
    return it == w.end() ? -1 : it - w.begin();
  }
  Bytes RadioTestData() const { return Bytes(radio.Memory().begin(), radio.Memory().begin() + T::kTestDataSize); }
  static Bytes AsBytes(const T::TestBytes& b) { return Bytes(b.begin(), b.end()); }
  // What the radio holds after a factory write: its own bytes 0 and 1, the program's 2 to 31.
  Bytes Written(std::uint8_t b0, std::uint8_t b1) const {
    Bytes expected = AsBytes(T::TestData);
    expected[0] = b0;
    expected[1] = b1;
    return expected;
  }
};

// In a read the two test-data blocks 0x0000 and 0x0010 come right after R0060 and before the first
// image block 0x0020.
TEST_F(FactoryExchange, ReadTakesAllTestDataBeforeTheDataBlocks) {
  ModComm::InitCommData();
  // The head of the image before the read, to show the read leaves it as it was.
  const Bytes imageHead(ModComm::CommData.begin(), ModComm::CommData.begin() + T::kTestDataSize);
  Read();
  ASSERT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Words(0, 6), (std::vector<std::string>{"PROGRAM", "ID", "R0060", "R0000", "R0010", "R0020"}));
  EXPECT_EQ(Frames(Kind::FactoryLink), 0) << "a read opens with the ordinary handshake";
  EXPECT_EQ(AsBytes(T::TestData), RadioTestData());
  EXPECT_EQ(T::TestDataFile, T::TestData) << "part of the new baseline";
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(Bytes(ModComm::CommData.begin(), ModComm::CommData.begin() + T::kTestDataSize), imageHead)
      << "the test data never reach the image";
}

// The 0x12 and 0x34 set here never reach the radio: the factory phase first reads both test-data
// blocks, takes bytes 0 and 1 from the radio and writes those back.
TEST_F(FactoryExchange, WriteSendsTheRadiosOwnBytesZeroAndOneBack) {
  T::TestData[0] = 0x12;
  T::TestData[1] = 0x34;
  radio.Memory()[0] = 0xAB;
  radio.Memory()[1] = 0xCD;
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  EXPECT_EQ(Words(0, 10), (std::vector<std::string>{"FALTORY", "ID", "R0060", "R0000", "R0010", "W0000", "W0010",
                                                     "PROGRAM", "ID", "R0060"}));
  // Frame 10 is the first block of the ordinary write that follows the second handshake.
  EXPECT_EQ(Words(10, 1), std::vector<std::string>{"W0100"}) << "then the ordinary write";
  EXPECT_EQ(Frames(Kind::FactoryLink), 1);
  EXPECT_EQ(Frames(Kind::Link), 1);
  EXPECT_EQ(Frames(Kind::Write, 0x0000), 1);
  EXPECT_EQ(Frames(Kind::Write, 0x0010), 1);
  EXPECT_EQ(T::TestData[0], 0xAB);
  EXPECT_EQ(T::TestData[1], 0xCD);
  EXPECT_EQ(RadioTestData(), Written(0xAB, 0xCD));
  EXPECT_EQ(Words().back(), "END");
  ExpectIdle();
}

// Without factory mode neither a write nor a read touches any address below 0x0020, and the
// program's test data stay Counting(0x40).
TEST_F(FactoryExchange, OutsideFactoryModeNoTestDataFrameIsSent) {
  T::TestMode = false;
  const Bytes radioTestData = RadioTestData();
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  Read();
  ASSERT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Frames(Kind::FactoryLink), 0);
  for (const auto& f : radio.Log()) {
    if (f.kind == Kind::Read || f.kind == Kind::Write) {
      EXPECT_GE(f.address, 0x0020) << Word(f);
    }
  }
  EXPECT_EQ(RadioTestData(), radioTestData);
  EXPECT_EQ(T::TestData, Counting(0x40));
}

// An embedded read shows no message, asks for no test data and still decodes the serial number
// from 0x0040.
TEST_F(FactoryExchange, EmbeddedReadHasNoTestData) {
  for (int a = 0x0040; a < 0x0050; ++a) radio.Memory()[static_cast<std::size_t>(a)] = 'S';
  RadioCommands::ReadRMGDataFromRadio();
  RunToEnd();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(First("R0000"), -1);
  EXPECT_EQ(First("FALTORY"), -1);
  EXPECT_EQ(ModGlobeV::EmgSerialNumber.Raw(), std::string(16, 'S')) << "the record is decoded at the end";
}

// Which replies count as the answer to a test-data request.
TEST_F(FactoryExchange, OnlyTheReplyOfTheBlockInHandIsTestData) {
  // The engine state is set by hand; no exchange runs. The reply is the 4-byte request echo
  // followed by the radio's body for the block.
  ModCommFun::CommMode = ModCommFun::kModeRead;
  ModCommFun::EchoLength = 4;
  const Bytes echo{'R', 0x00, 0x10, 0x10};
  auto reply = [&](int address, int length) {
    Bytes r = echo;
    const Bytes body = radio.ReadReply(address, length);
    r.insert(r.end(), body.begin(), body.end());
    return r;
  };
  const Bytes good = reply(0x0010, 16);
  Bytes badSum = good;
  // The byte before the closing 0x06 is the checksum, so flipping it spoils only the sum.
  badSum[badSum.size() - 2] ^= 0xFF;
  Bytes noAck = good;
  noAck.back() = 0x00;
  Bytes longer = good;
  longer.push_back(0x06);
  const struct {
    const char* name;
    Bytes reply;
    bool testMode;
    Long mode;
    bool accepted;
  } cases[] = {
      {"the block requested", good, true, ModCommFun::kModeRead, true},
      {"in a write", good, true, ModCommFun::kModeWrite, true},
      {"outside factory mode", good, false, ModCommFun::kModeRead, false},
      {"in an embedded read", good, true, ModCommFun::kModeEmbedded, false},
      {"the other test-data block", reply(0x0000, 16), true, ModCommFun::kModeRead, false},
      {"a data block", reply(0x0020, 16), true, ModCommFun::kModeRead, false},
      {"another length", reply(0x0010, 15), true, ModCommFun::kModeRead, false},
      {"checksum wrong", badSum, true, ModCommFun::kModeRead, false},
      {"no 06 at the end", noAck, true, ModCommFun::kModeRead, false},
      {"one byte more", longer, true, ModCommFun::kModeRead, false},
      {"cut short", Bytes(good.begin(), good.end() - 1), true, ModCommFun::kModeRead, false},
      {"only the echo", echo, true, ModCommFun::kModeRead, false},
  };
  for (const auto& c : cases) {
    T::TestMode = c.testMode;
    ModCommFun::CommMode = c.mode;
    // The sub-phase as a read or a factory write has it while it awaits block 0x0010.
    ASSERT_TRUE(link->Open({1, 0, 1}).Ok());
    T::StartReadTestData();
    T::ReadTestDataCommand();
    link->Close();
    EXPECT_EQ(T::IsTestData(c.reply), c.accepted) << c.name;
  }
  // Once the test phase ends even the good reply is refused.
  T::EndTestPhase();
  EXPECT_FALSE(T::IsTestData(good)) << "not while no test data are awaited";
  // Puts the mode back to 0, as the fixture began.
  ModCommFun::CommMode = 0;
}

TEST_F(FactoryExchange, UnansweredTestDataReadFailsTheReadAtOnce) {
  // Every read stays silent for block 0x0010 only; other scripts are removed.
  radio.Silence(Kind::Read, -1);
  radio.ClearScripts();
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0010, silent, -1);
  Read();
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(Frames(Kind::Read, 0x0010), 1) << "no resend, no question";
  // Two messages: the read confirmation and the failure, with no Retry/Cancel question between
  // them.
  EXPECT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(T::TestData, Counting(0x40));
  ExpectIdle();
}

TEST_F(FactoryExchange, UnansweredTestDataReadAfterARetryStillFailsAtOnce) {
  // A data block goes unanswered three times; Retry restarts the read, whose test-data read
  // then goes unanswered: no block counter may be taken for it, no data block asked again.
  SimRadio::Answer silent;
  silent.silent = true;
  // Block 0x0200 is silent three times; block 0x0010 is answered once, then never again.
  radio.Script(Kind::Read, 0x0200, silent, 3);
  radio.Script(Kind::Read, 0x0010, SimRadio::Answer{}, 1);
  radio.Script(Kind::Read, 0x0010, silent, -1);
  // Ok confirms the read, Retry answers the question after the third silence of 0x0200.
  prompter.Answer({Answer::Ok, Answer::Retry});
  Read();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2003), Text(2006)}));
  EXPECT_EQ(Words().back(), "R0010");
  // All three 0x0200 frames belong to the first attempt: the retried read never gets past its test
  // data.
  EXPECT_EQ(Frames(Kind::Read, 0x0200), 3);
}

// Although block 0x0010 was read from the radio, a read that fails keeps both the test data and
// their saved copy unchanged.
TEST_F(FactoryExchange, FailedReadLeavesTheTestDataAsTheyWere) {
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0200, silent, -1);
  prompter.Answer({Answer::Ok, Answer::Cancel});
  Read();
  ASSERT_EQ(Texts().back(), Text(2006));
  EXPECT_GE(First("R0010"), 0) << "the test data had been read";
  EXPECT_EQ(T::TestData, Counting(0x40));
  EXPECT_EQ(T::TestDataFile, Counting(0x40));
}

struct SilentTestDataCase {
  const char* name;
  Kind kind;
  int address;
  Answer answer;
};

class SilentTestData : public FactoryExchange, public ::testing::WithParamInterface<SilentTestDataCase> {};
void PrintTo(const SilentTestDataCase& c, std::ostream* os) { *os << c.name; }

// No reply during the test data of a factory write: the port is closed while the question is
// open; Retry starts the whole factory write again, Cancel fails it.
TEST_P(SilentTestData, ClosesThePortAndAsks) {
  const auto& c = GetParam();
  // A silent write is also not stored, so the radio's bytes stay as they were until the restart
  // writes them.
  SimRadio::Answer silent;
  silent.silent = true;
  silent.store = false;
  // Silent once only, so a retried write gets the default answer.
  radio.Script(c.kind, c.address, silent, 1);
  radio.Memory()[0] = 0xAB;
  radio.Memory()[1] = 0xCD;
  const Bytes before = RadioTestData();
  std::vector<bool> openDuringQuestion;
  // Index 0 is the read confirmation, index 1 the 2003 question.
  prompter.onShow = [&](const ScriptedPrompter::Shown&) { openDuringQuestion.push_back(link->IsOpen()); };
  prompter.Answer({Answer::Ok, c.answer});
  Write();

  EXPECT_EQ(Texts()[1], Text(2003));
  EXPECT_EQ(openDuringQuestion.at(1), false) << "the port is closed while the question is open";
  // Retry sends the block a second time; Cancel leaves the single frame sent before the time-out.
  EXPECT_EQ(Frames(c.kind, c.address), c.answer == Answer::Retry ? 2 : 1) << "asked at the first time-out";
  if (c.answer == Answer::Retry) {
    EXPECT_EQ(Texts().back(), Text(2005));
    EXPECT_EQ(Frames(Kind::FactoryLink), 2) << "the restart opens with the factory handshake again";
    // On a restart the test data are written before the ordinary handshake.
    EXPECT_LT(First("W0010"), First("PROGRAM"));
    EXPECT_EQ(RadioTestData(), Written(0xAB, 0xCD));
  } else {
    EXPECT_EQ(Texts().back(), Text(2007));
    EXPECT_EQ(Frames(Kind::Link), 0);
    EXPECT_EQ(First("W0100"), -1) << "no data block written";
  }
  ExpectIdle();
}

// The four cases cover the read and the write of both test-data blocks, each with Retry or Cancel.
INSTANTIATE_TEST_SUITE_P(
    FactoryWrite, SilentTestData,
    ::testing::Values(SilentTestDataCase{"ReadRetry", Kind::Read, 0x0000, Answer::Retry},
                      SilentTestDataCase{"ReadCancel", Kind::Read, 0x0010, Answer::Cancel},
                      SilentTestDataCase{"WriteRetry", Kind::Write, 0x0010, Answer::Retry},
                      SilentTestDataCase{"WriteCancel", Kind::Write, 0x0000, Answer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// After one silent factory handshake the resend is again a factory handshake, not "PROGRAM"; the
// radio keeps its own 0xC0 and 0xC1.
TEST_F(FactoryExchange, UnansweredFactoryHandshakeIsSentAgainAsSuch) {
  radio.Silence(Kind::FactoryLink, 1);
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  EXPECT_EQ(Words(0, 4), (std::vector<std::string>{"FALTORY", "FALTORY", "ID", "R0060"}));
  EXPECT_EQ(Frames(Kind::Write, 0x0000), 1);
  EXPECT_LT(First("W0010"), First("PROGRAM"));
  EXPECT_EQ(RadioTestData(), Written(0xC0, 0xC1));
}

// The first attempt ends after R0060; the password typed there restarts the write with the factory
// handshake.
TEST_F(FactoryExchange, PasswordTypedInAFactoryWriteRestartsWithTheFactoryHandshake) {
  radio.SetPassword("1234");
  dialogs.passwords.push_back("1234");
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  EXPECT_EQ(Words(0, 6), (std::vector<std::string>{"FALTORY", "ID", "R0060", "END", "FALTORY", "ID"}));
  EXPECT_EQ(RadioTestData(), Written(0xC0, 0xC1));
}

TEST_F(FactoryExchange, ResendRequestsRepeatTheTestDataBlock) {
  SimRadio::Answer again;
  again.reply = Bytes{0x0A};
  again.store = false;
  // 0x0A is the radio asking for the block again, three times, without storing it.
  radio.Script(Kind::Write, 0x0010, again, 3);
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  // One first send and three resends of W0010, then the ordinary handshake.
  EXPECT_EQ(Words(5, 6), (std::vector<std::string>{"W0000", "W0010", "W0010", "W0010", "W0010", "PROGRAM"}));
  // Every resend is the test-data block, never a block of the image.
  for (const auto& f : radio.Log()) {
    if (f.kind == Kind::Write && f.address == 0x0010) {
      // Bytes 4 to 19 of the frame are the block's 16 data bytes after its 4-byte header, the same
      // as test-data bytes 16 to 31 every time.
      EXPECT_EQ(Bytes(f.bytes.begin() + 4, f.bytes.begin() + 20), Bytes(T::TestData.begin() + 16, T::TestData.end()));
    }
  }
  EXPECT_EQ(RadioTestData(), Written(0xC0, 0xC1));
}

TEST_F(FactoryExchange, EndlessResendRequestsCountAsNoAnswer) {
  SimRadio::Answer again;
  again.reply = Bytes{0x0A};
  again.store = false;
  radio.Script(Kind::Write, 0x0000, again, -1);
  prompter.Answer({Answer::Ok, Answer::Cancel});
  Write();
  EXPECT_EQ(Texts().back(), Text(2007));
  // The first send plus kMaxResendRequests resends, after which the refusals are treated as no
  // answer and the question gets the extra sentence.
  EXPECT_EQ(Frames(Kind::Write, 0x0000), 1 + ModCommFun::kMaxResendRequests);
  EXPECT_EQ(Texts()[1], Text(2003) + "\r\n\r\nThe radio kept refusing this block of data.");
  // Cancel fails the write before any ordinary handshake.
  EXPECT_EQ(Frames(Kind::Link), 0);
}

TEST_F(FactoryExchange, WriteThatEndsWithoutTheTestDataIsAFailure) {
  // However the exchange got to its end, a factory write without its test data is no success.
  ModCommFun::SetCommMode(ModCommFun::kModeWrite);
  T::FactorySession = true;
  T::TestDataWritten = false;
  // Even when FinishComm is called as a success, the 2007 failure is shown and the factory session
  // is cleared.
  ModCommFun::FinishComm(true);
  EXPECT_EQ(Texts(), std::vector<std::string>{Text(2007)});
  EXPECT_FALSE(T::FactorySession);
  ExpectIdle();
}

TEST_F(FactoryExchange, FactoryWriteThenReadGivesTheTestDataBack) {
  // The radio's own bytes 0 and 1 survive the write and come back in the read, with the program's
  // bytes 2 onward.
  radio.Memory()[0] = 0x5A;
  radio.Memory()[1] = 0xA5;
  T::TestData = Counting(0x80);
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));
  T::TestData = {};
  T::TestDataFile = {};
  Read();
  ASSERT_EQ(Texts().back(), Text(2004));
  T::TestBytes expected = Counting(0x80);
  expected[0] = 0x5A;
  expected[1] = 0xA5;
  EXPECT_EQ(T::TestData, expected);
}

}  // namespace
}  // namespace exchange_test
