// Writes the seed corpus of every fuzz target (fuzz_seeds <folder>: <folder>/<target>/<seed>),
// each seed in its target's input form, from the program's own defaults, writers and encoders.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "channel_edit/batch_options.h"
#include "configurations.h"
#include "core/data_files.h"
#include "core/settings_files.h"
#include "core/test_data.h"
#include "fuzz_support.h"
#include "signalling/comm_book_file.h"

namespace {

using fuzz::Bytes;
using fuzz::ReadFile;
namespace fs = std::filesystem;

fs::path g_root;

void Seed(const std::string& target, const std::string& name, Bytes header, const std::vector<Bytes>& parts = {}) {
  for (const Bytes& p : parts) header.insert(header.end(), p.begin(), p.end());
  fs::create_directories(g_root / target);
  fuzz::WriteFile((g_root / target / name).string(), header);
}

template <std::size_t N>
Bytes Of(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}
Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The working data saved by the program: its main file and its channel file.
std::pair<Bytes, Bytes> Saved() {
  const std::string path = fuzz::Folder().File("seed.dat");
  ModGlobeV::DataFileName = path;
  if (!ModPreFile::WriteDataFile()) throw std::runtime_error("cannot save " + path);
  return {ReadFile(path), ReadFile(ModPreFile::ChannelFileName(path))};
}

void DataFileSeeds() {
  // Header: language and code page, reader (open, model template, base template), layout
  // (current, older, any length), channel file there (0: missing).
  fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
  ModDataDefine::AddDefaultChannel(1, "145.5", 0, 0);
  ModDataDefine::AddDefaultChannel(9, "439.125", 0, 0);
  const auto [main, channels] = Saved();
  Seed("fuzz_data_file", "open", {0, 0, 0, 1}, {main, channels});
  Seed("fuzz_data_file", "channel-file-missing", {0, 0, 0, 0}, {main});
  Seed("fuzz_data_file", "model-template", {0, 1, 0, 1}, {main, channels});
  Seed("fuzz_data_file", "base-template", {1, 2, 0, 1}, {main, channels});

  fuzz::InitProgramState(2, AnsiCodec::CodePage::Gbk);
  fuzz::FillChannels();
  const auto [fullMain, fullChannels] = Saved();
  Seed("fuzz_data_file", "open-758-channels", {3, 0, 0, 1}, {fullMain, fullChannels});

  // The older layout: the settings of the defaults, two channels.
  fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
  DataImageV100 old;
  old.Functions = ModGlobeV::DataImage.Functions;
  old.CommBook = ModGlobeV::DataImage.CommBook;
  old.LimitChannels = ModGlobeV::DataImage.LimitChannels;
  old.FrequencyList = ModGlobeV::DataImage.FrequencyList;
  old.ChannelCount = 2;
  for (std::size_t s = 0; s < 2; ++s) {
    for (int n = 1; n <= 6; ++n)
      old.HyperSets[s].Channels1To6[static_cast<std::size_t>(n - 1)] =
          ModDataDefine::DefaultChannel(static_cast<Integer>(n), s == 0 ? "170" : "440");
    old.HyperSets[s].Options = ModGlobeV::DataImage.HyperSets[s].Options;
  }
  Seed("fuzz_data_file", "open-older-layout", {0, 0, 1, 1},
       {ToBytes(old), ToBytes(ModDataDefine::DefaultChannel(3, "146")), ToBytes(ModDataDefine::DefaultChannel(8, "446"))});
}

void RadioImageSeeds() {
  // Header: language and code page, the radio's band variant, the scan and alarm switches.
  fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
  ModDataDefine::AddDefaultChannel(1, "145.5", 0, 0);
  Seed("fuzz_radio_image", "defaults", {0, 0, 3}, {Of(fuzz::ImageOfData())});
  fuzz::InitProgramState(2, AnsiCodec::CodePage::Gbk);
  fuzz::FillChannels();
  Seed("fuzz_radio_image", "758-channels", {3, 1, 3}, {Of(fuzz::ImageOfData())});
}

void ExchangeSeeds() {
  // Header: language and code page, then the set-up bits: 1 the data hold 758 channels, 2 so
  // does the radio, 4 the radio has a password, 8 another radio (one byte more, two for its
  // band), 16 factory mode.
  // Every frame then gets the radio's own answer and every question the first button.
  Seed("fuzz_exchange", "defaults", {0, 0});
  Seed("fuzz_exchange", "758-channels", {1, 3});
  // The same with a choice for every frame of a whole read and write spelled out, so that the
  // fuzzer changes any of them from the start.
  Seed("fuzz_exchange", "758-channels-every-frame", {1, 3}, {Bytes(6000, 0)});
  // The password typed right at the read's first request: the question, "PROGRAM", the
  // identification and the password block answered, then the dialog.
  Seed("fuzz_exchange", "password", {0, 6, 0, 0, 0, 0, 1});
  Seed("fuzz_exchange", "factory", {0, 18});
  Seed("fuzz_exchange", "other-band", {0, 8, 4, 1});
  // A few frames answered otherwise: silence, garbage, an answer in parts and one late.
  Seed("fuzz_exchange", "faults", {0, 2, 0, 0, 0, 16, 0, 18, 27, 5, 1, 25, 2});
}

void SettingsSeeds() {
  // Header: code page, which file (mysetup.ini, Setting.ini, BatchFun.ini, .ted, a book file, a
  // language file, the profile-string write).
  Seed("fuzz_settings", "mysetup", {0, 0},
       {ReadFile(std::string(LRP_SOURCE_DIR) + "/language/mysetup.ini"), Of("[ports]\r\n161=/tmp/radio\r\n")});

  fuzz::InitProgramState(1, AnsiCodec::CodePage::Windows1252);
  ModGlobeV::SettingFlags = {};
  ModMain::SaveSettingFlags();
  Seed("fuzz_settings", "setting-ini", {0, 1}, {ReadFile(ModMain::SettingIniPath())});

  fs::remove(ModCHBatch::BatchFunPath());
  ModCHBatch::LoadBatchOptions();  // writes the defaults
  Seed("fuzz_settings", "batchfun-ini", {0, 2}, {ReadFile(ModCHBatch::BatchFunPath())});

  ModTestData::TestBytes test{};
  for (int i = 0; i < ModTestData::kTestDataSize; ++i) test[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xC0 + i);
  const std::string ted = fuzz::Folder().File("seed.ted");
  ModTestData::SaveTestDataFile(ted, test);
  Seed("fuzz_settings", "ted", {0, 3}, {ReadFile(ted)});

  CommBook book = ModGlobeV::DataImage.CommBook;
  BookFile::CommitCell(book[0], BookFile::kCallIdCol, "12345");
  BookFile::CommitCell(book[0], BookFile::kNameCol, "BASE");
  BookFile::CommitCell(book[1], BookFile::kCallIdCol, "7");
  Seed("fuzz_settings", "book", {0, 4}, {BookFile::Bytes(book)});

  for (const char* language : {"english", "chinese"})
    Seed("fuzz_settings", std::string("language-") + language, {1, 5},
         {ReadFile(std::string(LRP_SOURCE_DIR) + "/language/" + language + ".ini")});

  // Section "language", key "comPort", value "12", into the program's own mysetup.ini.
  Seed("fuzz_settings", "profile-write", {0, 6, 0, 0, 2, 1, 2},
       {ReadFile(std::string(LRP_SOURCE_DIR) + "/language/mysetup.ini")});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  g_root = argv[1];
  fuzz::Input none(nullptr, 0);
  fuzz::AnsweringPrompter prompter(none);
  DataFileSeeds();
  RadioImageSeeds();
  ExchangeSeeds();
  SettingsSeeds();
  return 0;
}
