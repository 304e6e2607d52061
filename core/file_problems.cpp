/*
 * Builds the file messages in English and Chinese. Name turns a path and a FileKind into the
 * file's phrase, twice in English (to start a sentence and inside one) and once in Chinese. Say
 * hands each English and Chinese pair to ModFunLang::Current and returns what it gives.
 * ReadProblem and WriteProblem map each failure to a sentence: None gives an empty string, while
 * Unreadable, Unwritable and any unlisted value give the general "cannot be read/written"
 * sentence. ShowFileError shows the general file-error text with an optional reason below it.
 */
#include "core/file_problems.h"

#include "core/language.h"
#include "platform/prompter.h"

namespace FileProblems {
namespace {

using SafeFile::ReadFailure;
using SafeFile::WriteFailure;

// The file's name as a sentence starts with it, and as it stands inside a sentence.
struct Named {
  // Each field holds the kind's word and the path in quotes, as in the examples beside them.
  std::string en;     // The channel file "a.fre"
  std::string enMid;  // the channel file "a.fre"
  std::string zh;     // 信道文件“a.fre”
};

// The words for each FileKind, in its order.
constexpr struct {
  // English word for the file kind.
  const char* en;
  // Chinese word for the same kind.
  const char* zh;
} kKindNames[] = {
    {"file", "文件"}, {"data file", "数据文件"}, {"channel file", "信道文件"}, {"book file", "通讯录文件"},
    {"language file", "语言文件"},
};

Named Name(const std::string& path, FileKind kind) {
  // The enum value indexes the table directly, so FileKind's order must match these five entries,
  // and kind must be one of them.
  const auto& words = kKindNames[static_cast<std::size_t>(kind)];
  // For kind channel file and path a.fre, this gives: channel file "a.fre".
  const std::string quoted = std::string(words.en) + " \"" + path + "\"";
  // Chinese has no capital letters, so one form serves both places; the path goes between Chinese
  // quotation marks.
  return {"The " + quoted, "the " + quoted, words.zh + ("“" + path + "”")};
}

std::string Say(const std::string& english, const std::string& chinese) {
  // The pair goes in with an empty first entry.
  return ModFunLang::Current({"", english, chinese});
}

}  // namespace

std::string AboutFile(const std::string& path, FileKind kind, const std::string& english, const std::string& chinese) {
  const Named n = Name(path, kind);
  // English "is locked." becomes: The data file "x" is locked. The Chinese parts are joined with
  // no space.
  return Say(n.en + " " + english, n.zh + chinese);
}

std::string ReadProblem(const std::string& path, ReadFailure failure, FileKind kind) {
  const Named n = Name(path, kind);
  switch (failure) {
    // An empty string means no problem, so callers can test the result for emptiness.
    case ReadFailure::None: return "";
    case ReadFailure::Missing: return Say(n.en + " does not exist.", n.zh + "不存在。");
    case ReadFailure::Denied:
      // The name comes mid-sentence here, hence enMid.
      return Say("You are not allowed to read " + n.enMid + ".", "没有读取" + n.zh + "的权限。");
    case ReadFailure::Folder: return Say(n.en + " is a folder.", n.zh + "是一个文件夹。");
    case ReadFailure::NotRegular: return Say(n.en + " is not a regular file.", n.zh + "不是普通文件。");
    case ReadFailure::Short: return Say(n.en + " is incomplete.", n.zh + "不完整。");
    case ReadFailure::TooLarge: return Say(n.en + " is too large.", n.zh + "太大。");
    // Breaks out to the general sentence below, which also catches any value the switch does not
    // list.
    case ReadFailure::Unreadable: break;
  }
  return Say(n.en + " cannot be read.", "无法读取" + n.zh + "。");
}

std::string WriteProblem(const std::string& path, WriteFailure failure, FileKind kind) {
  const Named n = Name(path, kind);
  switch (failure) {
    // As for reading, None gives an empty string.
    case WriteFailure::None: return "";
    case WriteFailure::LinkLoop:
      return Say(n.en + " is a symbolic link that leads to no file.", n.zh + "是一个指向不到文件的符号链接。");
    case WriteFailure::Folder: return Say(n.en + " is a folder.", n.zh + "是一个文件夹。");
    case WriteFailure::NotRegular: return Say(n.en + " is not a regular file.", n.zh + "不是普通文件。");
    case WriteFailure::ReadOnly:
      return Say(n.en + " is read-only: you are not allowed to write it.", n.zh + "是只读文件，没有写入它的权限。");
    case WriteFailure::NoFolder:
      return Say(n.en + " cannot be written: its folder does not exist.", "无法写入" + n.zh + "：其所在的文件夹不存在。");
    case WriteFailure::FolderDenied:
      return Say(n.en + " cannot be written: you are not allowed to write in its folder.",
                 "无法写入" + n.zh + "：没有在其所在文件夹中写入的权限。");
    case WriteFailure::DiskFull:
      return Say(n.en + " cannot be written: the disk is full.", "无法写入" + n.zh + "：磁盘已满。");
    case WriteFailure::SameTarget:
      return Say(n.en + " is the same file as another file of this save.", n.zh + "与本次保存的另一个文件是同一个文件。");
    case WriteFailure::KeptUnreadable:
      return Say(n.en + " cannot be read, and the bytes it holds after the part written must be kept.",
                 "无法读取" + n.zh + "，而其中写入部分之后的内容必须保留。");
    case WriteFailure::TooLarge: return Say(n.en + " is too large.", n.zh + "太大。");
    // Falls through to the general "cannot be written" sentence, as Unreadable does for reading.
    case WriteFailure::Unwritable: break;
  }
  return Say(n.en + " cannot be written.", "无法写入" + n.zh + "。");
}

void ShowFileError(const std::string& reason) {
  const std::string& text = ModFunLang::Current(ModFunLang::FileErrorText);
  // With an empty reason only the general text shows; otherwise two CR LF pairs leave a blank line
  // between the text and the reason.
  Prompter::MsgBox(reason.empty() ? text : text + "\r\n\r\n" + reason, Prompter::Buttons::Ok, Prompter::Icon::None);
}

}  // namespace FileProblems
