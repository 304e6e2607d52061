#pragma once
// Every file the program reads or writes goes through here.
//
// Reading: the file is opened without blocking and read only when it is a regular file (a
// named pipe, a device or a folder is refused before a byte is read, so nothing can hold the
// program up or feed it without end), and never past the number of bytes the caller's format
// needs.
//
// Writing: a write goes to a temporary beside the target and is renamed over it, so a failed
// write never destroys what was there. A target that is a symbolic link is followed: the file
// it points at is replaced and the link stays. A file the user may not write is not replaced
// (also for root: a file without any write permission is read-only for everybody); a replaced
// file keeps its permissions, and a new one gets those the user's umask gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SafeFile {

// Why a file was not read.
enum class ReadFailure {
  None,
  Missing,     // no such file
  Denied,      // no permission to read it
  Folder,      // a folder
  NotRegular,  // a named pipe, a device or a socket
  Short,       // fewer bytes than the record asked for
  TooLarge,    // more bytes than a whole-file read allows
  Unreadable,  // any other error while opening or reading
};

struct ReadResult {
  ReadFailure failure = ReadFailure::None;
  std::vector<std::uint8_t> bytes;  // at most the limit asked for; empty on a failure
  std::uint64_t fileSize = 0;       // the file's size when it was opened
  bool Ok() const { return failure == ReadFailure::None; }
};

// The first bytes of a regular file, at most maxBytes of them (fewer when the file is shorter).
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);
// Record 1 of a file of fixed-length records: its first `size` bytes, Short when it holds fewer.
// Bytes after the record are never read. For Setting.ini, BatchFun.ini, the test-data files,
// the main record of a template and the 1,400-byte communication-book files.
ReadResult ReadRecord(const std::string& path, std::size_t size);
// The whole file; TooLarge when it is larger than maxBytes (unread when its size says so).
ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

// A regular file (or a link to one) is there.
bool Exists(const std::string& path);

// Why a file was not written.
enum class WriteFailure {
  None,
  LinkLoop,      // a symbolic link that leads to no end
  Folder,        // the target is a folder
  NotRegular,    // the target is a named pipe, a device or a socket
  ReadOnly,      // the target may not be written
  NoFolder,      // the folder it goes in is not there
  FolderDenied,  // no permission to create a file in its folder
  DiskFull,      // no space left (or the user's quota used up)
  SameTarget,    // a batch names the same file twice
  KeptUnreadable,  // the part of an existing file that must be kept cannot be read
  TooLarge,        // an existing file whose part must be kept is too large to be kept
  Unwritable,      // any other error while writing
};

struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  bool Ok() const { return failure == WriteFailure::None; }
  operator bool() const { return Ok(); }  // NOLINT: callers test a write as a bool
};

// Replaces the file with the bytes; a failure (the old file untouched) says why, also when the
// target is there but is not a regular file or may not be written.
WriteResult WriteAll(const std::string& path, std::string_view bytes);
WriteResult WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The failure of a write that must first read the existing file, to keep part of it, when that
// read failed (None for a file that read or was not there).
WriteFailure KeepFailure(ReadFailure readFailure);

// Several files replaced together: every temporary is written first, then renamed in the
// order given. A failure while writing the temporaries leaves every target untouched.
class Batch {
 public:
  ~Batch();
  // Writes the temporary of one target; false on failure, and when the target (after its links)
  // is one already staged: two files written to one place would lose the first.
  bool Stage(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // Renames every staged temporary over its target, in order; false when a rename failed, after
  // the targets already replaced were put back (where the file system keeps hard links).
  bool Commit();
  // After a failed Stage or Commit: why, and the path (as the caller gave it) that failed.
  WriteFailure Failure() const { return failure_; }
  const std::string& FailedPath() const { return failedPath_; }

 private:
  std::vector<std::pair<std::string, std::string>> staged_;  // temporary, target
  std::vector<std::string> paths_;                           // the caller's path of each staged target
  WriteFailure failure_ = WriteFailure::None;
  std::string failedPath_;
};

}  // namespace SafeFile
