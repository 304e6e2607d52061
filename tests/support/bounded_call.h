#pragma once
// Runs a call that could block for good (a read of a named pipe, of a device) on a thread of its
// own and waits a bounded time for it: a call that hangs fails its test instead of holding up
// the whole suite. The thread of a call that did not return is left behind.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

constexpr std::chrono::seconds kBlockingLimit{5};

// The result of fn, or nullopt when it has not returned within the limit.
template <class F>
auto Within(F fn, std::chrono::milliseconds limit = kBlockingLimit) -> std::optional<decltype(fn())> {
  using R = decltype(fn());
  auto promise = std::make_shared<std::promise<R>>();
  auto result = promise->get_future();
  std::thread([promise, fn]() mutable { promise->set_value(fn()); }).detach();
  if (result.wait_for(limit) != std::future_status::ready) return std::nullopt;
  return result.get();
}

// True when fn (returning nothing) returned within the limit.
template <class F>
bool ReturnsWithin(F fn, std::chrono::milliseconds limit = kBlockingLimit) {
  return Within([fn]() mutable {
           fn();
           return true;
         },
                limit)
      .has_value();
}

// The names that are not files, made at path: a named pipe, a link to a character device that
// never ends (/dev/zero) and a folder.
enum class NotAFile { Pipe, Device, Folder };
inline const char* Name(NotAFile kind) {
  switch (kind) {
    case NotAFile::Pipe: return "named pipe";
    case NotAFile::Device: return "link to /dev/zero";
    case NotAFile::Folder: return "folder";
  }
  return "";
}
inline void MakeNotAFile(NotAFile kind, const std::string& path) {
  std::filesystem::remove_all(path);
  switch (kind) {
    case NotAFile::Pipe: ::mkfifo(path.c_str(), 0644); break;
    case NotAFile::Device: std::filesystem::create_symlink("/dev/zero", path); break;
    case NotAFile::Folder: std::filesystem::create_directories(path); break;
  }
}
constexpr NotAFile kNotFiles[] = {NotAFile::Pipe, NotAFile::Device, NotAFile::Folder};
