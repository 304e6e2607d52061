#pragma once
// One-shot and repeating timers. The program uses QTimer behind this interface; tests use a
// manual clock so that time-outs cost nothing.
#include <functional>
#include <memory>

class Timer {
 public:
  virtual ~Timer() = default;
  // (Re)starts the timer: the callback runs after `ms` milliseconds, then every `ms` unless the
  // timer is single-shot.
  virtual void Start(int ms) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  virtual void SetSingleShot(bool singleShot) = 0;
  void SetCallback(std::function<void()> cb) { callback_ = std::move(cb); }

 protected:
  void Fire() {
    if (callback_) callback_();
  }

 private:
  std::function<void()> callback_;
};

class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<Timer> Create() = 0;
};

namespace Timers {
// The factory every module takes its timers from; installed at start-up (Qt) or by tests.
void Install(TimerFactory* factory);
TimerFactory* Installed();
std::unique_ptr<Timer> Create();
}  // namespace Timers
