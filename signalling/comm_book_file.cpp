#include "signalling/comm_book_file.h"

#include <algorithm>

#include "core/trim_at_nul.h"
#include "core/unedited_text.h"
#include "platform/ansi_codec.h"
#include "platform/byte_stream.h"
#include "platform/safe_file.h"

namespace BookFile {
namespace {

// An existing book file is read whole before its first bytes are replaced; one larger than this
// is no book file.
constexpr std::size_t kLargestKeptFile = 64u << 20;

// The text followed by one NUL when it is shorter than the field, then spaces.
template <std::size_t N>
void StoreWithNul(FixedText<N>& field, const std::string& text) {
  const std::string bytes = AnsiCodec::Encode(text);
  if (bytes.size() < N) field.SetRaw(bytes + '\0');
  else field.Assign(text);
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a book from a file must hold for the program to sort it and the radio to take it.
bool IsBookCallId(const CommBookEntry& e) { return AllDigits(ModShowFreFun::TrimAtNul(e.CallId.Raw())); }
bool IsBookName(const CommBookEntry& e) {
  return AnsiCodec::FitsOneByteEach(AnsiCodec::Decode(ModShowFreFun::TrimAtNul(e.Name.Raw())));
}

}  // namespace

using UneditedText::Shown;

std::string ShownCallId(const CommBookEntry& entry) { return Shown(entry.CallId); }
std::string ShownName(const CommBookEntry& entry) { return Shown(entry.Name); }

std::string CommitCell(CommBookEntry& entry, int col, std::string_view text) {
  std::string value = ModShowFreFun::TrimAtNul(text);
  if (col == kCallIdCol) {
    // An empty ID is one NUL, which is shorter than the field and gets its own NUL too.
    UneditedText::StoreEdited(entry.CallId, value, Shown<kCallIdLength>, [](FixedText<kCallIdLength>& f, const std::string& v) {
      StoreWithNul(f, v.empty() ? std::string(1, '\0') : v);
    });
    return ShownCallId(entry);
  }
  if (col == kNameCol) {
    UneditedText::StoreEdited(entry.Name, value, Shown<kNameLength>, [](FixedText<kNameLength>& f, const std::string& v) {
      if (v.empty()) f.SetRaw(std::string(1, '\0'));
      else StoreWithNul(f, v);
    });
    return ShownName(entry);
  }
  return {};
}

bool CellAccepts(int col, char32_t c) {
  const bool digit = c >= U'0' && c <= U'9';
  if (col == kCallIdCol) return digit;
  return digit || (c >= U'A' && c <= U'Z') || c == U' ';
}

std::vector<std::uint8_t> Bytes(const CommBook& book) {
  std::vector<std::uint8_t> bytes;
  ByteWriter w(bytes);
  ::Write(w, book);
  return bytes;
}

ReadResult Read(const std::string& path) {
  ReadResult result;
  const SafeFile::ReadResult read = SafeFile::ReadRecord(path, kRecordSize);
  result.failure = read.failure;
  result.fileSize = read.fileSize;
  if (!read.Ok()) return result;
  CommBook book;
  ByteReader r(read.bytes);
  ::Read(r, book);
  for (int i = 0; i < kCommBookEntries; ++i) {
    CommBookEntry& entry = book[static_cast<std::size_t>(i)];
    if (!IsBookCallId(entry)) result.badCallId = i;
    else if (!IsBookName(entry)) result.badName = i;
    if (result.badCallId >= 0 || result.badName >= 0) return result;
    entry.Slot = static_cast<Integer>(i);
  }
  result.book = book;
  return result;
}

SafeFile::WriteResult Write(const std::string& path, const CommBook& book) {
  std::vector<std::uint8_t> bytes;
  const SafeFile::ReadResult existing = SafeFile::ReadWholeFile(path, kLargestKeptFile);
  if (existing.Ok()) bytes = existing.bytes;
  else if (const auto failure = SafeFile::KeepFailure(existing.failure); failure != SafeFile::WriteFailure::None)
    return {failure};
  const std::vector<std::uint8_t> record = Bytes(book);
  if (bytes.size() < record.size()) bytes.resize(record.size());
  std::copy(record.begin(), record.end(), bytes.begin());
  return SafeFile::WriteAll(path, bytes);
}

}  // namespace BookFile
