// The simulated radio and FakeLink: the behaviours the exchange engine's tests rely on.
#include "sim_radio.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_link.h"
#include "frame_bytes.h"
#include "radio_link/comm_image.h"
#include "radio_link/radio_password.h"
#include "radio_link/serial_frames.h"

namespace {

using Bytes = SimRadio::Bytes;
using Kind = SimRadio::FrameKind;

// Tests drive a simulated radio through a fake serial link on a manual clock. Frames come from
// ModCommFun, and each delivery is recorded with the clock time at which it reached the receive
// handler. The fixture fills the radio's memory with a pattern and opens the link. Each Exchange
// clears the deliveries, sends, then advances the clock so that any scheduled replies fire. The
// tests cover the handshake into programming mode, the radio's frame log, fault scripts that alter
// or delay one kind of reply, port failures from the fake link's port table, and how the radio
// rebuilds frames that arrive in pieces.
struct Delivery {
  std::int64_t timeMs;
  Bytes bytes;
};

class SimRadioLink : public ::testing::Test {
 protected:
  // The link is built from clock and radio, so those two must stay declared above it: members are
  // constructed in declaration order.
  SimRadioLink() : link(clock, radio) {
    link.SetReceiveHandler([this](const Bytes& b) { got.push_back({clock.Now(), b}); });
    link.SetLostHandler([this] { ++lost; });
    // Address a holds (a*7 + a/256) mod 256. For example, 0x0120 holds (2016 + 1) mod 256 = 0xE1.
    // Without the a/256 term, 256*7 is 0 mod 256, so a and a+256 would hold the same byte and a
    // read of the wrong block could pass.
    for (int a = 0; a < SimRadio::kMemorySize; ++a) radio.Memory()[a] = static_cast<std::uint8_t>(a * 7 + (a >> 8));
  }

  // An ASSERT inside this helper only returns from the helper, not from the calling test.
  void Open(int port = 1, int handshaking = 0, int stopBits = 1) {
    ASSERT_TRUE(link.Open({port, handshaking, stopBits}).Ok());
  }
  // Sends a frame (EchoLength set as the program does) and lets `ms` pass.
  void Exchange(const ModCommFun::Frame& f, std::int64_t ms = 2000) {
    got.clear();
    ASSERT_TRUE(ModCommFun::SendFrame(link, f));
    // The default 2000 ms covers every delay these tests script, so the frame was sent at
    // clock.Now() - 2000.
    clock.Advance(ms);
  }
  // Leaves the radio in programming mode and got holding the single delivery of echo plus answer.
  void Handshake() {
    Exchange(ModCommFun::LinkFrame());
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(ModCommFun::IsLink(got[0].bytes));
  }
  // Copies n bytes of the radio's memory without a bounds check, so address + n must stay within
  // kMemorySize.
  Bytes MemoryBlock(int address, int n = 16) const {
    return Bytes(radio.Memory().begin() + address, radio.Memory().begin() + address + n);
  }

  ManualClock clock;
  SimRadio radio;
  FakeLink link;
  std::vector<Delivery> got;
  int lost = 0;
};

TEST_F(SimRadioLink, EchoesEveryFrameThenAnswersIt) {
  Open();
  Handshake();
  EXPECT_TRUE(radio.InProgramMode());
  EXPECT_EQ(got[0].bytes, Text("PROGRAMVZ\x06"));
  // ManualClock starts at 0 and nothing has advanced it before the send.
  EXPECT_EQ(got[0].timeMs, 0) << "an unscripted answer comes at once";

  Exchange(ModCommFun::ModelCommandFrame());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].bytes.size(), 17u);
  EXPECT_TRUE(ModCommFun::IsModelInfo(got[0].bytes));

  ModCommFun::CurrentAddress = 0x0120;
  Exchange(ModCommFun::ReadCommandFrame(0x0120));
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(ModCommFun::IsReadData(got[0].bytes));
  // A read delivery is 26 bytes: the 4-byte echo of the read frame plus a 22-byte reply. The 16
  // data bytes sit at offsets 8 to 23.
  EXPECT_EQ(Bytes(got[0].bytes.begin() + 8, got[0].bytes.begin() + 24), MemoryBlock(0x0120));

  Bytes data(16, 0x5A);
  Exchange(ModCommFun::WriteCommandFrame(0x7FF0, data.data()));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsAck(got[0].bytes));
  EXPECT_EQ(MemoryBlock(0x7FF0), data);

  Exchange(ModCommFun::EndFrame());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsAck(got[0].bytes));
  EXPECT_FALSE(radio.InProgramMode());

  // Every frame the radio takes is logged with its kind and address; frames without an address log
  // -1.
  const std::vector<std::pair<Kind, int>> expected = {
      {Kind::Link, -1}, {Kind::Identify, -1}, {Kind::Read, 0x0120}, {Kind::Write, 0x7FF0}, {Kind::End, -1}};
  ASSERT_EQ(radio.Log().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(radio.Log()[i].kind, expected[i].first);
    EXPECT_EQ(radio.Log()[i].address, expected[i].second);
  }
  EXPECT_EQ(radio.Count(Kind::Any), 5);
  EXPECT_EQ(radio.Count(Kind::Write, 0x7FF0), 1);
}

// Every frame other than the handshake gets only its echo. That echo stays in the link's buffer
// below the delivery threshold, so the handler sees nothing.
TEST_F(SimRadioLink, OutOfProgrammingModeOnlyTheHandshakeIsAnswered) {
  Open();
  const Bytes data(16, 0x00);
  for (const ModCommFun::Frame& f : {ModCommFun::ModelCommandFrame(), ModCommFun::ReadCommandFrame(0x0020),
                                     ModCommFun::WriteCommandFrame(0x0100, data.data()), ModCommFun::EndFrame()}) {
    Exchange(f);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(link.Waiting(), f.bytes.size()) << "only the cable's echo comes back";
  }
  // The pattern byte at 0x0100 is (1792 + 1) mod 256 = 1, which is not 0x00, so an ignored write
  // leaves this block unequal to data.
  EXPECT_NE(MemoryBlock(0x0100), data) << "a radio out of programming mode writes nothing";
  Handshake();
  // Powering off drops programming mode; the next identify request goes unanswered until a new
  // handshake.
  radio.PowerCycle();
  Exchange(ModCommFun::ModelCommandFrame());
  EXPECT_TRUE(got.empty()) << "switched off and on, it waits for a handshake again";
  Handshake();
  Exchange(ModCommFun::ModelCommandFrame());
  EXPECT_EQ(got.size(), 1u);
}

// Each fault on the read request of 0x0020: what arrives when, and whether IsReadData takes it.
TEST_F(SimRadioLink, FaultSwitchesOnAReadRequest) {
  // The sizes follow from a 4-byte read frame and a 22-byte reply. Silence leaves the 4 echo bytes
  // waiting, no echo leaves the 22 reply bytes, duplicated is 4 + 2*22 = 48, and short and long
  // are 25 and 27. A Write fault, or a Read fault with count 0, leaves the read answered normally.
  struct Case {
    const char* name;
    std::function<void(SimRadio&)> fault;
    std::vector<std::pair<std::int64_t, std::size_t>> deliveries;  // time, size
    bool accepted;       // the last delivery passes IsReadData
    std::size_t waiting;  // bytes left undelivered at the end
  } cases[] = {
      {"none", [](SimRadio&) {}, {{0, 26}}, true, 0},
      {"silence: the echo only", [](SimRadio& r) { r.Silence(Kind::Read); }, {}, false, 4},
      {"no echo", [](SimRadio& r) { r.NoEcho(Kind::Read); }, {}, false, 22},
      {"garbage", [](SimRadio& r) { r.Garbage(Kind::Read); }, {{0, 26}}, false, 0},
      {"short", [](SimRadio& r) { r.ShortReply(Kind::Read); }, {}, false, 25},
      {"long", [](SimRadio& r) { r.LongReply(Kind::Read); }, {{0, 27}}, false, 0},
      {"duplicated", [](SimRadio& r) { r.DuplicateReply(Kind::Read); }, {{0, 48}}, false, 0},
      {"split", [](SimRadio& r) { r.Split(Kind::Read, 10, 50); }, {{50, 26}}, true, 0},
      {"late", [](SimRadio& r) { r.Late(Kind::Read, 400); }, {{400, 26}}, true, 0},
      {"unsolicited byte after the reply", [](SimRadio& r) { r.Unsolicited(Kind::Read, {0x55}, 100); }, {{0, 26}}, true, 1},
      {"reply for another block", [](SimRadio& r) { r.ReplyForOtherBlock(0x0020, 0x0030); }, {{0, 26}}, false, 0},
      {"reply of another length", [](SimRadio& r) { r.ReplyForOtherBlock(0x0020, 0x0020, 17); }, {{0, 27}}, false, 0},
      {"scripted bytes",
       [](SimRadio& r) {
         // A reply of one byte: 4 + 1 = 5 bytes stay waiting, below the threshold.
         SimRadio::Answer a;
         a.reply = Bytes{0x06};
         r.Script(Kind::Read, 0x0020, a);
       },
       {}, false, 5},
      {"another block's fault", [](SimRadio& r) { r.Silence(Kind::Write); r.ShortReply(Kind::Read, 0); }, {{0, 26}}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Faults from the previous case would otherwise still apply to this read.
    radio.ClearScripts();
    Open();
    Handshake();
    c.fault(radio);
    ModCommFun::CurrentAddress = 0x0020;
    Exchange(ModCommFun::ReadCommandFrame(0x0020));
    ASSERT_EQ(got.size(), c.deliveries.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Gives the delivery time relative to the send. The late case sends at T and delivers at T +
      // 400, giving 400.
      EXPECT_EQ(got[i].timeMs - (clock.Now() - 2000), c.deliveries[i].first);
      EXPECT_EQ(got[i].bytes.size(), c.deliveries[i].second);
    }
    if (!got.empty()) {
      EXPECT_EQ(ModCommFun::IsReadData(got.back().bytes), c.accepted);
      EXPECT_TRUE(ModCommFun::IsCheckSumOK(got.back().bytes, 5) || c.name == std::string("garbage") ||
                  c.name == std::string("long") || c.name == std::string("duplicated"))
          << "replies for another block or length still carry a right checksum";
    }
    // Undelivered bytes still held by the link below its delivery threshold.
    EXPECT_EQ(link.Waiting(), c.waiting);
  }
}

// A script with a count applies to that many matching frames and then lapses. The silenced
// requests are still logged, so Identify is counted 3 times.
TEST_F(SimRadioLink, ScriptsApplyTheirCountThenTheRadioAnswersNormally) {
  Open();
  Handshake();
  radio.Silence(Kind::Identify, 2);
  for (int i = 0; i < 2; ++i) {
    Exchange(ModCommFun::ModelCommandFrame(), 300);
    EXPECT_TRUE(got.empty());
  }
  Exchange(ModCommFun::ModelCommandFrame(), 300);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(radio.Count(Kind::Identify), 3);
}

TEST_F(SimRadioLink, ResendRequestsThenAcceptance) {
  Open();
  Handshake();
  const Bytes before = MemoryBlock(0x0100);
  const Bytes data(16, 0xC3);
  // The first five writes to 0x0100 get a repeat request and change nothing; the sixth is
  // acknowledged and stored, giving a count of 6.
  radio.ResendRequests(0x0100, 5);
  for (int i = 0; i < 5; ++i) {
    Exchange(ModCommFun::WriteCommandFrame(0x0100, data.data()));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(ModCommFun::IsRepeat(got[0].bytes));
    EXPECT_EQ(MemoryBlock(0x0100), before);
  }
  Exchange(ModCommFun::WriteCommandFrame(0x0100, data.data()));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsAck(got[0].bytes));
  EXPECT_EQ(MemoryBlock(0x0100), data);
  EXPECT_EQ(radio.Count(Kind::Write, 0x0100), 6);

  // A damaged write frame is asked for again and not stored.
  ModCommFun::Frame bad = ModCommFun::WriteCommandFrame(0x0200, data.data());
  // One flipped byte spoils the frame, so the radio asks for it again.
  bad.bytes[10] ^= 0xFF;
  Exchange(bad);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsRepeat(got[0].bytes));
  // Block 0x0200 starts with its pattern byte (3584 + 2) mod 256 = 2, not 0xC3, so it still
  // differs from data.
  EXPECT_NE(MemoryBlock(0x0200), data);
}

// The first read's reply is delayed 400 ms and the test waits only 300. The resend at 300 drops
// the waiting echo and is answered at once, with the clock then at 350.
TEST_F(SimRadioLink, LateBytesOfAnEarlierReplyArriveAfterTheNextSend) {
  Open();
  Handshake();
  radio.Late(Kind::Read, 400, 1);
  ModCommFun::CurrentAddress = 0x0020;
  Exchange(ModCommFun::ReadCommandFrame(0x0020), 300);
  EXPECT_TRUE(got.empty());
  Exchange(ModCommFun::ReadCommandFrame(0x0020), 50);  // the resend is answered at once
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsReadData(got[0].bytes));
  // The clock moves from 350 to 450 and passes the late reply at 400. Its 22 bytes arrive with
  // nothing before them.
  clock.Advance(100);  // the first, late reply comes in now, alone: below the threshold
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(link.Waiting(), 22u);
}

TEST_F(SimRadioLink, IdentificationPasswordAndFactoryData) {
  radio.SetModel("VZ99");
  radio.SetVersion("V1");
  radio.SetBand(1);
  radio.SetKilled(true);
  radio.SetFeatureBits(0x30);
  // 0x37 is ASCII '7', so the version reads "V17" instead of "V1".
  radio.Identification()[12] = 0x37;  // byte by byte: the version's last place
  radio.SetPassword("AB");
  Open();
  Exchange(ModCommFun::FactoryLinkFrame());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(ModCommFun::IsLink(got[0].bytes)) << "the factory handshake is answered like the ordinary one";

  // Cleared first so the flags checked below can only come from this reply.
  ModGlobeV::SettingFlags = {};
  Exchange(ModCommFun::ModelCommandFrame());
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(ModCommFun::IsModelInfo(got[0].bytes));
  EXPECT_EQ(ModMain::ModelId, "VZ99");
  EXPECT_EQ(ModMain::VersionId, "V17");
  EXPECT_EQ(ModMain::RadioBandVariant, 1);
  EXPECT_TRUE(ModGlobeV::RadioKilled);
  EXPECT_FALSE(ModGlobeV::RadioStunned);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[2], 1);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[3], 1);

  Exchange(ModPassWord::PasswordBlockFrame());
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(ModPassWord::IsPasswordReplyValid(got[0].bytes, 3));
  // Bytes of the password past "AB" read as 0xFF.
  EXPECT_EQ(Bytes(got[0].bytes.begin() + 20, got[0].bytes.begin() + 24), (Bytes{'A', 'B', 0xFF, 0xFF}));

  // The 32 test-data bytes: read and written as blocks 0x0000 and 0x0010.
  Bytes test(16);
  // Block 0x0010 gets the bytes 0x10 to 0x1F. Each block is written, acknowledged, then read back.
  for (int block : {0x0000, 0x0010}) {
    for (int i = 0; i < 16; ++i) test[i] = static_cast<std::uint8_t>(block + i);
    Exchange(ModCommFun::WriteCommandFrame(block, test.data()));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(ModCommFun::IsAck(got[0].bytes));
    ModCommFun::CurrentAddress = block;
    Exchange(ModCommFun::ReadCommandFrame(block));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(ModCommFun::IsReadData(got[0].bytes));
    EXPECT_EQ(Bytes(got[0].bytes.begin() + 8, got[0].bytes.begin() + 24), test);
  }
}

TEST_F(SimRadioLink, VanishingPortIsReportedOnceAndStaysGone) {
  Open();
  Handshake();
  // The read of 0x0030 is answered; the read of 0x0040 takes the port away.
  radio.VanishAt(Kind::Read, 0x0040);
  Exchange(ModCommFun::ReadCommandFrame(0x0030));
  EXPECT_EQ(got.size(), 1u);
  Exchange(ModCommFun::ReadCommandFrame(0x0040));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_FALSE(ModCommFun::SendFrame(link, ModCommFun::LinkFrame()));
  // While gone, reopening fails with Gone and does not call the lost handler again.
  EXPECT_EQ(link.Open({1, 0, 1}).failure, SerialLink::OpenFailure::Gone);
  EXPECT_EQ(lost, 1) << "reported once";

  // Registering the port again makes it openable.
  link.SetPort(1);  // plugged in again
  Open();
  Handshake();
  link.Vanish();
  EXPECT_EQ(lost, 2);
  // A second vanish on a port that is already gone is not reported.
  link.Vanish();
  EXPECT_EQ(lost, 2);
}

TEST_F(SimRadioLink, TableOfPorts) {
  using F = SerialLink::OpenFailure;
  // One Port value is reused; each reset to {} keeps the previous port's settings out of the next
  // entry.
  FakeLink::Port port;
  port.open = {F::Permission, "dialout"};
  link.SetPort(33, port);
  port.open = {F::Busy, ""};
  link.SetPort(34, port);
  port = {};
  port.sendFails = true;
  link.SetPort(35, port);
  port = {};
  port.handshaking = 2;
  port.stopBits = 2;
  link.SetPort(36, port);
  EXPECT_EQ(link.Open({33, 0, 1}).failure, F::Permission);
  EXPECT_EQ(link.Open({33, 0, 1}).group, "dialout");
  EXPECT_EQ(link.Open({34, 0, 1}).failure, F::Busy);
  // Port 37 is not in the table, so opening it fails as Gone.
  EXPECT_EQ(link.Open({37, 0, 1}).failure, F::Gone);
  // Handshaking 4 and stop bits 3 are rejected whatever the port.
  EXPECT_EQ(link.Open({1, 4, 1}).failure, F::Invalid);
  EXPECT_EQ(link.Open({1, 0, 3}).failure, F::Invalid);
  EXPECT_FALSE(link.IsOpen());

  Open(35);
  EXPECT_FALSE(ModCommFun::SendFrame(link, ModCommFun::LinkFrame()));
  EXPECT_FALSE(link.IsOpen()) << "a failed send closes the port";
  EXPECT_EQ(lost, 0) << "and is reported by its result only";

  for (int hs = 0; hs < 4; ++hs)
    for (int stop : {1, 2}) {
      // Port 36 answers only when opened with the handshaking and stop bits it was given, 2 and 2.
      Open(36, hs, stop);
      Exchange(ModCommFun::LinkFrame());
      EXPECT_EQ(got.size(), hs == 2 && stop == 2 ? 1u : 0u) << "handshaking " << hs << ", stop bits " << stop;
    }
  EXPECT_EQ(link.LastSettings(), (SerialLink::Settings{36, 3, 2}));
  // Failed opens are not counted: the open of 35 plus the eight opens of 36 make 9.
  EXPECT_EQ(link.Opens(), 9);
}

TEST_F(SimRadioLink, ThresholdBufferAndUnsolicitedBytes) {
  Open();
  // Before any send, the threshold does not hold bytes back.
  link.Inject({0x11, 0x22});
  clock.Advance(0);
  ASSERT_EQ(got.size(), 1u) << "right after opening every byte is delivered";
  EXPECT_EQ(got[0].bytes, (Bytes{0x11, 0x22}));

  // Bytes waiting before a send are dropped by it.
  ASSERT_TRUE(ModCommFun::SendFrame(link, ModCommFun::ReadCommandFrame(0x0020)));  // not in programming mode
  got.clear();
  // The stray byte arrives 10 ms later and joins the waiting echo, making 4 + 1 = 5 bytes.
  link.Inject({0x33}, 10);
  clock.Advance(20);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(link.Waiting(), 5u);  // the echo and the stray byte
  // Its send drops those 5 bytes, so the reply checked next is exact.
  Handshake();
  EXPECT_EQ(got[0].bytes, Text("PROGRAMVZ\x06"));

  // Closing drops what is on its way.
  link.Inject({0x44}, 10);
  link.Close();
  Open();
  clock.Advance(50);
  // The one delivery is the handshake's, since got was not cleared; the injected byte never
  // arrived.
  EXPECT_TRUE(got.size() == 1u) << "nothing more arrived";
  EXPECT_FALSE(link.InFlight());
}

// The radio alone: Receive takes bytes and a time and returns what it sends back, echo included.
TEST(SimRadio, FramesInPiecesNoiseAndGaps) {
  SimRadio radio;
  EXPECT_TRUE(radio.Receive(Text("PRO"), 0).empty()) << "nothing before the frame is whole";
  auto out = radio.Receive(Text("GRAM"), 5);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].bytes, Text("PROGRAMVZ\x06")) << "the echo covers the whole frame";

  // Bytes that start no frame are echoed, logged as Unknown, and skipped before the identify
  // request.
  out = radio.Receive(Bytes{0x00, 0xFE, 0x02}, 10);  // noise, then the identification request
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].bytes, (Bytes{0x00, 0xFE}));
  EXPECT_EQ(out[1].bytes.size(), 17u);
  EXPECT_EQ(radio.Log()[1].kind, Kind::Unknown);
  EXPECT_EQ(radio.Log()[2].kind, Kind::Identify);

  EXPECT_TRUE(radio.Receive(Bytes{0x52, 0x00}, 20).empty());
  // The frame's second half comes more than kFrameGapMs after its first, so the partial frame is
  // discarded.
  out = radio.Receive(Bytes{0x20, 0x10}, 20 + SimRadio::kFrameGapMs + 1);
  EXPECT_EQ(radio.Log().back().kind, Kind::Unknown) << "a frame left unfinished too long is dropped";
  EXPECT_EQ(radio.Count(Kind::Read), 0);

  radio.Receive(Text("PROGRA"), 500);
  // Discards the partial "PROGRA", so the lone "M" starts no link frame.
  radio.ResetLine();
  EXPECT_TRUE(radio.Receive(Text("M"), 501).size() == 1u);
  EXPECT_EQ(radio.Count(Kind::Link), 1) << "the line was reset: the lone M is noise";
}

}  // namespace
