#include "core/data_files.h"

#include <filesystem>
#include <functional>

#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "data_fixture.h"

namespace {

namespace G = ModGlobeV;
namespace fs = std::filesystem;

class DataFilesTest : public DataFixture {
 protected:
  // Working data with 3 memory channels and something set in most blocks.
  void MakeThreeChannelData() {
    AddChannels({{4, "145.5"}, {2, "438.5"}});
    At(1).Name.AssignWithNul("REPEAT");
    G::DataImage.Functions.Dtmf.OwnId.Assign("123");
    G::DataImage.Functions.FiveTone.Codes[3].Name.AssignWithNul("FIVE");
    G::DataImage.HyperSets[1].Options.BankC = 1;
    G::DataImage.Notes.Text[2].AssignWithNul("NOTE");
    G::DataImage.HyperSpeaker[1] = 2;
    G::DataImage.BeepTone = 3;
    G::DataImage.CommBook[5].CallId.AssignWithNul("12345");
  }
  std::string Saved(const std::string& name = "radio.dat") {
    G::DataFileName = dir.File(name);
    EXPECT_TRUE(ModPreFile::WriteDataFile());
    return G::DataFileName;
  }

  // Everything a failed open or save must leave as it was.
  struct LiveState {
    ::DataImage data, file;
    std::vector<ChannelRecord> channels, fileChannels;
    std::string name;
    bool untitled;
    Integer variant;
    double txLow;
    bool operator==(const LiveState&) const = default;
  };
  static LiveState Live() {
    return {G::DataImage,
            G::FileImage,
            {G::ChannelList.begin(), G::ChannelList.end()},
            {G::FileChannelList.begin(), G::FileChannelList.end()},
            G::DataFileName,
            G::IsUntitled,
            ModMain::BandVariant,
            ModPreFile::BandTxLow[0]};
  }
  static std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

}  // namespace

TEST_F(DataFilesTest, ChannelFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"radio.dat", "radio.fre"},
      {"/home/u/radio.dat", "/home/u/radio.fre"},
      {"D:\\x\\radio.data", "D:\\x\\radio.dfre"},
      {"a.DAT", "a.fre"},
      {"ab", "fre"},
  };
  for (const auto& [main, channels] : cases) EXPECT_EQ(ModPreFile::ChannelFileName(main), channels) << main;
}

TEST_F(DataFilesTest, SaveAndReopenThreeChannels) {
  MakeThreeChannelData();
  const ::DataImage saved = G::DataImage;
  const std::vector<ChannelRecord> channels(G::ChannelList.begin(), G::ChannelList.begin() + 3);
  const std::string path = Saved();

  EXPECT_EQ(fs::file_size(path), 13239u);
  EXPECT_EQ(fs::file_size(dir.File("radio.fre")), 273u);
  EXPECT_EQ(Bytes(dir.Read("radio.dat")), ToBytes(saved));
  EXPECT_EQ(Bytes(dir.Read("radio.fre").substr(91, 91)), ToBytes(channels[1]));
  EXPECT_FALSE(G::IsUntitled);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  ModPreFile::NewData();
  EXPECT_EQ(hooks.redraws, 1);
  EXPECT_EQ(G::DataFileName, "new.dat");
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_TRUE(G::DataImage == saved);
  EXPECT_EQ(std::vector<ChannelRecord>(G::ChannelList.begin(), G::ChannelList.begin() + 3), channels);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(G::DataFileName, path);
  EXPECT_FALSE(G::IsUntitled);
  EXPECT_EQ(hooks.redraws, 2);
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(DataFilesTest, BandVariantTravelsWithTheFile) {
  NewDataInVariant(1);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  const std::string path = Saved();
  NewDataInVariant(0);
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(G::DataImage.BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

TEST_F(DataFilesTest, SavingReplacesLongerFilesWhole) {
  dir.Write("radio.dat", std::string(20000, 'x'));
  dir.Write("radio.fre", std::string(91 * 9, 'y'));
  const std::string path = Saved();
  EXPECT_EQ(fs::file_size(path), 13239u);
  EXPECT_EQ(fs::file_size(dir.File("radio.fre")), 91u);
  EXPECT_TRUE(ModPreFile::ReadDataFile(path)) << "a saved file always opens again";
}

TEST_F(DataFilesTest, OlderLayoutConverts) {
  DataImageV100 old;
  old.BandVariant = 0;
  old.Functions = G::DataImage.Functions;
  old.Functions.Option.PowerOnText.Assign("OLD");
  old.ChannelCount = 2;
  old.CommBook = G::DataImage.CommBook;
  old.FiveToneDecodeTime = 4;
  old.LimitChannels = G::DataImage.LimitChannels;
  old.FrequencyList = G::DataImage.FrequencyList;
  old.FrequencyList[3].Used = 1;
  old.FrequencyList[3].Freq.Assign("01455000");
  for (std::size_t s = 0; s < 2; ++s) {
    for (int n = 1; n <= 6; ++n)
      old.HyperSets[s].Channels1To6[static_cast<std::size_t>(n - 1)] =
          ModDataDefine::DefaultChannel(static_cast<Integer>(n), s == 0 ? "170" : "440");
    old.HyperSets[s].Options = G::DataImage.HyperSets[s].Options;
    old.HyperSets[s].Options.BankJ = 1;
  }
  const auto oldBytes = ToBytes(old);
  ASSERT_EQ(oldBytes.size(), 12009u);
  dir.Write("old.dat", oldBytes);
  std::string fre;
  for (int n : {3, 8}) {
    const auto b = ToBytes(ModDataDefine::DefaultChannel(static_cast<Integer>(n), "146"));
    fre.append(b.begin(), b.end());
  }
  dir.Write("old.fre", fre);

  // The previous data's notes and speaker settings must not survive into the converted file.
  G::DataImage.Notes.Text[0].AssignWithNul("PREV");
  G::DataImage.Notes.Newest = 5;
  G::DataImage.HyperSpeaker[0] = 3;
  G::DataImage.BeepTone = 2;
  G::DataImage.ExternalSpeaker = 1;

  ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("old.dat")));
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 8}));
  EXPECT_EQ(G::DataImage.FiveToneDecodeTime, 4);
  EXPECT_EQ(G::DataImage.Functions.Option.PowerOnText.Raw().substr(0, 3), "OLD");
  EXPECT_EQ(G::DataImage.FrequencyList[3].Freq.Raw(), "01455000");
  const char* const defaults[6] = {"108.00000", "220.00000", "350.00000", "400.00000", "136.00000", "400.00000"};
  for (Integer s = 0; s <= 1; ++s) {
    EXPECT_EQ(G::DataImage.HyperSets[static_cast<std::size_t>(s)].Options.BankJ, 1);
    for (Integer n = 1; n <= 6; ++n) EXPECT_EQ(Rx(ModHyperChannel::GetHyperChannel(n, s)), s == 0 ? "170.00000" : "440.00000");
    for (Integer n = 7; n <= 12; ++n) {
      const ChannelRecord h = ModHyperChannel::GetHyperChannel(n, s);
      EXPECT_EQ(Rx(h), defaults[n - 7]) << "channel " << n;
      EXPECT_EQ(h.Number, n);
      EXPECT_EQ(h.Used, 1);
    }
  }
  EXPECT_EQ(G::DataImage.Notes.Newest, 0);
  EXPECT_EQ(G::DataImage.Notes.Text[0].Raw()[0], '\0');
  EXPECT_EQ(G::DataImage.HyperSpeaker[0], 0);
  EXPECT_EQ(G::DataImage.BeepTone, 0);
  EXPECT_EQ(G::DataImage.ExternalSpeaker, 0);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_TRUE(prompter.shown().empty());

  // Saved again, it is a file of the current layout.
  Saved("old.dat");
  EXPECT_EQ(fs::file_size(dir.File("old.dat")), 13239u);
}

// A file that is refused leaves every live record, the baseline and the file name as they were.
TEST_F(DataFilesTest, RefusedFilesChangeNothing) {
  ::DataImage variant1 = G::DataImage;
  variant1.BandVariant = 1;
  auto longer = ToBytes(variant1);
  longer.push_back(0);
  ::DataImage tooMany = variant1;
  tooMany.ChannelCount = 759;
  ::DataImage negative = variant1;
  negative.ChannelCount = -1;
  dir.Write("long.dat", longer);
  dir.Write("many.dat", ToBytes(tooMany));
  dir.Write("many.fre", std::string(91 * 759, '\0'));
  dir.Write("negative.dat", ToBytes(negative));
  dir.Write("empty.dat", std::string());
  fs::create_directories(dir.File("folder.dat"));

  const std::string unknown = "Unknown file!";
  const std::string error = "file error.";
  const std::pair<const char*, const std::string*> cases[] = {
      {"long.dat", &unknown},   {"empty.dat", &unknown},  {"many.dat", &error},
      {"negative.dat", &error}, {"folder.dat", &error},   {"missing.dat", &error},
  };

  AddChannels({{9, "145"}});
  At(0).Name.Assign("KEEP");
  G::DataFileName = "/kept/radio.dat";
  G::IsUntitled = false;
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    prompter.Clear();
    const LiveState before = Live();
    EXPECT_FALSE(ModPreFile::ReadDataFile(dir.File(name)));
    EXPECT_TRUE(Live() == before);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{*message});
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(hooks.redraws, 0);
  }
}

// A file far larger than any data file is refused by its length, before it is read.
TEST_F(DataFilesTest, AHugeFileIsRefusedWithoutReadingIt) {
  dir.Write("huge.dat", std::string("x"));
  std::error_code ec;
  fs::resize_file(dir.File("huge.dat"), std::uintmax_t{1} << 40, ec);  // 1 TiB, sparse
  if (ec) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
  const std::string before = G::DataFileName;
  EXPECT_FALSE(ModPreFile::ReadDataFile(dir.File("huge.dat")));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Unknown file!"});
  EXPECT_EQ(G::DataFileName, before);
}

// A missing or short channel file costs only the channels that are not complete.
TEST_F(DataFilesTest, ShortChannelFileOpensWithTheCompleteChannels) {
  MakeThreeChannelData();
  const std::string path = Saved();
  const std::vector<ChannelRecord> firstTwo(G::ChannelList.begin(), G::ChannelList.begin() + 2);
  const std::string fre = dir.Read("radio.fre");

  const struct {
    const char* name;
    std::size_t bytes;  // of the channel file; npos: no channel file
    int channels;
  } cases[] = {{"short", 91 * 2 + 50, 2}, {"empty", 0, 0}, {"missing", std::string::npos, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Previous data with more channels than the file will give.
    ModPreFile::NewData();
    AddChannels({{5, "145"}, {6, "146"}, {7, "147"}, {8, "148"}});
    fs::remove(dir.File("radio.fre"));
    if (c.bytes != std::string::npos) dir.Write("radio.fre", fre.substr(0, c.bytes));
    prompter.Clear();

    ASSERT_TRUE(ModPreFile::ReadDataFile(path));
    EXPECT_EQ(G::DataImage.ChannelCount, c.channels);
    EXPECT_EQ(G::FileImage.ChannelCount, c.channels);
    EXPECT_EQ(std::vector<ChannelRecord>(G::ChannelList.begin(), G::ChannelList.begin() + c.channels),
              std::vector<ChannelRecord>(firstTwo.begin(), firstTwo.begin() + c.channels));
    for (std::size_t i = static_cast<std::size_t>(c.channels); i < 8; ++i)
      EXPECT_TRUE(G::ChannelList[i] == ChannelRecord{}) << "no entry of the previous data stays behind: " << i;
    EXPECT_EQ(G::DataImage.Functions.Dtmf.OwnId.Raw(), "123") << "the main file was opened";
    EXPECT_EQ(G::DataFileName, path);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}

// A save that cannot write its files leaves the data modified and the old files as they were.
TEST_F(DataFilesTest, FailedSaveKeepsTheDataModifiedAndTheOldFiles) {
  const struct {
    const char* name;
    std::function<void(const TempDir&)> prepare;
    const char* file;
  } cases[] = {
      // Root may write anywhere, but not below a regular file or over a folder.
      {"folder is a file", [](const TempDir& d) { d.Write("notafolder", "x"); }, "notafolder/radio.dat"},
      {"main file is a folder",
       [](const TempDir& d) {
         fs::create_directories(d.File("radio.dat"));
         d.Write("radio.fre", "old channels");
       },
       "radio.dat"},
      {"channel file is a folder",
       [](const TempDir& d) {
         d.Write("radio.dat", "old main file");
         fs::create_directories(d.File("radio.fre"));
       },
       "radio.dat"},
      {"named like its channel file", [](const TempDir&) {}, "radio.fre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    c.prepare(d);
    ModPreFile::NewData();
    AddChannels({{2, "145"}});
    ASSERT_TRUE(ModPreFile::IsDataModified());
    G::DataFileName = d.File(c.file);
    prompter.Clear();
    const LiveState before = Live();
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::recursive_directory_iterator(d.path()))
      files.emplace_back(e.path().string(), e.is_regular_file() ? d.Read(fs::relative(e.path(), d.path()).string()) : "");

    EXPECT_FALSE(ModPreFile::WriteDataFile());
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
    EXPECT_TRUE(ModPreFile::IsDataModified());
    EXPECT_TRUE(Live() == before) << "baseline, title and file name unchanged";
    std::vector<std::pair<std::string, std::string>> after;
    for (const auto& e : fs::recursive_directory_iterator(d.path()))
      after.emplace_back(e.path().string(), e.is_regular_file() ? d.Read(fs::relative(e.path(), d.path()).string()) : "");
    EXPECT_EQ(after, files) << "no file changed, none left behind";
  }
}

TEST_F(DataFilesTest, NewDataAfterASaveAreUntitledAndUnmodified) {
  MakeThreeChannelData();
  Saved();
  ModPreFile::NewData();
  EXPECT_TRUE(G::IsUntitled);
  EXPECT_EQ(G::DataFileName, "new.dat");
  EXPECT_EQ(Numbers(), std::vector<int>{1});
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(hooks.redraws, 1);
}

// ---- Templates ----

class TemplateTest : public DataFilesTest {
 protected:
  // Writes Init/<name> with the program's own writer: channels 1, 2, 5, 3, 9 and a marker.
  void WriteTemplate(const std::string& name, Integer variant = 0) {
    NewDataInVariant(variant);
    AddChannels({{2, "145.5"}, {5, "146"}, {3, "438.5"}, {9, "440"}});
    G::DataImage.Functions.Option.PowerOnText.Assign("TEMPLATE");
    fs::create_directories(dir.File("Init"));
    Saved("Init/" + name);
  }
  static std::string PowerOnText() { return ModShowFreFun::TrimAtNul(G::DataImage.Functions.Option.PowerOnText.Raw()); }
};

TEST_F(TemplateTest, AModelTemplateKeepsChannelsOneToFour) {
  WriteTemplate("VZ714KR_0.dat");
  const struct {
    Integer factoryFres, initializing;
    std::vector<int> numbers;
  } cases[] = {{0, 0, {1, 2, 3}}, {1, 0, {1, 2, 5, 3, 9}}, {0, 1, {1, 2, 5, 3, 9}}};
  for (const auto& c : cases) {
    G::FactoryFres = c.factoryFres;
    G::IsInitializing = c.initializing;
    ModPreFile::NewData();
    EXPECT_EQ(Numbers(), c.numbers) << c.factoryFres << c.initializing;
    EXPECT_EQ(PowerOnText(), "TEMPLATE");
    EXPECT_TRUE(G::IsUntitled);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}

TEST_F(TemplateTest, TheTemplatesOwnBandVariantIsNotUsed) {
  WriteTemplate("VZ714KR_1.dat", 0);  // written in variant 0 under the name of variant 1
  NewDataInVariant(1);
  EXPECT_EQ(PowerOnText(), "TEMPLATE");
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(G::DataImage.BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
}

TEST_F(TemplateTest, TheBaseTemplateGivesOneChannel) {
  WriteTemplate("VZ714KR_0.dat");
  // No template of variant 1, and a model identifier that cannot name a file: the base template.
  for (const char* model : {"VZ714KR", "../VZ714KR"}) {
    ModMain::ModelId = model;
    G::FactoryFres = 1;
    NewDataInVariant(1);
    EXPECT_EQ(PowerOnText(), "TEMPLATE") << model;
    ASSERT_EQ(Numbers(), std::vector<int>{1});
    EXPECT_EQ(Rx(At(0)), "430.00000");
    EXPECT_EQ(ModMain::BandVariant, 1);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}

TEST_F(TemplateTest, ABrokenTemplateLeavesTheDefaultsUnmodified) {
  fs::create_directories(dir.File("Init"));
  for (const std::size_t size : {std::size_t{0}, std::size_t{13238}}) {
    dir.Write("Init/VZ714KR_0.dat", std::string(size, '\x7F'));
    NewDataInVariant(0);
    EXPECT_EQ(Numbers(), std::vector<int>{1}) << size;
    EXPECT_EQ(PowerOnText(), "Welcome");
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
  ::DataImage tooMany = G::DataImage;
  tooMany.ChannelCount = 800;
  dir.Write("Init/VZ714KR_0.dat", ToBytes(tooMany));
  NewDataInVariant(0);
  EXPECT_EQ(Numbers(), std::vector<int>{1});
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_FALSE(fs::exists(dir.File("Init/VZ714KR_0.fre"))) << "reading creates no file";
  EXPECT_FALSE(fs::exists(dir.File("Init/VZ714KR_1.dat")));
}

TEST_F(TemplateTest, ATemplateWithAShortChannelFileKeepsItsCompleteChannels) {
  WriteTemplate("VZ714KR_0.dat");
  const std::string fre = dir.Read("Init/VZ714KR_0.fre");
  dir.Write("Init/VZ714KR_0.fre", fre.substr(0, 91 * 2 + 10));
  NewDataInVariant(0);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_TRUE(prompter.shown().empty());
}

// The templates the build generates beside the program.
TEST_F(TemplateTest, GeneratedTemplates) {
  fs::copy(std::string(LRP_BIN_DIR) + "/Init", dir.File("Init"));
  for (const auto& name : {"VZ714KR_0.dat", "VZ714KR_0.fre", "VZ714KR_1.dat", "VZ714KR_1.fre"})
    ASSERT_TRUE(fs::exists(dir.File(std::string("Init/") + name))) << name;
  for (Integer variant : {0, 1}) {
    NewDataInVariant(variant);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4})) << variant;
    for (int i = 0; i < 4; ++i) {
      const std::string rx = Rx(At(i));
      EXPECT_EQ(ModShowFreFun::ValidateTxFreqText(rx, 0, false, 0, 0), rx) << "transmits in variant " << variant;
    }
    EXPECT_EQ(ModMain::BandVariant, variant);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}
