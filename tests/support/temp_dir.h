/*
 * Gives each test a uniquely named scratch folder under the system temp directory, created with
 * mkdtemp and deleted with its contents in the destructor. Helpers build paths inside it, write
 * and read files as raw bytes, and report the permission bits of a file.
 */
#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lrp-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, which is why the template is passed as a
    // writable string.
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The folder gets full owner access back before removal, so that remove_all can delete its
    // entries after a test has made it read-only. Errors are ignored through ec.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& contents) const {
    // Any intermediate folders in `name` are created first.
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    std::ofstream(File(name), std::ios::binary) << contents;
  }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    Write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A file's permission bits, as chmod sets them.
  mode_t Mode(const std::string& name) const {
    struct stat st {};
    ::stat(File(name).c_str(), &st);
    // The file-type bits are dropped, leaving the permission, setuid, setgid and sticky bits.
    return st.st_mode & 07777;
  }

 private:
  std::string path_;
};
