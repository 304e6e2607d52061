#include "core/data_files.h"

#include <algorithm>
#include <filesystem>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/hyper_channel.h"
#include "core/language.h"
#include "core/test_data_hooks.h"
#include "platform/main_window_hooks.h"
#include "platform/prompter.h"
#include "platform/safe_file.h"

namespace ModPreFile {
namespace {

using ModGlobeV::ChannelList;
using ModGlobeV::DataImage;
using ModGlobeV::FileChannelList;
using ModGlobeV::FileImage;

void ShowFileError() {
  Prompter::MsgBox(ModFunLang::Current(ModFunLang::FileErrorText), Prompter::Buttons::Ok, Prompter::Icon::None);
}

bool IsChannelCount(int count) { return count >= 0 && count <= kMaxChannels; }

// The channels of a file being read: one list kept for every open, since allocating and freeing
// a list this size on each open makes the heap shrink and grow again.
ChannelArray& LoadBuffer() {
  static ChannelArray list;
  return list;
}

// Data read from files, held apart from the live records until they are complete.
struct LoadedData {
  ::DataImage image;
  ChannelArray* channels = &LoadBuffer();
  bool channelsShort = false;  // the channel file held fewer records than the count
};

// The channel file of the loaded image: the count is lowered to the complete records.
void LoadChannelsOf(const std::string& mainPath, LoadedData& data) {
  const int complete = LoadChannelFile(mainPath, data.image.ChannelCount, *data.channels);
  data.channelsShort = complete < data.image.ChannelCount;
  data.image.ChannelCount = static_cast<Integer>(complete);
}

// The loaded data become the baseline and the working data; working entries beyond the count
// are cleared so nothing of the previous data stays behind.
void TakeLoadedData(const LoadedData& data) {
  FileImage = data.image;
  FileChannelList = *data.channels;
  CopyImageToData();
  std::fill(ChannelList.begin() + ModShowFreFun::MemoryChannelCount(), ChannelList.end(), ChannelRecord{});
}

// A template's main record (its first 13,239 bytes) in the band variant in force, with its
// channels; false when it is missing, short or holds an impossible count.
bool ReadTemplate(const std::string& path, LoadedData& data) {
  const auto bytes = SafeFile::ReadAll(path);
  if (!bytes || !FromBytes(bytes->data(), std::min(bytes->size(), DataImage::kFileSize), data.image)) return false;
  if (!IsChannelCount(data.image.ChannelCount)) return false;
  data.image.BandVariant = ModMain::BandVariant;  // the template's own variant is not used
  LoadChannelsOf(path, data);
  return true;
}

}  // namespace

void CopyDataToImage() {
  ModTestData::TakeTestDataAsBaseline();
  DataImage.BandVariant = ModMain::BandVariant;
  FileImage = DataImage;
  const int count = ModShowFreFun::MemoryChannelCount();
  std::copy_n(ChannelList.begin(), count, FileChannelList.begin());
}

void CopyImageToData() {
  ModTestData::RestoreTestDataFromBaseline();
  DataImage = FileImage;
  ModMain::BandVariant = DataImage.BandVariant;
  SetBandVariant(ModMain::BandVariant);
  const int count = ModShowFreFun::MemoryChannelCount();
  std::copy_n(FileChannelList.begin(), count, ChannelList.begin());
}

void NewData() {
  ModDataDefine::InitAllData();
  MainWindow::Hooks().ReShowListByData();
}

std::string ChannelFileName(const std::string& mainPath) {
  return mainPath.substr(0, mainPath.size() < 3 ? 0 : mainPath.size() - 3) + "fre";
}

std::vector<std::uint8_t> ChannelFileBytes(const ChannelArray& list, int count) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(count) * ChannelRecord::kFileSize);
  ByteWriter w(out);
  for (int i = 0; i < count; ++i) Write(w, list[static_cast<std::size_t>(i)]);
  return out;
}

int LoadChannelFile(const std::string& mainPath, int count, ChannelArray& list) {
  list.fill(ChannelRecord{});
  const auto bytes = SafeFile::ReadAll(ChannelFileName(mainPath));
  if (!bytes) return 0;
  const int complete = std::min<int>(count, static_cast<int>(bytes->size() / ChannelRecord::kFileSize));
  for (int i = 0; i < complete; ++i)
    FromBytes(bytes->data() + static_cast<std::size_t>(i) * ChannelRecord::kFileSize, ChannelRecord::kFileSize,
              list[static_cast<std::size_t>(i)]);
  return complete;
}

bool WriteDataFile() {
  const std::string path = ModGlobeV::DataFileName;
  const std::string channelPath = ChannelFileName(path);

  // The new baseline, built on copies: it replaces the old one only when every file is written.
  ::DataImage image = DataImage;
  image.BandVariant = ModMain::BandVariant;
  const int count = ModShowFreFun::MemoryChannelCount();
  image.ChannelCount = static_cast<Integer>(count);
  const auto companion = ModTestData::SaveTestDataByDataFile(path);

  // The channel file, the companion, then the main file. A main file named like its own channel
  // file or companion would be overwritten by it; a target that is a folder would fail only
  // after the files before it were replaced.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  files.emplace_back(channelPath, ChannelFileBytes(ChannelList, count));
  if (companion) files.emplace_back(companion->path, companion->bytes);
  files.emplace_back(path, ToBytes(image));
  bool ok = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    if (std::filesystem::is_directory(files[i].first, ec)) ok = false;
    for (std::size_t j = 0; j < i; ++j)
      if (files[j].first == files[i].first) ok = false;
  }
  if (ok) {
    SafeFile::Batch batch;
    for (const auto& [target, bytes] : files) ok = ok && batch.Stage(target, bytes);
    ok = ok && batch.Commit();
  }
  if (!ok) {
    ShowFileError();
    return false;
  }

  DataImage.BandVariant = image.BandVariant;
  FileImage = image;
  std::copy_n(ChannelList.begin(), count, FileChannelList.begin());
  ModTestData::TakeTestDataAsBaseline();
  ModGlobeV::IsUntitled = false;
  return true;
}

bool ReadDataFile(const std::string& path) {
  // A data file is known by its length: any other file is refused before it is read, however
  // large it is.
  std::error_code ec;
  const auto length = std::filesystem::file_size(path, ec);
  if (!ec && length != DataImage::kFileSize && length != DataImageV100::kFileSize) {
    Prompter::MsgBox("Unknown file!", Prompter::Buttons::Ok, Prompter::Icon::None);
    return false;
  }
  const auto bytes = SafeFile::ReadAll(path);
  if (!bytes) {
    ShowFileError();
    return false;
  }
  LoadedData data;
  if (bytes->size() == DataImage::kFileSize) {
    FromBytes(*bytes, data.image);
  } else if (bytes->size() == DataImageV100::kFileSize) {
    DataImageV100 old;
    FromBytes(*bytes, old);
    ModHyperChannel::ConvertV100Data("V100", old, data.image);
  } else {
    Prompter::MsgBox("Unknown file!", Prompter::Buttons::Ok, Prompter::Icon::None);
    return false;
  }
  if (!IsChannelCount(data.image.ChannelCount)) {
    ShowFileError();
    return false;
  }
  LoadChannelsOf(path, data);

  // Everything was read: only now does the file reach the live records.
  ModTestData::LoadTestDataByDataFile(path);
  TakeLoadedData(data);
  ModGlobeV::DataFileName = path;
  ModGlobeV::IsUntitled = false;
  MainWindow::Hooks().ReShowListByData();
  if (data.channelsShort) ShowFileError();
  return true;
}

void LoadModelTemplate(const std::string& path) {
  LoadedData data;
  if (!ReadTemplate(path, data)) {
    CopyDataToImage();
    return;
  }
  if (ModGlobeV::FactoryFres == 0 && ModGlobeV::IsInitializing == 0) {
    // Only channels 1 to 4 survive, in their file order.
    auto& list = *data.channels;
    const auto end = std::remove_if(list.begin(), list.begin() + data.image.ChannelCount,
                                    [](const ChannelRecord& c) { return c.Number > 4; });
    std::fill(end, list.end(), ChannelRecord{});
    data.image.ChannelCount = static_cast<Integer>(end - list.begin());
  }
  ModTestData::LoadTestDataByDataFile(path);
  TakeLoadedData(data);
}

void LoadBaseTemplate(const std::string& path) {
  LoadedData data;
  if (!ReadTemplate(path, data)) {
    CopyDataToImage();
    return;
  }
  ModTestData::LoadTestDataByDataFile(path);
  TakeLoadedData(data);
  DataImage.ChannelCount = 0;
  ModDataDefine::AddFirstChannel();
  CopyDataToImage();
}

}  // namespace ModPreFile
