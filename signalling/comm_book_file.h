#pragma once
// The communication book's entries as the book dialog stores and shows them, and the book file:
// one record of 1,400 bytes (the 100 entries of 14 bytes, as in the data file) at the start of
// a file of any name. Bytes after the record are never read and never changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "platform/safe_file.h"

namespace BookFile {

inline constexpr std::size_t kRecordSize = 1400;
// The book's grid columns.
inline constexpr int kCallIdCol = 1;
inline constexpr int kNameCol = 2;
// The characters a cell takes: 5 digits of a call ID, 7 of a name.
inline constexpr int kCallIdLength = 5;
inline constexpr int kNameLength = 7;

// What a field shows: its text right-trimmed and cut before its first NUL.
std::string ShownCallId(const CommBookEntry& entry);
std::string ShownName(const CommBookEntry& entry);

// Stores a cell's text (trimmed and cut at a NUL first) into the entry's call ID (column 1) or
// name (column 2): a shorter text is followed by one NUL, then spaces ("12" is 31 32 00 20 20);
// an empty call ID is two NULs ("00 00 20 20 20"), an empty name one NUL. Returns the text the
// cell then shows. A text that is still what the field shows leaves its bytes as they are. Other
// columns store nothing and show "".
std::string CommitCell(CommBookEntry& entry, int col, std::string_view text);

// Whether a printable character may be typed into a cell of the column: digits in the call-ID
// column; A-Z (lower case arrives in upper case), digits and space in the name column.
bool CellAccepts(int col, char32_t c);

// The book as the file's 1,400 bytes.
std::vector<std::uint8_t> Bytes(const CommBook& book);

// What a book file gave.
struct ReadResult {
  std::optional<CommBook> book;  // nullopt when the file cannot be a book
  SafeFile::ReadFailure failure = SafeFile::ReadFailure::None;  // why it could not be read
  std::uint64_t fileSize = 0;    // the size of a file too short for a book
  int badCallId = -1;            // the first position whose call ID holds anything but digits
  int badName = -1;              // the first position whose name the radio could not take
};

// The book of a file; none when the file cannot be a book: not a regular file, not readable,
// shorter than 1,400 bytes, a call ID holding anything but digits, or a name holding a character
// that does not fit one byte of the system's code page (the radio could not take it). Every
// entry's slot becomes its position. The file is only read.
ReadResult Read(const std::string& path);

// Writes the book over the file's first 1,400 bytes: a new file holds just the record, an existing
// one keeps every byte after it. The file is replaced safely, so a failure (a missing folder, a
// file that cannot be read or may not be written) leaves it as it was and says why.
SafeFile::WriteResult Write(const std::string& path, const CommBook& book);

}  // namespace BookFile
