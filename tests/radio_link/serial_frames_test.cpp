/*
 * Tests the frames sent to the radio and the checks on its replies. Each frame is checked for its
 * bytes and its threshold, the reply length expected after the echo. The checksum sums the
 * address, length and data bytes modulo 256. The reply checks (handshake, acknowledge, resend,
 * read, identification, password block) are each tried on the others' buffers. The identification
 * decode fills the model, band, version, kill, stun and feature-flag globals. The reply checks
 * read ModMain::EchoLength and ModCommFun::CurrentAddress, so the fixture resets these, the
 * identity globals and the image before every test.
 */
#include "radio_link/serial_frames.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/language.h"
#include "frame_bytes.h"
#include "radio_link/comm_image.h"
#include "radio_link/radio_password.h"
#include "scripted_prompter.h"

namespace {

using ModCommFun::Bytes;

// Appends b to a copy of a and returns it.
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes Repeat(std::uint8_t v, std::size_t n) { return Bytes(n, v); }

// A read reply (after the echo) with the checksum right: 'W', address, length, data, sum, 06.
Bytes ReadReply(int address, const Bytes& data, int lengthByte = -1) {
  // A negative lengthByte means the data size. Passing one lets a test build a length byte that
  // disagrees with the data.
  Bytes r{0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
          static_cast<std::uint8_t>(lengthByte < 0 ? data.size() : lengthByte)};
  r = Cat(r, data);
  // Placeholder for the checksum that SetCheckSum writes, starting its sum at index 1 so the 'W'
  // is left out.
  r.push_back(0);
  r.push_back(0x06);
  ModCommFun::SetCheckSum(r, 1);
  return r;
}

// Builds a reply the identification check accepts. It is 0x49, the model padded to 7 bytes with
// 0xFF, band, version bytes, feature byte, kill/stun byte and 0x06: 16 bytes with a 4-byte
// version.
Bytes Identification(const std::string& model, std::uint8_t band, const Bytes& version, std::uint8_t features,
                     std::uint8_t killStun) {
  Bytes r{0x49};
  for (std::size_t i = 0; i < 7; ++i) r.push_back(i < model.size() ? static_cast<std::uint8_t>(model[i]) : 0xFF);
  r.push_back(band);
  r = Cat(r, version);
  r.push_back(features);
  r.push_back(killStun);
  r.push_back(0x06);
  return r;
}

class SerialFrames : public ::testing::Test {
 protected:
  // Echo length 0 by default. Tests that model an echo set it themselves.
  void SetUp() override {
    ModFunLang::InitMessageTexts();
    ModGlobeV::Language = 1;
    ModMain::EchoLength = 0;
    ModMain::ModelId = "VZ714KR";
    ModMain::VersionId = "V101";
    ModMain::BandVariant = 0;
    ModMain::RadioBandVariant = 0;
    ModGlobeV::SettingFlags = {};
    ModGlobeV::RadioKilled = false;
    ModGlobeV::RadioStunned = false;
    ModCommFun::CurrentAddress = 0;
    ModComm::CommData.fill(0);
  }
};

// Each threshold is the echo length plus the reply length. Handshake: 7 + 3 ("VZ", 06) = 10.
// Identification: 1 + 16 = 17. Read: 4 + 22 = 26. Write: 22 + 1 acknowledge = 23. End: 3 + 1 = 4.
TEST_F(SerialFrames, EveryFrameHasItsBytesAndExpectedReply) {
  Bytes block(16);
  for (int i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(i + 1);
  struct Case {
    const char* name;
    ModCommFun::Frame frame;
    Bytes bytes;
    int threshold;
  } cases[] = {
      {"handshake", ModCommFun::LinkFrame(), Text("PROGRAM"), 10},
      {"factory handshake", ModCommFun::FactoryLinkFrame(), Text("FALTORY"), 10},
      {"identification", ModCommFun::ModelCommandFrame(), {0x02}, 17},
      {"read", ModCommFun::ReadCommandFrame(0x7FF0), {0x52, 0x7F, 0xF0, 0x10}, 26},
      {"password block", ModPassWord::PasswordBlockFrame(), {0x52, 0x00, 0x60, 0x10}, 26},
      {"test-data read", ModCommFun::ReadCommandFrame(0x0010), {0x52, 0x00, 0x10, 0x10}, 26},
      // 01 02 10 + 1..16 = 0x13 + 136 = 0x9B
      {"write", ModCommFun::WriteCommandFrame(0x0102, block.data()),
       Cat(Cat({0x57, 0x01, 0x02, 0x10}, block), {0x9B, 0x06}), 23},
      {"end", ModCommFun::EndFrame(), Text("END"), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.frame.bytes, c.bytes);
    EXPECT_EQ(c.frame.Threshold(), c.threshold);
  }
}

// Given only an address, the write frame takes 16 bytes from the image. 0x7FF0 is the last full
// block, so 0x7FF1 or a negative address would leave the image and gives an empty frame.
TEST_F(SerialFrames, WriteFrameOfTheImageOnlyForBlocksInRange) {
  for (int i = 0; i < 16; ++i) ModComm::CommData[0x7FF0 + i] = static_cast<std::uint8_t>(0xF0 + i);
  const ModCommFun::Frame last = ModCommFun::WriteCommandFrame(0x7FF0);
  ASSERT_EQ(last.bytes.size(), 22u);
  EXPECT_EQ(Bytes(last.bytes.begin() + 4, last.bytes.begin() + 20), Bytes(ModComm::CommData.begin() + 0x7FF0, ModComm::CommData.end()));
  EXPECT_TRUE(ModCommFun::IsCheckSumOK(last.bytes, 1));
  EXPECT_TRUE(ModCommFun::WriteCommandFrame(0x7FF1).bytes.empty()) << "past the last block nothing is built";
  EXPECT_TRUE(ModCommFun::WriteCommandFrame(-16).bytes.empty());
}

TEST_F(SerialFrames, CheckSumCoversAddressLengthAndDataOnly) {
  // The example of a read of 16 zero bytes at 0x0020: 57 00 20 10, sixteen 00, 30, 06.
  Bytes reply = Cat(Cat({0x57, 0x00, 0x20, 0x10}, Repeat(0, 16)), {0x00, 0x06});
  ModCommFun::SetCheckSum(reply, 1);
  EXPECT_EQ(reply[20], 0x30);
  EXPECT_TRUE(ModCommFun::IsCheckSumOK(reply, 1));
  // It wraps modulo 256 and ignores the first byte, the checksum itself and the final byte.
  Bytes full = Cat(Cat({0xAA, 0xFF, 0xFF, 0x10}, Repeat(0xFF, 16)), {0x00, 0xBB});
  ModCommFun::SetCheckSum(full, 1);
  // Traced: 0xFF + 0xFF + 0x10 + 0xFF0 = 0x11FE, so the stored byte is 0xFE.
  EXPECT_EQ(full[20], static_cast<std::uint8_t>(0xFF + 0xFF + 0x10 + 16 * 0xFF));
  full[5] ^= 1;
  EXPECT_FALSE(ModCommFun::IsCheckSumOK(full, 1));
  // An empty buffer has no place for a checksum, so the check reports false.
  EXPECT_FALSE(ModCommFun::IsCheckSumOK({}, 0)) << "too short for a checksum";
}

// Every reply test on one table of buffers: each accepts exactly its own reply.
TEST_F(SerialFrames, ReplyTestsAcceptExactlyTheirReply) {
  // The five checks are run against a table of buffers. Each case sets the echo length, names the
  // one check that should accept it, or marks it rejected by all.
  ModCommFun::CurrentAddress = 0x0020;
  const Bytes block0020 = ReadReply(0x0020, Repeat(0x11, 16));
  enum Test { kLink, kAck, kRepeat, kRead, kModel };
  struct Case {
    const char* name;
    int echo;
    Bytes reply;
    Test accepted;  // or -1 via `none`
    bool none;
  } cases[] = {
      {"handshake answer", 7, Cat(Text("PROGRAM"), Text("VZ\x06")), kLink, false},
      {"handshake answer, echo bytes not looked at", 7, Cat(Repeat(0, 7), Text("VZ\x06")), kLink, false},
      {"handshake answer one byte long", 7, Cat(Text("PROGRAM"), Text("VZ\x06\x06")), kLink, true},
      {"handshake answer one byte short", 7, Cat(Text("PROGRAM"), Text("VZ")), kLink, true},
      {"handshake answer with wrong letters", 7, Cat(Text("PROGRAM"), Text("ZV\x06")), kLink, true},
      {"acknowledge", 22, Cat(Repeat(0x57, 22), {0x06}), kAck, false},
      {"resend request", 22, Cat(Repeat(0x57, 22), {0x0A}), kRepeat, false},
      {"acknowledge twice", 3, Cat(Text("END"), {0x06, 0x06}), kAck, true},
      {"echo only", 3, Text("END"), kAck, true},
      {"nothing at all", 3, {}, kAck, true},
      {"read reply", 4, Cat({0x52, 0, 0x20, 0x10}, block0020), kRead, false},
      {"read reply with an extra byte", 4, Cat(Cat({0x52, 0, 0x20, 0x10}, block0020), {0x06}), kRead, true},
      // Checksum 03 makes the stray byte look like a checksum 06 over the whole buffer: only the
      // exact length tells.
      {"read reply of sum 03 followed by a stray 06", 4,
       Cat(Cat({0x52, 0, 0x20, 0x10}, ReadReply(0x0020, Cat({0xD3}, Repeat(0, 15)))), {0x06}), kRead, true},
      {"two read replies in one buffer", 4, Cat(Cat({0x52, 0, 0x20, 0x10}, block0020), block0020), kRead, true},
      {"read reply one byte short", 4, Bytes(block0020.begin(), block0020.end() - 1), kRead, true},
      {"read reply for another block", 4, Cat({0x52, 0, 0x20, 0x10}, ReadReply(0x0030, Repeat(0x11, 16))), kRead, true},
      {"read reply of another length", 4, Cat({0x52, 0, 0x20, 0x10}, ReadReply(0x0020, Repeat(0x11, 17))), kRead, true},
      {"read reply with a wrong checksum", 4,
       [&] { Bytes b = Cat({0x52, 0, 0x20, 0x10}, block0020); b[24] ^= 0x01; return b; }(), kRead, true},
      {"read reply with a wrong end byte", 4,
       [&] { Bytes b = Cat({0x52, 0, 0x20, 0x10}, block0020); b.back() = 0x0A; return b; }(), kRead, true},
      {"identification", 1, Cat({0x02}, Identification("VZ714KR", 0, Text("V101"), 0, 0)), kModel, false},
      {"identification without its end byte", 1,
       [] { Bytes b = Cat({0x02}, Identification("VZ714KR", 0, Text("V101"), 0, 0)); b.back() = 0; return b; }(), kModel,
       true},
      {"identification one byte long", 1, Cat(Cat({0x02}, Identification("VZ714KR", 0, Text("V101"), 0, 0)), {0x06}), kModel,
       true},
      {"identification with a wrong first byte", 1,
       [] { Bytes b = Cat({0x02}, Identification("VZ714KR", 0, Text("V101"), 0, 0)); b[1] = 0x4A; return b; }(), kModel,
       true},
  };
  const std::function<bool(const Bytes&)> tests[] = {ModCommFun::IsLink, ModCommFun::IsAck, ModCommFun::IsRepeat,
                                                    ModCommFun::IsReadData, ModCommFun::IsModelInfo};
  const char* names[] = {"IsLink", "IsAck", "IsRepeat", "IsReadData", "IsModelInfo"};
  for (const Case& c : cases) {
    for (int t = 0; t < 5; ++t) {
      SCOPED_TRACE(std::string(c.name) + " / " + names[t]);
      ModMain::EchoLength = static_cast<Integer>(c.echo);
      // A check may accept only its own case's buffer, and only when that case is not marked none.
      EXPECT_EQ(tests[t](c.reply), !c.none && t == c.accepted);
    }
  }
}

// Every strict prefix of each well-formed reply, behind echoes of 0, 1, 4 and 22 bytes, must be
// turned down by every check.
TEST_F(SerialFrames, ReplyTestsNeverReadPastTheBuffer) {
  // Every prefix of every well-formed reply, under every echo length, is only ever rejected.
  ModCommFun::CurrentAddress = 0x0020;
  const Bytes replies[] = {Text("VZ\x06"), ReadReply(0x0020, Repeat(0, 16)),
                           Identification("VZ714KR", 0, Text("V101"), 0, 0), {0x06}, {0x0A}};
  for (int echo : {0, 1, 4, 22}) {
    ModMain::EchoLength = static_cast<Integer>(echo);
    for (const Bytes& r : replies)
      for (std::size_t n = 0; n < echo + r.size(); ++n) {
        const Bytes whole = Cat(Repeat(0x57, echo), r);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ModCommFun::IsLink(cut) || ModCommFun::IsReadData(cut) || ModCommFun::IsModelInfo(cut) ||
                     ModPassWord::IsPasswordReplyValid(cut, 3))
            << "echo " << echo << ", " << n << " bytes";
      }
  }
}

// The 16 data bytes go to CurrentAddress, here the last block of the image. The byte just before
// 0x7FEF stays 0.
TEST_F(SerialFrames, SaveReadDataCopiesTheBlockToTheCurrentAddress) {
  Bytes data(16);
  for (int i = 0; i < 16; ++i) data[i] = static_cast<std::uint8_t>(0xA0 + i);
  ModMain::EchoLength = 4;
  ModCommFun::CurrentAddress = 0x7FF0;
  const Bytes reply = Cat({0x52, 0x7F, 0xF0, 0x10}, ReadReply(0x7FF0, data));
  ASSERT_TRUE(ModCommFun::IsReadData(reply));
  ModCommFun::SaveReadData(reply);
  EXPECT_EQ(Bytes(ModComm::CommData.begin() + 0x7FF0, ModComm::CommData.end()), data);
  EXPECT_EQ(ModComm::CommData[0x7FEF], 0);
}

// Decoding rules: the model stops at its first 0x00 or 0xFF, 0x00 bytes inside the version are
// dropped, and four 0xFF bytes give an empty version. The kill/stun byte uses bit 0 for killed and
// bit 1 for stunned, and ignores its other bits.
TEST_F(SerialFrames, IdentificationIsDecodedByteByByte) {
  struct Case {
    const char* name;
    Bytes reply;
    std::string model;
    Integer band;
    std::string version;
    bool killed, stunned;
  } cases[] = {
      {"all seven model bytes, no end byte", Identification("VZ714KR", 1, Text("V101"), 0, 0), "VZ714KR", 1, "V101", false, false},
      {"model ends at 00", Identification(std::string("VZ7\0KRX", 7), 0, Text("V100"), 0, 0), "VZ7", 0, "V100", false, false},
      {"model ends at FF", Identification("AB", 0, Text("V101"), 0, 0), "AB", 0, "V101", false, false},
      {"model beginning with 00", Identification(std::string("\0Z714KR", 7), 0, Text("V101"), 0, 0), "", 0, "V101", false, false},
      {"00 inside the version is skipped", Identification("VZ714KR", 0, {0x56, 0x31, 0x00, 0x30}, 0, 0), "VZ714KR", 0, "V10", false, false},
      {"FF version is empty", Identification("VZ714KR", 0, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 0), "VZ714KR", 0, "", false, false},
      {"killed", Identification("VZ714KR", 0, Text("V101"), 0, 0x01), "VZ714KR", 0, "V101", true, false},
      {"stunned", Identification("VZ714KR", 0, Text("V101"), 0, 0x02), "VZ714KR", 0, "V101", false, true},
      {"killed and stunned, unused bits ignored", Identification("VZ714KR", 0, Text("V101"), 0, 0xFF), "VZ714KR", 0, "V101", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One echo byte, the 0x02 of the identification command put in front of each reply.
    ModMain::EchoLength = 1;
    ASSERT_TRUE(ModCommFun::IsModelInfo(Cat({0x02}, c.reply)));
    EXPECT_EQ(ModMain::ModelId, c.model);
    EXPECT_EQ(ModMain::RadioBandVariant, c.band);
    EXPECT_EQ(ModMain::VersionId, c.version);
    EXPECT_EQ(ModGlobeV::RadioKilled, c.killed);
    EXPECT_EQ(ModGlobeV::RadioStunned, c.stunned);
  }
}

// Feature bits 7 to 4 map to Flags[0] to Flags[3]. 0x5F adds bits 6 and 4, which are flags 1 and
// 3. A flag already nonzero is not rewritten, and a cleared bit never turns a flag off.
TEST_F(SerialFrames, FeatureBitsSwitchFlagsOnButNeverOff) {
  ModMain::EchoLength = 0;
  ASSERT_TRUE(ModCommFun::IsModelInfo(Identification("VZ714KR", 0, Text("V101"), 0xA0, 0)));
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[0], 1);  // bit 7
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[1], 0);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[2], 1);  // bit 5
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[3], 0);
  ModGlobeV::SettingFlags.Flags[3] = -1;  // already on, in another form: left as it is
  ASSERT_TRUE(ModCommFun::IsModelInfo(Identification("VZ714KR", 0, Text("V101"), 0x5F, 0)));
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[0], 1);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[1], 1);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[2], 1);
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[3], -1);
  ASSERT_TRUE(ModCommFun::IsModelInfo(Identification("VZ714KR", 0, Text("V101"), 0x00, 0)));
  EXPECT_EQ(ModGlobeV::SettingFlags.Flags[0], 1) << "0x00 later leaves the flags on";
}

// The PC version comes first. The radio's version must equal it, with one exception: a V100 radio
// also matches V101, but not the other way round. An empty version matches nothing.
TEST_F(SerialFrames, VersionMatch) {
  EXPECT_TRUE(ModCommFun::IsVersionMatch("V101", "V101"));
  EXPECT_TRUE(ModCommFun::IsVersionMatch("V101", "V100"));
  EXPECT_FALSE(ModCommFun::IsVersionMatch("V101", "V102"));
  EXPECT_FALSE(ModCommFun::IsVersionMatch("V101", ""));
  EXPECT_FALSE(ModCommFun::IsVersionMatch("V100", "V101"));
}

// IsModelMatch reports model, then version. For a write it then checks band, then kill before
// stun. A band failure stops the kill and stun checks, and a kill hides the stun. A read checks
// neither band nor kill.
TEST_F(SerialFrames, ModelMatchShowsItsMessagesInOrder) {
  const std::string model = "Model type is wrong. Overwrite?\r\nPC is VZ714KR\r\nRadio is ";
  const std::string version = "Version is wrong. Overwrite?\r\nPC is V101\r\nRadio is ";
  struct Case {
    const char* name;
    std::string modelId, versionId;
    Integer band;
    bool killed, stunned, write;
    bool result;
    std::vector<std::string> texts;
  } cases[] = {
      {"right radio, read", "VZ714KR", "V101", 0, false, false, false, true, {}},
      {"V100 radio, write", "VZ714KR", "V100", 0, false, false, true, true, {}},
      {"wrong model", "VZ999", "V101", 0, false, false, false, false, {model + "VZ999"}},
      {"empty model", "", "V101", 0, false, false, false, false, {model}},
      {"wrong version", "VZ714KR", "V102", 0, false, false, false, false, {version + "V102"}},
      {"wrong band on read is not checked", "VZ714KR", "V101", 1, true, true, false, true, {}},
      {"wrong band on write", "VZ714KR", "V101", 1, false, false, true, false, {"Frequencys is wrong!"}},
      {"wrong model and band on write", "X", "V101", 1, false, false, true, false, {model + "X", "Frequencys is wrong!"}},
      {"killed and stunned on write: killed only", "VZ714KR", "V101", 0, true, true, true, false,
       {"Radio is killed,can't be written!"}},
      {"stunned on write", "VZ714KR", "V101", 0, false, true, true, false, {"Radio is fainted,can't be written!"}},
      {"killed with a wrong band: band only", "VZ714KR", "V101", 1, true, false, true, false, {"Frequencys is wrong!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter prompter;
    ModMain::ModelId = c.modelId;
    ModMain::VersionId = c.versionId;
    ModMain::RadioBandVariant = c.band;
    ModGlobeV::RadioKilled = c.killed;
    ModGlobeV::RadioStunned = c.stunned;
    EXPECT_EQ(ModCommFun::IsModelMatch(c.write), c.result);
    EXPECT_EQ(prompter.texts(), c.texts);
    for (const auto& s : prompter.shown()) {
      EXPECT_EQ(s.buttons, Prompter::Buttons::Ok);
      // Every message has only an OK button. Only the band message carries the exclamation icon.
      EXPECT_EQ(s.icon, s.text == "Frequencys is wrong!" ? Prompter::Icon::Exclamation : Prompter::Icon::None);
    }
  }
}

// Language 2 changes the model message text. Language is put back to 1 because it is a global that
// other tests read.
TEST_F(SerialFrames, ModelMessagesFollowTheLanguage) {
  ScriptedPrompter prompter;
  ModGlobeV::Language = 2;
  ModMain::ModelId = "X";
  EXPECT_FALSE(ModCommFun::IsModelMatch(false));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"机型类型错误。\r\nPC is VZ714KR\r\nRadio is X"});
  ModGlobeV::Language = 1;
}

TEST_F(SerialFrames, PasswordReplyOnlyForItsBlockAndState) {
  ModMain::EchoLength = 4;
  ModCommFun::CurrentAddress = 0x0020;  // the password block is not compared with the data block
  const Bytes echo{0x52, 0x00, 0x60, 0x10};
  const Bytes good = Cat(echo, ReadReply(0x0060, Repeat(0xFF, 16)));
  // State 3 accepts a reply for block 0x0060. State 4, a data read of the same block, does not.
  EXPECT_TRUE(ModPassWord::IsPasswordReplyValid(good, 3));
  EXPECT_FALSE(ModPassWord::IsPasswordReplyValid(good, 4)) << "block 0x0060 read as data is no password reply";
  EXPECT_TRUE(ModPassWord::IsPasswordReplyValid(Cat(echo, ReadReply(0x0060, Repeat(0x31, 20))), 3))
      << "its own length byte decides the length";
  EXPECT_FALSE(ModPassWord::IsPasswordReplyValid(Cat(echo, ReadReply(0x0070, Repeat(0xFF, 16))), 3));
  // A trailing byte makes the length wrong, so the reply is refused.
  EXPECT_FALSE(ModPassWord::IsPasswordReplyValid(Cat(good, {0x06}), 3));
  EXPECT_FALSE(ModPassWord::IsPasswordReplyValid(Cat(echo, ReadReply(0x0060, Repeat(0xFF, 16), 17)), 3))
      << "a length byte that does not fit the buffer";
  Bytes badSum = good;
  // Index 10 is a data byte covered by the checksum. Flipping one of its bits breaks the sum.
  badSum[10] ^= 0x40;
  EXPECT_FALSE(ModPassWord::IsPasswordReplyValid(badSum, 3));
}

}  // namespace
