/*
 * Checks what one simulation tick does to the global readings and status flags, and which start
 * values DeviceInit gives them. A 20 ms tick counts the port cells; a 100 ms tick moves time,
 * wave, outputs and flags, and every fifth one steps the temperatures and their histories. The
 * fixture installs a fixed clock and a scripted random source, so results are exact. Flags are
 * cleared by the tests themselves before a tick whose flags they check.
 */
#include "runtime/sim_tick.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/doubles/fixed_clock.h"
#include "platform/doubles/scripted_random.h"
#include "platform/random_source.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace {

class SimTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallClock(&clock_);
    InstallRandom(&random_);
    // DeviceInit keeps the running time and the wave angle, so without these two lines a test
    // would start at the phase where the last one ended.
    SimReadings.sim_ms = 0;
    SimReadings.wave_angle = 0;
    DeviceInit();
    ClearFlags();
  }
  void TearDown() override {
    // The clock and the random source are members of the fixture and go away with it, so the
    // global pointers must be dropped first.
    InstallClock(nullptr);
    InstallRandom(nullptr);
  }
  static void ClearFlags() {
    DeviceStatus.tick_20ms = 0;
    DeviceStatus.tick_100ms = 0;
    DeviceStatus.tick_200ms = 0;
    DeviceStatus.tick_500ms = 0;
    DeviceStatus.second_changed = 0;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) SimTick(100);
  }
  FixedClock clock_{10, 20, 30};
  ScriptedRandom random_{{0}};
};

TEST_F(SimTickTest, DeviceInitSetsTheSharedStartValues) {
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(DeviceStatus.box_number, 9);
  EXPECT_EQ(DeviceStatus.clipora.protect_milliamps, 100);
  const int mv[] = {5000, 5100, 5200, 5300, 5400, 5500};
  const int ma[] = {1200, 1000, 800, 0, 0, 0};
  for (int i = 0; i < kPortCellCount; ++i) {
    EXPECT_EQ(SimReadings.port_cells[i].millivolts, mv[i]);
    EXPECT_EQ(SimReadings.port_cells[i].milliamps, ma[i]);
    EXPECT_EQ(SimReadings.port_cells[i].ticks, 0);
  }
  for (int i = 0; i < kTempHistoryLength; ++i) {
    EXPECT_EQ(SimReadings.temp_history[i], 20);
    EXPECT_EQ(SimReadings.ext_history[i], 20);
    EXPECT_EQ(SimReadings.iron_history[i], 0);
  }
}

TEST_F(SimTickTest, DeviceInitKeepsTimeAndPhase) {
  Ticks(7);
  DeviceInit();
  EXPECT_EQ(SimReadings.sim_ms, 700u);
  // The wave moves on 10 degrees with each 100 ms tick.
  EXPECT_EQ(SimReadings.wave_angle, 70);
  EXPECT_EQ(SimReadings.main_history_pos, 0);
  EXPECT_EQ(SimReadings.main_out.millivolts, 0);
}

TEST_F(SimTickTest, TwentyMillisecondTickCountsPortsAndWraps) {
  // The counter is 16 bits wide, so one more tick takes it from 65535 to 0.
  SimReadings.port_cells[2].ticks = 65535;
  SimTick(20);
  EXPECT_EQ(DeviceStatus.tick_20ms, 1);
  EXPECT_EQ(SimReadings.port_cells[0].ticks, 1);
  EXPECT_EQ(SimReadings.port_cells[2].ticks, 0);
  EXPECT_EQ(DeviceStatus.tick_100ms, 0);
}

TEST_F(SimTickTest, OtherPeriodsDoNothing) {
  // Even 200 is ignored as a period: the 200 ms flag comes from the running time of the 100 ms
  // ticks.
  for (int period : {0, 10, 50, 200, -100}) SimTick(period);
  EXPECT_EQ(SimReadings.sim_ms, 0u);
  EXPECT_EQ(DeviceStatus.tick_20ms, 0);
  EXPECT_EQ(SimReadings.port_cells[0].ticks, 0);
}

TEST_F(SimTickTest, TickFlagsFollowTheRunningTime) {
  struct Case {
    int sim_ms;
    bool t200, t500;
  };
  const Case cases[] = {
      {100, false, false}, {200, true, false}, {500, false, true}, {600, true, false}, {1000, true, true}};
  int at = 0;
  for (const Case& c : cases) {
    // Stops one tick short of the time wanted, so that the tick under test runs alone after the
    // flags are cleared. From 200 to 500 this is (500 - 200) / 100 - 1 = 2 ticks, and the third
    // one reaches 500.
    Ticks((c.sim_ms - at) / 100 - 1);
    ClearFlags();
    SimTick(100);
    at = c.sim_ms;
    EXPECT_EQ(DeviceStatus.tick_100ms, 1);
    EXPECT_EQ(DeviceStatus.tick_200ms == 1, c.t200) << c.sim_ms;
    EXPECT_EQ(DeviceStatus.tick_500ms == 1, c.t500) << c.sim_ms;
  }
  // ClearFlags does not touch this one, so it is checked once for the whole run.
  EXPECT_EQ(SimReadings.supply_tick_100ms, 1);
}

// Five ticks reach the first half second: iron_temp_2 steps by 20, the other temperatures by 10.
// The new value enters its history at index 0, and the entries behind it still show the start
// values.
TEST_F(SimTickTest, FirstHalfSecondFillsHistoryHeads) {
  Ticks(5);
  EXPECT_EQ(SimReadings.iron_temp, 10);
  EXPECT_EQ(SimReadings.iron_temp_2, 20);
  EXPECT_EQ(SimReadings.air_temp, 10);
  EXPECT_EQ(SimReadings.ext_temp, 10);
  EXPECT_EQ(SimReadings.iron_history[0], 10);
  EXPECT_EQ(SimReadings.iron_history_2[0], 20);
  EXPECT_EQ(SimReadings.temp_history[0], 10);
  EXPECT_EQ(SimReadings.ext_history[0], 10);
  for (int i = 1; i < kTempHistoryLength; ++i) {
    ASSERT_EQ(SimReadings.iron_history[i], 0);
    ASSERT_EQ(SimReadings.iron_history_2[i], 0);
    ASSERT_EQ(SimReadings.temp_history[i], 20);
    ASSERT_EQ(SimReadings.ext_history[i], 20);
  }
  Ticks(5);
  EXPECT_EQ(SimReadings.iron_history[0], 20);
  // The second step pushes the first value back one place.
  EXPECT_EQ(SimReadings.iron_history[1], 10);
  EXPECT_EQ(SimReadings.iron_history[2], 0);
}

// A reading may show 500 itself; only the step that would pass it starts again, at 50 for
// iron_temp and ext_temp and at 100 for iron_temp_2 and air_temp.
TEST_F(SimTickTest, TemperaturesComeRoundPast500) {
  SimReadings.iron_temp = 490;
  SimReadings.iron_temp_2 = 480;
  SimReadings.air_temp = 490;
  SimReadings.ext_temp = 490;
  Ticks(5);
  EXPECT_EQ(SimReadings.iron_temp, 500);
  EXPECT_EQ(SimReadings.iron_temp_2, 500);
  EXPECT_EQ(SimReadings.air_temp, 500);
  EXPECT_EQ(SimReadings.ext_temp, 500);
  Ticks(5);
  EXPECT_EQ(SimReadings.iron_temp, 50);
  EXPECT_EQ(SimReadings.iron_temp_2, 100);
  EXPECT_EQ(SimReadings.air_temp, 100);
  EXPECT_EQ(SimReadings.ext_temp, 50);
}

TEST_F(SimTickTest, WaveformSamplesAtKnownAngles) {
  struct Case {
    int angle;
    int v, i;
  };
  // The voltage follows 15000 + 10000 x sine, the current 2000 + 1000 x cosine, with the fraction
  // cut off: at 10 degrees the cosine part is 984.8 and gives 2984. At 90 degrees the sample is
  // 24999, one below the exact peak.
  const Case cases[] = {{0, 15000, 3000}, {10, 16736, 2984}, {90, 24999, 2000}, {180, 15000, 1000}, {270, 5000, 2000}};
  for (const Case& c : cases) {
    SimReadings.wave_angle = c.angle;
    // The slot is noted before the tick, which writes the sample there and then moves the position
    // on. The sample likewise uses the angle from before the tick.
    const int p = SimReadings.main_history_pos;
    SimTick(100);
    EXPECT_EQ(SimReadings.main_v_history[p], c.v) << c.angle;
    EXPECT_EQ(SimReadings.main_i_history[p], c.i) << c.angle;
    EXPECT_EQ(SimReadings.wave_angle, (c.angle + 10) % 360);
  }
}

TEST_F(SimTickTest, OutputIsTheMeanOfTheEightSamplesBeforeTheNewOne) {
  SimTick(100);
  // The tick's own sample, 15000 mV at angle 0, is already in the ring but does not count yet.
  EXPECT_EQ(SimReadings.main_out.millivolts, 0);  // eight zero samples
  Ticks(7);
  EXPECT_NE(SimReadings.main_out.millivolts, 0);
  // From the ninth tick the eight samples are all real ones.
  Ticks(1);
  std::uint32_t sum_v = 0, sum_i = 0;
  // DeviceInit put the position at 0, so slots 0 to 7 hold the first eight samples; the ninth is
  // in slot 8 and stays out of the mean.
  for (int k = 0; k < 8; ++k) {
    sum_v += SimReadings.main_v_history[k];
    sum_i += SimReadings.main_i_history[k];
  }
  // Adding 4 before dividing by 8 rounds to the nearest whole number: a sum of 12 gives 2, where
  // plain division gives 1.
  EXPECT_EQ(SimReadings.main_out.millivolts, (sum_v + 4) / 8);
  EXPECT_EQ(SimReadings.main_out.milliamps, (sum_i + 4) / 8);
  EXPECT_EQ(SimReadings.sense_millivolts, SimReadings.main_out.millivolts);
  EXPECT_EQ(SimReadings.sense_milliamps, SimReadings.main_out.milliamps);
}

TEST_F(SimTickTest, HistoryPositionAndAngleComeRound) {
  // 511 is the last slot of the ring, and 350 degrees is the last step before a full turn.
  SimReadings.main_history_pos = 511;
  SimReadings.wave_angle = 350;
  SimTick(100);
  EXPECT_EQ(SimReadings.main_history_pos, 0);
  EXPECT_EQ(SimReadings.wave_angle, 0);
}

TEST_F(SimTickTest, UsbOutputsTakeTheRandomSource) {
  // The first draw goes to usb1 and the second to usb2. 1234 adds 4 to the 2000 mA that a zero
  // draw gives; the voltage of usb1 is 9020 either way.
  ScriptedRandom values({1234, 32767});
  InstallRandom(&values);
  SimTick(100);
  EXPECT_EQ(SimReadings.usb1_out.millivolts, 9020);
  EXPECT_EQ(SimReadings.usb1_out.milliamps, 2004);
  EXPECT_EQ(SimReadings.usb2_out.millivolts, 5140);
  EXPECT_EQ(SimReadings.usb2_out.milliamps, 1067);
}

TEST_F(SimTickTest, BuiltInRandomSourceRepeatsAndStaysInRange) {
  // Two sources made without a seed must walk through the same sequence, which keeps simulation
  // runs repeatable.
  PortableRandom a, b;
  for (int i = 0; i < 1000; ++i) {
    const int v = a.Next();
    ASSERT_EQ(v, b.Next());
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

TEST_F(SimTickTest, ANewSecondCountsOnceAndAddsEnergy) {
  SimTick(100);  // takes the clock's second
  // Flags and totals are taken after the first tick, so whatever that tick did with the clock's
  // first reading does not count below.
  ClearFlags();
  const std::uint32_t on = SimReadings.usb1_out.on_seconds;
  const std::uint32_t energy = SimReadings.usb1_out.energy;
  SimTick(100);
  EXPECT_EQ(DeviceStatus.second_changed, 0) << "same second";
  clock_.Advance(2);  // a stalled timer: two seconds between ticks
  SimTick(100);
  EXPECT_EQ(DeviceStatus.second_changed, 1);
  // The count goes by the change of the second and not by the time passed: a jump from 30 to 32
  // adds one second and one second's energy.
  EXPECT_EQ(SimReadings.usb1_out.on_seconds, on + 1);
  EXPECT_EQ(SimReadings.main_out.on_seconds, SimReadings.usb2_out.on_seconds);
  // 9020 mV times the milliamps of this tick (2000 with a zero random).
  EXPECT_EQ(SimReadings.usb1_out.energy, energy + 9020u * 2000u / 1000u);
  EXPECT_EQ(int{DeviceStatus.clock_hour}, 10);
  EXPECT_EQ(int{DeviceStatus.clock_minute}, 20);
  EXPECT_EQ(int{DeviceStatus.clock_second}, 32);
}

}  // namespace
