#pragma once
// A temporary program folder holding the real language files, selected for the test's run.
#include <filesystem>
#include <string>

#include "platform/app_paths.h"
#include "platform/profile_ini.h"
#include "temp_dir.h"

#ifndef LRP_SOURCE_DIR
#error "LRP_SOURCE_DIR must be defined by the build"
#endif

class ProgramDir : public TempDir {
 public:
  ProgramDir() {
    std::filesystem::create_directories(File("language"));
    for (const char* f : {"english.ini", "chinese.ini"})
      std::filesystem::copy_file(std::string(LRP_SOURCE_DIR) + "/language/" + f, File(std::string("language/") + f));
    AppPaths::SetProgramDirForTesting(path());
    ProfileIni::ClearCache();
  }
  ~ProgramDir() {
    AppPaths::SetProgramDirForTesting("");
    ProfileIni::ClearCache();
  }
};
