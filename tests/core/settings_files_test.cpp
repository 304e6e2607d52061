/*
 * Checks how start-up and close-down read and write the program's settings files inside a scratch
 * program folder. It covers the text setup file and the defaults of its keys, the binary
 * Setting.ini flag record, and every reader facing something in a file's place that is not a file.
 * It also covers every saver facing a read-only file. Each case first sets the globals under test
 * to values unlike their defaults, then calls the reader or writer, then compares the globals or
 * the bytes on disk. A fresh ProgramDir per case keeps files from one case out of the next.
 */
#include "core/settings_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "bounded_call.h"
#include "channel_edit/batch_options.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/test_data.h"
#include "platform/app_paths.h"
#include "platform/profile_ini.h"
#include "program_dir.h"

namespace {

struct SetupValues {
  bool isFirstRun;
  Integer comPort, handshaking, stopBit, factoryFres;
  // Defaulted equality lets EXPECT_EQ compare all five fields at once, and PrintTo below makes a
  // failure print them.
  friend bool operator==(const SetupValues&, const SetupValues&) = default;
};

// Snapshots the five globals ReadSetupIni fills, in field order, so one comparison covers them
// all.
SetupValues ReadBack() {
  return {ModGlobeV::IsFirstRun, ModGlobeV::ComPort, ModGlobeV::Handshaking, ModGlobeV::StopBit,
          ModGlobeV::FactoryFres};
}

void PrintTo(const SetupValues& v, std::ostream* os) {
  *os << "{" << v.isFirstRun << "," << v.comPort << "," << v.handshaking << "," << v.stopBit << ","
      << v.factoryFres << "}";
}

}  // namespace

// The cases show the rules for each key. IsFirstRun gives true for 1 and -1, but 2 falls back to
// false. comPort takes 161 even with spaces around it, but not 99999. Handshaking takes 2 and 3,
// but not 4 or -1. StopBit takes 2, but not 3 or 0. Section and key names match in any case.
TEST(SetupIni, KeysThatAreMissingEmptyOrNotNumbersTakeTheirDefaults) {
  const struct {
    const char* contents;
    SetupValues expected;
  } cases[] = {
      {"", {false, 0, 0, 1, 0}},  // no file at all
      {"[language]\nIsFirstRun=1\ncomPort=3\nHandshaking=2\nStopBit=2\nFactoryFres=1\n", {true, 3, 2, 2, 1}},
      {"[language]\nIsFirstRun=-1\ncomPort= 161 \n", {true, 161, 0, 1, 0}},
      {"[language]\nIsFirstRun=\ncomPort=\nHandshaking=\nStopBit=\nFactoryFres=\n", {false, 0, 0, 1, 0}},
      {"[language]\nIsFirstRun=yes\ncomPort=COM3\nHandshaking=x\nStopBit=one\nFactoryFres=?\n", {false, 0, 0, 1, 0}},
      {"[language]\nIsFirstRun=2\nHandshaking=4\nStopBit=3\n", {false, 0, 0, 1, 0}},
      {"[language]\nHandshaking=-1\nStopBit=0\ncomPort=99999\n", {false, 0, 0, 1, 0}},
      {"[LANGUAGE]\nisfirstrun=0\nCOMPORT=7\nhandshaking=3\n", {false, 7, 3, 1, 0}},
  };
  for (const auto& c : cases) {
    ProgramDir dir;
    // An empty contents string stands for no file at all, so nothing is written.
    if (*c.contents) dir.Write("language/mysetup.ini", c.contents);
    // Every field starts at a value unlike its default (true, 9), so a skipped key can never pass
    // for a key that was read.
    ModGlobeV::IsFirstRun = true;
    ModGlobeV::ComPort = ModGlobeV::Handshaking = ModGlobeV::StopBit = ModGlobeV::FactoryFres = 9;
    ModMain::ReadSetupIni();
    EXPECT_EQ(ReadBack(), c.expected) << c.contents;
  }
}

TEST(SetupIni, WritingAKeyKeepsTheRestOfTheFile) {
  ProgramDir dir;
  dir.Write("language/mysetup.ini", "[language]\nIsFirstRun=1\ncomPort=3\n[ports]\n161=/dev/pts/4\n");
  // Only comPort is rewritten; the other key in its section and the whole [ports] section must
  // survive the write.
  ASSERT_TRUE(ModMain::WriteSetupValue("comPort", "5"));
  const std::string path = ModMain::SetupIniPath();
  EXPECT_EQ(ProfileIni::ReadString(path, "language", "comPort"), "5");
  EXPECT_EQ(ProfileIni::ReadString(path, "language", "IsFirstRun"), "1");
  EXPECT_EQ(ProfileIni::ReadString(path, "ports", "161"), "/dev/pts/4");
}

TEST(SettingIni, ReadAtStartAndWrittenAtClose) {
  ProgramDir dir;
  auto flags = [] {
    const auto& f = ModGlobeV::SettingFlags.Flags;
    return std::vector<int>{f[0], f[1], f[2], f[3]};
  };
  // Cleared first so that the defaults {1, 1, 1, 0} can only come from LoadSettingFlags.
  ModGlobeV::SettingFlags = {};
  ModMain::LoadSettingFlags();
  EXPECT_EQ(flags(), (std::vector<int>{1, 1, 1, 0})) << "a missing file";

  // Six bytes are less than the 8-byte record of four flags, so the defaults stay.
  dir.Write("Setting.ini", std::string("\x01\x00\x00\x00\xff\xff", 6));
  ModMain::LoadSettingFlags();
  EXPECT_EQ(flags(), (std::vector<int>{1, 1, 1, 0})) << "a file shorter than its record";

  // Traced from the expectation, each flag is two bytes, low byte first: 00 00 gives 0, 01 00
  // gives 1 and ff ff gives -1; the ninth byte is ignored.
  dir.Write("Setting.ini", std::string("\x00\x00\x01\x00\xff\xff\x01\x00\xaa", 9));
  ModMain::LoadSettingFlags();
  EXPECT_EQ(flags(), (std::vector<int>{0, 1, -1, 1})) << "record 1 of a longer file";

  // 0x0102 is written as 02 01, and the save writes only the 8-byte record, dropping the trailing
  // byte the file had.
  ModGlobeV::SettingFlags.Flags[3] = 0x0102;
  ModMain::EndProgram(true);
  EXPECT_EQ(dir.Read("Setting.ini"), std::string("\x00\x00\x01\x00\xff\xff\x02\x01", 8));

  // An early end (before the main window) leaves the file alone.
  ModGlobeV::SettingFlags.Flags[0] = 7;
  // With false nothing is written, so the 7 set above never reaches the file.
  ModMain::EndProgram(false);
  EXPECT_EQ(dir.Read("Setting.ini"), std::string("\x00\x00\x01\x00\xff\xff\x02\x01", 8));
}

// Start-up's readers (Setting.ini, BatchFun.ini, mysetup.ini, the language file, the factory
// marker) and the test-data files: a named pipe, a device or a folder in a file's place is passed
// over at once, as a file that cannot be read, and kept as it is.
TEST(SettingsFiles, WhatIsNotAFileNeverHoldsUpTheProgram) {
  const struct {
    const char* file;
    std::function<void()> read;
    std::function<bool()> defaultsTaken;
  } readers[] = {
      {"Setting.ini", [] { ModMain::LoadSettingFlags(); },
       [] {
         const auto& f = ModGlobeV::SettingFlags.Flags;
         return f[0] == 1 && f[1] == 1 && f[2] == 1 && f[3] == 0;
       }},
      {"BatchFun.ini", [] { ModCHBatch::LoadBatchOptions(); },
       [] { return ModCHBatch::BatchFun == std::array<std::uint8_t, ModCHBatch::kBatchFunSize>{7}; }},
      {"language/mysetup.ini", [] { ModMain::ReadSetupIni(); }, [] { return ModGlobeV::ComPort == 0; }},
      // An English file that cannot be used gives way to the Chinese one.
      {"language/english.ini", [] { (void)ModFunLang::GetLangText(101); },
       [] { return ModFunLang::GetLangText(101) == "确定"; }},
      {"TestData.ini", [] { ModTestData::CheckTestMode(); }, [] { return !ModTestData::TestMode; }},
      {"radio.ted", [] { ModTestData::LoadTestDataFile(AppPaths::InProgramDir("radio.ted"), ModTestData::TestData); },
       [] { return ModTestData::TestData == ModTestData::TestBytes{9}; }},
  };
  for (const auto& r : readers) {
    for (const NotAFile kind : kNotFiles) {
      SCOPED_TRACE(std::string(r.file) + " as a " + Name(kind));
      ProgramDir dir;
      ModFunLang::SetLanguage(1);
      MakeNotAFile(kind, dir.File(r.file));
      // These presets are what each defaultsTaken checks: cleared flags must come back as their
      // defaults and ComPort 9 must become 0, while BatchFun {7} and TestData {9} must stay as
      // they were.
      ModGlobeV::SettingFlags = {};
      ModCHBatch::BatchFun = {7};
      ModGlobeV::ComPort = 9;
      ModTestData::TestData = {9};
      // A reader that waits on a pipe with no writer would hang the run; bounding the call turns
      // that into a failed assertion.
      ASSERT_TRUE(ReturnsWithin(r.read)) << "the read blocked";
      EXPECT_TRUE(r.defaultsTaken());
      // The reader must neither delete the entry nor put a regular file in its place.
      EXPECT_FALSE(std::filesystem::is_regular_file(dir.File(r.file))) << "the entry was replaced";
    }
  }
  // TestData is a global, so clearing it keeps this test's 9 out of later tests.
  ModTestData::TestData = {};
}

// The program's own settings files are not replaced when nobody may write them (root neither),
// and keep their permissions when they are.
TEST(SettingsFiles, ReadOnlyFilesAreLeftAsTheyAre) {
  const struct {
    const char* file;
    std::function<void()> save;
  } savers[] = {
      {"Setting.ini", [] { ModMain::EndProgram(true); }},
      {"BatchFun.ini", [] { (void)ModCHBatch::SaveBatchOptions(); }},
      {"language/mysetup.ini", [] { (void)ModMain::WriteSetupValue("comPort", "7"); }},
  };
  for (const auto& s : savers) {
    SCOPED_TRACE(s.file);
    // 0444 lets nobody write, so the save must leave the file alone; 0640 lets the owner write, so
    // there the save goes through.
    for (const mode_t mode : {0444, 0640}) {
      ProgramDir dir;
      // The same starting contents serve both the text savers and the binary saver.
      dir.Write(s.file, std::string("[language]\r\nkept=1\r\n").append(16, '\x01'));
      ::chmod(dir.File(s.file).c_str(), mode);
      const std::string before = dir.Read(s.file);
      s.save();
      EXPECT_EQ(dir.Mode(s.file), mode);
      // The contents change exactly when the file was writable, and the mode check above holds in
      // both cases.
      EXPECT_EQ(dir.Read(s.file) == before, mode == 0444) << std::oct << mode;
    }
  }
}
