/*
 * Checks the rules for the supply's set points by calling the step, load, store and lock functions
 * directly, with no screen involved. These functions work on the shared DeviceStatus and
 * SimReadings, so SetUp puts both into a known state before a test runs. Refusals are observed in
 * two ways, by the returned flag and by the beeps that the recording beeper collects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/voltaro/setpoints.h"
#include "devices/voltaro/start_values.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"
#include "supply_beeps.h"

using namespace voltaro;

namespace {

class SupplyRules : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBeeper(&beeper_);
    SetStartValues();
    // Cleared by hand because SetStartValues leaves the lock as it was, so a test that locks the
    // supply would affect the next one.
    SimReadings.voltaro.supply_lock = 0;
  }
  // The beeper is a member of the fixture, so the global pointer must be dropped before the
  // fixture is destroyed.
  void TearDown() override { InstallBeeper(nullptr); }

  RecordingBeeper beeper_;
};

TEST_F(SupplyRules, StartValues) {
  const VoltaroSettings& v = DeviceStatus.voltaro;
  EXPECT_EQ(DeviceStatus.screen_index, 5);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(DeviceStatus.beep_on, 1);
  EXPECT_EQ(v.supply_dial_range, 2);
  EXPECT_EQ(v.supply_set_mv, 5000);
  EXPECT_EQ(v.supply_limit_ma, 4000);
  // Set k holds k volts and k amps and sits at index k - 1.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(v.supply_user_sets[k - 1].millivolts, k * 1000);
    EXPECT_EQ(v.supply_user_sets[k - 1].milliamps, k * 1000);
  }
}

// One step from a given start value. The field points at the live setting that the step function
// changes.
struct StepCase {
  const char* what;
  bool (*step)(int);
  Relaxed<std::uint16_t>* field;
  std::uint16_t start;
  int direction;
  std::uint16_t usb2_millivolts;
  std::uint16_t expected;  // equal to start when refused
};

TEST_F(SupplyRules, SetPointStepsAndTheirLimits) {
  VoltaroSettings& v = DeviceStatus.voltaro;
  // Voltage and limit move by 100, the USB voltage by 10. A step that would leave the range is
  // refused and not shortened, so 50 mV down stays at 50. The USB steps also heed the measured
  // output: raising works at 4989 mV but not at 4990, and lowering works at 3001 mV but not at
  // 3000.
  const StepCase cases[] = {
      {"voltage up", StepSupplyVoltage, &v.supply_set_mv, 29900, +1, 0, 30000},
      {"voltage up at 30 V", StepSupplyVoltage, &v.supply_set_mv, 30000, +1, 0, 30000},
      {"voltage down to 0", StepSupplyVoltage, &v.supply_set_mv, 100, -1, 0, 0},
      {"voltage down at 0", StepSupplyVoltage, &v.supply_set_mv, 0, -1, 0, 0},
      {"voltage down below a step", StepSupplyVoltage, &v.supply_set_mv, 50, -1, 0, 50},
      {"limit up", StepSupplyLimit, &v.supply_limit_ma, 5900, +1, 0, 6000},
      {"limit up at 6 A", StepSupplyLimit, &v.supply_limit_ma, 6000, +1, 0, 6000},
      {"limit down to 0.1 A", StepSupplyLimit, &v.supply_limit_ma, 200, -1, 0, 100},
      {"limit down at 0.1 A", StepSupplyLimit, &v.supply_limit_ma, 100, -1, 0, 100},
      {"usb up", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 4000, +1, 4989, 4010},
      {"usb up, output at 4990", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 4000, +1, 4990, 4000},
      {"usb up at 5 V", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 5000, +1, 4000, 5000},
      {"usb down", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 3310, -1, 3001, 3300},
      {"usb down at 3.3 V", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 3300, -1, 4000, 3300},
      {"usb down, output at 3000", StepSupplyUsbVoltage, &v.supply_usb_set_mv, 4000, -1, 3000, 4000},
  };
  for (const StepCase& c : cases) {
    // Without this, a refusal's beep would still be counted in the next case.
    beeper_.calls.clear();
    *c.field = c.start;
    SimReadings.usb2_out.millivolts = c.usb2_millivolts;
    const bool accepted = c.step(c.direction);
    EXPECT_EQ(c.field->load(), c.expected) << c.what;
    // An expected value equal to the start marks a refusal, which must also give exactly one long
    // beep.
    EXPECT_EQ(accepted, c.expected != c.start) << c.what;
    const std::vector<Beep> expected_beeps = accepted ? std::vector<Beep>{} : std::vector<Beep>{kLongBeep};
    EXPECT_EQ(BeepsHeard(beeper_), expected_beeps) << c.what;
  }
}

TEST_F(SupplyRules, UserSetsLoadAndStore) {
  VoltaroSettings& v = DeviceStatus.voltaro;
  LoadSupplyUserSet(3);
  EXPECT_EQ(v.supply_set_mv, 3000);
  EXPECT_EQ(v.supply_limit_ma, 3000);
  v.supply_set_mv = 12300;
  v.supply_limit_ma = 4500;
  // Sets are numbered from 1 in the calls, so set 2 lands at index 1.
  StoreSupplyUserSet(2);
  EXPECT_EQ(v.supply_user_sets[1].millivolts, 12300);
  EXPECT_EQ(v.supply_user_sets[1].milliamps, 4500);
  EXPECT_EQ(v.supply_user_sets[0].millivolts, 1000) << "other sets untouched";
  EXPECT_EQ(v.supply_user_sets[2].millivolts, 3000);
}

TEST_F(SupplyRules, LockSurvivesStartValuesButNotTheSharedReset) {
  ToggleSupplyLock();
  EXPECT_TRUE(SupplyLocked());
  SetStartValues();
  EXPECT_TRUE(SupplyLocked());
  DeviceInit();
  EXPECT_FALSE(SupplyLocked());
}

}  // namespace
