/*
 * Tests a clock that moves only when Advance is called, running the timers it created in the order
 * of their deadlines. Single-shot timers stop after firing, and repeating ones keep going until
 * stopped. A timer restarted from inside its own callback is scheduled again.
 */
#include "platform/manual_clock.h"

#include <gtest/gtest.h>

#include <string>

TEST(ManualClock, FiresTimersInTimeOrder) {
  ManualClock clock;
  std::string log;
  auto a = clock.Create();
  auto b = clock.Create();
  a->SetSingleShot(true);
  a->SetCallback([&] { log += "a"; });
  b->SetCallback([&] { log += "b"; });  // repeating
  a->Start(300);
  b->Start(100);
  // The repeating timer fires at 100 and 200; at 300 both timers are due and a's entry comes
  // before b's.
  clock.Advance(299);
  EXPECT_EQ(log, "bb");
  clock.Advance(1);
  EXPECT_EQ(log, "bbab");
  EXPECT_FALSE(a->IsActive());
  b->Stop();
  clock.Advance(1000);
  EXPECT_EQ(log, "bbab");
}

TEST(ManualClock, ARestartFromTheCallbackCounts) {
  ManualClock clock;
  int fired = 0;
  auto t = clock.Create();
  t->SetSingleShot(true);
  t->SetCallback([&] {
    // Each restart puts the next deadline 300 later, so the timer fires at 300, 600 and 900 and
    // then stays stopped.
    if (++fired < 3) t->Start(300);
  });
  t->Start(300);
  clock.Advance(10000);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(clock.ActiveTimers(), 0);
}
