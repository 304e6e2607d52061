// The automatic search of serial settings against the simulated radio on the manual clock: the
// order of trials, what is saved, how the interrupted exchange goes on, bad ports, another model,
// no ports and Cancel.
#include "radio_link/comm_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange_fixture.h"
#include "platform/profile_ini.h"
#include "radio_link/test_data_link.h"

namespace exchange_test {
namespace {

using Settings = SerialLink::Settings;

class SearchTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    dir.Write("language/mysetup.ini", "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\n");
    // The saved port opens, but no radio listens there: the read hands over to the search.
    link->SetPort(1, NoRadio());
  }

  // Ports 33, 34, ... (ttyUSB0, ttyUSB1, ...) as the system lists them, each with its behaviour.
  void SystemPorts(const std::vector<FakeLink::Port>& ports) {
    for (std::size_t i = 0; i < ports.size(); ++i) {
      devices.Write("dev/ttyUSB" + std::to_string(i), "");
      link->SetPort(33 + static_cast<int>(i), ports[i]);
    }
  }
  static FakeLink::Port NoRadio() {
    FakeLink::Port p;
    p.radio = false;
    return p;
  }
  static FakeLink::Port Radio(std::optional<int> handshaking = {}, std::optional<int> stopBits = {}) {
    FakeLink::Port p;
    p.handshaking = handshaking;
    p.stopBits = stopBits;
    return p;
  }
  static FakeLink::Port Busy() {
    FakeLink::Port p;
    p.open = {SerialLink::OpenFailure::Busy, ""};
    return p;
  }
  static FakeLink::Port SendsFail() {
    FakeLink::Port p;
    p.sendFails = true;
    return p;
  }

  std::string Saved(const char* key) const {
    return ProfileIni::ReadString(dir.File("language/mysetup.ini"), "language", key);
  }
  std::vector<std::string> SavedSetting() const { return {Saved("comPort"), Saved("Handshaking"), Saved("StopBit")}; }
  // The eight settings of a port in the order they are tried.
  static std::vector<Settings> AllSettings(int port) {
    std::vector<Settings> s;
    for (int stop = 1; stop <= 2; ++stop)
      for (int hs = 0; hs <= 3; ++hs) s.push_back({port, hs, stop});
    return s;
  }
  static void Append(std::vector<Settings>& to, const std::vector<Settings>& more) {
    to.insert(to.end(), more.begin(), more.end());
  }
};

TEST_F(SearchTest, RadioOnTheThirdPortWithHandshaking2AndTwoStopBitsIsFoundAndTheReadGoesOn) {
  SystemPorts({NoRadio(), NoRadio(), Radio(2, 2)});
  Read();

  // The saved setting, every setting of the first two ports, then this port's seventh.
  std::vector<Settings> expected{{1, 0, 1}};
  Append(expected, AllSettings(33));
  Append(expected, AllSettings(34));
  const std::vector<Settings> third = AllSettings(35);
  expected.insert(expected.end(), third.begin(), third.begin() + 7);
  EXPECT_EQ(link->Attempts(), expected);
  // Three handshakes 300 ms apart for each silent trial, and no pause between trials: the
  // radio hears its first handshake after 23 unanswered rounds.
  EXPECT_EQ(std::count(link->Sent().begin(), link->Sent().end(), ModCommFun::LinkFrame().bytes),
            3 + 16 * 3 + 6 * 3 + 1);
  EXPECT_EQ(radio.Log().front().timeMs, 23 * 3 * ModCommFun::kReplyTimeoutMs);

  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"35", "2", "2"}));
  EXPECT_EQ(ModGlobeV::ComPort, 35);
  EXPECT_EQ(ModGlobeV::Handshaking, 2);
  EXPECT_EQ(ModGlobeV::StopBit, 2);
  // The radio heard only the found setting: its handshake, the search's identification request,
  // the resumed exchange's own (no second handshake), then the password block and the data.
  EXPECT_EQ(FirstKinds(4), (std::vector<Kind>{Kind::Link, Kind::Identify, Kind::Identify, Kind::Read}));
  EXPECT_EQ(Texts().back(), Text(2004));
  // Meanwhile the dialog showed the search's caption and its Cancel button; both went back.
  EXPECT_EQ(dialogs.captions, (std::vector<std::string>{ModTestComm::SearchCaption[1], "progress"}));
  EXPECT_FALSE(dialogs.cancelShown);
  EXPECT_EQ(dialogs.values.front(), 0);
  ExpectIdle();
}

// A factory write searches with its own handshake, so the radio it finds is in the factory
// session and the write still ends with the test data written.
TEST_F(SearchTest, AFactoryWriteSearchesWithTheFactoryHandshake) {
  SystemPorts({NoRadio(), Radio()});
  ModTestData::TestMode = true;
  radio.SetPassword("");
  Write();
  const bool written = ModTestData::TestDataWritten;
  ModTestData::TestMode = false;
  ModTestData::FactorySession = false;
  ModTestData::TestDataWritten = false;

  EXPECT_EQ(Texts().back(), Text(2005));
  EXPECT_TRUE(written);
  ASSERT_FALSE(radio.Log().empty());
  EXPECT_EQ(radio.Log().front().kind, Kind::FactoryLink) << "the radio found heard the factory handshake first";
  EXPECT_EQ(std::count(link->Sent().begin(), link->Sent().end(), ModCommFun::LinkFrame().bytes), 1)
      << "the ordinary handshake only once the test data are written";
  EXPECT_EQ(Frames(Kind::Write, 0x0000), 1);
  ExpectIdle();
}

TEST_F(SearchTest, PortsThatDoNotOpenFailTheirSendsOrVanishArePassedOver) {
  radio.VanishAt(Kind::Link);  // the first handshake the radio hears takes its port away
  SystemPorts({Busy(), SendsFail(), Radio() /* vanishes */, Radio()});
  EmptyConfiguration();
  Write();

  std::vector<Settings> expected{{1, 0, 1}, {33, 0, 1}};  // the busy port: once, then passed over
  Append(expected, AllSettings(34));                       // every send fails: each setting once
  expected.push_back({35, 0, 1});                          // vanished under the handshake ...
  expected.push_back({35, 1, 1});                          // ... so it no longer opens
  expected.push_back({36, 0, 1});
  EXPECT_EQ(link->Attempts(), expected);
  // None of the bad ports cost any waiting: the search began after the saved port's three
  // handshakes, and the found radio heard its handshake then.
  EXPECT_EQ(radio.Log()[1].timeMs, 3 * ModCommFun::kReplyTimeoutMs);
  EXPECT_EQ(radio.Log()[1].kind, Kind::Link);
  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"36", "0", "1"}));
  EXPECT_EQ(Texts().back(), Text(2005)) << "no message for the bad ports, and the write went on";
  EXPECT_EQ(Texts().size(), 2u);
  ExpectIdle();
}

TEST_F(SearchTest, OnlyAnotherModelAnswersItsFirstSettingIsSavedAndTheModelReported) {
  radio.SetModel("VZ999XX");
  // It answers on the second port with two stop bits only: four trials hear it.
  SystemPorts({NoRadio(), Radio({}, 2), NoRadio()});
  Read();

  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"34", "0", "2"})) << "the first of four answers";
  EXPECT_EQ(ModGlobeV::ComPort, 34);
  EXPECT_EQ(link->Attempts().back(), (Settings{34, 0, 2})) << "the exchange starts again on it";
  ASSERT_GE(Texts().size(), 3u);
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_NE(Texts()[Texts().size() - 2].find(ModFunLang::Current(ModFunLang::ModelWrongText)), std::string::npos);
  EXPECT_EQ(Frames(Kind::Read), 0);
  ExpectIdle();
}

TEST_F(SearchTest, NoPortFailsAtOnceAndSavesNothing) {
  Read();
  EXPECT_EQ(link->Attempts(), (std::vector<Settings>{{1, 0, 1}}));
  EXPECT_EQ(clock.Now(), 3 * ModCommFun::kReplyTimeoutMs) << "at the third time-out, no waiting";
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"1", "0", "1"}));
  ExpectIdle();
}

TEST_F(SearchTest, CancelEndsTheSearchWithinOneTick) {
  SystemPorts({NoRadio(), NoRadio()});
  RadioCommands::mnuProRead_Click();
  clock.Advance(3 * ModCommFun::kReplyTimeoutMs + 1000);
  ASSERT_EQ(ModCommFun::CommMode, ModCommFun::kModeSearch);
  ASSERT_TRUE(dialogs.cancelShown);
  const std::size_t attempts = link->Attempts().size();
  const std::size_t sent = link->Sent().size();

  ModCommFun::RequestCancel();
  clock.Advance(ModCommFun::kReplyTimeoutMs);
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(link->Attempts().size(), attempts) << "no other setting is tried";
  EXPECT_EQ(link->Sent().size(), sent);
  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"1", "0", "1"}));
  ExpectIdle();
}

TEST_F(SearchTest, EmbeddedReadNeverSearches) {
  SystemPorts({Radio()});
  RadioCommands::ReadRMGDataFromRadio();
  RunToEnd();
  EXPECT_EQ(link->Attempts(), (std::vector<Settings>{{1, 0, 1}}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{Text(2008)}));
  EXPECT_TRUE(dialogs.captions.empty());
  ExpectIdle();
}

TEST_F(SearchTest, AnswersCountOnlyWhileAwaited) {
  SystemPorts({Radio()});
  // The search's first handshake is answered late and without the cable's echo, so nothing is
  // waiting when the stray bytes below arrive.
  SimRadio::Answer late;
  late.echo = false;
  late.delayMs = 200;
  radio.Script(Kind::Link, {}, late, 1);
  RadioCommands::mnuProRead_Click();
  clock.Advance(3 * ModCommFun::kReplyTimeoutMs);
  ASSERT_EQ(ModCommFun::CommMode, ModCommFun::kModeSearch);
  ASSERT_EQ(ModCommFun::CommState, 1);
  ASSERT_EQ(link->Waiting(), 0u);
  // An identification reply of another model with every feature bit set, echo length right,
  // arrives while the search waits for the handshake answer: it is not taken for one, and
  // nothing of it is taken over.
  SimRadio other;
  other.SetModel("VZ999XX");
  other.SetFeatureBits(0xF0);
  Bytes bytes(ModMain::EchoLength, 0x00);
  bytes.insert(bytes.end(), other.Identification().begin(), other.Identification().end());
  link->Inject(bytes);
  RunToEnd();

  const auto identify = std::find_if(radio.Log().begin(), radio.Log().end(),
                                     [](const SimRadio::LoggedFrame& f) { return f.kind == Kind::Identify; });
  ASSERT_NE(identify, radio.Log().end());
  EXPECT_GT(identify->timeMs, 3 * ModCommFun::kReplyTimeoutMs) << "asked only once the radio answered a handshake";
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[0], 0);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[3], 0);
  EXPECT_FALSE(ModTestComm::OtherModelFound);
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(SavedSetting(), (std::vector<std::string>{"33", "0", "1"}));
}

}  // namespace
}  // namespace exchange_test
