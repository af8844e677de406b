/*
 * Checks that a held reading keeps its value while the simulation ticks on, and that a release
 * hands it back. SimHold takes the field itself and a value; the ticks then put that value in
 * place, so the tests hold, tick and look. Readings and holds are global state shared by all the
 * tests, which is why the fixture resets them around each one.
 */
#include "runtime/sim_holds.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/doubles/fixed_clock.h"
#include "platform/doubles/scripted_random.h"
#include "platform/random_source.h"
#include "runtime/device_init.h"
#include "runtime/sim_readings.h"
#include "runtime/sim_tick.h"

namespace {

class SimHoldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallClock(&clock_);
    InstallRandom(&random_);
    // Time and wave angle are reset by hand because DeviceInit leaves both as they are.
    SimReadings.sim_ms = 0;
    SimReadings.wave_angle = 0;
    DeviceInit();
  }
  void TearDown() override {
    // Holds outlive DeviceInit, so one left here would carry over into the next test.
    SimReleaseAll();
    InstallClock(nullptr);
    InstallRandom(nullptr);
  }
  // Runs n ticks of 100 ms, with just one 20 ms tick after each instead of the five of normal
  // running.
  static void Tenths(int n) {
    for (int i = 0; i < n; ++i) {
      SimTick(100);
      SimTick(20);
    }
  }
  FixedClock clock_{10, 20, 30};
  ScriptedRandom random_{{0}};
};

TEST_F(SimHoldsTest, HeldTemperatureSurvivesTicksAndItsHistoryFollows) {
  SimHold(SimReadings.iron_temp, 321);
  // Ten tenths hold two half-second steps, so both of the newest history entries are taken under
  // the hold.
  Tenths(10);
  EXPECT_EQ(SimReadings.iron_temp, 321);
  EXPECT_EQ(SimReadings.iron_history[0], 321);
  EXPECT_EQ(SimReadings.iron_history[1], 321);
  // The other channel keeps running meanwhile.
  EXPECT_EQ(SimReadings.iron_temp_2, 40);
}

TEST_F(SimHoldsTest, ReleaseGivesTheReadingBackToTheSimulation) {
  SimHold(SimReadings.air_temp, 480);
  Tenths(5);
  SimRelease(SimReadings.air_temp);
  EXPECT_FALSE(SimIsHeld(SimReadings.air_temp));
  Tenths(5);
  EXPECT_EQ(SimReadings.air_temp, 490);  // counts on from where it was held
  // Two more half-second steps: 490 goes to 500, and the next one passes 500 and starts again at
  // 100.
  Tenths(10);
  EXPECT_EQ(SimReadings.air_temp, 100);  // and wraps as ever
}

TEST_F(SimHoldsTest, HeldOutputFillsTheSampleRingsAndItsCopies) {
  SimHold(SimReadings.main_out.millivolts, 29900);
  SimHold(SimReadings.main_out.milliamps, 0);
  Tenths(12);
  EXPECT_EQ(SimReadings.main_out.millivolts, 29900);
  EXPECT_EQ(SimReadings.sense_millivolts, 29900u);
  EXPECT_EQ(SimReadings.sense_milliamps, 0u);
  // The position names the slot to be written next, so the newest sample lies one before it.
  // Adding the length first keeps the index from going negative at position 0; after 12 ticks it
  // gives slot 11.
  const int newest = (SimReadings.main_history_pos + kMainHistoryLength - 1) % kMainHistoryLength;
  EXPECT_EQ(SimReadings.main_v_history[newest], 29900);
  EXPECT_EQ(SimReadings.main_i_history[newest], 0);
  // The wave goes on underneath: released, the mean of the true samples
  // comes back within eight ticks.
  SimRelease(SimReadings.main_out.millivolts);
  // The output is the mean of the eight samples before the newest, so the ninth tick is the first
  // to average only samples taken since the release. The wave peaks at 24999 mV, which keeps such
  // a mean under 25000.
  Tenths(9);
  EXPECT_LT(SimReadings.main_out.millivolts, 25000);
}

TEST_F(SimHoldsTest, ReadingsNoTickWritesFollowTheirHoldAtTheNextTick) {
  SimHold(SimReadings.port_cells[3].milliamps, 2500);
  SimHold(SimReadings.clipora.clip_temp, -5);
  EXPECT_EQ(SimReadings.port_cells[3].milliamps, 0);  // not before the tick
  SimTick(20);
  EXPECT_EQ(SimReadings.port_cells[3].milliamps, 2500);
  EXPECT_EQ(SimReadings.clipora.clip_temp, -5);
  // A shared start-value routine zeroes it; the next tick puts it back.
  DeviceInit();
  SimTick(20);
  EXPECT_EQ(SimReadings.port_cells[3].milliamps, 2500);
}

// Wrapped to 16 bits, 70000 would read 4464 and -70000 would read 61072 in the unsigned field;
// both must stop at the nearest limit of the field's type instead.
TEST_F(SimHoldsTest, ValuesBeyondAFieldsTypeAreClampedNotWrapped) {
  struct Case {
    std::int32_t value;
    int expected_port_ma;
    int expected_temp;
  };
  for (const Case c : {Case{70000, 65535, 32767}, Case{-70000, 0, -32768}, Case{123, 123, 123}}) {
    SimHold(SimReadings.port_cells[0].milliamps, c.value);
    SimHold(SimReadings.ext_temp, c.value);
    SimTick(20);
    EXPECT_EQ(SimReadings.port_cells[0].milliamps, c.expected_port_ma) << c.value;
    EXPECT_EQ(SimReadings.ext_temp, c.expected_temp) << c.value;
  }
}

TEST_F(SimHoldsTest, HoldingAgainMovesTheValueAndReleaseAllFreesEverything) {
  SimHold(SimReadings.iron_temp_2, 100);
  // A second hold on the same field replaces the first value, so one release is enough to free it.
  SimHold(SimReadings.iron_temp_2, 200);
  SimHold(SimReadings.usb1_out.millivolts, 12000);
  Tenths(1);
  EXPECT_EQ(SimReadings.iron_temp_2, 200);
  EXPECT_EQ(SimReadings.usb1_out.millivolts, 12000);
  SimReleaseAll();
  Tenths(1);
  EXPECT_EQ(SimReadings.usb1_out.millivolts, 9020);
}

}  // namespace
