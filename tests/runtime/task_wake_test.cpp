#include "runtime/task_wake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far longer than any wake-up takes: a wait that lasts this long was not woken.
constexpr auto kNeverWoken = 10s;

TEST(TaskWake, ANotifyAfterTheLookIsNeverLost) {
  const std::uint32_t seen = TaskWakeCount();
  TaskWakeNotify();  // before the wait begins
  const auto start = Clock::now();
  TaskWakeWait(seen, kNeverWoken);
  EXPECT_LT(Clock::now() - start, kNeverWoken / 2);
}

TEST(TaskWake, ANotifyFromAnotherThreadEndsTheWait) {
  const std::uint32_t seen = TaskWakeCount();
  std::thread notifier([] {
    std::this_thread::sleep_for(20ms);
    TaskWakeNotify();
  });
  const auto start = Clock::now();
  TaskWakeWait(seen, kNeverWoken);
  EXPECT_LT(Clock::now() - start, kNeverWoken / 2);
  notifier.join();
}

TEST(TaskWake, AWaitWithoutNotifyEndsAtItsTimeout) {
  const auto start = Clock::now();
  TaskWakeWait(TaskWakeCount(), 30ms);
  EXPECT_GE(Clock::now() - start, 25ms);
}

// The ticker sleeps on the choice and must hear every change of it, and
// only a change.
TEST(TaskWake, ChangingTheTwentyMsChoiceNotifiesTheTicker) {
  ASSERT_FALSE(TaskWakeOnTwentyMsWanted()) << "no screen runs";
  const std::uint32_t before = TwentyMsChoiceChanges().Count();
  TaskWakeOnTwentyMs(false);
  EXPECT_EQ(TwentyMsChoiceChanges().Count(), before) << "the same choice again";
  TaskWakeOnTwentyMs(true);
  EXPECT_NE(TwentyMsChoiceChanges().Count(), before);
  const std::uint32_t after_on = TwentyMsChoiceChanges().Count();
  TaskWakeOnTwentyMs(false);
  EXPECT_NE(TwentyMsChoiceChanges().Count(), after_on);
}

}  // namespace
