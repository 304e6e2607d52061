// The factory test mode as the data model sees it: the marker file, the test-data files and
// their companion names, and the test data travelling with the data files.
#include "core/test_data.h"

#include <filesystem>

#include "data_fixture.h"

namespace {

namespace T = ModTestData;
namespace fs = std::filesystem;

// Fills the record with first, first+1 and so on, wrapping through the byte cast: over 32 bytes,
// Counting(0xE0) runs from E0 to FF, and different first values give records that cannot be
// mistaken for one another.
T::TestBytes Counting(std::uint8_t first) {
  T::TestBytes b;
  for (int i = 0; i < T::kTestDataSize; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(first + i);
  return b;
}

class TestDataFiles : public DataFixture {
 protected:
  // Every test changes these four globals, so they return to off and empty before the base
  // fixture's own teardown.
  void TearDown() override {
    T::TestMode = false;
    T::TestData = {};
    T::TestDataFile = {};
    T::LastTestDataPath.clear();
    DataFixture::TearDown();
  }
  // Factory mode with the working test data and their baseline equal.
  static void FactoryMode(const T::TestBytes& data) {
    T::TestMode = true;
    T::TestData = data;
    T::TestDataFile = data;
  }
  // Points the data file name into the fixture's folder before writing, and returns that name so a
  // test can read the same file back.
  std::string Save(const std::string& name) {
    ModGlobeV::DataFileName = dir.File(name);
    EXPECT_TRUE(ModPreFile::WriteDataFile());
    return ModGlobeV::DataFileName;
  }
};

// The cases show the rule: the marker must start the file exactly, and after it may come only
// spaces or NULs, with anything at all allowed after the first NUL.
TEST_F(TestDataFiles, MarkerFileSwitchesFactoryModeOn) {
  const std::string marker(T::kMarkerText);
  const struct {
    const char* name;
    std::optional<std::string> contents;  // nullopt: no marker file
    bool on;
  } cases[] = {
      {"exact", marker, true},
      {"trailing spaces", marker + "   ", true},
      {"trailing NULs", marker + std::string(5, '\0'), true},
      {"padded to the record with NULs and more after", marker + std::string(95, '\0') + "rest", true},
      {"NUL then anything", marker + '\0' + "xyz  ", true},
      {"leading space", " " + marker, false},
      {"other case", "vz714kr_3172_service_calibratekey", false},
      {"one character short", marker.substr(0, marker.size() - 1), false},
      {"something after it", marker + "X", false},
      {"past the 128-byte record", std::string(128, ' ') + marker, false},
      {"empty", std::string(), false},
      {"missing", std::nullopt, false},
  };
  for (const auto& c : cases) {
    // The marker from the previous case is removed first, so a nullopt case really has no file.
    fs::remove(dir.File(T::kMarkerFile));
    if (c.contents) dir.Write(T::kMarkerFile, *c.contents);
    // TestMode starts opposite to the expected result, so both switching on and switching off are
    // checked.
    T::TestMode = !c.on;
    // Distinct non-zero buffers show that CheckTestMode clears both, whatever the marker decides.
    T::TestData = Counting(1);
    T::TestDataFile = Counting(2);
    T::CheckTestMode();
    EXPECT_EQ(T::TestMode, c.on) << c.name;
    EXPECT_EQ(T::TestData, T::TestBytes{}) << c.name;
    EXPECT_EQ(T::TestDataFile, T::TestBytes{}) << c.name;
  }
}

TEST_F(TestDataFiles, MarkerThatIsAFolderLeavesFactoryModeOff) {
  // A folder in the marker's place must switch the mode off rather than count as a present marker.
  fs::create_directory(dir.File(T::kMarkerFile));
  T::TestMode = true;
  T::CheckTestMode();
  EXPECT_FALSE(T::TestMode);
}

// The rule the cases show: the last four characters are replaced by ".ted" whatever they are, so a
// four-character name becomes just ".ted" and anything shorter gives an empty name.
TEST_F(TestDataFiles, CompanionNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"radio.dat", "radio.ted"},
      {"/home/u/radio.dat", "/home/u/radio.ted"},
      {"D:\\x\\radio.data", "D:\\x\\radio..ted"},  // the last four characters, whatever they are
      {"/d/数据.dat", "/d/数据.ted"},
      {"/d/radio.数据", "/d/radi.ted"},  // characters, not bytes
      {"abcd", ".ted"},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& [data, companion] : cases) EXPECT_EQ(T::CompanionFileName(data), companion) << data;
}

TEST_F(TestDataFiles, TestDataFilesHoldExactlyTheBytes) {
  const std::string path = dir.File("bench.ted");
  // Writing 100 bytes first means the size check after the save proves the old tail was cut off,
  // not left behind.
  dir.Write("bench.ted", std::string(100, 'x'));  // a longer file is replaced whole
  ASSERT_TRUE(T::SaveTestDataFile(path, Counting(0xE0)));
  EXPECT_EQ(fs::file_size(path), 32u);
  // A successful save records the path, and the load below must record it again after it has been
  // cleared.
  EXPECT_EQ(T::LastTestDataPath, path);

  T::TestBytes loaded{};
  T::LastTestDataPath.clear();
  ASSERT_TRUE(T::LoadTestDataFile(path, loaded));
  EXPECT_EQ(loaded, Counting(0xE0));
  EXPECT_EQ(T::LastTestDataPath, path);

  // Only the first 32 bytes of a longer file count.
  dir.Write("long.ted", std::string(32, '\x11') + std::string(10, '\x22'));
  ASSERT_TRUE(T::LoadTestDataFile(dir.File("long.ted"), loaded));
  T::TestBytes ones;
  ones.fill(0x11);
  EXPECT_EQ(loaded, ones);
}

TEST_F(TestDataFiles, FilesThatCannotBeReadOrWrittenChangeNothing) {
  // Counting(5) and "before" are the values that every failing call must leave untouched.
  T::TestBytes buffer = Counting(5);
  T::LastTestDataPath = "before";
  // A file one byte short of a record counts as unreadable, not as a partial load.
  dir.Write("short.ted", std::string(31, '\x7F'));
  fs::create_directory(dir.File("folder.ted"));
  for (const std::string name : {"missing.ted", "short.ted", "folder.ted"}) {
    EXPECT_FALSE(T::LoadTestDataFile(dir.File(name), buffer)) << name;
    EXPECT_EQ(buffer, Counting(5)) << name;
  }
  EXPECT_FALSE(T::SaveTestDataFile(dir.File("folder.ted"), buffer));
  EXPECT_FALSE(T::SaveTestDataFile(dir.File("no/such/folder/x.ted"), buffer));
  // None of the failed loads or failed saves updated the last path.
  EXPECT_EQ(T::LastTestDataPath, "before");
}

TEST_F(TestDataFiles, SavingInFactoryModeWritesTheCompanion) {
  FactoryMode(Counting(0x40));
  // Changing one byte makes the working test data differ from the baseline, which in factory mode
  // is enough to mark the data modified.
  T::TestData[7] = 0xA5;
  ASSERT_TRUE(ModPreFile::IsDataModified()) << "the test data count in the modified test";
  Save("radio.dat");
  // The companion radio.ted holds exactly the working test data, byte for byte.
  EXPECT_EQ(dir.Read("radio.ted"), std::string(T::TestData.begin(), T::TestData.end()));
  EXPECT_EQ(T::TestDataFile, T::TestData) << "the saved test data are the baseline";
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

TEST_F(TestDataFiles, OpeningInFactoryModeTakesTheCompanion) {
  FactoryMode(Counting(0x40));
  // Saved in factory mode, radio.dat gets a radio.ted holding the 0x40 data; other.ted is removed
  // so that other.dat has no companion.
  const std::string path = Save("radio.dat");
  Save("other.dat");
  fs::remove(dir.File("other.ted"));

  // With its companion: the file's test data.
  FactoryMode(Counting(0x90));
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_EQ(T::TestData, Counting(0x40));
  EXPECT_EQ(T::TestDataFile, Counting(0x40));
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // Without: the baseline the program had.
  T::TestData = Counting(0x01);
  T::TestDataFile = Counting(0x02);
  ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("other.dat")));
  EXPECT_EQ(T::TestData, Counting(0x02));
  EXPECT_EQ(T::TestDataFile, Counting(0x02));
}

TEST_F(TestDataFiles, TemplatesBringTheirCompanion) {
  FactoryMode(Counting(0x30));
  const std::string path = Save("VZ714KR_0.dat");
  // Each template load starts from 0x70 data, so a 0x30 result can only come from the companion
  // VZ714KR_0.ted.
  FactoryMode(Counting(0x70));
  ModPreFile::LoadBaseTemplate(path);
  EXPECT_EQ(T::TestData, Counting(0x30));
  FactoryMode(Counting(0x70));
  ModPreFile::LoadModelTemplate(path);
  EXPECT_EQ(T::TestData, Counting(0x30));
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

TEST_F(TestDataFiles, OutsideFactoryModeNoTestDataFileIsTouched) {
  // A companion is already on disk, so outside factory mode the save must not overwrite it and the
  // read must not load it.
  dir.Write("radio.ted", std::string(32, '\x55'));
  T::TestMode = false;
  T::TestData = Counting(0x10);
  T::TestDataFile = Counting(0x20);
  // Test data that differ from their baseline do not make the data count as modified outside
  // factory mode.
  EXPECT_FALSE(ModPreFile::IsDataModified()) << "the test data do not count";
  const std::string path = Save("radio.dat");
  EXPECT_EQ(dir.Read("radio.ted"), std::string(32, '\x55'));
  Save("plain.dat");
  EXPECT_FALSE(fs::exists(dir.File("plain.ted")));
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_EQ(T::TestData, Counting(0x10));
  EXPECT_EQ(T::TestDataFile, Counting(0x20));
}

}  // namespace
