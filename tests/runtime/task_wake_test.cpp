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

}  // namespace
