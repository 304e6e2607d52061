// Opening a data file: any main file and channel file, of any length and content, as File > Open
// and the model templates read them. A file the program opened and saved again must open again
// and save to the same bytes.
//
// Input: language and code page; how the main file is read (open, model template, base
// template); the main file's length (the current layout, the older one, or any length up to
// 65,535); whether the channel file is there; the main file's bytes (zeros after the input's
// end); the channel file is the rest.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/data_files.h"
#include "core/records.h"
#include "fuzz_support.h"

namespace {

// Saves the working data as `path`; the bytes of the main file and the channel file.
std::pair<fuzz::Bytes, fuzz::Bytes> SaveAs(const std::string& path) {
  ModGlobeV::DataFileName = path;
  if (!ModPreFile::WriteDataFile()) std::abort();  // a plain file in our own folder
  return {fuzz::ReadFile(path), fuzz::ReadFile(ModPreFile::ChannelFileName(path))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  fuzz::AnsweringPrompter prompter(in);
  fuzz::InitProgramState(in);
  const int reader = in.Pick(3);
  std::size_t length = DataImage::kFileSize;
  switch (in.Pick(3)) {
    case 1: length = DataImageV100::kFileSize; break;
    case 2: length = static_cast<std::size_t>(in.Word()); break;
    default: break;
  }
  const bool channelFile = in.Pick(4) != 0;
  fuzz::Bytes main = in.Take(length);
  main.resize(length);

  const std::string path = fuzz::Folder().File("fuzz.dat");
  const std::string channelPath = ModPreFile::ChannelFileName(path);
  fuzz::WriteFile(path, main);
  std::filesystem::remove(channelPath);
  if (channelFile) fuzz::WriteFile(channelPath, in.Rest());

  switch (reader) {
    case 0:
      if (!ModPreFile::ReadDataFile(path)) return 0;
      break;
    case 1: ModPreFile::LoadModelTemplate(path); break;
    default: ModPreFile::LoadBaseTemplate(path); break;
  }
  ModPreFile::IsDataModified();

  // What the program wrote it reads back, and writes again unchanged.
  const auto first = SaveAs(fuzz::Folder().File("first.dat"));
  if (!ModPreFile::ReadDataFile(fuzz::Folder().File("first.dat"))) std::abort();
  if (SaveAs(fuzz::Folder().File("second.dat")) != first) std::abort();
  return 0;
}
