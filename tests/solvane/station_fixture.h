#pragma once

#include <vector>

#include "devices/solvane/solvane_profile.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"
#include "support/task_fixture.h"

// The soldering station's task, one turn at a time. The screens by their
// `screen_index`.
enum StationScreen { kStandard, kSimple, kAnalogWave, kArcMeter, kDigital, kWaveTable };

class StationTask : public DeviceTaskFixture {
 protected:
  StationTask() : DeviceTaskFixture(SolvaneProfile) {}

  // The speaker on, as the beeps these tests listen for are heard only then.
  void SetUp() override {
    DeviceTaskFixture::SetUp();
    DeviceStatus.beep_on = 1;
  }

  SolvaneSettings& settings() { return DeviceStatus.solvane; }
  SolvaneReadings& readings() { return SimReadings.solvane; }

  // The main screen, then key 1 into the settings menu.
  void OpenMenu(StationScreen from = kStandard) {
    Start(from);
    Press(KEY_FUN1);
  }

  // The settings menu's footer band is showing.
  bool OnMenu() const { return Is(1, 225, 0x39E9); }

  // The beeps since the last call, as counts of the station's one short beep.
  int ShortBeeps() {
    int n = 0;
    for (const Beep& b : TakeBeeps()) {
      EXPECT_EQ(b, (Beep{100, 100}));
      ++n;
    }
    return n;
  }
};
