#include "runtime/sim_ticker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "platform/random_source.h"
#include "runtime/sim_readings.h"
#include "runtime/task_wake.h"

namespace {

using namespace std::chrono_literals;

// Five 20 ms ticks to each 100 ms tick, whatever the machine's timing, and
// none once stopped.
TEST(SimTicker, TicksFiveTwentiesPerHundredUntilStopped) {
  const std::uint32_t ms_before = SimReadings.sim_ms;
  const std::uint16_t twenties_before = SimReadings.port_cells[0].ticks;
  SimTicker ticker;
  std::this_thread::sleep_for(450ms);
  ticker.Stop();
  const std::uint32_t hundreds = (SimReadings.sim_ms - ms_before) / 100;
  const int twenties = static_cast<std::uint16_t>(SimReadings.port_cells[0].ticks - twenties_before);
  EXPECT_GE(hundreds, 2u);
  // A stop may fall between a hundred and the four twenties after it.
  EXPECT_GE(twenties, static_cast<int>(5 * hundreds));
  EXPECT_LT(twenties, static_cast<int>(5 * hundreds + 5));

  const std::uint32_t ms_stopped = SimReadings.sim_ms;
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(SimReadings.sim_ms, ms_stopped);
}

TEST(SimTicker, EveryTickWakesAWaitingTask) {
  SimTicker ticker;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t seen = TaskWakeCount();
    const auto start = std::chrono::steady_clock::now();
    TaskWakeWait(seen, 10s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_NE(TaskWakeCount(), seen);
  }
}

// A screen that takes no 20 ms tick is woken by the 100 ms tick alone.
TEST(SimTicker, TwentyMsTicksWakeOnlyATaskThatWantsThem) {
  TaskWakeOnTwentyMs(false);
  const std::uint32_t ms_before = SimReadings.sim_ms;
  const std::uint32_t wakes_before = TaskWakeCount();
  SimTicker ticker;
  std::this_thread::sleep_for(450ms);
  ticker.Stop();
  EXPECT_EQ(TaskWakeCount() - wakes_before, (SimReadings.sim_ms - ms_before) / 100);
}

// While no screen takes the 20 ms tick the ticker wakes once for each 100 ms
// tick, with its five 20 ms ticks all the same; once a screen takes them it
// wakes for each of them.
TEST(SimTicker, WakesForTheTwentyMsTicksOnlyWhileAScreenTakesThem) {
  for (const bool taken : {false, true}) {
    TaskWakeOnTwentyMs(taken);
    const std::uint32_t ms_before = SimReadings.sim_ms;
    const std::uint16_t twenties_before = SimReadings.port_cells[0].ticks;
    SimTicker ticker;
    std::this_thread::sleep_for(450ms);
    ticker.Stop();
    const int hundreds = static_cast<int>((SimReadings.sim_ms - ms_before) / 100);
    const int twenties = static_cast<std::uint16_t>(SimReadings.port_cells[0].ticks - twenties_before);
    ASSERT_GE(hundreds, 2);
    EXPECT_GE(twenties, 5 * hundreds) << taken;
    EXPECT_LT(twenties, 5 * hundreds + 5) << taken;
    if (taken) {
      EXPECT_EQ(ticker.turns(), twenties);
    } else {
      EXPECT_LE(ticker.turns(), hundreds + 1) << "a last turn may hold 20 ms ticks alone";
    }
  }
  TaskWakeOnTwentyMs(false);
}

// The ticks and the screens on the device task draw from the same sequence
// at once: every draw must take a step of its own, none lost or repeated.
TEST(PortableRandomTest, DrawsFromTwoThreadsTakeDistinctSteps) {
  constexpr int kDraws = 20000;
  PortableRandom shared;
  PortableRandom alone;
  std::multiset<int> expected;
  for (int i = 0; i < 2 * kDraws; ++i) expected.insert(alone.Next());
  std::vector<int> a;
  std::vector<int> b;
  std::thread other([&] {
    for (int i = 0; i < kDraws; ++i) b.push_back(shared.Next());
  });
  for (int i = 0; i < kDraws; ++i) a.push_back(shared.Next());
  other.join();
  std::multiset<int> drawn(a.begin(), a.end());
  drawn.insert(b.begin(), b.end());
  EXPECT_EQ(drawn, expected);
}

}  // namespace
