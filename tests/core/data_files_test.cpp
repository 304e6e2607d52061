/*
 * These tests cover saving, opening and starting new data files. WriteDataFile writes a main file,
 * which is the image's bytes, and a channel file of 91-byte records whose name ChannelFileName
 * derives from the main name. ReadDataFile reads both back, converts the older layout and refuses
 * bad files, and a refusal leaves every live record, the baseline and the file name as they were.
 * NewData fills the data from a template in the Init folder and falls back to defaults. A prompter
 * records each message, hooks count redraws, and Within and ReturnsWithin bound calls that could
 * block on a pipe or a device.
 */
#include "core/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

#include "bounded_call.h"
#include "core/hyper_channel.h"
#include "core/trim_at_nul.h"
#include "data_fixture.h"

namespace {

namespace G = ModGlobeV;
namespace fs = std::filesystem;

// The fixture gives helpers to build data, save it under a name and snapshot everything an open or
// a save may change.
class DataFilesTest : public DataFixture {
 protected:
  // Working data with 3 memory channels and something set in most blocks.
  void MakeThreeChannelData() {
    // With the fixture's channel 1 these give three channels, numbered 1, 4 and 2 in list order.
    AddChannels({{4, "145.5"}, {2, "438.5"}});
    // At(1) is the second channel, the one numbered 4. Its name is written with a NUL so the round
    // trip keeps that form.
    At(1).Name.AssignWithNul("REPEAT");
    G::DataImage.Functions.Dtmf.OwnId.Assign("123");
    G::DataImage.Functions.FiveTone.Codes[3].Name.AssignWithNul("FIVE");
    // Values in several blocks differ from the defaults, so a layout slip in any of them shows up
    // in the byte and equality checks.
    G::DataImage.HyperSets[1].Options.BankC = 1;
    G::DataImage.Notes.Text[2].AssignWithNul("NOTE");
    G::DataImage.HyperSpeaker[1] = 2;
    G::DataImage.BeepTone = 3;
    G::DataImage.CommBook[5].CallId.AssignWithNul("12345");
  }
  // DataFileName is pointed into the temporary folder and both files are written. The default name
  // "radio.dat" also produces "radio.fre". The full path is returned for a later ReadDataFile.
  std::string Saved(const std::string& name = "radio.dat") {
    G::DataFileName = dir.File(name);
    EXPECT_TRUE(ModPreFile::WriteDataFile());
    return G::DataFileName;
  }

  // Everything a failed open or save must leave as it was.
  struct LiveState {
    ::DataImage data, file;
    // The whole lists are compared, including entries past the channel count, so a refused open
    // cannot leave stray records behind.
    std::vector<ChannelRecord> channels, fileChannels;
    std::string name;
    bool untitled;
    Integer variant;
    // The first band's lower transmit limit follows the band variant in force: 144 in variant 1
    // and 136 in variant 0.
    double txLow;
    // A defaulted comparison checks every member.
    bool operator==(const LiveState&) const = default;
  };
  // A snapshot of all the state a failed open or save must leave alone.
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
  // Text read from disk is turned into bytes to compare with ToBytes.
  static std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

}  // namespace

// The last three characters are replaced by "fre", whatever they are. "radio.data" loses "ata" and
// becomes "radio.dfre", "a.DAT" becomes "a.fre", and "ab", shorter than three, becomes just "fre".
TEST_F(DataFilesTest, ChannelFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"radio.dat", "radio.fre"},
      {"/home/u/radio.dat", "/home/u/radio.fre"},
      {"D:\\x\\radio.data", "D:\\x\\radio.dfre"},
      {"a.DAT", "a.fre"},
      {"ab", "fre"},
  };
  // Each main name is paired with the channel file name expected for it.
  for (const auto& [main, channels] : cases) EXPECT_EQ(ModPreFile::ChannelFileName(main), channels) << main;
}

// The three channels are saved, the data is cleared with NewData, and the files are opened again.
TEST_F(DataFilesTest, SaveAndReopenThreeChannels) {
  MakeThreeChannelData();
  const ::DataImage saved = G::DataImage;
  const std::vector<ChannelRecord> channels(G::ChannelList.begin(), G::ChannelList.begin() + 3);
  const std::string path = Saved();

  // The main file is 13239 bytes, the current layout. The channel file is 3 × 91 = 273 bytes, one
  // record per channel.
  EXPECT_EQ(fs::file_size(path), 13239u);
  EXPECT_EQ(fs::file_size(dir.File("radio.fre")), 273u);
  // The main file is exactly the image's bytes. The second record starts at offset 91 and holds
  // the channel at index 1.
  EXPECT_EQ(Bytes(dir.Read("radio.dat")), ToBytes(saved));
  EXPECT_EQ(Bytes(dir.Read("radio.fre").substr(91, 91)), ToBytes(channels[1]));
  EXPECT_FALSE(G::IsUntitled);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // NewData redraws once and names the data "new.dat". The reopen below must restore the path and
  // redraw a second time.
  ModPreFile::NewData();
  EXPECT_EQ(hooks.redraws, 1);
  EXPECT_EQ(G::DataFileName, "new.dat");
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  // The reopened data must match what was saved, block for block and channel for channel.
  EXPECT_TRUE(G::DataImage == saved);
  EXPECT_EQ(std::vector<ChannelRecord>(G::ChannelList.begin(), G::ChannelList.begin() + 3), channels);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(G::DataFileName, path);
  EXPECT_FALSE(G::IsUntitled);
  EXPECT_EQ(hooks.redraws, 2);
  EXPECT_TRUE(prompter.shown().empty());
}

// A file saved in variant 1 must bring variant 1 back when it is opened while variant 0 is in
// force, together with its band limit of 144.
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

// Before the save, a longer main file and a 9-record channel file lie in place. After it, the
// sizes are 13239 and 91 (the one channel), so no stale tail bytes remain to break the next open.
TEST_F(DataFilesTest, SavingReplacesLongerFilesWhole) {
  dir.Write("radio.dat", std::string(20000, 'x'));
  dir.Write("radio.fre", std::string(91 * 9, 'y'));
  const std::string path = Saved();
  EXPECT_EQ(fs::file_size(path), 13239u);
  EXPECT_EQ(fs::file_size(dir.File("radio.fre")), 91u);
  EXPECT_TRUE(ModPreFile::ReadDataFile(path)) << "a saved file always opens again";
}

// An older file is 12009 bytes and has only channels 1 to 6 in each hyper set. It must open in the
// current layout, with defaults for the rest.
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
  // Hyper channels 1 to 6 get 170 MHz in set 0 and 440 MHz in set 1, so the conversion can be seen
  // to keep them apart from the defaults of channels 7 to 12.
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
  // With a count of 2, the channel file holds the records numbered 3 and 8.
  for (int n : {3, 8}) {
    const auto b = ToBytes(ModDataDefine::DefaultChannel(static_cast<Integer>(n), "146"));
    fre.append(b.begin(), b.end());
  }
  dir.Write("old.fre", fre);

  // The previous data's notes and speaker settings must not survive into the converted file.
  G::DataImage.Notes.Text[0].AssignWithNul("PREV");
  // These fields are set before the open. The checks after it prove that the conversion resets
  // them and does not carry them over.
  G::DataImage.Notes.Newest = 5;
  G::DataImage.HyperSpeaker[0] = 3;
  G::DataImage.BeepTone = 2;
  G::DataImage.ExternalSpeaker = 1;

  // The open converts the file and restores the channels from the old channel file.
  ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("old.dat")));
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 8}));
  EXPECT_EQ(G::DataImage.FiveToneDecodeTime, 4);
  EXPECT_EQ(G::DataImage.Functions.Option.PowerOnText.Raw().substr(0, 3), "OLD");
  EXPECT_EQ(G::DataImage.FrequencyList[3].Freq.Raw(), "01455000");
  // These are the receive frequencies expected for hyper channels 7 to 12, indexed by n − 7. Each
  // channel also gets its own Number and is marked used.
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
  // Once saved, the converted file has the 13239-byte current layout.
  EXPECT_EQ(fs::file_size(dir.File("old.dat")), 13239u);
}

// A file that is refused leaves every live record, the baseline and the file name as they were.
TEST_F(DataFilesTest, RefusedFilesChangeNothing) {
  ::DataImage variant1 = G::DataImage;
  // Each bad file starts from an image in variant 1, so the data in force (variant 0) would show
  // if a refusal changed anything.
  variant1.BandVariant = 1;
  // One byte more than the current layout is not read as any known layout, so the open reports
  // only "Unknown file!".
  auto longer = ToBytes(variant1);
  longer.push_back(0);
  ::DataImage tooMany = variant1;
  // 759 is one past the largest allowed count of 758. The channel file beside it is written full
  // size, so the refusal comes from the count alone.
  tooMany.ChannelCount = 759;
  ::DataImage negative = variant1;
  negative.ChannelCount = -1;
  dir.Write("long.dat", longer);
  dir.Write("many.dat", ToBytes(tooMany));
  dir.Write("many.fre", std::string(91 * 759, '\0'));
  dir.Write("negative.dat", ToBytes(negative));
  // An empty file is refused as unknown, like one of the wrong length.
  dir.Write("empty.dat", std::string());
  fs::create_directories(dir.File("folder.dat"));
  // A pipe and a device with a .dat name must be refused without being read.
  MakeNotAFile(NotAFile::Pipe, dir.File("pipe.dat"));
  MakeNotAFile(NotAFile::Device, dir.File("zero.dat"));

  const std::string unknown = "Unknown file!";
  // "file error." and a line naming the file and saying why.
  const auto error = [&](const char* name, const std::string& why) {
    // A refusal that names the file puts "file error." first, then a blank line, then the file and
    // the reason.
    return "file error.\r\n\r\nThe data file \"" + dir.File(name) + "\" " + why;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"long.dat", unknown},
      {"empty.dat", unknown},
      {"many.dat", error("many.dat", "is damaged: its number of memory channels (759) is not between 0 and 758.")},
      {"negative.dat", error("negative.dat", "is damaged: its number of memory channels (-1) is not between 0 and 758.")},
      {"folder.dat", error("folder.dat", "is a folder.")},
      {"missing.dat", error("missing.dat", "does not exist.")},
      {"pipe.dat", error("pipe.dat", "is not a regular file.")},
      {"zero.dat", error("zero.dat", "is not a regular file.")},
  };

  // The live state is made distinct from the defaults so that any change a refusal made would
  // show.
  AddChannels({{9, "145"}});
  At(0).Name.Assign("KEEP");
  G::DataFileName = "/kept/radio.dat";
  G::IsUntitled = false;
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    prompter.Clear();
    const LiveState before = Live();
    // Within runs the open with a time limit. An empty result means it did not return, as an open
    // waiting on the pipe would not.
    const auto opened = Within([&, name = name] { return ModPreFile::ReadDataFile(dir.File(name)); });
    ASSERT_TRUE(opened.has_value()) << "the open blocked";
    EXPECT_FALSE(*opened);
    EXPECT_TRUE(Live() == before);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message});
    // Each refusal offers only an OK button.
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(hooks.redraws, 0);
  }
}

// A file far larger than any data file is refused by its length, before it is read.
TEST_F(DataFilesTest, AHugeFileIsRefusedWithoutReadingIt) {
  dir.Write("huge.dat", std::string("x"));
  std::error_code ec;
  // A sparse file of 1 TiB takes no disk space. If the open read it, the test would not finish.
  fs::resize_file(dir.File("huge.dat"), std::uintmax_t{1} << 40, ec);  // 1 TiB, sparse
  if (ec) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
  const std::string before = G::DataFileName;
  // The length alone leads to "Unknown file!", and the file name stays as it was.
  EXPECT_FALSE(ModPreFile::ReadDataFile(dir.File("huge.dat")));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Unknown file!"});
  EXPECT_EQ(G::DataFileName, before);
}

// What a folder holds: each entry's kind and, for a file, its bytes.
std::vector<std::pair<std::string, std::string>> Contents(const TempDir& d) {
  // The listing is sorted, so two listings compare equal whatever order the folder is walked in.
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : fs::recursive_directory_iterator(d.path())) {
    const std::string name = fs::relative(e.path(), d.path()).string();
    // Links are checked first, because is_regular_file follows a link and would read its target.
    out.emplace_back(name, e.is_symlink()              ? "link"
                           : e.is_regular_file()       ? d.Read(name)
                           : e.is_directory()          ? "folder"
                                                        : "other");
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A channel file that is there but cannot be read whole refuses the open: going on with fewer
// channels would let the next save drop the ones the file still holds. Nothing changes, nothing
// is written, and a save afterwards writes the data's own files, not the damaged one.
TEST_F(DataFilesTest, AChannelFileThatCannotBeReadWholeRefusesTheOpen) {
  // The data open before: 2 channels from prev.dat.
  AddChannels({{7, "146"}});
  // The data open before each case is prev.dat with 2 channels: the fixture's and number 7.
  const std::string prev = Saved("prev.dat");
  ASSERT_TRUE(ModPreFile::ReadDataFile(prev));
  // The file to open: 3 channels.
  ModPreFile::NewData();
  MakeThreeChannelData();
  // radio.dat holds 3 channels. Its whole channel file is kept in fre so each case can damage it
  // from scratch.
  const std::string path = Saved("radio.dat");
  const std::string fre = dir.Read("radio.fre");
  const std::string frePath = dir.File("radio.fre");
  // prev.dat is opened again so that every refused open starts from its data, its name and its
  // baseline.
  ASSERT_TRUE(ModPreFile::ReadDataFile(prev));

  // Each case pairs a way to damage radio.fre with the reason the open must report.
  const struct {
    const char* name;
    std::function<void()> damage;
    std::string reason;
  } cases[] = {
      {"short", [&] { dir.Write("radio.fre", fre.substr(0, 91 * 2 + 50)); },
       "The channel file \"" + frePath + "\" is incomplete: it holds 2 of the 3 channels."},
      {"empty", [&] { dir.Write("radio.fre", std::string()); },
       "The channel file \"" + frePath + "\" is incomplete: it holds 0 of the 3 channels."},
      {"folder", [&] { MakeNotAFile(NotAFile::Folder, frePath); }, "The channel file \"" + frePath + "\" is a folder."},
      {"named pipe", [&] { MakeNotAFile(NotAFile::Pipe, frePath); },
       "The channel file \"" + frePath + "\" is not a regular file."},
      {"link to /dev/zero", [&] { MakeNotAFile(NotAFile::Device, frePath); },
       "The channel file \"" + frePath + "\" is not a regular file."},
      {"unreadable",
       [&] {
         dir.Write("radio.fre", fre);
         // With every permission removed, the file is there but cannot be read.
         fs::permissions(frePath, fs::perms::none);
       },
       "You are not allowed to read the channel file \"" + frePath + "\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's damage, which may be a folder or a link, is removed first.
    fs::remove_all(frePath);
    c.damage();
    // Root ignores permissions, so the unreadable case cannot be shown when running as root and is
    // skipped after its setup.
    if (std::string(c.name) == "unreadable" && ::geteuid() == 0) continue;  // permissions do not bind root
    prompter.Clear();
    hooks.redraws = 0;
    const LiveState before = Live();
    const auto files = Contents(dir);

    // The open is bounded, because a pipe or /dev/zero as the channel file could hold it up.
    const auto opened = Within([&] { return ModPreFile::ReadDataFile(path); });
    ASSERT_TRUE(opened.has_value()) << "the open blocked";
    EXPECT_FALSE(*opened);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error.\r\n\r\n" + c.reason});
    EXPECT_TRUE(Live() == before) << "data, baseline, file name and title unchanged";
    EXPECT_EQ(hooks.redraws, 0);
    EXPECT_EQ(Contents(dir), files) << "nothing written";

    // The next save writes the data's own pair; the damaged channel file keeps what it holds.
    EXPECT_TRUE(ModPreFile::WriteDataFile());
    // After the refusal, the save goes to prev.dat. Its channel file is rewritten with the 2
    // channels in force.
    EXPECT_EQ(G::DataFileName, prev);
    EXPECT_EQ(fs::file_size(dir.File("prev.fre")), 2u * 91u);
    auto after = Contents(dir);
    auto expected = files;
    // prev.dat and prev.fre are rewritten by the save, so they are removed from both listings.
    // Everything else, including the damaged radio.fre, must be byte for byte as before.
    std::erase_if(after, [](const auto& e) { return e.first.starts_with("prev."); });
    std::erase_if(expected, [](const auto& e) { return e.first.starts_with("prev."); });
    EXPECT_EQ(after, expected);
  }

  // In Chinese the line is Chinese.
  dir.Write("radio.fre", fre.substr(0, 91));
  // The message texts are built again after the language switch, so the next refusal is worded in
  // Chinese.
  ModFunLang::SetLanguage(2);
  ModFunLang::InitMessageTexts();
  prompter.Clear();
  EXPECT_FALSE(ModPreFile::ReadDataFile(path));
  const std::string chinese = "信道文件“" + frePath + "”不完整：只含 1 个信道，应有 3 个。";
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"文件错误。\r\n\r\n" + chinese});
}

// A missing channel file loses nothing on disk: the main file opens without memory channels,
// "file error." says the channel file is missing, and a save creates it. A main file of no
// channels needs no channel file.
TEST_F(DataFilesTest, AMissingChannelFileOpensWithoutChannels) {
  MakeThreeChannelData();
  const std::string path = Saved();
  ModPreFile::NewData();
  // Four more channels make five in force. The open must clear all of them, not just the ones the
  // file replaces.
  AddChannels({{5, "145"}, {6, "146"}, {7, "147"}, {8, "148"}});  // more than the file will give
  fs::remove(dir.File("radio.fre"));
  prompter.Clear();
  hooks.redraws = 0;

  // A missing channel file does not stop the open: the main file is used, with a count of 0.
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_EQ(G::DataImage.ChannelCount, 0);
  EXPECT_EQ(G::FileImage.ChannelCount, 0);
  // Entries 0 to 7 cover the five channels from before and beyond, and each must be an empty
  // record.
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_TRUE(G::ChannelList[i] == ChannelRecord{}) << "no entry of the previous data stays behind: " << i;
  EXPECT_EQ(G::DataImage.Functions.Dtmf.OwnId.Raw(), "123") << "the main file was opened";
  EXPECT_EQ(G::DataFileName, path);
  EXPECT_FALSE(G::IsUntitled);
  // The open redraws once, and its single message reports the missing channel file.
  EXPECT_EQ(hooks.redraws, 1);
  const std::string missing =
      "The channel file \"" + dir.File("radio.fre") + "\" is missing: the data opened without memory channels.";
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error.\r\n\r\n" + missing});
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_FALSE(fs::exists(dir.File("radio.fre"))) << "the open creates nothing";

  // Adding one channel and saving creates radio.fre with one 91-byte record. Reopening the pair
  // then gives that channel and no message.
  AddChannels({{9, "440"}});
  ASSERT_TRUE(ModPreFile::WriteDataFile());
  EXPECT_EQ(fs::file_size(dir.File("radio.fre")), 91u);
  prompter.Clear();
  ASSERT_TRUE(ModPreFile::ReadDataFile(path));
  EXPECT_EQ(Numbers(), std::vector<int>{9});
  EXPECT_TRUE(prompter.shown().empty());

  // No channels, no channel file: nothing to say.
  ModPreFile::NewData();
  // With a count of 0 there are no records to read, so a missing channel file gives no message.
  G::DataImage.ChannelCount = 0;
  const std::string none = Saved("none.dat");
  fs::remove(dir.File("none.fre"));
  prompter.Clear();
  ASSERT_TRUE(ModPreFile::ReadDataFile(none));
  EXPECT_EQ(G::DataImage.ChannelCount, 0);
  EXPECT_TRUE(prompter.shown().empty());
}

// Records beyond the count are never read: a channel file of a terabyte beside a main file of 15
// channels opens as fast as one of 15 records.
TEST_F(DataFilesTest, AHugeChannelFileCostsOnlyItsChannels) {
  // The fixture's channel 1 plus channels 2 to 15 make 15 channels. Only 15 × 91 bytes should be
  // read, however long the file is.
  ModPreFile::NewData();
  for (int n = 2; n <= 15; ++n) AddChannels({{n, "145"}});
  const std::string path = Saved();
  std::error_code ec;
  fs::resize_file(dir.File("radio.fre"), std::uintmax_t{1} << 40, ec);
  if (ec) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
  ModPreFile::NewData();
  // If the whole terabyte were read, the call would not return within the limit.
  const auto opened = Within([&] { return ModPreFile::ReadDataFile(path); });
  ASSERT_TRUE(opened.has_value()) << "the whole channel file was read";
  EXPECT_TRUE(*opened);
  EXPECT_EQ(G::DataImage.ChannelCount, 15);
  EXPECT_TRUE(prompter.shown().empty());
}

// A band variant the program has no table for is taken as 0 at the open, so it reaches neither
// the band table, New's template nor the next save.
TEST_F(DataFilesTest, AnUnknownBandVariantOpensAsZero) {
  // Variants 2, 7 and −1 have no band table and must open as 0, while 1 must open as 1. The setup
  // next uses 1 − (variant == 1), so it starts in variant 1 for the unknown variants and in
  // variant 0 for variant 1.
  for (const Integer variant : {2, 7, -1, 1}) {
    SCOPED_TRACE(variant);
    NewDataInVariant(1 - (variant == 1));  // opening must change the variant in force
    ::DataImage image = G::DataImage;
    image.BandVariant = variant;
    dir.Write("v.dat", ToBytes(image));
    // The channel file is one record, the data's only channel, to match the image's count.
    dir.Write("v.fre", ToBytes(At(0)));
    ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("v.dat")));
    const Integer expected = variant == 1 ? 1 : 0;
    EXPECT_EQ(ModMain::BandVariant, expected);
    EXPECT_EQ(G::DataImage.BandVariant, expected);
    EXPECT_EQ(G::FileImage.BandVariant, expected);
    // The band limits follow the variant that was taken, and the saved file stores that variant,
    // not the one the file held.
    EXPECT_EQ(ModPreFile::BandTxLow[0], expected == 1 ? 144 : 136);
    EXPECT_FALSE(ModPreFile::IsDataModified());
    ASSERT_TRUE(ModPreFile::WriteDataFile());
    ::DataImage saved;
    ASSERT_TRUE(FromBytes(Bytes(dir.Read("v.dat")), saved));
    EXPECT_EQ(saved.BandVariant, expected);
  }
}

// A save through symbolic links writes the files they point at and keeps the links and the
// permissions of those files.
TEST_F(DataFilesTest, SavingFollowsLinksAndLeavesUsableFiles) {
  // The real files live in real/. radio.dat links there by a relative path and radio.fre by an
  // absolute one.
  MakeThreeChannelData();
  fs::create_directories(dir.File("real"));
  Saved("real/radio.dat");
  fs::create_symlink("real/radio.dat", dir.File("radio.dat"));
  fs::create_symlink(dir.File("real/radio.fre"), dir.File("radio.fre"));
  // Even a mode under which the owner cannot read the file must survive the save.
  fs::permissions(dir.File("real/radio.fre"), fs::perms::owner_write | fs::perms::group_read);
  AddChannels({{9, "440"}});
  G::DataFileName = dir.File("radio.dat");
  ASSERT_TRUE(ModPreFile::WriteDataFile());
  EXPECT_TRUE(fs::is_symlink(dir.File("radio.dat")));
  EXPECT_TRUE(fs::is_symlink(dir.File("radio.fre")));
  // The link target grows to 4 × 91 bytes, for the three channels plus channel 9. Both links
  // remain links.
  EXPECT_EQ(fs::file_size(dir.File("real/radio.fre")), 4u * 91u);
  EXPECT_EQ(fs::status(dir.File("real/radio.fre")).permissions(), fs::perms::owner_write | fs::perms::group_read);
  ModPreFile::NewData();
  // Reopening through the link gives the channels in list order, the new one last.
  ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("radio.dat")));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 4, 2, 9}));
}

// A save that cannot write its files leaves the data modified and the old files (their bytes
// and their permissions) as they were, and says which file and why. A file nobody may write is
// read-only for root too.
TEST_F(DataFilesTest, FailedSaveKeepsTheDataModifiedAndTheOldFiles) {
  // This helper writes the old pair of files and makes the named one mode 0444, so nobody may
  // write it.
  const auto readOnly = [](const TempDir& d, const char* name) {
    d.Write("radio.dat", "old main file");
    d.Write("radio.fre", "old channels");
    ::chmod(d.File(name).c_str(), 0444);
  };
  // Each case gives the setup, the name to save under, the file the message names, and the
  // wording.
  const struct {
    const char* name;
    std::function<void(const TempDir&)> prepare;
    const char* file;
    const char* reason;  // after the path of the file named first
    const char* failed;  // the file named
    const char* kind;
  } cases[] = {
      // Root may write anywhere, but not below a regular file or over a folder.
      {"folder is a file", [](const TempDir& d) { d.Write("notafolder", "x"); }, "notafolder/radio.dat",
       "cannot be written: its folder does not exist.", "notafolder/radio.fre", "channel file"},
      {"main file is a folder",
       [](const TempDir& d) {
         fs::create_directories(d.File("radio.dat"));
         d.Write("radio.fre", "old channels");
       },
       "radio.dat", "is a folder.", "radio.dat", "data file"},
      {"channel file is a folder",
       [](const TempDir& d) {
         d.Write("radio.dat", "old main file");
         fs::create_directories(d.File("radio.fre"));
       },
       "radio.dat", "is a folder.", "radio.fre", "channel file"},
      {"named like its channel file", [](const TempDir&) {}, "radio.fre",
       "is the same file as another file of this save.", "radio.fre", "data file"},
      {"main file read-only", [&](const TempDir& d) { readOnly(d, "radio.dat"); }, "radio.dat",
       "is read-only: you are not allowed to write it.", "radio.dat", "data file"},
      {"channel file read-only", [&](const TempDir& d) { readOnly(d, "radio.fre"); }, "radio.dat",
       "is read-only: you are not allowed to write it.", "radio.fre", "channel file"},
  };
  // Each case gets its own folder, so no case's leftovers affect another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    c.prepare(d);
    ModPreFile::NewData();
    AddChannels({{2, "145"}});
    // Adding a channel makes the data modified, and a failed save must leave it that way.
    ASSERT_TRUE(ModPreFile::IsDataModified());
    G::DataFileName = d.File(c.file);
    prompter.Clear();
    const LiveState before = Live();
    // The listing includes permissions (without following links) and file contents, so any byte or
    // mode a failed save changed would show.
    const auto listing = [&d] {
      std::vector<std::tuple<std::string, std::string, fs::perms>> files;
      for (const auto& e : fs::recursive_directory_iterator(d.path()))
        files.emplace_back(e.path().string(),
                           e.is_regular_file() ? d.Read(fs::relative(e.path(), d.path()).string()) : "",
                           e.symlink_status().permissions());
      std::sort(files.begin(), files.end());
      return files;
    };
    const auto files = listing();

    // "radio.fre" as the main name gives the channel file "radio.fre" too, since its last three
    // characters are replaced by "fre". The save must refuse to write one file twice.
    EXPECT_FALSE(ModPreFile::WriteDataFile());
    const std::string kind = c.kind;
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error.\r\n\r\nThe " + kind + " \"" +
                                                         d.File(c.failed) + "\" " + c.reason});
    EXPECT_TRUE(ModPreFile::IsDataModified());
    EXPECT_TRUE(Live() == before) << "baseline, title and file name unchanged";
    EXPECT_EQ(listing(), files) << "no file changed, none left behind";
  }
}

// A save replaces its files with the permissions they had; new files get what the umask gives.
TEST_F(DataFilesTest, SaveKeepsPermissions) {
  // The existing files have modes 0640 and 0600, and the replacement must keep them.
  dir.Write("radio.dat", "old");
  dir.Write("radio.fre", "old");
  ::chmod(dir.File("radio.dat").c_str(), 0640);
  ::chmod(dir.File("radio.fre").c_str(), 0600);
  AddChannels({{2, "145"}});
  G::DataFileName = dir.File("radio.dat");
  // With umask 027, new files get 0666 & ~027 = 0640, as the new.dat and new.fre checks expect.
  // The old umask is restored right after.
  const mode_t old = ::umask(027);
  EXPECT_TRUE(ModPreFile::WriteDataFile());
  G::DataFileName = dir.File("new.dat");
  EXPECT_TRUE(ModPreFile::WriteDataFile());
  ::umask(old);
  EXPECT_EQ(dir.Mode("radio.dat"), 0640u);
  EXPECT_EQ(dir.Mode("radio.fre"), 0600u);
  EXPECT_EQ(dir.Mode("new.dat"), 0640u);
  EXPECT_EQ(dir.Mode("new.fre"), 0640u);
  // The replaced main file has the current layout, not the 3 bytes it held before.
  EXPECT_EQ(fs::file_size(dir.File("radio.dat")), 13239u);
}

// Starting new data after a save gives an untitled, unmodified "new.dat" with only the channel
// numbered 1.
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
    // The template is written by the same writer the program saves with, so its layout is the
    // current one. Its power-on text marks that the template was used.
    NewDataInVariant(variant);
    AddChannels({{2, "145.5"}, {5, "146"}, {3, "438.5"}, {9, "440"}});
    G::DataImage.Functions.Option.PowerOnText.Assign("TEMPLATE");
    fs::create_directories(dir.File("Init"));
    Saved("Init/" + name);
  }
  // The power-on text is trimmed at its NUL, so it can be compared as plain text.
  static std::string PowerOnText() { return ModShowFreFun::TrimAtNul(G::DataImage.Functions.Option.PowerOnText.Raw()); }
};

// The template holds the channels 1, 2, 5, 3 and 9.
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
  // The variant-1 template holds variant 0. After New in variant 1, the variant and its band limit
  // of 144 still hold, while the template's contents are used.
  WriteTemplate("VZ714KR_1.dat", 0);  // written in variant 0 under the name of variant 1
  NewDataInVariant(1);
  EXPECT_EQ(PowerOnText(), "TEMPLATE");
  EXPECT_EQ(ModMain::BandVariant, 1);
  EXPECT_EQ(G::DataImage.BandVariant, 1);
  EXPECT_EQ(ModPreFile::BandTxLow[0], 144);
}

// No variant-1 template exists, and "../VZ714KR" has a path part. In both cases the power-on text
// comes from the variant-0 template, yet only one channel remains, at 430.00000 in variant 1.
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
  // A template of 0 bytes or of 13238 bytes (one short of the layout) is passed over. The defaults
  // stay, with their "Welcome" text and channel 1.
  for (const std::size_t size : {std::size_t{0}, std::size_t{13238}}) {
    dir.Write("Init/VZ714KR_0.dat", std::string(size, '\x7F'));
    NewDataInVariant(0);
    EXPECT_EQ(Numbers(), std::vector<int>{1}) << size;
    EXPECT_EQ(PowerOnText(), "Welcome");
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
  ::DataImage tooMany = G::DataImage;
  // A count of 800, above 758, makes the template unusable too. New falls back to defaults without
  // a message and creates no file.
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
  // 91 × 2 + 10 = 192 bytes hold two whole records. New keeps channels 1 and 2 with no message,
  // whereas ReadDataFile refuses a short channel file.
  dir.Write("Init/VZ714KR_0.fre", fre.substr(0, 91 * 2 + 10));
  NewDataInVariant(0);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_TRUE(prompter.shown().empty());
}

// A template, or its channel file, that is not a file is passed over at once: New never waits
// on a named pipe or reads a device without end.
TEST_F(TemplateTest, ATemplateThatIsNotAFileNeverHoldsUpNew) {
  // For each kind, the channel file is replaced first and then the template itself.
  for (const NotAFile kind : kNotFiles) {
    SCOPED_TRACE(Name(kind));
    WriteTemplate("VZ714KR_0.dat");
    MakeNotAFile(kind, dir.File("Init/VZ714KR_0.fre"));
    ASSERT_TRUE(ReturnsWithin([] { NewDataInVariant(0); })) << "New blocked on the channel file";
    EXPECT_EQ(PowerOnText(), "TEMPLATE");
    // When only the channel file is not a file, the template's settings are used but no channel is
    // kept, not even the default one.
    EXPECT_EQ(Numbers(), std::vector<int>{}) << "no channels from a channel file that is not a file";
    EXPECT_FALSE(ModPreFile::IsDataModified());

    // When the template itself is not a file, New falls back to the defaults.
    MakeNotAFile(kind, dir.File("Init/VZ714KR_0.dat"));
    ASSERT_TRUE(ReturnsWithin([] { NewDataInVariant(0); })) << "New blocked on the template";
    EXPECT_EQ(PowerOnText(), "Welcome");
    EXPECT_EQ(Numbers(), std::vector<int>{1});
    EXPECT_FALSE(ModPreFile::IsDataModified());
    EXPECT_TRUE(prompter.shown().empty());
    // The Init folder is removed so the next kind starts from a fresh template.
    fs::remove_all(dir.File("Init"));
  }
}

// The templates the build generates beside the program.
TEST_F(TemplateTest, GeneratedTemplates) {
  // The build's generated Init folder is copied into the temporary folder, and all four files must
  // be present.
  fs::copy(std::string(LRP_BIN_DIR) + "/Init", dir.File("Init"));
  for (const auto& name : {"VZ714KR_0.dat", "VZ714KR_0.fre", "VZ714KR_1.dat", "VZ714KR_1.fre"})
    ASSERT_TRUE(fs::exists(dir.File(std::string("Init/") + name))) << name;
  for (Integer variant : {0, 1}) {
    NewDataInVariant(variant);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4})) << variant;
    for (int i = 0; i < 4; ++i) {
      const std::string rx = Rx(At(i));
      // Each receive frequency must come back unchanged from the transmit check. This is taken to
      // mean the channel may transmit in the variant in force.
      EXPECT_EQ(ModShowFreFun::ValidateTxFreqText(rx, 0, false, 0, 0), rx) << "transmits in variant " << variant;
    }
    EXPECT_EQ(ModMain::BandVariant, variant);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}
