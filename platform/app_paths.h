#pragma once
// The program's folder: the folder of the executable, or LRP_PROGRAM_DIR when it is set (tests
// point it at a temporary folder). The program's files are found relative to it.
#include <string>

namespace AppPaths {

// The program's folder, without a trailing "/".
std::string ProgramDir();
// ProgramDir() followed by a relative path ("/language/mysetup.ini" or "language/mysetup.ini").
std::string InProgramDir(const std::string& relative);
// Overrides the folder for the rest of the run (empty: back to the environment / executable).
void SetProgramDirForTesting(const std::string& dir);

}  // namespace AppPaths
