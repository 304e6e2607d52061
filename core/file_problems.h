#pragma once
// The line below "file error." (or any other failure message) that names the file and says why
// it could not be read or written, in the current language: one wording for every file the
// program reads and writes.
#include <string>

#include "platform/safe_file.h"

namespace FileProblems {

// What the file is to the user; the line names it so ("The channel file "..." is a folder.").
enum class FileKind { File, DataFile, ChannelFile, BookFile, LanguageFile };

// Any other line about a file, starting with its name: "The channel file "a.fre" " + english,
// "信道文件“a.fre”" + chinese, in the current language.
std::string AboutFile(const std::string& path, FileKind kind, const std::string& english, const std::string& chinese);

// Why a file could not be read; empty for ReadFailure::None.
std::string ReadProblem(const std::string& path, SafeFile::ReadFailure failure, FileKind kind = FileKind::File);
// Why a file could not be written; empty for WriteFailure::None.
std::string WriteProblem(const std::string& path, SafeFile::WriteFailure failure, FileKind kind = FileKind::File);

// Shows "file error." with an OK button, followed, after an empty line, by the reason when
// there is one.
void ShowFileError(const std::string& reason = "");

}  // namespace FileProblems
