// Writes the model templates VZ714KR_0.dat and VZ714KR_1.dat, with their channel files, into
// the folder given: the program's own defaults in band variant 0 and 1 with channels 1 to 4 on
// frequencies the variant can transmit on. The build places them in Init/ beside the program.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/globals.h"

namespace {

struct TemplateChannels {
  Integer variant;
  const char* frequencies[3];  // channels 2, 3, 4 (channel 1 is the default on 430 MHz)
};

constexpr TemplateChannels kTemplates[] = {
    {0, {"145.5", "438.5", "146.52"}},
    {1, {"145", "435", "144.8"}},
};

bool WriteTemplate(const std::string& folder, const TemplateChannels& t) {
  ModMain::BandVariant = t.variant;
  ModPreFile::SetBandVariant(t.variant);
  // New data without a template.
  ModDataDefine::InitDataBlocks();
  ModGlobeV::DataImage.ChannelCount = 0;
  ModDataDefine::InitFrequencyList();
  ModDataDefine::AddFirstChannel();
  for (Integer n = 2; n <= 4; ++n) ModDataDefine::AddDefaultChannel(n, t.frequencies[n - 2], 0, 0);
  ModGlobeV::DataFileName = folder + "/VZ714KR_" + std::to_string(t.variant) + ".dat";
  return ModPreFile::WriteDataFile();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: template_gen <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& t : kTemplates) {
    if (!WriteTemplate(folder, t)) {
      std::fprintf(stderr, "template_gen: cannot write %s\n", ModGlobeV::DataFileName.c_str());
      return 1;
    }
  }
  return 0;
}
