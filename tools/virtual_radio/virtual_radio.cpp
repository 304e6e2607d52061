// virtual_radio: the simulated radio and its echoing cable on a pseudo-terminal, so the program
// (or a test) can talk to it through a serial port exactly as to a cable.
//
//   virtual_radio [--link PATH] [--memory FILE] [--model TEXT] [--version TEXT] [--band N]
//                 [--password TEXT] [--killed] [--stunned] [--real-time]
//
// It prints the terminal's path on its first line. --link keeps a symbolic link to it at PATH,
// for the section "ports" of mysetup.ini ("161=PATH"). --memory loads the radio's 32 KB memory
// from FILE when it exists and saves it there after every "END", when a client leaves and at
// the end. --real-time paces every byte at the 9600-baud byte time (10 bits) by absolute
// deadlines. Its own end of the terminal stays open for its whole life; a client that closes the
// port simply leaves it waiting for the next one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "platform/safe_file.h"
#include "sim_radio.h"

namespace {

volatile sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

using Clock = std::chrono::steady_clock;
using Micros = std::int64_t;

Micros NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// 9600 baud, 10 bits a byte (start, 8 data, stop).
constexpr double kByteUs = 10.0 * 1e6 / 9600.0;
// While no client has the terminal open, look for one this often.
constexpr int kIdlePollMs = 20;

struct Options {
  std::string link;
  std::string memory;
  std::string model;
  std::string version;
  std::string password;
  int band = -1;
  bool killed = false;
  bool stunned = false;
  bool realTime = false;
  bool havePassword = false;
};

void Usage() {
  std::fputs(
      "usage: virtual_radio [--link PATH] [--memory FILE] [--model TEXT] [--version TEXT]\n"
      "                     [--band N] [--password TEXT] [--killed] [--stunned] [--real-time]\n",
      stderr);
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (a == "--link") {
      if (!value(o.link)) return false;
    } else if (a == "--memory") {
      if (!value(o.memory)) return false;
    } else if (a == "--model") {
      if (!value(o.model)) return false;
    } else if (a == "--version") {
      if (!value(o.version)) return false;
    } else if (a == "--password") {
      if (!value(o.password)) return false;
      o.havePassword = true;
    } else if (a == "--band") {
      if (!value(text)) return false;
      const auto band = NumberText::CInt(text);
      if (!band || *band < 0 || *band > 255) return false;
      o.band = *band;
    } else if (a == "--killed") {
      o.killed = true;
    } else if (a == "--stunned") {
      o.stunned = true;
    } else if (a == "--real-time") {
      o.realTime = true;
    } else {
      return false;
    }
  }
  return true;
}

// The pseudo-terminal: our end (the master) stays open; the client's end is set to raw mode so
// that the line discipline neither echoes the radio's bytes back to us nor rewrites them.
struct Terminal {
  int master = -1;
  std::string slavePath;

  bool Create() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
    const char* name = ::ptsname(master);
    if (!name) return false;
    slavePath = name;
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    const int slave = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) return false;
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    const bool ok = ::tcsetattr(slave, TCSANOW, &tio) == 0;
    ::close(slave);  // the terminal keeps these settings while our end is open
    return ok;
  }
};

// A stable name for the terminal: a symbolic link replaced atomically.
bool MakeLink(const std::string& link, const std::string& target) {
  struct stat st {};
  if (::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    std::fprintf(stderr, "virtual_radio: %s exists and is not a symbolic link\n", link.c_str());
    return false;
  }
  const std::string tmp = link + ".tmp" + NumberText::ToText(::getpid());
  ::unlink(tmp.c_str());
  if (::symlink(target.c_str(), tmp.c_str()) != 0 || ::rename(tmp.c_str(), link.c_str()) != 0) {
    std::fprintf(stderr, "virtual_radio: cannot make the link %s: %s\n", link.c_str(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

void RemoveLink(const std::string& link, const std::string& target) {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink(link.c_str(), buf.data(), buf.size() - 1);
  if (n > 0 && std::string(buf.data(), static_cast<std::size_t>(n)) == target) ::unlink(link.c_str());
}

// The bytes on their way to the client, each with the time it may be written.
class Line {
 public:
  explicit Line(bool realTime) : realTime_(realTime) {}

  void Queue(const SimRadio::Bytes& bytes, Micros ready) {
    if (!realTime_) {
      for (auto b : bytes) queue_.push_back({ready, b});
      return;
    }
    // Each byte leaves one byte time after the one before it, never before it is ready.
    if (ready > lineFree_) {
      lineFree_ = ready;
      sent_ = 0;
      lineStart_ = ready;
    }
    for (auto b : bytes) {
      ++sent_;
      queue_.push_back({lineStart_ + static_cast<Micros>(sent_ * kByteUs), b});
    }
    lineFree_ = queue_.back().due;
  }
  void Clear() {
    queue_.clear();
    lineFree_ = 0;
    sent_ = 0;
  }
  bool Empty() const { return queue_.empty(); }
  Micros NextDue() const { return queue_.front().due; }
  // Writes every byte that is due; false when the client is gone.
  bool Flush(int fd, Micros now) {
    std::string out;
    while (!queue_.empty() && queue_.front().due <= now) {
      out.push_back(static_cast<char>(queue_.front().byte));
      queue_.pop_front();
    }
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 10);
      } else {
        return false;
      }
    }
    return true;
  }

 private:
  struct Byte {
    Micros due;
    std::uint8_t byte;
  };
  bool realTime_;
  std::deque<Byte> queue_;
  Micros lineFree_ = 0;
  Micros lineStart_ = 0;
  std::int64_t sent_ = 0;
};

bool LoadMemory(const std::string& path, SimRadio& radio) {
  const SafeFile::ReadResult file = SafeFile::ReadWholeFile(path, SimRadio::kMemorySize);
  if (file.failure == SafeFile::ReadFailure::Missing) return true;
  if (!file.Ok()) {
    std::fprintf(stderr, "virtual_radio: %s is not a memory image of at most 32768 bytes\n", path.c_str());
    return false;
  }
  std::copy(file.bytes.begin(), file.bytes.end(), radio.Memory().begin());
  return true;
}

void SaveMemory(const std::string& path, const SimRadio& radio) {
  if (path.empty()) return;
  if (!SafeFile::WriteAll(path, std::vector<std::uint8_t>(radio.Memory().begin(), radio.Memory().end())))
    std::fprintf(stderr, "virtual_radio: cannot save the memory to %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    Usage();
    return 2;
  }
  SimRadio radio;
  if (!opt.model.empty()) radio.SetModel(opt.model);
  if (!opt.version.empty()) radio.SetVersion(opt.version);
  if (opt.band >= 0) radio.SetBand(opt.band);
  radio.SetKilled(opt.killed);
  radio.SetStunned(opt.stunned);
  if (!opt.memory.empty() && !LoadMemory(opt.memory, radio)) return 1;
  if (opt.havePassword) radio.SetPassword(opt.password);

  Terminal term;
  if (!term.Create()) {
    std::fprintf(stderr, "virtual_radio: cannot create a pseudo-terminal: %s\n", std::strerror(errno));
    return 1;
  }
  if (!opt.link.empty() && !MakeLink(opt.link, term.slavePath)) return 1;

  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  std::printf("%s\n", term.slavePath.c_str());
  std::fflush(stdout);

  // Paced bytes are due a byte time apart; the default 50 µs timer slack would blur that.
  if (opt.realTime) ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

  const Micros start = NowUs();
  Line line(opt.realTime);
  bool client = false;
  bool dirty = false;
  auto clientLeft = [&] {
    if (client) {
      client = false;
      line.Clear();
      radio.ResetLine();
      if (dirty) SaveMemory(opt.memory, radio);
      dirty = false;
    }
  };

  std::vector<std::uint8_t> buf(4096);
  while (!g_stop) {
    Micros now = NowUs();
    if (client && !line.Empty() && !line.Flush(term.master, now)) clientLeft();

    // Sleep exactly until the next byte is due, so the pacing holds to the microsecond.
    timespec wait{};
    const timespec* timeout = nullptr;
    if (!line.Empty()) {
      const Micros us = std::max<Micros>(line.NextDue() - now, 0);
      wait.tv_sec = static_cast<time_t>(us / 1000000);
      wait.tv_nsec = static_cast<long>(us % 1000000) * 1000;
      timeout = &wait;
    }
    pollfd p{term.master, POLLIN, 0};
    const int r = ::ppoll(&p, 1, timeout, nullptr);
    if (r < 0) continue;  // a signal
    if (r == 0) continue;
    if ((p.revents & POLLHUP) && !(p.revents & POLLIN)) {
      // No client has the terminal open: wait for one without spinning.
      clientLeft();
      ::poll(nullptr, 0, kIdlePollMs);
      continue;
    }
    client = true;
    if (!(p.revents & POLLIN)) continue;
    const ssize_t n = ::read(term.master, buf.data(), buf.size());
    if (n <= 0) {
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      clientLeft();
      continue;
    }
    now = NowUs();
    const std::size_t before = radio.Log().size();
    for (const SimRadio::Output& o : radio.Receive(buf.data(), static_cast<std::size_t>(n), (now - start) / 1000))
      if (!o.vanish) line.Queue(o.bytes, now + static_cast<Micros>(o.delayMs) * 1000);
    for (std::size_t i = before; i < radio.Log().size(); ++i) {
      const auto kind = radio.Log()[i].kind;
      if (kind == SimRadio::FrameKind::Write) dirty = true;
      if (kind == SimRadio::FrameKind::End && dirty) {
        SaveMemory(opt.memory, radio);
        dirty = false;
      }
    }
    radio.ClearLog();
  }

  if (dirty) SaveMemory(opt.memory, radio);
  if (!opt.link.empty()) RemoveLink(opt.link, term.slavePath);
  ::close(term.master);
  return 0;
}
