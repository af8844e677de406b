/*
 * Checks how real 20 ms periods turn into simulation ticks at different speeds, while paused and
 * when stepping. Periods passes what Due returns to Run, which calls RecordTick for each tick. The
 * order of ticks becomes a string, with H for 100 ms and t for 20 ms.
 */
#include "runtime/sim_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string ticks_seen;
void RecordTick(int period_ms) { ticks_seen += period_ms == 100 ? "H" : "t"; }

// Real periods of 20 ms, and the ticks they brought.
std::string Periods(SimTime& time, int periods) {
  // Emptied first, so the result holds the ticks of this call alone.
  ticks_seen.clear();
  for (int i = 0; i < periods; ++i) time.Run(time.Due(), RecordTick);
  return ticks_seen;
}

TEST(SimTimeTest, NormalSpeedRunsOneTwentyPerPeriodAndAHundredWithEveryFifth) {
  SimTime time;
  // The hundred runs just before the fifth twenty of its tenth, not after it.
  EXPECT_EQ(Periods(time, 10), "ttttHtttttHt");
}

TEST(SimTimeTest, SpeedsScaleTheTicksOfTenPeriods) {
  struct Case {
    int tenths;
    int twenties;
  };
  for (const Case c : {Case{5, 5}, Case{10, 10}, Case{20, 20}, Case{50, 50}}) {
    // A new SimTime for each speed, so no part of a tenth is carried over. At half speed ten
    // periods bring five twenties and one hundred.
    SimTime time;
    time.SetSpeedTenths(c.tenths);
    const std::string seen = Periods(time, 10);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 't'), c.twenties) << c.tenths;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 'H'), c.twenties / 5) << c.tenths;
  }
}

TEST(SimTimeTest, SpeedsOutsideTheOfferedOnesAreClamped) {
  SimTime time;
  time.SetSpeedTenths(1000);
  EXPECT_EQ(time.SpeedTenths(), 50);
  time.SetSpeedTenths(-3);
  EXPECT_EQ(time.SpeedTenths(), 5);
}

TEST(SimTimeTest, PauseStopsEveryTickAndAStepRunsExactlyOneHundredInOrder) {
  SimTime time;
  EXPECT_EQ(Periods(time, 2), "tt");
  time.SetPaused(true);
  EXPECT_EQ(Periods(time, 20), "");
  time.Step();
  // Paused two ticks into a tenth: the step finishes that tenth and starts the next.
  EXPECT_EQ(Periods(time, 3), "ttHttt");
  time.Step();
  time.Step();
  // Steps asked for together add up and all run within one period: ten twenties and two hundreds.
  // They end two ticks into a tenth again, so resuming goes on with a plain twenty.
  EXPECT_EQ(Periods(time, 1), "ttHtttttHttt");
  time.SetPaused(false);
  EXPECT_EQ(Periods(time, 1), "t");
}

}  // namespace
