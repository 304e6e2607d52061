#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bounded_call.h"
#include "temp_dir.h"

namespace {

using SafeFile::ReadFailure;
using SafeFile::WriteFailure;
namespace fs = std::filesystem;

std::string Text(const SafeFile::ReadResult& r) { return {r.bytes.begin(), r.bytes.end()}; }

}  // namespace

TEST(SafeFile, ReplacesAndReads) {
  TempDir dir;
  const auto path = dir.File("a.bin");
  EXPECT_EQ(SafeFile::ReadWholeFile(path, 100).failure, ReadFailure::Missing);
  EXPECT_FALSE(SafeFile::Exists(path)) << "a read never creates the file";
  ASSERT_TRUE(SafeFile::WriteAll(path, std::string("one")));
  ASSERT_TRUE(SafeFile::WriteAll(path, std::string("two!")));
  EXPECT_EQ(dir.Read("a.bin"), "two!");
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "a.bin") << "no temporary left";
}

// Whole files of any size come back byte for byte; a folder is not a file to read.
TEST(SafeFile, ReadsWholeFilesOnly) {
  TempDir dir;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{200000}}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    dir.Write("f.bin", bytes);
    const auto read = SafeFile::ReadWholeFile(dir.File("f.bin"), 200000);
    ASSERT_TRUE(read.Ok()) << size;
    EXPECT_EQ(Text(read), bytes) << size;
  }
  // A file whose size the system does not know in advance.
  const auto status = SafeFile::ReadWholeFile("/proc/self/status", 1 << 16);
  ASSERT_TRUE(status.Ok());
  EXPECT_EQ(Text(status).rfind("Name:", 0), 0u);
  // Such a file longer than the limit is refused, not passed off whole by its first bytes.
  const auto cut = SafeFile::ReadWholeFile("/proc/self/status", 16);
  EXPECT_EQ(cut.failure, ReadFailure::TooLarge);
  EXPECT_TRUE(cut.bytes.empty());
  std::filesystem::create_directories(dir.File("folder"));
  EXPECT_EQ(SafeFile::ReadWholeFile(dir.File("folder"), 100).failure, ReadFailure::Folder);
}

TEST(SafeFile, AFailedBatchLeavesEveryTargetUntouched) {
  TempDir dir;
  dir.Write("a.fre", std::string("old channels"));
  dir.Write("blocker", std::string("a file where a folder should be"));
  {
    SafeFile::Batch batch;
    ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
    EXPECT_FALSE(batch.Stage(dir.File("blocker/a.dat"), {'n', 'e', 'w'}));
  }  // abandoned without Commit
  EXPECT_EQ(dir.Read("a.fre"), "old channels");
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2) << "the abandoned temporary is removed";
}

// A rename that fails after earlier ones succeeded puts the earlier targets back, so files that
// belong together are never left half old, half new.
TEST(SafeFile, AFailedCommitPutsBackWhatItReplaced) {
  TempDir dir;
  const auto names = [&dir] {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  dir.Write("a.fre", std::string("old channels"));
  {
    SafeFile::Batch batch;
    ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
    ASSERT_TRUE(batch.Stage(dir.File("a.ted"), {'n', 'e', 'w'}));
    ASSERT_TRUE(batch.Stage(dir.File("a.dat"), {'n', 'e', 'w'}));
    // A folder where the last file goes, made after staging (staging refuses one): its rename fails.
    std::filesystem::create_directories(dir.File("a.dat/x"));
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(dir.Read("a.fre"), "old channels");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.fre"})) << "the new a.ted and every temporary are gone";

  // A commit that succeeds leaves only the targets.
  SafeFile::Batch batch;
  ASSERT_TRUE(batch.Stage(dir.File("a.fre"), {'n', 'e', 'w'}));
  ASSERT_TRUE(batch.Stage(dir.File("b.dat"), {'b'}));
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(dir.Read("a.fre"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.fre", "b.dat"}));
}

// Every reader refuses what is not a regular file without waiting on it and without reading a
// byte: a named pipe (opening it would wait for a writer), a device that never ends and one that
// is empty, a folder; a link to a regular file is read as the file.
TEST(SafeFile, ReadsOnlyRegularFilesAndNeverBlocks) {
  TempDir dir;
  dir.Write("real.bin", std::string("0123456789"));
  fs::create_symlink("real.bin", dir.File("link.bin"));
  fs::create_symlink("nowhere.bin", dir.File("dangling.bin"));
  ::mkfifo(dir.File("pipe").c_str(), 0644);
  fs::create_directories(dir.File("folder"));
  const struct {
    std::string path;
    ReadFailure failure;
  } cases[] = {
      {dir.File("pipe"), ReadFailure::NotRegular},  {"/dev/zero", ReadFailure::NotRegular},
      {"/dev/null", ReadFailure::NotRegular},       {dir.File("folder"), ReadFailure::Folder},
      {dir.File("missing"), ReadFailure::Missing},  {dir.File("dangling.bin"), ReadFailure::Missing},
      {dir.File("link.bin"), ReadFailure::None},
  };
  using Reader = SafeFile::ReadResult (*)(const std::string&, std::size_t);
  const std::pair<const char*, Reader> readers[] = {{"regular file", SafeFile::ReadRegularFile},
                                                    {"record", SafeFile::ReadRecord},
                                                    {"whole file", SafeFile::ReadWholeFile}};
  for (const auto& c : cases) {
    for (const auto& [name, reader] : readers) {
      SCOPED_TRACE(c.path + ", " + name);
      const Reader read = reader;  // clang before 16 lets no lambda capture a structured binding
      const auto r = Within([&c, read] { return read(c.path, 10); });
      ASSERT_TRUE(r.has_value()) << "the read blocked";
      EXPECT_EQ(r->failure, c.failure);
      EXPECT_EQ(Text(*r), c.failure == ReadFailure::None ? "0123456789" : "");
    }
  }
}

// A reader takes no more than its limit: a record is the start of a longer file, a whole-file
// read refuses a file above its limit before reading it, and a file of a terabyte costs no more
// than the bytes asked for.
TEST(SafeFile, ReadsAtMostItsLimit) {
  TempDir dir;
  dir.Write("f.bin", std::string("0123456789"));
  dir.Write("huge.bin", std::string("abcdef"));
  std::error_code ec;
  fs::resize_file(dir.File("huge.bin"), std::uintmax_t{1} << 40, ec);  // sparse
  const bool huge = !ec;
  const struct {
    const char* what;
    std::function<SafeFile::ReadResult()> read;
    ReadFailure failure;
    std::string bytes;
  } cases[] = {
      {"first bytes", [&] { return SafeFile::ReadRegularFile(dir.File("f.bin"), 4); }, ReadFailure::None, "0123"},
      {"all of a shorter file", [&] { return SafeFile::ReadRegularFile(dir.File("f.bin"), 50); }, ReadFailure::None,
       "0123456789"},
      {"nothing", [&] { return SafeFile::ReadRegularFile(dir.File("f.bin"), 0); }, ReadFailure::None, ""},
      {"a record", [&] { return SafeFile::ReadRecord(dir.File("f.bin"), 3); }, ReadFailure::None, "012"},
      {"a record of the whole file", [&] { return SafeFile::ReadRecord(dir.File("f.bin"), 10); }, ReadFailure::None,
       "0123456789"},
      {"a record longer than the file", [&] { return SafeFile::ReadRecord(dir.File("f.bin"), 11); }, ReadFailure::Short,
       ""},
      {"a whole file at its limit", [&] { return SafeFile::ReadWholeFile(dir.File("f.bin"), 10); }, ReadFailure::None,
       "0123456789"},
      {"a whole file above its limit", [&] { return SafeFile::ReadWholeFile(dir.File("f.bin"), 9); },
       ReadFailure::TooLarge, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = c.read();
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(Text(r), c.bytes);
    EXPECT_LE(r.bytes.capacity(), std::max<std::size_t>(c.bytes.size(), 11)) << "no room taken beyond the file";
    EXPECT_EQ(r.fileSize, 10u);
  }
  if (!huge) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
  const auto head = Within([&] { return SafeFile::ReadRegularFile(dir.File("huge.bin"), 15 * 91); });
  ASSERT_TRUE(head.has_value()) << "the whole file was read";
  EXPECT_EQ(head->bytes.size(), 15u * 91u);
  EXPECT_EQ(Text(*head).substr(0, 6), "abcdef");
  EXPECT_EQ(head->fileSize, std::uint64_t{1} << 40);
  const auto whole = Within([&] { return SafeFile::ReadWholeFile(dir.File("huge.bin"), 1 << 20); });
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->failure, ReadFailure::TooLarge);
  EXPECT_TRUE(whole->bytes.empty());
}

// A write through a symbolic link (to a file, to a name not there yet, through a chain of links)
// replaces the file it points at; the link stays a link.
TEST(SafeFile, WritesThroughLinksAndKeepsThem) {
  TempDir dir;
  fs::create_directories(dir.File("real"));
  dir.Write("real/a.dat", std::string("old"));
  fs::create_symlink("real/a.dat", dir.File("a.dat"));
  fs::create_symlink(dir.File("real/b.dat"), dir.File("b.dat"));  // absolute, to a file not there yet
  fs::create_symlink("a.dat", dir.File("chain.dat"));             // chain.dat -> a.dat -> real/a.dat
  fs::create_symlink("loop2", dir.File("loop1"));
  fs::create_symlink("loop1", dir.File("loop2"));

  ASSERT_TRUE(SafeFile::WriteAll(dir.File("a.dat"), std::string("new")));
  EXPECT_TRUE(fs::is_symlink(dir.File("a.dat")));
  EXPECT_EQ(dir.Read("real/a.dat"), "new");
  ASSERT_TRUE(SafeFile::WriteAll(dir.File("b.dat"), std::string("bee")));
  EXPECT_TRUE(fs::is_symlink(dir.File("b.dat")));
  EXPECT_EQ(dir.Read("real/b.dat"), "bee");
  {
    SafeFile::Batch batch;
    ASSERT_TRUE(batch.Stage(dir.File("chain.dat"), {'c'}));
    EXPECT_FALSE(batch.Stage(dir.File("a.dat"), {'a'})) << "two names of one file in one batch";
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_TRUE(fs::is_symlink(dir.File("chain.dat")));
  EXPECT_TRUE(fs::is_symlink(dir.File("a.dat")));
  EXPECT_EQ(dir.Read("real/a.dat"), "c");
  EXPECT_FALSE(SafeFile::WriteAll(dir.File("loop1"), std::string("x")));
  EXPECT_TRUE(fs::is_symlink(dir.File("loop1")));
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::recursive_directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 8) << "no temporary left";
}

// Only a regular file is replaced, and each refusal says why; nothing is left behind.
TEST(SafeFile, SaysWhyAWriteWasRefused) {
  TempDir dir;
  ::mkfifo(dir.File("pipe").c_str(), 0644);
  fs::create_directories(dir.File("folder"));
  dir.Write("plain", std::string("x"));
  fs::create_symlink("loop2", dir.File("loop1"));
  fs::create_symlink("loop1", dir.File("loop2"));
  const struct {
    const char* name;
    WriteFailure failure;
  } cases[] = {
      {"pipe", WriteFailure::NotRegular},  {"folder", WriteFailure::Folder},
      {"loop1", WriteFailure::LinkLoop},   {"missing/f.bin", WriteFailure::NoFolder},
      {"plain/f.bin", WriteFailure::NoFolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafeFile::WriteAll(dir.File(c.name), std::string("x")).failure, c.failure);
    SafeFile::Batch batch;
    EXPECT_FALSE(batch.Stage(dir.File(c.name), {'x'}));
    EXPECT_EQ(batch.Failure(), c.failure);
    EXPECT_EQ(batch.FailedPath(), dir.File(c.name));
  }
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
  SafeFile::Batch batch;
  ASSERT_TRUE(batch.Stage(dir.File("plain"), {'1'}));
  EXPECT_FALSE(batch.Stage(dir.File("plain"), {'2'}));
  EXPECT_EQ(batch.Failure(), WriteFailure::SameTarget);
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 6) << "no temporary left but the staged one";
}

// A file nobody may write (no write bit in its mode) is read-only for everybody, root included:
// it is neither replaced nor changed, directly, through a link or in a batch. A file that may be
// written keeps its permission bits when it is replaced.
TEST(SafeFile, LeavesReadOnlyFilesAndKeepsPermissions) {
  TempDir dir;
  fs::create_symlink("f.bin", dir.File("link.bin"));
  for (const mode_t mode : {0444, 0440, 0400, 0555, 0000}) {
    SCOPED_TRACE(std::to_string(mode));
    dir.Write("f.bin", std::string("old"));
    ::chmod(dir.File("f.bin").c_str(), mode);
    EXPECT_EQ(SafeFile::WriteAll(dir.File("f.bin"), std::string("new")).failure, WriteFailure::ReadOnly);
    EXPECT_EQ(SafeFile::WriteAll(dir.File("link.bin"), std::string("new")).failure, WriteFailure::ReadOnly);
    {
      SafeFile::Batch batch;
      ASSERT_TRUE(batch.Stage(dir.File("other.bin"), {'o'}));
      EXPECT_FALSE(batch.Stage(dir.File("f.bin"), {'n'}));
      EXPECT_EQ(batch.Failure(), WriteFailure::ReadOnly);
    }
    EXPECT_FALSE(fs::exists(dir.File("other.bin"))) << "a failed batch replaces nothing";
    EXPECT_EQ(dir.Read("f.bin"), "old");
    EXPECT_EQ(dir.Mode("f.bin"), mode);
    ::chmod(dir.File("f.bin").c_str(), 0600);
  }
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2) << "no temporary left";

  for (const mode_t mode : {0644, 0604, 0750, 0600, 0200, 0666}) {
    SCOPED_TRACE(std::to_string(mode));
    dir.Write("f.bin", std::string("old"));
    ::chmod(dir.File("f.bin").c_str(), mode);
    ASSERT_TRUE(SafeFile::WriteAll(dir.File("f.bin"), std::string("new")));
    EXPECT_EQ(dir.Mode("f.bin"), mode);
    ::chmod(dir.File("f.bin").c_str(), 0600);
    EXPECT_EQ(dir.Read("f.bin"), "new");
  }
}

// A new file gets the permissions the user's umask leaves of read and write for all.
TEST(SafeFile, NewFilesFollowTheUmask) {
  TempDir dir;
  for (const mode_t mask : {022, 077, 002, 027}) {
    SCOPED_TRACE(std::to_string(mask));
    const std::string name = "new" + std::to_string(mask);
    const std::string path = dir.File(name);
    const mode_t old = ::umask(mask);
    const bool written = SafeFile::WriteAll(path, std::string("n"));
    SafeFile::Batch batch;
    const bool staged = batch.Stage(path + ".batch", {'n'}) && batch.Commit();
    ::umask(old);
    ASSERT_TRUE(written && staged);
    for (const std::string& file : {name, name + ".batch"}) EXPECT_EQ(dir.Mode(file), 0666 & ~mask) << file;
  }
}

// As a user (the test drops root's rights in a child process): another user's file that the
// user may only read, and a folder the user may not write in, are refused, and say why.
TEST(SafeFile, RefusesWhatTheUserMayNotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  dir.Write("theirs.bin", std::string("old"));
  ::chmod(dir.File("theirs.bin").c_str(), 0644);
  fs::create_directories(dir.File("locked"));
  ::chmod(dir.File("locked").c_str(), 0755);
  dir.Write("locked/open.bin", std::string("old"));
  ::chmod(dir.File("locked/open.bin").c_str(), 0666);
  const struct {
    const char* name;
    WriteFailure failure;
  } cases[] = {
      {"theirs.bin", WriteFailure::ReadOnly},
      {"locked/new.bin", WriteFailure::FolderDenied},
      {"locked/open.bin", WriteFailure::FolderDenied},  // may be written, but not replaced there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
      ::_exit(static_cast<int>(SafeFile::WriteAll(path, std::string("new")).failure));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(c.failure));
  }
  EXPECT_EQ(dir.Read("theirs.bin"), "old");
  EXPECT_EQ(dir.Read("locked/open.bin"), "old");
  EXPECT_FALSE(fs::exists(dir.File("locked/new.bin")));
}
