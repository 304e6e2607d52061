// Whole reads and writes against the simulated radio on the manual clock: frame sequences and
// counts, the data that arrive, and every fault the engine must ride out or report.
#include "radio_link/comm_engine.h"

#include <gtest/gtest.h>

#include <functional>

#include "exchange_fixture.h"
#include "radio_link/block_skip.h"

namespace exchange_test {
namespace {

using Answer = Prompter::Answer;

Bytes ImageBytes(int first, int last) {
  return Bytes(ModComm::CommData.begin() + first, ModComm::CommData.begin() + last + 1);
}
Bytes MemoryBytes(const SimRadio& radio, int first, int last) {
  return Bytes(radio.Memory().begin() + first, radio.Memory().begin() + last + 1);
}

// ---- Whole exchanges ----

// The configuration read is the radio's: encoded again, it gives the radio's bytes back.
void ExpectDecodedAsTheRadioHoldsIt(const SimRadio& radio) {
  ModComm::InitCommData();
  ModGlobeV::WriteDataOk = true;
  ModComm::SetCommData();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  EXPECT_EQ(image_test::FirstDifferenceInSettings(image_test::Image(), MemoryBytes(radio, 0, 0x7FFF)), -1);
}

TEST_F(ExchangeTest, ReadOfAnEmptyRadio) {
  ModGlobeV::DataImage.ChannelCount = 3;  // something the read replaces
  ModPreFile::CopyDataToImage();          // saved: the read asks no save question
  Read();

  EXPECT_EQ(FirstKinds(4), (std::vector<Kind>{Kind::Link, Kind::Identify, Kind::Read, Kind::Read}));
  EXPECT_EQ(radio.Log()[2].address, 0x0060) << "the password block comes first";
  EXPECT_EQ(radio.Log()[3].address, 0x0020);
  EXPECT_EQ(Frames(Kind::Read), 286 + 1);
  EXPECT_EQ(Frames(Kind::Write), 0);
  EXPECT_EQ(radio.Log().back().kind, Kind::End);
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2004)}));
  EXPECT_EQ(ModGlobeV::DataImage.ChannelCount, 0);
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_TRUE(ModGlobeV::IsUntitled);
  EXPECT_FALSE(ModPreFile::IsDataModified()) << "the read data are the new baseline";
  EXPECT_EQ(window.redraws, 1);
  ExpectIdle();
}

TEST_F(ExchangeTest, ReadOfAFullRadio) {
  FullConfiguration();
  RadioHoldsTheConfiguration();
  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
  ModComm::CommData.fill(0x5A);

  Read();

  EXPECT_EQ(Frames(Kind::Read), 2046 + 1);
  EXPECT_EQ(Texts().back(), Text(2004));
  // Every block of the radio arrived, and decoding it gave the configuration it was made from.
  EXPECT_EQ(ImageBytes(0x0020, 0x7FFF), MemoryBytes(radio, 0x0020, 0x7FFF));
  ExpectDecodedAsTheRadioHoldsIt(radio);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  // The percentage climbs through the first phase, starts again low for the second, and ends
  // near the top.
  ASSERT_FALSE(dialogs.values.empty());
  EXPECT_EQ(dialogs.values.front(), 0);
  int drops = 0;
  for (std::size_t i = 1; i < dialogs.values.size(); ++i) drops += dialogs.values[i] < dialogs.values[i - 1];
  EXPECT_EQ(drops, 1);
  EXPECT_GE(dialogs.values.back(), 99);
  ExpectIdle();
}

TEST_F(ExchangeTest, WriteOfAnEmptyConfiguration) {
  EmptyConfiguration();
  Write();
  EXPECT_EQ(Frames(Kind::Write), 272);
  EXPECT_EQ(Frames(Kind::Read), 1) << "the password block only";
  EXPECT_EQ(Texts().back(), Text(2005));
  for (const auto& f : radio.Log()) {
    if (f.kind != Kind::Write) continue;
    EXPECT_EQ(MemoryBytes(radio, f.address, f.address + 15), ImageBytes(f.address, f.address + 15));
  }
  ExpectIdle();
}

TEST_F(ExchangeTest, WriteOfAFullConfiguration) {
  FullConfiguration();
  Write();
  EXPECT_EQ(FirstKinds(4), (std::vector<Kind>{Kind::Link, Kind::Identify, Kind::Read, Kind::Write}));
  EXPECT_EQ(Frames(Kind::Write), 2032);
  EXPECT_EQ(radio.Log()[3].address, 0x0100);
  EXPECT_EQ(radio.Log().back().kind, Kind::End);
  EXPECT_EQ(MemoryBytes(radio, 0x0100, 0x7FFF), ImageBytes(0x0100, 0x7FFF));
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::WriteConfirmText), Text(2005)}));
  EXPECT_EQ(dialogs.values.back(), 100);
  EXPECT_EQ(window.busyChanges, (std::vector<bool>{true, false}));
  ExpectIdle();
}

TEST_F(ExchangeTest, WriteThenReadGivesTheConfigurationBack) {
  FullConfiguration();
  Write();
  ASSERT_EQ(Texts().back(), Text(2005));

  ModDataDefine::InitAllData();
  prompter.Clear();
  Read();
  ASSERT_EQ(Texts().back(), Text(2004));
  ExpectDecodedAsTheRadioHoldsIt(radio);
}


// ---- Phases that go unanswered ----

// A silent phase: three sends 300 ms apart, then the reaction the phase has.
struct SilentCase {
  const char* name;
  Long mode;  // 1 read, 2 write, 3 embedded read
  Kind silent;
  std::optional<int> address;  // a read of this block only
  int sends;                   // of the silent frame before the reaction
  std::vector<int> texts;      // after the confirmation; 2003 is the Retry/Cancel question
};

class SilentPhase : public ExchangeTest, public ::testing::WithParamInterface<SilentCase> {};
// Test names carry the case name, not a dump of the case.
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

TEST_P(SilentPhase, ThreeSendsThenItsReaction) {
  const SilentCase& c = GetParam();
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(c.silent, c.address, silent, -1);
  prompter.Answer({Answer::Ok, Answer::Cancel});  // the confirmation, then Cancel on any question
  if (c.mode == 1) RadioCommands::mnuProRead_Click();
  if (c.mode == 2) RadioCommands::MnuProWrite_Click();
  if (c.mode == 3) RadioCommands::ReadRMGDataFromRadio();
  RunToEnd();

  EXPECT_EQ(Frames(c.silent, c.address), c.sends);
  // The sends of the silent frame are 300 ms apart.
  std::vector<std::int64_t> times;
  for (const auto& f : radio.Log())
    if (f.kind == c.silent && (!c.address || f.address == *c.address)) times.push_back(f.timeMs);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 300);
  std::vector<std::string> expected;
  if (c.mode != 3) expected.push_back(Texts().front());
  for (int id : c.texts) expected.push_back(Text(id));
  EXPECT_EQ(Texts(), expected);
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SilentPhase,
    ::testing::Values(
        // Handshake and identification: the settings search takes over and, with no port to
        // try, fails at once.
        SilentCase{"HandshakeRead", 1, Kind::Link, {}, 3, {2006}},
        SilentCase{"HandshakeWrite", 2, Kind::Link, {}, 3, {2007}},
        SilentCase{"IdentifyRead", 1, Kind::Identify, {}, 3, {2006}},
        // The embedded read never searches and never asks.
        SilentCase{"HandshakeEmbedded", 3, Kind::Link, {}, 3, {2008}},
        SilentCase{"IdentifyEmbedded", 3, Kind::Identify, {}, 3, {2008}},
        SilentCase{"PasswordEmbedded", 3, Kind::Read, 0x0060, 3, {2008}},
        SilentCase{"BlockEmbedded", 3, Kind::Read, 0x0040, 3, {2008}},
        // Password block and data blocks: Retry/Cancel (here Cancel).
        SilentCase{"PasswordRead", 1, Kind::Read, 0x0060, 3, {2003, 2006}},
        SilentCase{"BlockRead", 1, Kind::Read, 0x0400, 3, {2003, 2006}},
        SilentCase{"BlockWrite", 2, Kind::Write, 0x0400, 3, {2003, 2007}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, CancelOnAnUnansweredBlockLeavesTheConfigurationUntouched) {
  FullConfiguration();
  RadioHoldsTheConfiguration();
  ModDataDefine::InitAllData();
  ModPreFile::CopyDataToImage();
  ModGlobeV::DataFileName = "radio.dat";
  ModGlobeV::IsUntitled = false;
  const auto channels = ModGlobeV::ChannelList;
  const std::vector<std::uint8_t> before = ToBytes(ModGlobeV::DataImage);
  radio.Silence(Kind::Read, -1);
  radio.ClearScripts();
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x2000, silent, -1);
  prompter.Answer({Answer::Ok, Answer::Cancel});
  Read();
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(ToBytes(ModGlobeV::DataImage), before);
  EXPECT_TRUE(channels == ModGlobeV::ChannelList);
  EXPECT_EQ(ModGlobeV::DataFileName, "radio.dat");
  EXPECT_FALSE(ModGlobeV::IsUntitled);
  EXPECT_EQ(window.redraws, 0);
}

// Retry after an unanswered block: "END", then the handshake, the identification and the
// password block again, and the same block once more; the exchange then completes.
TEST_F(ExchangeTest, RetryResumesWithTheSameBlock) {
  for (const Long mode : {1, 2}) {
    SCOPED_TRACE(mode == 1 ? "read" : "write");
    radio.ClearLog();
    prompter.Clear();
    FullConfiguration();
    RadioHoldsTheConfiguration();
    const Kind data = mode == 1 ? Kind::Read : Kind::Write;
    SimRadio::Answer silent;
    silent.silent = true;
    radio.Script(data, 0x0400, silent, 3);
    prompter.Answer({Answer::Ok, Answer::Retry});
    mode == 1 ? Read() : Write();

    EXPECT_EQ(Texts().back(), Text(mode == 1 ? 2004 : 2005));
    std::vector<std::pair<Kind, int>> around;
    bool seen = false;
    for (const auto& f : radio.Log()) {
      if (f.kind == data && f.address == 0x0400) seen = true;
      if (seen && around.size() < 9) around.push_back({f.kind, f.address});
    }
    const std::vector<std::pair<Kind, int>> expected = {
        {data, 0x0400}, {data, 0x0400}, {data, 0x0400}, {Kind::End, -1},          {Kind::Link, -1},
        {Kind::Identify, -1}, {Kind::Read, 0x0060}, {data, 0x0400}, {data, 0x0410}};
    EXPECT_EQ(around, expected);
    // Every block once, the silent one 3 times more, and in a read the password block again.
    EXPECT_EQ(Frames(data), mode == 1 ? 2046 + 1 + 3 + 1 : 2032 + 3);
    // Each block is counted once (a write counts its step past the last block too).
    EXPECT_EQ(ModCommSpeed::ProgressCount, ModCommSpeed::ProgressTotal + (mode == 1 ? 0 : 1));
  }
}

// Retry after the password block or the restart's "END" went unanswered.
TEST_F(ExchangeTest, RetryAfterTheRestartOrPasswordGoesUnanswered) {
  // The password block: Retry restarts with "END" and asks for it again.
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0060, silent, 3);
  prompter.Answer({Answer::Ok, Answer::Retry});
  Read();
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Frames(Kind::Read, 0x0060), 4 + 1) << "3 unanswered, the one after the restart, the data block";
  EXPECT_EQ(Frames(Kind::End), 2);
}

// A radio switched off and on while the question is open answers only a handshake: the
// restart's "END" goes unanswered, and Retry then starts with the handshake.
TEST_F(ExchangeTest, RadioSwitchedOffAndOnBeforeRetryStillCompletes) {
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0040, silent, 3);
  prompter.onShow = [this](const ScriptedPrompter::Shown& shown) {
    if (shown.text == Text(2003)) radio.PowerCycle();
  };
  prompter.Answer({Answer::Ok, Answer::Retry, Answer::Retry});
  Read();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2003),
                                               Text(2003), Text(2004)}));
  EXPECT_EQ(Frames(Kind::End), 2) << "the restart's END once (then the handshake), the final END";
  EXPECT_EQ(Frames(Kind::Link), 2);
}

TEST_F(ExchangeTest, EndOfTheRestartCanBeCancelled) {
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0040, silent, 3);
  radio.Script(Kind::End, {}, silent, 1);
  prompter.Answer({Answer::Ok, Answer::Retry, Answer::Cancel});
  Read();
  EXPECT_EQ(Texts().back(), Text(2006));
  ExpectIdle();
}

TEST_F(ExchangeTest, MissingFinalAcknowledgementStillSucceeds) {
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::End, {}, silent, 1);
  Write();
  EXPECT_EQ(Texts().back(), Text(2005));
  EXPECT_EQ(Frames(Kind::End), 1);
  ExpectIdle();
}

// ---- Replies that are not what the state awaits ----

// Each fault hits the read request of one block; the read still completes with every byte
// right, the block being asked again as often as the fault makes necessary.
struct ReplyFault {
  const char* name;
  std::function<void(SimRadio&)> apply;
  int requests;  // of the block 0x0400
};

class BadReply : public ExchangeTest, public ::testing::WithParamInterface<ReplyFault> {};
void PrintTo(const ReplyFault& c, std::ostream* os) { *os << c.name; }

TEST_P(BadReply, IsDroppedAndTheBlockAskedAgain) {
  FullConfiguration();
  RadioHoldsTheConfiguration();
  GetParam().apply(radio);
  Read();
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Frames(Kind::Read, 0x0400), GetParam().requests);
  EXPECT_EQ(ImageBytes(0x0020, 0x7FFF), MemoryBytes(radio, 0x0020, 0x7FFF));
}

SimRadio::Answer Mangled(SimRadio::Answer::Mangle m) {
  SimRadio::Answer a;
  a.mangle = m;
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadReply,
    ::testing::Values(
        ReplyFault{"Short", [](SimRadio& r) { r.Script(Kind::Read, 0x0400, Mangled(SimRadio::Answer::Mangle::Short)); }, 2},
        ReplyFault{"Long", [](SimRadio& r) { r.Script(Kind::Read, 0x0400, Mangled(SimRadio::Answer::Mangle::Long)); }, 2},
        ReplyFault{"Duplicated",
                   [](SimRadio& r) { r.Script(Kind::Read, 0x0400, Mangled(SimRadio::Answer::Mangle::Duplicate)); }, 2},
        ReplyFault{"Malformed",
                   [](SimRadio& r) { r.Script(Kind::Read, 0x0400, Mangled(SimRadio::Answer::Mangle::Garbage)); }, 2},
        ReplyFault{"WrongBlock", [](SimRadio& r) { r.ReplyForOtherBlock(0x0400, 0x0410); }, 2},
        ReplyFault{"WrongLength", [](SimRadio& r) { r.ReplyForOtherBlock(0x0400, 0x0400, 15); }, 2},
        ReplyFault{"NoEcho",
                   [](SimRadio& r) {
                     SimRadio::Answer a;
                     a.echo = false;
                     r.Script(Kind::Read, 0x0400, a);
                   },
                   2},
        ReplyFault{"SplitInTime",
                   [](SimRadio& r) {
                     SimRadio::Answer a;
                     a.splitAt = {5, 11};
                     a.splitGapMs = 100;
                     r.Script(Kind::Read, 0x0400, a);
                   },
                   1},
        // 400 ms late: the block is asked again, and the late reply, arriving after the second
        // request's echo, is taken for it.
        ReplyFault{"Late",
                   [](SimRadio& r) {
                     SimRadio::Answer a;
                     a.delayMs = 400;
                     r.Script(Kind::Read, 0x0400, a);
                   },
                   2},
        // The reply of the block before comes again and mixes with this block's reply.
        ReplyFault{"Stale",
                   [](SimRadio& r) {
                     SimRadio::Answer a;
                     a.unsolicited = r.ReadReply(0x03F0, 16);
                     r.Script(Kind::Read, 0x03F0, a);
                   },
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, ResendRequestsAreServedUpToTheCap) {
  FullConfiguration();
  radio.ResendRequests(0x0400, 5);
  Write();
  EXPECT_EQ(Texts().back(), Text(2005));
  EXPECT_EQ(Frames(Kind::Write, 0x0400), 6);

  // 21 requests: the block is sent 21 times, then the question says the radio kept refusing it;
  // Retry resumes with it.
  radio.ClearLog();
  prompter.Clear();
  radio.ResendRequests(0x0400, 21);
  prompter.Answer({Answer::Ok, Answer::Retry});
  Write();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::WriteConfirmText),
                                               Text(2003) + "\r\n\r\nThe radio kept refusing this block of data.",
                                               Text(2005)}));
  EXPECT_EQ(Frames(Kind::Write, 0x0400), 21 + 1);
  EXPECT_EQ(MemoryBytes(radio, 0x0100, 0x7FFF), ImageBytes(0x0100, 0x7FFF));
}

TEST_F(ExchangeTest, ResendRequestOutsideTheWriteIsDropped) {
  // A radio asking for a block again during a read: no write frame, the block is asked again.
  SimRadio::Answer a;
  a.reply = Bytes{0x0A};
  radio.Script(Kind::Read, 0x0040, a, 1);
  Read();
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Frames(Kind::Write), 0);
  EXPECT_EQ(Frames(Kind::Read, 0x0040), 2);
}

// ---- Input nobody asked for ----

TEST_F(ExchangeTest, UnsolicitedBytesDuringAQuestionStartNothing) {
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0040, silent, 3);
  prompter.onShow = [this](const ScriptedPrompter::Shown& shown) {
    // During the confirmation: a handshake answer; during the Retry/Cancel question: the very
    // reply the unanswered block waits for. Neither may move the exchange on.
    Bytes bytes{'V', 'Z', 0x06};
    if (shown.text == Text(2003)) {
      bytes = ModCommFun::ReadCommandFrame(0x0040).bytes;
      const Bytes reply = radio.ReadReply(0x0040, 16);
      bytes.insert(bytes.end(), reply.begin(), reply.end());
    }
    link->Inject(bytes);
    clock.Advance(50);
  };
  prompter.Answer({Answer::Ok, Answer::Cancel});
  Read();
  EXPECT_EQ(FirstKinds(3), (std::vector<Kind>{Kind::Link, Kind::Identify, Kind::Read}));
  EXPECT_EQ(Frames(Kind::Read, 0x0050), 0);
  EXPECT_EQ(Texts().back(), Text(2006));
  ExpectIdle();
}

TEST_F(ExchangeTest, BytesWhileIdleStartNothing) {
  // The state an exchange waiting for the handshake answer has: while idle, even that answer
  // must not be taken.
  ModCommFun::CommState = 1;
  ModCommFun::EchoLength = 0;
  ASSERT_TRUE(link->Open({1, 0, 1}).Ok());
  link->Inject({'V', 'Z', 0x06});
  link->Inject({0x06}, 10);
  clock.Advance(1000);
  EXPECT_TRUE(radio.Log().empty());
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(ModCommFun::CommState, 1) << "the answer was not taken";
  link->Close();
}

// ---- The port ----

TEST_F(ExchangeTest, PortThatDoesNotOpen) {
  link->RemovePort(1);
  RadioCommands::mnuProRead_Click();
  ASSERT_EQ(Texts().size(), 1u) << "no confirmation after the port failed";
  EXPECT_EQ(Texts()[0].rfind(Text(2002), 0), 0u);
  EXPECT_NE(Texts()[0].find("COM1"), std::string::npos) << Texts()[0];
  EXPECT_NE(Texts()[0].find("not there"), std::string::npos) << Texts()[0];
  EXPECT_EQ(dialogs.shows, 0);
  EXPECT_EQ(window.busyChanges, (std::vector<bool>{true, false}));
  ExpectIdle();

  FakeLink::Port busy;
  busy.open = {SerialLink::OpenFailure::Permission, "dialout"};
  link->SetPort(1, busy);
  prompter.Clear();
  RadioCommands::MnuProWrite_Click();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NE(Texts()[0].find("\"dialout\""), std::string::npos) << Texts()[0];
  ExpectIdle();
}

TEST_F(ExchangeTest, HandshakeThatCannotBeSentLeavesNoDialog) {
  FakeLink::Port failing;
  failing.sendFails = true;
  link->SetPort(1, failing);
  Read();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2002),
                                               Text(2006)}));
  EXPECT_EQ(dialogs.shows, 1);
  ExpectIdle();
}

TEST_F(ExchangeTest, PortThatVanishesEndsTheExchange) {
  FullConfiguration();
  RadioHoldsTheConfiguration();
  ModDataDefine::InitAllData();
  const std::vector<std::uint8_t> before = ToBytes(ModGlobeV::DataImage);
  radio.VanishAt(Kind::Read, 0x1000);
  Read();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2002),
                                               Text(2006)}));
  EXPECT_EQ(ToBytes(ModGlobeV::DataImage), before);
  ExpectIdle();

  // Vanishing while the Retry/Cancel question is open: Retry finds no port, and says so.
  link->SetPort(1);
  radio.ClearScripts();
  SimRadio::Answer silent;
  silent.silent = true;
  radio.Script(Kind::Read, 0x0040, silent, 3);
  prompter.Clear();
  prompter.onShow = [this](const ScriptedPrompter::Shown& shown) {
    if (shown.text == Text(2003)) link->Vanish();
  };
  prompter.Answer({Answer::Ok, Answer::Retry});
  Read();
  EXPECT_EQ(Texts(), (std::vector<std::string>{ModFunLang::Current(ModFunLang::ReadConfirmText), Text(2003),
                                               Text(2002), Text(2006)}));
  ExpectIdle();
}

}  // namespace
}  // namespace exchange_test
