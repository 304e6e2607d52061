// The radio commands and the checks of an exchange: identification, password, the questions
// before a read or write, the embedded read, one exchange at a time.
#include "radio_link/radio_commands.h"

#include <gtest/gtest.h>

#include "exchange_fixture.h"
#include "radio_link/set_comm.h"
#include "temp_dir.h"
#include "platform/port_table.h"

namespace exchange_test {
namespace {

using Answer = Prompter::Answer;

// Mode 1 is a read and any other mode a write. This returns the confirmation text in the current
// language.
std::string Confirm(Long mode) {
  return ModFunLang::Current(mode == 1 ? ModFunLang::ReadConfirmText : ModFunLang::WriteConfirmText);
}

// ---- Identification ----

struct IdentityCase {
  const char* name;
  Long mode;
  std::function<void(SimRadio&)> radio;
  std::vector<std::string> messages;  // between the confirmation and the result
  bool ok;
};

// Runs one identification outcome through a full read or write. Each case gives the radio's state
// and the messages expected between the confirmation and the result.
class Identification : public ExchangeTest, public ::testing::WithParamInterface<IdentityCase> {};
// Test names carry the case name, not a dump of the case.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Identification, DecidesWhetherTheExchangeGoesOn) {
  const IdentityCase& c = GetParam();
  c.radio(radio);
  c.mode == 1 ? Read() : Write();
  std::vector<std::string> expected{Confirm(c.mode)};
  expected.insert(expected.end(), c.messages.begin(), c.messages.end());
  // The result text is 2003+mode on success and 2005+mode on failure. That is 2004 or 2006 for a
  // read, and 2005 or 2007 for a write.
  expected.push_back(Text(c.ok ? 2003 + c.mode : 2005 + c.mode));
  EXPECT_EQ(Texts(), expected);
  if (!c.ok) {
    // Block 0x0060 is the password block. Not reading it shows the exchange stopped right after
    // identification.
    EXPECT_EQ(Frames(Kind::Read, 0x0060), 0) << "nothing after a refused identification";
    EXPECT_EQ(Frames(Kind::Write), 0);
  }
  ExpectIdle();
}

// Prefixes of the mismatch messages. The radio's own model or version is appended to each.
const char* const kModel = "Model type is wrong. Overwrite?\r\nPC is VZ714KR\r\nRadio is ";
const char* const kVersion = "Version is wrong. Overwrite?\r\nPC is V101\r\nRadio is ";

// Matrix points: V100 is accepted both ways, a radio killed and stunned reports only the kill, and
// a write with a wrong model and band reports both, model first.
INSTANTIATE_TEST_SUITE_P(
    Matrix, Identification,
    ::testing::Values(
        IdentityCase{"ReadRight", 1, [](SimRadio&) {}, {}, true},
        IdentityCase{"ReadV100", 1, [](SimRadio& r) { r.SetVersion("V100"); }, {}, true},
        IdentityCase{"ReadOtherVersion", 1, [](SimRadio& r) { r.SetVersion("V102"); }, {std::string(kVersion) + "V102"},
                     false},
        IdentityCase{"ReadOtherModel", 1, [](SimRadio& r) { r.SetModel("VZ9"); }, {std::string(kModel) + "VZ9"}, false},
        // The band, kill and stun checks are a write's only.
        IdentityCase{"ReadOtherBandKilledStunned", 1,
                     [](SimRadio& r) {
                       r.SetBand(1);
                       r.SetKilled(true);
                       r.SetStunned(true);
                     },
                     {}, true},
        IdentityCase{"WriteRight", 2, [](SimRadio&) {}, {}, true},
        IdentityCase{"WriteV100", 2, [](SimRadio& r) { r.SetVersion("V100"); }, {}, true},
        IdentityCase{"WriteOtherBand", 2, [](SimRadio& r) { r.SetBand(1); }, {"Frequencys is wrong!"}, false},
        IdentityCase{"WriteKilled", 2, [](SimRadio& r) { r.SetKilled(true); }, {"Radio is killed,can't be written!"}, false},
        IdentityCase{"WriteStunned", 2, [](SimRadio& r) { r.SetStunned(true); }, {"Radio is fainted,can't be written!"},
                     false},
        IdentityCase{"WriteKilledAndStunned", 2,
                     [](SimRadio& r) {
                       r.SetKilled(true);
                       r.SetStunned(true);
                     },
                     {"Radio is killed,can't be written!"}, false},
        IdentityCase{"WriteOtherModelAndBand", 2,
                     [](SimRadio& r) {
                       r.SetModel("XX");
                       r.SetBand(1);
                     },
                     {std::string(kModel) + "XX", "Frequencys is wrong!"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A successful read copies the radio's version and band variant. Feature byte 0xA0 sets bits 7 and
// 5, which turn on flags 0 and 2.
TEST_F(ExchangeTest, ReadTakesOverTheRadiosIdentity) {
  radio.SetBand(1);
  radio.SetVersion("V100");
  radio.SetFeatureBits(0xA0);
  Read();
  EXPECT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(ModMain::VersionId, "V100");
  EXPECT_EQ(ModMain::BandVariant, 1) << "the radio's band variant is put in force";
  const auto& flags = ModGlobeV::SettingFlags.Flags;
  EXPECT_EQ(std::vector<Integer>(std::begin(flags), std::end(flags)), (std::vector<Integer>{1, 0, 1, 0}));
}

// ---- Password ----

struct PasswordCase {
  const char* name;
  Long mode;
  std::string radioPassword;
  // Set before the exchange, so a password typed earlier in the same run can match without a
  // dialog.
  std::string typedBefore;                           // EnteredPassword when the exchange starts
  std::vector<std::optional<std::string>> dialog;    // each time the dialog opens: OK with ..., or Cancel
  bool ok;
};

class Password : public ExchangeTest, public ::testing::WithParamInterface<PasswordCase> {};
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

// Each case sets a radio password and the dialog answers, then checks how many dialogs opened and
// whether data blocks moved.
TEST_P(Password, OnlyTheRightOneReachesTheData) {
  const PasswordCase& c = GetParam();
  FullConfiguration();
  RadioHoldsTheConfiguration();  // a full radio: a read skips nothing
  radio.SetPassword(c.radioPassword);
  ModPassWord::EnteredPassword = c.typedBefore;
  for (const auto& p : c.dialog) dialogs.passwords.push_back(p);
  c.mode == 1 ? Read() : Write();

  EXPECT_EQ(dialogs.passwordAsked, static_cast<int>(c.dialog.size()));
  EXPECT_EQ(Texts(), (std::vector<std::string>{Confirm(c.mode), Text(c.ok ? 2003 + c.mode : 2005 + c.mode)}));
  const Kind data = c.mode == 1 ? Kind::Read : Kind::Write;
  if (c.ok) {
    // A good read takes 2046 data reads, plus one password-block read at the start and one more
    // after each dialog answer that restarts the exchange. A good write sends 2032 blocks.
    EXPECT_EQ(Frames(data), c.mode == 1 ? 2046 + 1 + static_cast<int>(c.dialog.size()) : 2032);
  } else {
    // On failure a read has made only its one password-block read, and a write has sent nothing.
    EXPECT_EQ(Frames(data), c.mode == 1 ? 1 : 0) << "no data block after a wrong or cancelled password";
  }
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, Password,
    ::testing::Values(PasswordCase{"None", 1, "", "", {}, true},
                      PasswordCase{"TypedEarlierInTheRun", 1, "AB12", "AB12", {}, true},
                      // Typed now: the exchange restarts and the password then matches.
                      PasswordCase{"Right", 1, "AB12", "", {"AB12"}, true},
                      PasswordCase{"TwoCharacters", 2, "Q7", "", {"Q7"}, true},
                      PasswordCase{"Wrong", 1, "AB12", "", {"ab12"}, false},
                      PasswordCase{"CancelledDuringAWrite", 2, "AB12", "", {std::nullopt}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After the dialog, the exchange restarts. That is why the first read ends two times.
TEST_F(ExchangeTest, PasswordDialogOffersWhatWasTypedLast) {
  radio.SetPassword("AB12");
  dialogs.passwords = {std::string("AB12")};
  Read();
  ASSERT_EQ(Texts().back(), Text(2004));
  EXPECT_EQ(Frames(Kind::End), 2) << "the restart and the end";

  // The same radio again: no dialog. Another radio with another password: pre-filled.
  prompter.Clear();
  Read();
  // The count is still 1, so the second read of the same radio opened no dialog.
  EXPECT_EQ(dialogs.passwordAsked, 1);
  radio.SetPassword("ZZ");
  dialogs.passwords = {std::nullopt};
  Read();
  // The first dialog opened empty. The dialog for the radio with a new password was filled with
  // "AB12", the last password typed.
  EXPECT_EQ(dialogs.offered, (std::vector<std::string>{"", "AB12"}));
  EXPECT_EQ(Texts().back(), Text(2006));
}

// ---- The commands ----

TEST_F(ExchangeTest, ReadOffersToSaveModifiedDataFirst) {
  // Unmodified: the confirmation comes first.
  prompter.Answer({Answer::Cancel});
  // With unmodified data the confirmation is the first prompt. Cancelling it sends nothing to the
  // radio.
  RadioCommands::mnuProRead_Click();
  EXPECT_EQ(Texts(), std::vector<std::string>{Confirm(1)});
  EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::OkCancel);
  EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Question);
  EXPECT_TRUE(radio.Log().empty());
  ExpectIdle();

  // Modified: Yes saves, then the read; Cancel on the save question still reads.
  ModGlobeV::DataImage.ChannelCount = 0;
  // Every answer to the save question still leads to the confirmation and the read. Only Yes
  // saves.
  for (const Answer save : {Answer::Yes, Answer::Cancel, Answer::No}) {
    prompter.Clear();
    window.saves = 0;
    ModGlobeV::DataImage.ChannelCount = 0;
    ModGlobeV::FileImage.ChannelCount = 5;
    prompter.Answer({save, Answer::Ok});
    Read();
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[0], ModFunLang::GetMsgText("9001"));
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(Texts()[2], Text(2004));
    EXPECT_EQ(window.saves, save == Answer::Yes ? 1 : 0);
  }
}

// The port opens before the confirmation (one open per pass), but Cancel sends nothing. The filled
// image keeps its 0x33 bytes, and no progress dialog appears.
TEST_F(ExchangeTest, CancelOnTheConfirmationTouchesNothing) {
  ModComm::CommData.fill(0x33);
  for (const Long mode : {1, 2}) {
    prompter.Answer({Answer::Cancel});
    mode == 1 ? RadioCommands::mnuProRead_Click() : RadioCommands::MnuProWrite_Click();
    EXPECT_EQ(link->Opens(), mode) << "the port was opened before the question";
    ExpectIdle();
  }
  EXPECT_TRUE(radio.Log().empty());
  EXPECT_EQ(ModComm::CommData[0x2000], 0x33) << "the image is not touched";
  EXPECT_EQ(dialogs.shows, 0);
}

// The image is encoded before any traffic. An encoder error shows its name and ends the write
// without opening the progress dialog.
TEST_F(ExchangeTest, WriteOfDataThatCannotBeEncodedSendsNothing) {
  ModGlobeV::ChannelList[0].Bandwidth = 4;  // no such bandwidth: the channel encoder fails
  Write();
  EXPECT_EQ(Texts(), (std::vector<std::string>{Confirm(2), "SetCommDataByFrequencyError"}));
  EXPECT_EQ(dialogs.shows, 0);
  EXPECT_TRUE(radio.Log().empty());
  ExpectIdle();
}

// The embedded read covers 0x0020 up to 0x0100, which is 14 blocks of 16 bytes, plus one more
// read. It shows no texts and no progress, and calls the end callback once.
TEST_F(ExchangeTest, EmbeddedReadAsksNothingAndReadsItsBlocks) {
  int ends = 0;
  ModCommFun::SetEmbeddedReadEnd([&] { ++ends; });
  for (int a = 0x0020; a < 0x0100; ++a) radio.Memory()[a] = static_cast<std::uint8_t>(a);
  radio.SetPassword("");
  RadioCommands::ReadRMGDataFromRadio();
  RunToEnd();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Frames(Kind::Read), 14 + 1);
  EXPECT_EQ(dialogs.shows, 0);
  EXPECT_TRUE(dialogs.values.empty()) << "no progress";
  EXPECT_EQ(ModComm::CommData[0x0020], 0x20);
  EXPECT_EQ(ModComm::CommData[0x00FE], 0xFE) << "the last block 0x00F0 is read";
  EXPECT_EQ(ModGlobeV::DataFileName, "radio.dat") << "the configuration is not replaced";
  ExpectIdle();
}

// While an exchange runs, the read and write commands and a second embedded read are ignored: no
// texts, no extra open, one handshake.
TEST_F(ExchangeTest, OneExchangeAtATime) {
  RadioCommands::ReadRMGDataFromRadio();
  ASSERT_TRUE(ModCommFun::IsCommRunning());
  RadioCommands::mnuProRead_Click();
  RadioCommands::MnuProWrite_Click();
  RadioCommands::ReadRMGDataFromRadio();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(link->Opens(), 1);
  RunToEnd();
  EXPECT_EQ(Frames(Kind::Link), 1);
  EXPECT_EQ(window.busyChanges, (std::vector<bool>{true, false}));
}

// The radio never answers reads, so the exchange sits waiting. The cancel is noticed when the
// reply timeout expires, and it ends the read with the failure text instead of resending.
TEST_F(ExchangeTest, CancelRequestEndsTheExchangeAtTheNextStep) {
  radio.Silence(Kind::Read, -1);
  RadioCommands::mnuProRead_Click();
  clock.Advance(100);
  ASSERT_EQ(ModCommFun::CommState, 3);
  ModCommFun::RequestCancel();
  clock.Advance(ModCommFun::kReplyTimeoutMs);
  EXPECT_EQ(Texts().back(), Text(2006));
  EXPECT_EQ(Frames(Kind::Read), 1) << "no resend after the cancel";
  ExpectIdle();
}

// ---- The port check of start-up ----

TEST(PortCheck, SavedPortThatIsGoneIsReplacedByTheFirstListed) {
  // Temporary dev and sys trees stand in for the real folders. In them, ttyUSB2 is listed as port
  // 35 and ttyACM0 as port 97.
  TempDir dev;
  std::filesystem::create_directories(dev.File("dev"));
  std::filesystem::create_directories(dev.File("sys/class/tty"));
  PortTable::SetFoldersForTesting(dev.File("dev"), dev.File("sys"));
  ProgramDir program;

  // No port at all.
  ModGlobeV::ComPort = 5;
  // With no device files, no port exists and GetFirstComPort gives 0. A saved port then falls back
  // to 0.
  EXPECT_FALSE(ModSetComm2::IsComPortExist(5));
  EXPECT_EQ(ModSetComm2::GetFirstComPort(), 0);
  ModSetComm2::CheckSavedComPort();
  EXPECT_EQ(ModGlobeV::ComPort, 0);

  dev.Write("dev/ttyACM0", "");
  dev.Write("dev/ttyUSB2", "");
  EXPECT_TRUE(ModSetComm2::IsComPortExist(97));
  EXPECT_TRUE(ModSetComm2::IsComPortExist(35));
  EXPECT_FALSE(ModSetComm2::IsComPortExist(33));
  EXPECT_EQ(ModSetComm2::GetFirstComPort(), 35) << "USB ports are listed first";

  ModGlobeV::ComPort = 97;
  ModSetComm2::CheckSavedComPort();
  EXPECT_EQ(ModGlobeV::ComPort, 97) << "a listed port stays";
  ModGlobeV::ComPort = 33;
  ModSetComm2::CheckSavedComPort();
  EXPECT_EQ(ModGlobeV::ComPort, 35);
  // The real folders are restored, so later tests see the system's ports.
  PortTable::SetFoldersForTesting("", "");
}

}  // namespace
}  // namespace exchange_test
