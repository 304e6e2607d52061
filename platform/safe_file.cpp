#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace SafeFile {
namespace {

ReadFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadFailure::Missing;
    case EACCES:
    case EPERM: return ReadFailure::Denied;
    case EISDIR: return ReadFailure::Folder;
    default: return ReadFailure::Unreadable;
  }
}

ReadFailure KindFailure(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return ReadFailure::None;
  return S_ISDIR(st.st_mode) ? ReadFailure::Folder : ReadFailure::NotRegular;
}

ReadResult Failed(ReadFailure failure) {
  ReadResult r;
  r.failure = failure;
  return r;
}

// Reads at most maxBytes of a regular file; with `whole`, a file larger than that is refused
// unread.
ReadResult Read(const std::string& path, std::size_t maxBytes, bool whole) {
  // A look at the name first: a device is never opened (opening some has effects of its own).
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Failed(FailureOf(errno));
  if (const ReadFailure kind = KindFailure(st); kind != ReadFailure::None) return Failed(kind);
  // Without blocking, in case the name was swapped for a named pipe in the meantime; what was
  // opened is checked again.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(FailureOf(errno));
  ReadResult r;
  if (::fstat(fd, &st) != 0) r.failure = ReadFailure::Unreadable;
  else r.failure = KindFailure(st);
  if (r.Ok()) r.fileSize = static_cast<std::uint64_t>(st.st_size);
  if (r.Ok() && whole && r.fileSize > maxBytes) r.failure = ReadFailure::TooLarge;
  if (!r.Ok()) {
    ::close(fd);
    return r;
  }
  // A regular file: reads may wait for the disk again.
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // Sized from the file (one byte more, so the end shows without growing), read straight in:
  // a data file opens without a chain of copies. A file whose size the system does not know in
  // advance (0) grows the buffer, never past the limit.
  // A whole-file read takes one byte past its limit: a file that turns out longer than its size
  // said (grown since, or of a size the system does not know) is refused, never cut short.
  const std::size_t limit = whole && maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  const std::uint64_t expected = r.fileSize > 0 ? r.fileSize + 1 : 4096;
  std::vector<std::uint8_t>& data = r.bytes;
  data.resize(static_cast<std::size_t>(std::min<std::uint64_t>(expected, limit)));
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) {
      if (used == limit) break;
      data.resize(std::min(limit, std::max<std::size_t>(data.size() * 2, 4096)));
    }
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return Failed(ReadFailure::Unreadable);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (used > maxBytes) return Failed(ReadFailure::TooLarge);
  data.resize(used);
  return r;
}

// The file a write to path replaces: path itself, or the end of the chain of symbolic links
// that starts there. False for a chain that does not end.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return false;
    link.resize(static_cast<std::size_t>(n));
    if (link.empty()) return false;
    if (link.front() == '/') {
      target = link;
    } else {
      const auto slash = target.rfind('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
    }
  }
  return false;
}

// Why a file could not be created or written in a folder, from the system's error.
WriteFailure WriteFailureOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::DiskFull;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::FolderDenied;
    case ELOOP: return WriteFailure::LinkLoop;
    case EISDIR: return WriteFailure::Folder;
    default: return WriteFailure::Unwritable;
  }
}

// Whether the user may replace the existing file: the system's answer for this user, and the
// file's own mode, so that a file nobody may write (0444) stays read-only for root too, who
// may write anything.
bool MayWrite(const std::string& target, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Creates a new file of a free name "target.XXXXXX" with the permissions given, less the
// user's umask (mkstemp would make every file 0600 whatever the umask); -1 with errno set.
int CreateTemp(const std::string& target, mode_t mode, std::string& temp) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target + '.';
    for (int i = 0; i < 6; ++i) temp += kChars[pick(random)];
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes the temporary for the file at `target` (links already followed).
WriteFailure WriteTemp(const std::string& target, const void* data, std::size_t size, std::string& temp) {
  // Only a regular file the user may write is replaced: a folder, a pipe or a device keeps its
  // name, a read-only file its contents.
  struct stat st {};
  const bool existed = ::lstat(target.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) return WriteFailure::Folder;
  if (existed && !S_ISREG(st.st_mode)) return WriteFailure::NotRegular;
  if (existed && !MayWrite(target, st)) return WriteFailure::ReadOnly;
  // A new file gets what the umask gives; a replacement starts with no more than the old
  // file's permissions, so its contents are never more open than the old file's were.
  int fd = CreateTemp(target, existed ? (st.st_mode & 0666) : 0666, temp);
  if (fd < 0) return WriteFailureOf(errno);
  const auto* p = static_cast<const char*>(data);
  std::size_t left = size;
  WriteFailure failure = WriteFailure::None;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = WriteFailureOf(errno);
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (existed && failure == WriteFailure::None) {
    // The replacement keeps the old file's owner where the user may give it (root may; a user
    // keeps a group of theirs) and its permission bits. A file system without owners or modes
    // still takes the data.
    (void)::fchown(fd, st.st_uid, st.st_gid);
    (void)::fchmod(fd, st.st_mode & 07777);
  }
  if (::close(fd) != 0 && failure == WriteFailure::None) failure = WriteFailureOf(errno);
  if (failure != WriteFailure::None) ::unlink(temp.c_str());
  return failure;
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

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) { return Read(path, maxBytes, false); }

ReadResult ReadRecord(const std::string& path, std::size_t size) {
  ReadResult r = Read(path, size, false);
  if (r.Ok() && r.bytes.size() < size) {
    r.failure = ReadFailure::Short;
    r.bytes.clear();
  }
  return r;
}

ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) { return Read(path, maxBytes, true); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

WriteResult WriteAll(const std::string& path, std::string_view bytes) {
  std::string target, temp;
  if (!FollowLinks(path, target)) return {WriteFailure::LinkLoop};
  if (const WriteFailure f = WriteTemp(target, bytes.data(), bytes.size(), temp); f != WriteFailure::None) return {f};
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {WriteFailureOf(error)};
  }
  return {};
}

WriteResult WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteAll(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

WriteFailure KeepFailure(ReadFailure readFailure) {
  switch (readFailure) {
    case ReadFailure::None:
    case ReadFailure::Missing:
    case ReadFailure::Short: return WriteFailure::None;
    case ReadFailure::Folder: return WriteFailure::Folder;
    case ReadFailure::NotRegular: return WriteFailure::NotRegular;
    case ReadFailure::TooLarge: return WriteFailure::TooLarge;
    case ReadFailure::Denied:
    case ReadFailure::Unreadable: break;
  }
  return WriteFailure::KeptUnreadable;
}

Batch::~Batch() {
  for (auto& [temp, target] : staged_) ::unlink(temp.c_str());
}

bool Batch::Stage(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const auto fail = [&](WriteFailure failure) {
    failure_ = failure;
    failedPath_ = path;
    return false;
  };
  std::string target, temp;
  if (!FollowLinks(path, target)) return fail(WriteFailure::LinkLoop);
  for (const auto& staged : staged_)
    if (staged.second == target) return fail(WriteFailure::SameTarget);
  if (const WriteFailure f = WriteTemp(target, bytes.data(), bytes.size(), temp); f != WriteFailure::None)
    return fail(f);
  staged_.emplace_back(temp, target);
  paths_.push_back(path);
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
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const auto& [temp, target] = staged_[i];
    if (ok) {
      Replaced r;
      r.target = target;
      r.existed = KeepOld(target, r.old);
      ok = std::rename(temp.c_str(), target.c_str()) == 0;
      if (ok) {
        done.push_back(std::move(r));
      } else {
        failure_ = WriteFailureOf(errno);
        failedPath_ = paths_[i];
        if (!r.old.empty()) ::unlink(r.old.c_str());
      }
    }
    if (!ok) ::unlink(temp.c_str());
  }
  staged_.clear();
  paths_.clear();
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
