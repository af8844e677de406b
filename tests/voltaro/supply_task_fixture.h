#pragma once

#include "devices/voltaro/menu_model.h"
#include "devices/voltaro/voltaro_profile.h"
#include "runtime/sim_readings.h"
#include "supply_beeps.h"
#include "support/task_fixture.h"

// The power-supply task, turn by turn, with the main output at 15 V and 2 A
// until a test says otherwise.
class SupplyTask : public DeviceTaskFixture {
 protected:
  SupplyTask() : DeviceTaskFixture(VoltaroProfile) {}

  void SetUp() override {
    DeviceTaskFixture::SetUp();
    SetMain(15000, 2000);
  }

  // One supply refresh with the readings as they stand.
  void Refresh() {
    SimReadings.supply_tick_100ms = 1;
    Tick(0);
  }

  void SetMain(std::uint16_t millivolts, std::uint16_t milliamps) {
    SimReadings.main_out.millivolts = millivolts;
    SimReadings.main_out.milliamps = milliamps;
  }
};
