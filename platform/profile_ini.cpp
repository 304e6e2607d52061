#include "platform/profile_ini.h"

#include <sys/stat.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/safe_file.h"

namespace ProfileIni {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\0'))
    s.remove_suffix(1);
  return s;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The largest settings file read: far more than any language file, and a bound for a file that
// is not what its name says.
constexpr std::size_t kMaxFileSize = 1 << 20;

// The file's lines without their ends and without a leading UTF-8 byte-order mark; `crlf` tells
// whether its first line ends in CR LF (a new file is written so, as the profile functions do),
// `bom` whether the mark was there. `failure` tells why the file could not be read.
std::vector<std::string> ReadLines(const std::string& path, SafeFile::ReadFailure& failure, bool* crlf = nullptr,
                                   bool* bom = nullptr) {
  std::vector<std::string> lines;
  const SafeFile::ReadResult file = SafeFile::ReadWholeFile(path, kMaxFileSize);
  failure = file.failure;
  if (crlf) *crlf = true;
  if (bom) *bom = false;
  if (!file.Ok()) return lines;
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    const auto nl = text.find('\n', pos);
    const bool ended = nl != std::string_view::npos;
    std::string line(text.substr(pos, ended ? nl - pos : std::string_view::npos));
    pos = ended ? nl + 1 : text.size();
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    if (first && crlf && ended) *crlf = cr;
    if (first && line.starts_with(kBom)) {
      line.erase(0, kBom.size());
      if (bom) *bom = true;
    }
    first = false;
    lines.push_back(std::move(line));
  }
  return lines;
}

// "[name]" gives the section name, otherwise nullopt-like empty with ok=false.
bool ParseSection(std::string_view line, std::string& name) {
  std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return false;
  name = std::string(Trim(t.substr(1, close - 1)));
  return true;
}

bool ParseKey(std::string_view line, std::string& key, std::string& value) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = std::string(Trim(t.substr(0, eq)));
  value = std::string(Trim(t.substr(eq + 1)));
  return !key.empty();
}

struct Parsed {
  long long mtime = 0;
  long long size = -1;
  // lower-case section -> lower-case key -> value (the first occurrence wins)
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> values;
};

std::map<std::string, Parsed>& Cache() {
  static std::map<std::string, Parsed> cache;
  return cache;
}

// The parsed file; nullptr when it cannot be read, and then, when asked, why.
const Parsed* Load(const std::string& path, SafeFile::ReadFailure* why = nullptr) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    Cache().erase(path);
    // The reader names the reason the look failed for (a missing file, a loop of links, ...).
    if (why) *why = SafeFile::ReadRegularFile(path, 0).failure;
    return nullptr;
  }
  const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  auto it = Cache().find(path);
  if (it != Cache().end() && it->second.mtime == mtime && it->second.size == st.st_size) return &it->second;
  SafeFile::ReadFailure failure{};
  const auto lines = ReadLines(path, failure);
  if (failure != SafeFile::ReadFailure::None) {
    Cache().erase(path);
    if (why) *why = failure;
    return nullptr;
  }
  Parsed p;
  p.mtime = mtime;
  p.size = st.st_size;
  std::string section;
  bool inSection = false;
  for (const auto& line : lines) {
    std::string name, key, value;
    if (ParseSection(line, name)) {
      section = Lower(name);
      inSection = true;
    } else if (inSection && ParseKey(line, key, value)) {
      p.values[section].emplace(Lower(key), value);
    }
  }
  return &(Cache()[path] = std::move(p));
}

}  // namespace

std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  std::string result(Trim(defaultValue));
  if (const Parsed* p = Load(path)) {
    auto s = p->values.find(Lower(section));
    if (s != p->values.end()) {
      auto k = s->second.find(Lower(key));
      if (k != s->second.end()) result = k->second;
    }
  }
  if (bufferSize > 0) {
    // Cut to the buffer's characters, never inside a UTF-8 sequence.
    std::size_t chars = 0, i = 0;
    while (i < result.size() && chars < bufferSize - 1) {
      ++i;
      while (i < result.size() && (static_cast<unsigned char>(result[i]) & 0xC0) == 0x80) ++i;
      ++chars;
    }
    result.resize(i);
  }
  return result;
}

bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
  bool crlf = true, bom = false;
  SafeFile::ReadFailure failure{};
  auto lines = ReadLines(path, failure, &crlf, &bom);
  // A file that is there but cannot be read is not replaced by one holding this value alone.
  if (failure != SafeFile::ReadFailure::None && failure != SafeFile::ReadFailure::Missing) return false;
  const std::string wantSection = Lower(section);
  const std::string wantKey = Lower(key);
  const std::string newLine = std::string(key) + "=" + std::string(value);
  bool inSection = false;
  std::ptrdiff_t sectionEnd = -1;  // index after the last non-blank line of the section
  bool done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    std::string name, k, v;
    if (ParseSection(lines[i], name)) {
      if (inSection) break;
      inSection = Lower(name) == wantSection;
      if (inSection) sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
    } else if (inSection) {
      if (ParseKey(lines[i], k, v) && Lower(k) == wantKey) {
        lines[i] = newLine;
        done = true;
      } else if (!Trim(lines[i]).empty()) {
        sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
      }
    }
  }
  if (!done) {
    if (sectionEnd >= 0) {
      lines.insert(lines.begin() + sectionEnd, newLine);
    } else {
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(newLine);
    }
  }
  std::string text(bom ? kBom : std::string_view());
  // Every line ends as the file's first line did (CR LF or LF).
  for (const auto& l : lines) text += l + (crlf ? "\r\n" : "\n");
  Cache().erase(path);
  return SafeFile::WriteAll(path, text);
}

FileCheck Check(const std::string& path, std::string_view section) {
  FileCheck check;
  const Parsed* p = Load(path, &check.failure);
  if (!p) {
    if (check.failure == SafeFile::ReadFailure::None) check.failure = SafeFile::ReadFailure::Unreadable;
    return check;
  }
  check.failure = SafeFile::ReadFailure::None;
  if (auto s = p->values.find(Lower(section)); s != p->values.end()) check.keys = s->second.size();
  return check;
}

void ClearCache() { Cache().clear(); }

}  // namespace ProfileIni
