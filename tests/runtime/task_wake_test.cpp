#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/frame_handoff.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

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

// An idle screen loop sleeps in its present until a key comes, however long
// its idle wait would be.
TEST(TaskWake, AnIdlePresentReturnsWhenAKeyIsPushed) {
  VirtualLcd lcd(4, 4);
  FrameHandoff handoff(nullptr);
  Task.task_running.store(1);
  LcdAttach(&lcd);
  handoff.Present(lcd);  // the first frame
  ASSERT_TRUE(handoff.Take([](const FrameHandoff::Frame&) {}));
  KeyQueueReset();
  std::thread page([] {
    std::this_thread::sleep_for(20ms);
    KeyQueuePush(1);
  });
  // Nothing new: waits, until the push. Turns until the key is seen, as a
  // screen loop would.
  int turns = 0;
  const auto start = Clock::now();
  while (KeyQueuePop() == 0 && ++turns < 1000) handoff.Present(lcd);
  EXPECT_LT(turns, 1000);
  EXPECT_LT(Clock::now() - start, 600ms) << "woken by the push, not at the end of its idle wait (1 s)";
  page.join();
  LcdAttach(nullptr);
  Task.task_running.store(0);
}

}  // namespace
