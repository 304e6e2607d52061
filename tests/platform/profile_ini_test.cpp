/*
 * Tests ProfileIni's reads and in-place writes of INI settings files. Sections and keys match
 * without regard to case, values are trimmed, and a write changes only the line it targets,
 * keeping comments, spacing, line ends and a byte-order mark. A missing file reads as absent and
 * is not created by a read, and a write into a missing folder fails. An entry that is not a
 * settings file, including one far too large, reads as missing without blocking and is never
 * replaced. ClearCache comes before reads that must see a changed entry.
 */
#include "platform/profile_ini.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "bounded_call.h"
#include "temp_dir.h"

namespace {
// CRLF line ends, a comment line, a blank line and spaces around keys and values, so that trimming
// and line-end handling are both exercised.
const char* kFile =
    "; settings\r\n"
    "[Language]\r\n"
    "IsFirstRun = 1 \r\n"
    "comPort=3\r\n"
    "\r\n"
    "[MSG]\r\n"
    "900C=  Own ID length  \r\n"
    "9001=Save?\r\n"
    "[other]\r\n"
    "20=Font\r\n";
}

TEST(ProfileIni, ReadsCaseInsensitivelyAndTrims) {
  TempDir dir;
  dir.Write("a.ini", kFile);
  const auto path = dir.File("a.ini");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"language", "isfirstrun", "1"}, {"LANGUAGE", "COMPORT", "3"}, {"MSG", "900C", "Own ID length"},
      {"msg", "900c", "Own ID length"}, {"OTHER", "20", "Font"},     {"MSG", "missing", ""},
      {"nosection", "20", ""},
  };
  // A missing key and a missing section both give the default, which is an empty string when none
  // is passed.
  for (const auto& c : cases)
    EXPECT_EQ(ProfileIni::ReadString(path, c.section, c.key), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(ProfileIni::ReadString(path, "x", "y", "dflt"), "dflt");
  EXPECT_EQ(ProfileIni::ReadString(dir.File("none.ini"), "language", "comPort", ""), "");
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.ini"))) << "reading must not create the file";
  // The last argument is a buffer size with room for a terminator: 6 keeps the first five
  // characters of the trimmed value, "Own I".
  EXPECT_EQ(ProfileIni::ReadString(path, "MSG", "900C", "", 6), "Own I") << "buffer of 6 keeps 5 characters";
}

TEST(ProfileIni, WriteReplacesOneValueInPlace) {
  TempDir dir;
  dir.Write("a.ini", kFile);
  const auto path = dir.File("a.ini");
  // The key's line is rewritten with the spelling given to the write (ComPort), while IsFirstRun's
  // padding and every other byte are kept.
  ASSERT_TRUE(ProfileIni::WriteString(path, "LANGUAGE", "ComPort", "7"));
  EXPECT_EQ(dir.Read("a.ini"),
            "; settings\r\n[Language]\r\nIsFirstRun = 1 \r\nComPort=7\r\n\r\n[MSG]\r\n"
            "900C=  Own ID length  \r\n9001=Save?\r\n[other]\r\n20=Font\r\n");
  EXPECT_EQ(ProfileIni::ReadString(path, "language", "comport"), "7");

  // A new key goes to the end of its section, a new section to the end of the file.
  ASSERT_TRUE(ProfileIni::WriteString(path, "language", "StopBit", "2"));
  ASSERT_TRUE(ProfileIni::WriteString(path, "ports", "161", "/dev/pts/4"));
  // StopBit lands after the section's last key, before the blank line. The new ports section is
  // written with the name as given and uses CRLF like the rest of the file.
  EXPECT_EQ(dir.Read("a.ini"),
            "; settings\r\n[Language]\r\nIsFirstRun = 1 \r\nComPort=7\r\nStopBit=2\r\n\r\n[MSG]\r\n"
            "900C=  Own ID length  \r\n9001=Save?\r\n[other]\r\n20=Font\r\n[ports]\r\n161=/dev/pts/4\r\n");
}

TEST(ProfileIni, WriteCreatesAMissingFileAndFailsCleanlyInAMissingFolder) {
  TempDir dir;
  // A missing file in an existing folder is created to hold the section and key.
  ASSERT_TRUE(ProfileIni::WriteString(dir.File("new.ini"), "language", "IsFirstRun", "0"));
  EXPECT_EQ(ProfileIni::ReadString(dir.File("new.ini"), "language", "IsFirstRun"), "0");
  // The folder is not created for the write, which returns false.
  EXPECT_FALSE(ProfileIni::WriteString(dir.File("nofolder/x.ini"), "a", "b", "c"));
}

TEST(ProfileIni, WriteKeepsTheFilesOwnLineEndsAndByteOrderMark) {
  TempDir dir;
  // A UTF-8 byte-order mark and LF line ends must both survive the write, and the mark must not
  // hide the first section from the read after it.
  const std::string lf = "\xEF\xBB\xBF[language]\nIsFirstRun=1\ncomPort=3\n\n[ports]\n161=/dev/pts/4\n";
  dir.Write("lf.ini", lf);
  ASSERT_TRUE(ProfileIni::WriteString(dir.File("lf.ini"), "language", "IsFirstRun", "0"));
  EXPECT_EQ(dir.Read("lf.ini"), "\xEF\xBB\xBF[language]\nIsFirstRun=0\ncomPort=3\n\n[ports]\n161=/dev/pts/4\n");
  EXPECT_EQ(ProfileIni::ReadString(dir.File("lf.ini"), "language", "IsFirstRun"), "0");

  dir.Write("crlf.ini", "[language]\r\ncomPort=3\r\n");
  ASSERT_TRUE(ProfileIni::WriteString(dir.File("crlf.ini"), "language", "comPort", "4"));
  EXPECT_EQ(dir.Read("crlf.ini"), "[language]\r\ncomPort=4\r\n");
}

TEST(ProfileIni, AnEntryThatCannotBeReadIsNotReplaced) {
  // A socket stands where the file should be: it exists, but no one can read it as a file.
  TempDir dir;
  const std::string path = dir.File("mysetup.ini");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path must hold the path and its terminating NUL, hence the strict bound.
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  // Binding creates the socket entry at the path, so the write meets an existing entry that is not
  // a file.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_FALSE(ProfileIni::WriteString(path, "language", "comPort", "3"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode)) << "the entry was replaced";
  ::close(fd);
}

// A name that is not a settings file (a named pipe, a device, a folder, a file far larger than any
// settings file) reads as a missing file, at once, and is never replaced by a write.
TEST(ProfileIni, WhatIsNotASettingsFileReadsAsMissingAndIsKept) {
  TempDir dir;
  const std::string path = dir.File("mysetup.ini");
  // Each kind is made fresh at the same path. The cache is cleared first so the read sees the new
  // entry, not a result kept from the kind before.
  for (const NotAFile kind : kNotFiles) {
    SCOPED_TRACE(Name(kind));
    ProfileIni::ClearCache();
    MakeNotAFile(kind, path);
    // Within gives an empty optional when the call does not finish in time, which is how a read
    // waiting on a pipe would show.
    const auto value = Within([&] { return ProfileIni::ReadString(path, "language", "comPort", "none"); });
    ASSERT_TRUE(value.has_value()) << "the read blocked";
    EXPECT_EQ(*value, "none");
    const auto written = Within([&] { return ProfileIni::WriteString(path, "language", "comPort", "3"); });
    ASSERT_TRUE(written.has_value()) << "the write blocked";
    EXPECT_FALSE(*written);
    EXPECT_FALSE(std::filesystem::is_regular_file(path)) << "the entry was replaced";
  }
  std::filesystem::remove_all(path);
  dir.Write("mysetup.ini", std::string("[language]\ncomPort=3\n"));
  std::error_code ec;
  // Growing a small file to 1 TiB makes it sparse where the file system allows; it must read as
  // missing (the default "none") without being read whole.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40, ec);  // sparse
  if (ec) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
  ProfileIni::ClearCache();
  const auto value = Within([&] { return ProfileIni::ReadString(path, "language", "comPort", "none"); });
  ASSERT_TRUE(value.has_value()) << "the whole file was read";
  EXPECT_EQ(*value, "none");
  // The refused write must not replace the file or shorten it to what a read took.
  EXPECT_FALSE(ProfileIni::WriteString(path, "language", "comPort", "4"));
  EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{1} << 40) << "not cut to what was read";
}
