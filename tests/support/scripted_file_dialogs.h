#pragma once
// FileDialogs that answer from a script, in order, and record every dialog shown. A save
// answer gets the default suffix as the real dialog adds it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

class ScriptedFileDialogs : public FileDialogs::Interface {
 public:
  struct Shown {
    bool save;
    FileDialogs::Request request;
  };

  ScriptedFileDialogs() { FileDialogs::Install(this); }
  ~ScriptedFileDialogs() override {
    if (FileDialogs::Installed() == this) FileDialogs::Install(nullptr);
  }

  // Queues the paths chosen in the next dialogs; nullopt cancels one. When the script runs out,
  // every dialog is cancelled.
  void Choose(std::initializer_list<std::optional<std::string>> paths) {
    for (const auto& p : paths) script_.push_back(p);
  }

  std::optional<std::string> ShowOpen(const FileDialogs::Request& request) override { return Next(false, request); }
  std::optional<std::string> ShowSave(const FileDialogs::Request& request) override {
    auto path = Next(true, request);
    if (path) path = WithDefaultSuffix(*path, request.defaultSuffix);
    return path;
  }

  const std::vector<Shown>& shown() const { return shown_; }
  std::size_t Pending() const { return script_.size(); }

 private:
  // As the real dialog: the suffix only when the file name (after the last "/") holds no ".".
  static std::string WithDefaultSuffix(const std::string& path, const std::string& suffix) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (suffix.empty() || name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + suffix;
  }

  std::optional<std::string> Next(bool save, const FileDialogs::Request& request) {
    shown_.push_back({save, request});
    if (script_.empty()) return std::nullopt;
    auto p = script_.front();
    script_.pop_front();
    return p;
  }

  std::deque<std::optional<std::string>> script_;
  std::vector<Shown> shown_;
};
