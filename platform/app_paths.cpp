/*
 * Finds the program's folder in this order: the test override, a non-empty LRP_PROGRAM_DIR, then
 * the folder of the running executable; InProgramDir joins a relative path onto that folder.
 */
#include "platform/app_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace AppPaths {
namespace {
std::string g_override;

std::string ExecutableDir() {
  std::vector<char> buf(4096);
  // readlink writes no terminating NUL, so the string is cut at n; on failure the current
  // directory "." is used.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), static_cast<std::size_t>(n));
  // Keeps everything before the last '/', e.g. "/opt/x/bin/prog" gives "/opt/x/bin".
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string StripSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}
}  // namespace

std::string ProgramDir() {
  if (!g_override.empty()) return StripSlash(g_override);
  if (const char* env = std::getenv("LRP_PROGRAM_DIR"); env && *env) return StripSlash(env);
  return ExecutableDir();
}

std::string InProgramDir(const std::string& relative) {
  std::string rel = relative;
  // Backslashes become slashes, so "language\mysetup.ini" also resolves.
  for (auto& c : rel)
    if (c == '\\') c = '/';
  if (!rel.empty() && rel.front() == '/') return ProgramDir() + rel;
  return ProgramDir() + "/" + rel;
}

void SetProgramDirForTesting(const std::string& dir) { g_override = dir; }

}  // namespace AppPaths
