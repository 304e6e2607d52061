/*
 * Builds the communication-book dialog's grid view and runs its import and export through
 * BookFile, turning a failure into a "file error." message. BookFileProblem picks one reason from
 * a failed read, in a fixed order: a short file, another read failure, a call ID that is not a
 * number, then a name with characters the radio cannot take. The import replaces the working copy
 * only when Read returned a book. The export reports a failed write with the failure BookFile
 * returned.
 */
#include "signalling/frm_commu_book_view.h"

#include <string>

#include "core/file_problems.h"
#include "core/globals.h"
#include "core/language.h"
#include "signalling/comm_book_file.h"

namespace {

using FileProblems::FileKind;

// The line below "file error." that says why a file gave no book.
std::string BookFileProblem(const std::string& path, const BookFile::ReadResult& read) {
  if (read.failure == SafeFile::ReadFailure::Short) {
    // The message names the file size against BookFile::kRecordSize, in English and Chinese.
    const std::string size = std::to_string(read.fileSize), need = std::to_string(BookFile::kRecordSize);
    return FileProblems::AboutFile(path, FileKind::BookFile,
                                   "is too short for a book file: it holds " + size + " of the " + need + " bytes.",
                                   "太短，不是通讯录文件：只有 " + size + " 个字节，应有 " + need + " 个。");
  }
  // Other read failures take the shared wording from FileProblems::ReadProblem.
  if (read.failure != SafeFile::ReadFailure::None) return FileProblems::ReadProblem(path, read.failure, FileKind::BookFile);
  // A badCallId of 0 or more is a position; a negative one means the call IDs passed.
  if (read.badCallId >= 0) {
    const std::string at = std::to_string(read.badCallId);
    return FileProblems::AboutFile(path, FileKind::BookFile,
                                   "is no book file: the call ID at position " + at + " is not a number.",
                                   "不是通讯录文件：位置 " + at + " 的呼叫 ID 不是数字。");
  }
  // Reached only when no earlier reason applied, so the name position is given as the cause.
  const std::string at = std::to_string(read.badName);
  return FileProblems::AboutFile(path, FileKind::BookFile,
                                 "is no book file: the name at position " + at + " holds characters the radio cannot take.",
                                 "不是通讯录文件：位置 " + at + " 的名称含有对讲机无法接受的字符。");
}

}  // namespace

DialogView FrmCommuBookView(const CommBook& book) {
  DialogView view;
  view.caption = ModFunLang::GetLangText(1800);
  view.SetText("CommandInput", ModFunLang::GetLangText(1802));
  view.SetText("CommandOutput", ModFunLang::GetLangText(1803));
  auto& cells = view["MSFlexGrid1"].cells;
  // Row 0 holds the headers; each entry then takes the next row.
  cells.push_back({ModFunLang::GetLangText(3007), "Call ID", ModFunLang::GetLangText(1801)});
  for (int i = 0; i < kCommBookEntries; ++i) {
    const CommBookEntry& e = book[static_cast<std::size_t>(i)];
    // The position shown is the 0-based index, so grid row r shows entry r - 1.
    cells.push_back({std::to_string(i), BookFile::ShownCallId(e), BookFile::ShownName(e)});
  }
  return view;
}

bool FreLoadBookFile(CommBook& edit) {
  const std::string& path = ModGlobeV::CommBookFileName;
  const BookFile::ReadResult read = BookFile::Read(path);
  // On a failed read the working copy is left as it was, so an unreadable file does not clear the
  // book being edited.
  if (!read.book) {
    FileProblems::ShowFileError(BookFileProblem(path, read));
    return false;
  }
  edit = *read.book;
  return true;
}

bool FreSaveBookFile(const CommBook& edit) {
  const std::string& path = ModGlobeV::CommBookFileName;
  const SafeFile::WriteResult written = BookFile::Write(path, edit);
  // A WriteResult that tests true means the write succeeded.
  if (written) return true;
  FileProblems::ShowFileError(FileProblems::WriteProblem(path, written.failure, FileKind::BookFile));
  return false;
}
