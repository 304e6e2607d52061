#pragma once
// A clock that moves only when told: the timers it creates fire, in time order, while
// Advance() runs. Used by tests and benchmarks in place of real timers.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/timer.h"

class ManualClock : public TimerFactory {
 public:
  ManualClock();
  ~ManualClock() override;
  std::unique_ptr<Timer> Create() override;
  // Moves the clock forward by `ms`, firing every timer that falls due on the way.
  void Advance(std::int64_t ms);
  // Moves the clock to the next due timer and fires it; false when no timer is active.
  bool AdvanceToNext();
  std::int64_t Now() const { return now_; }
  int ActiveTimers() const;

 private:
  class ManualTimer;
  friend class ManualTimer;
  std::int64_t now_ = 0;
  std::vector<ManualTimer*> timers_;
  std::shared_ptr<bool> alive_;
};
