#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace SafeFile {
namespace {

bool WriteTemp(const std::string& path, const void* data, std::size_t size, std::string& temp) {
  temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const auto* p = static_cast<const char*>(data);
  std::size_t left = size;
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Keep the permissions of the file being replaced, else the usual ones.
  struct stat st {};
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  if (ok) (void)::fchmod(fd, mode);  // a file system without modes still takes the data
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Keeps the file at path under a new name beside it (a hard link, so the file itself never
// moves); old receives that name, or stays empty when no link could be made. True when a file
// was there.
bool KeepOld(const std::string& path, std::string& old) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  for (int attempt = 0; attempt < 5 && old.empty(); ++attempt) {
    std::string name = path + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) break;
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(path.c_str(), name.c_str()) == 0) old = name;
    else if (errno != EEXIST) break;
  }
  return true;
}

}  // namespace

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Sized from the file (one byte more, so the end shows without growing), read straight in:
  // a data file opens without a chain of copies.
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::vector<std::uint8_t> data(regular ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(data.size() * 2);
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(used);
  return data;
}

bool WriteAll(const std::string& path, std::string_view bytes) {
  std::string temp;
  if (!WriteTemp(path, bytes.data(), bytes.size(), temp)) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteAll(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Batch::~Batch() {
  for (auto& [temp, target] : staged_) ::unlink(temp.c_str());
}

bool Batch::Stage(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string temp;
  if (!WriteTemp(path, bytes.data(), bytes.size(), temp)) return false;
  staged_.emplace_back(temp, path);
  return true;
}

bool Batch::Commit() {
  // What each rename replaced: a hard link to the old file (none when the target was new, or
  // when the file system has no links and the old file cannot be kept).
  struct Replaced {
    std::string target;
    bool existed = false;
    std::string old;
  };
  std::vector<Replaced> done;
  bool ok = true;
  for (auto& [temp, target] : staged_) {
    if (ok) {
      Replaced r;
      r.target = target;
      r.existed = KeepOld(target, r.old);
      ok = std::rename(temp.c_str(), target.c_str()) == 0;
      if (ok)
        done.push_back(std::move(r));
      else if (!r.old.empty())
        ::unlink(r.old.c_str());
    }
    if (!ok) ::unlink(temp.c_str());
  }
  staged_.clear();
  // A later failure puts back what the earlier renames replaced: files that belong together are
  // never left half old, half new.
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    if (ok) {
      if (!it->old.empty()) ::unlink(it->old.c_str());
    } else if (!it->old.empty()) {
      std::rename(it->old.c_str(), it->target.c_str());
    } else if (!it->existed) {
      ::unlink(it->target.c_str());
    }
  }
  return ok;
}

}  // namespace SafeFile
