/*
 * Drives the supply task on screen 3 through its keys and checks the stored values, the beeps and
 * the pixels that come out. SetUp runs the fixture's own setup first and then puts the selection
 * on value 0 and both the set and the measured USB voltage at 4000 mV, which the counts below
 * build on.
 */
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

class SupplyEnergy : public SupplyTask {
 protected:
  void SetUp() override {
    SupplyTask::SetUp();
    DeviceStatus.voltaro.supply_adjust_sel = 0;
    DeviceStatus.voltaro.supply_usb_set_mv = 4000;
    SimReadings.usb2_out.millivolts = 4000;
  }
};

TEST_F(SupplyEnergy, LongPressZeroesEveryCounter) {
  for (PowerChannel* c : {&SimReadings.usb1_out, &SimReadings.usb2_out, &SimReadings.main_out}) {
    c->on_seconds = 3725;
    c->energy = 7200000;
  }
  Start(3);
  Refresh();
  // Taken after a refresh with non-zero counters on screen, so the later comparison can only
  // differ if the zeroed values are really painted.
  const auto counters = Area(210, 72, 260, 16);
  Press(KEY_KNOB1_LONG);
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{kShortBeep, kShortBeep}));
  for (PowerChannel* c : {&SimReadings.usb1_out, &SimReadings.usb2_out, &SimReadings.main_out}) {
    EXPECT_EQ(c->on_seconds, 0u);
    EXPECT_EQ(c->energy, 0u);
  }
  Refresh();
  EXPECT_NE(Area(210, 72, 260, 16), counters) << "the zeroed counters are shown";
}

// The selection runs voltage, limit, USB voltage and back to 0. The step depends on it: 100 mV,
// 100 mA, but 10 mV for USB, so 4000 becomes 4010.
TEST_F(SupplyEnergy, KnobOneAdjustsTheSelectedValue) {
  Start(3);
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 5100);
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(DeviceStatus.voltaro.supply_adjust_sel, 1);
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 3900);
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(DeviceStatus.voltaro.supply_adjust_sel, 2);
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_usb_set_mv, 4010);
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{kShortBeep, kShortBeep}));

  SimReadings.usb2_out.millivolts = 5140;  // what the simulation gives it
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_usb_set_mv, 4010);
  EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kLongBeep});
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(DeviceStatus.voltaro.supply_adjust_sel, 0);
}

TEST_F(SupplyEnergy, OnlyItsOwnKeysCount) {
  Start(3);
  // On the digital screen these keys lock, raise the voltage or use memory 3. Had the long press
  // stored here, user set 2 would read 5000 instead of 3000.
  PressAll({KEY_KNOB2_PRESS, KEY_KNOB2_RIGHT, KEY_FUN3, KEY_FUN4, KEY_FUN3_LONG});
  EXPECT_EQ(SimReadings.voltaro.supply_lock, 0);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 5000);
  EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[2].millivolts, 3000);
  EXPECT_TRUE(Is(0, 310, 0x4A49)) << "still the energy screen";
  EXPECT_TRUE(TakeBeeps().empty());
}

}  // namespace
