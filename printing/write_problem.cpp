/*
 * Explains a failed write by probing the target path and then its folder, returning the first
 * matching reason in the current language. The order of the checks decides which reason wins.
 */
#include "printing/write_problem.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>

#include "printing/mod_print.h"

namespace ModPrint {

namespace {

namespace fs = std::filesystem;

std::string Say(const char* english, const char* chinese) { return PrintText({"", english, chinese}); }

}  // namespace

std::string WriteProblem(const std::string& path, std::uintmax_t size) {
  std::error_code ec;
  // The error code keeps a missing or unreadable path from throwing; the status then reports no
  // file, and the checks on the target are skipped.
  const fs::file_status target = fs::status(path, ec);
  if (fs::is_directory(target)) return Say("It is a folder.", "它是一个文件夹。");
  if (fs::exists(target) && !fs::is_regular_file(target)) return Say("It is not a regular file.", "它不是普通文件。");
  if (fs::exists(target) && access(path.c_str(), W_OK) != 0)
    return Say("You are not allowed to write to this file.", "没有写入此文件的权限。");
  fs::path folder = fs::path(path).parent_path();
  // A bare file name has an empty parent, which stands for the working folder.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) return Say("Its folder does not exist.", "其所在文件夹不存在。");
  if (access(folder.c_str(), W_OK) != 0)
    return Say("You are not allowed to write to its folder.", "没有写入其所在文件夹的权限。");
  struct statvfs space {};
  // Free space is the blocks available to unprivileged users times the fragment size; 1000 blocks
  // of 4096 bytes give 4096000. A failing statvfs skips this check.
  if (statvfs(folder.c_str(), &space) == 0 && static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize < size)
    return Say("The disk is full.", "磁盘已满。");
  return Say("It could not be written.", "无法写入该文件。");
}

}  // namespace ModPrint
