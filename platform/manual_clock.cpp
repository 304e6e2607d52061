/*
 * Each ManualTimer adds itself to its clock's timers_ when created and removes itself when
 * destroyed. Advance and AdvanceToNext search that list for the earliest active timer, move now_
 * to its due time and fire it. The shared alive_ flag lets a timer that outlives its clock skip
 * touching the clock's list.
 */
#include "platform/manual_clock.h"

#include <algorithm>
#include <limits>

class ManualClock::ManualTimer : public Timer {
 public:
  ManualTimer(ManualClock* clock, std::shared_ptr<bool> alive) : clock_(clock), alive_(std::move(alive)) {
    clock_->timers_.push_back(this);
  }
  ~ManualTimer() override {
    if (*alive_) {
      auto& t = clock_->timers_;
      t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
  }
  void Start(int ms) override {
    // A negative interval counts as 0; the due time is counted from the clock's current time.
    interval_ = ms < 0 ? 0 : ms;
    due_ = clock_->now_ + interval_;
    active_ = true;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  void SetSingleShot(bool s) override { singleShot_ = s; }
  std::int64_t Due() const { return due_; }
  void Expire() {
    if (singleShot_) active_ = false;
    else due_ = clock_->now_ + std::max<std::int64_t>(interval_, 1);
    Fire();
  }

 private:
  ManualClock* clock_;
  std::shared_ptr<bool> alive_;
  bool active_ = false;
  bool singleShot_ = false;
  std::int64_t interval_ = 0;
  std::int64_t due_ = 0;
};

ManualClock::ManualClock() : alive_(std::make_shared<bool>(true)) {}
ManualClock::~ManualClock() { *alive_ = false; }

std::unique_ptr<Timer> ManualClock::Create() { return std::make_unique<ManualTimer>(this, alive_); }

int ManualClock::ActiveTimers() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->IsActive(); }));
}

bool ManualClock::AdvanceToNext() {
  ManualTimer* next = nullptr;
  for (auto* t : timers_)
    if (t->IsActive() && (!next || t->Due() < next->Due())) next = t;
  if (!next) return false;
  // now_ never moves backwards: an overdue timer fires at the current time.
  if (next->Due() > now_) now_ = next->Due();
  next->Expire();
  return true;
}

void ManualClock::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    ManualTimer* next = nullptr;
    for (auto* t : timers_)
      if (t->IsActive() && t->Due() <= end && (!next || t->Due() < next->Due())) next = t;
    if (!next) break;
    if (next->Due() > now_) now_ = next->Due();
    next->Expire();
  }
  // The clock ends at now + ms even when no timer fell due.
  now_ = end;
}
