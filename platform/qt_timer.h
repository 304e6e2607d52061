#pragma once
// Timers on QTimer for the running program.
#include "platform/timer.h"

class QtTimerFactory : public TimerFactory {
 public:
  std::unique_ptr<Timer> Create() override;
};
