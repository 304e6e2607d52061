#include "core/data_files.h"

#include <algorithm>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/defaults.h"
#include "core/file_problems.h"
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

using FileProblems::FileKind;
using FileProblems::ShowFileError;

bool IsChannelCount(int count) { return count >= 0 && count <= kMaxChannels; }

// The line below "file error." that says what is wrong with a channel file.
std::string ChannelFileProblem(const std::string& file, const ChannelFileRead& read, int count) {
  const std::string have = std::to_string(read.complete), need = std::to_string(count);
  using F = SafeFile::ReadFailure;
  switch (read.failure) {
    case F::Missing:
      return FileProblems::AboutFile(file, FileKind::ChannelFile, "is missing: the data opened without memory channels.",
                                     "不存在：数据已打开，但没有存储信道。");
    case F::Short:
      return FileProblems::AboutFile(file, FileKind::ChannelFile,
                                     "is incomplete: it holds " + have + " of the " + need + " channels.",
                                     "不完整：只含 " + have + " 个信道，应有 " + need + " 个。");
    case F::TooLarge: return FileProblems::ReadProblem(file, F::Unreadable, FileKind::ChannelFile);
    default: return FileProblems::ReadProblem(file, read.failure, FileKind::ChannelFile);
  }
}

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
};

// The loaded data become the baseline and the working data; working entries beyond the count
// are cleared so nothing of the previous data stays behind.
void TakeLoadedData(const LoadedData& data) {
  FileImage = data.image;
  FileChannelList = *data.channels;
  CopyImageToData();
  std::fill(ChannelList.begin() + ModShowFreFun::MemoryChannelCount(), ChannelList.end(), ChannelRecord{});
}

// A template's main record (its first 13,239 bytes) in the band variant in force, with the
// complete records of its channel file; false when it is missing, short or holds an impossible
// count.
bool ReadTemplate(const std::string& path, LoadedData& data) {
  const SafeFile::ReadResult file = SafeFile::ReadRecord(path, DataImage::kFileSize);
  if (!file.Ok() || !FromBytes(file.bytes, data.image)) return false;
  if (!IsChannelCount(data.image.ChannelCount)) return false;
  data.image.BandVariant = ModMain::BandVariant;  // the template's own variant is not used
  const ChannelFileRead channels = LoadChannelFile(path, data.image.ChannelCount, *data.channels);
  data.image.ChannelCount = static_cast<Integer>(channels.complete);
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

ChannelFileRead LoadChannelFile(const std::string& mainPath, int count, ChannelArray& list) {
  list.fill(ChannelRecord{});
  if (count <= 0) return {};  // no channels: nothing to read, whatever the file is
  const auto need = static_cast<std::size_t>(count) * ChannelRecord::kFileSize;
  // Records beyond the count are never read: a huge file costs no more than the channels.
  const SafeFile::ReadResult file = SafeFile::ReadRegularFile(ChannelFileName(mainPath), need);
  ChannelFileRead read{file.failure, static_cast<int>(file.bytes.size() / ChannelRecord::kFileSize)};
  for (int i = 0; i < read.complete; ++i)
    FromBytes(file.bytes.data() + static_cast<std::size_t>(i) * ChannelRecord::kFileSize, ChannelRecord::kFileSize,
              list[static_cast<std::size_t>(i)]);
  if (read.failure == SafeFile::ReadFailure::None && read.complete < count) read.failure = SafeFile::ReadFailure::Short;
  return read;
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
  // file or companion (or a link to it) is refused while staging, as is a target that is not a
  // regular file, before any file is replaced.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  files.emplace_back(channelPath, ChannelFileBytes(ChannelList, count));
  if (companion) files.emplace_back(companion->path, companion->bytes);
  files.emplace_back(path, ToBytes(image));
  bool ok = true;
  std::string problem;
  {
    SafeFile::Batch batch;
    for (const auto& [target, bytes] : files) ok = ok && batch.Stage(target, bytes);
    ok = ok && batch.Commit();
    if (!ok) {
      const std::string& failed = batch.FailedPath();
      const FileKind kind = failed == path          ? FileKind::DataFile
                            : failed == channelPath ? FileKind::ChannelFile
                                                    : FileKind::File;
      problem = FileProblems::WriteProblem(failed, batch.Failure(), kind);
    }
  }
  if (!ok) {
    ShowFileError(problem);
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
  const SafeFile::ReadResult file = SafeFile::ReadWholeFile(path, DataImage::kFileSize);
  const std::size_t length = file.bytes.size();
  if (file.failure == SafeFile::ReadFailure::TooLarge ||
      (file.Ok() && length != DataImage::kFileSize && length != DataImageV100::kFileSize)) {
    Prompter::MsgBox("Unknown file!", Prompter::Buttons::Ok, Prompter::Icon::None);
    return false;
  }
  if (!file.Ok()) {
    ShowFileError(FileProblems::ReadProblem(path, file.failure, FileKind::DataFile));
    return false;
  }
  LoadedData data;
  if (length == DataImage::kFileSize) {
    FromBytes(file.bytes, data.image);
  } else {
    DataImageV100 old;
    FromBytes(file.bytes, old);
    ModHyperChannel::ConvertV100Data("V100", old, data.image);
  }
  if (!IsChannelCount(data.image.ChannelCount)) {
    const std::string count = std::to_string(data.image.ChannelCount), most = std::to_string(kMaxChannels);
    ShowFileError(FileProblems::AboutFile(
        path, FileKind::DataFile,
        "is damaged: its number of memory channels (" + count + ") is not between 0 and " + most + ".",
        "已损坏：其中的存储信道数（" + count + "）不在 0 到 " + most + " 之间。"));
    return false;
  }
  // Only two band tables exist; an unknown variant would otherwise name a template and be saved.
  if (data.image.BandVariant != 0 && data.image.BandVariant != 1) data.image.BandVariant = 0;

  // A channel file that is there but cannot be read whole refuses the open: going on with fewer
  // channels would let the next save drop the ones the file still holds. A missing one loses
  // nothing on disk, so the main file opens without memory channels.
  const int count = data.image.ChannelCount;
  const ChannelFileRead channels = LoadChannelFile(path, count, *data.channels);
  const bool channelsMissing = channels.failure == SafeFile::ReadFailure::Missing;
  if (channels.failure != SafeFile::ReadFailure::None && !channelsMissing) {
    ShowFileError(ChannelFileProblem(ChannelFileName(path), channels, count));
    return false;
  }
  if (channelsMissing) data.image.ChannelCount = 0;

  // Everything was read: only now does the file reach the live records.
  ModTestData::LoadTestDataByDataFile(path);
  TakeLoadedData(data);
  ModGlobeV::DataFileName = path;
  ModGlobeV::IsUntitled = false;
  MainWindow::Hooks().ReShowListByData();
  if (channelsMissing) ShowFileError(ChannelFileProblem(ChannelFileName(path), channels, count));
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
