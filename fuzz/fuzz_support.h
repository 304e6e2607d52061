#pragma once
// What every fuzz target shares: the fuzz input read as a stream of choices, a program folder
// with the real language files, a prompter that answers from the input, and the program's state
// as start-up leaves it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "program_dir.h"

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;

// A plain file's bytes, written whole or read whole (nothing when it cannot be read).
inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// The input as a stream of choices. Once it runs out every choice is 0 and every run of bytes
// empty, so a target always reaches its end.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  // A choice among n (n > 0).
  int Pick(int n) { return Byte() % n; }
  bool Flag() { return Byte() & 1; }
  int Word() { return Byte() | (Byte() << 8); }
  // Up to n bytes; fewer when the input runs out.
  Bytes Take(std::size_t n) {
    n = std::min(n, size_ - std::min(pos_, size_));
    Bytes out(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return out;
  }
  Bytes Rest() { return Take(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Every message is answered from the input with any of the box's buttons; once the input runs
// out, with the first button, as a user going on would. After many questions the answer is the
// one that gives up (Cancel, Abort, No), so that a loop of questions a user would leave ends;
// questions that go on after that are a hang and stop the target.
class AnsweringPrompter final : public ::Prompter::Interface {
 public:
  explicit AnsweringPrompter(Input& in) : in_(in) { ::Prompter::Install(this); }
  ~AnsweringPrompter() override { ::Prompter::Install(nullptr); }

  ::Prompter::Answer Show(const std::string&, ::Prompter::Buttons buttons, ::Prompter::Icon,
                          const std::string&) override {
    using A = ::Prompter::Answer;
    using B = ::Prompter::Buttons;
    std::vector<A> answers;  // in the box's order
    A givingUp = A::Ok;
    switch (buttons) {
      case B::Ok: answers = {A::Ok}; break;
      case B::OkCancel: answers = {A::Ok, A::Cancel}, givingUp = A::Cancel; break;
      case B::AbortRetryIgnore: answers = {A::Abort, A::Retry, A::Ignore}, givingUp = A::Abort; break;
      case B::YesNoCancel: answers = {A::Yes, A::No, A::Cancel}, givingUp = A::Cancel; break;
      case B::YesNo: answers = {A::Yes, A::No}, givingUp = A::No; break;
      case B::RetryCancel: answers = {A::Retry, A::Cancel}, givingUp = A::Cancel; break;
    }
    ++shown_;
    if (shown_ > kMaxQuestions) std::abort();
    if (shown_ > kGiveUpAfter) return givingUp;
    return answers[static_cast<std::size_t>(in_.Pick(static_cast<int>(answers.size())))];
  }

 private:
  static constexpr int kGiveUpAfter = 200;
  static constexpr int kMaxQuestions = 10000;
  Input& in_;
  int shown_ = 0;
};

// A temporary program folder holding the language files, for the whole run.
inline ProgramDir& Folder() {
  static ProgramDir dir;
  return dir;
}

// The program's state as start-up leaves it: the language and code page given, the default
// configuration, saved, untitled.
inline void InitProgramState(int language, AnsiCodec::CodePage codePage) {
  Folder();
  AnsiCodec::Select(codePage);
  ModFunLang::SetLanguage(static_cast<Integer>(language));
  ModMain::InitProgramState();
  ModMain::RadioBandVariant = 0;
  ModPreFile::CopyDataToImage();
  ModGlobeV::DataFileName = "new.dat";
  ModGlobeV::IsUntitled = true;
}

// The language (1 English, 2 Chinese) and code page of one run, from one choice.
inline void InitProgramState(Input& in) {
  const int choice = in.Pick(4);
  InitProgramState(1 + (choice & 1), choice & 2 ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
}

}  // namespace fuzz
