/*
 * Presses the digital screen's keys one at a time and checks three results of each: the stored
 * setting, the beeps and the part of the picture that shows it. Start() gives 5000 mV and a 4000
 * mA limit, from which the expected numbers follow. TakeBeeps() is called after each group of
 * presses so that the next check hears only its own. The last case uses screen 0 instead, for its
 * clock.
 */
#include "runtime/key_codes.h"
#include "supply_task_fixture.h"

using namespace voltaro;

namespace {

using SupplyKeys = SupplyTask;

// The digital screen's set-value windows.
constexpr int kSetVoltX = 372, kSetVoltY = 80, kSetLimitY = 120, kSetW = 100, kSetH = 29;

TEST_F(SupplyKeys, AKnobTurnIsOnTheNextFrame) {
  Start();
  const auto before = Area(kSetVoltX, kSetVoltY, kSetW, kSetH);
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 5100);
  EXPECT_NE(Area(kSetVoltX, kSetVoltY, kSetW, kSetH), before);
  Press(KEY_KNOB2_LEFT);
  // Turning back must restore the very same pixels, so nothing of the 5100 may remain in the
  // window.
  EXPECT_EQ(Area(kSetVoltX, kSetVoltY, kSetW, kSetH), before);

  const auto limit_before = Area(kSetVoltX, kSetLimitY, kSetW, kSetH);
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 3900);
  EXPECT_NE(Area(kSetVoltX, kSetLimitY, kSetW, kSetH), limit_before);
  EXPECT_TRUE(TakeBeeps().empty());
}

TEST_F(SupplyKeys, SetPointsStopAtTheirEndsWithABeep) {
  struct Case {
    std::uint8_t key;
    Relaxed<std::uint16_t>* field;
    std::uint16_t at;
  };
  VoltaroSettings& v = DeviceStatus.voltaro;
  // Each row puts a setting at one end and presses the key that would push it further. The voltage
  // may go down to 0, but the limit stops at 100 mA.
  const Case cases[] = {{KEY_KNOB2_RIGHT, &v.supply_set_mv, 30000},
                        {KEY_KNOB2_LEFT, &v.supply_set_mv, 0},
                        {KEY_KNOB1_RIGHT, &v.supply_limit_ma, 6000},
                        {KEY_KNOB1_LEFT, &v.supply_limit_ma, 100}};
  Start();
  for (const Case& c : cases) {
    *c.field = c.at;
    Press(c.key);
    EXPECT_EQ(c.field->load(), c.at) << int{c.key};
    EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kLongBeep}) << int{c.key};
  }
}

TEST_F(SupplyKeys, LockKeepsTheVoltageAndTheMemoriesFromLoading) {
  Start();
  const auto unlocked = Area(350, 80, 16, 28);
  Press(KEY_KNOB2_PRESS);
  EXPECT_EQ(SimReadings.voltaro.supply_lock, 1);
  EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kLongBeep});
  EXPECT_NE(Area(350, 80, 16, 28), unlocked) << "the lock picture";

  // The lock refuses both directions of the voltage knob and the three memory loads, with a short
  // beep in place of the usual result. The limit is compared as well because a load would replace
  // both values.
  for (std::uint8_t refused : {KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT, KEY_FUN1, KEY_FUN2, KEY_FUN3}) {
    Press(refused);
    EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, 5000) << int{refused};
    EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 4000) << int{refused};
    EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kShortBeep}) << int{refused};
  }
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, 4100) << "the limit is not locked";
  Press(KEY_FUN1_LONG);
  EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[0].millivolts, 5000) << "storing still works";
  EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[0].milliamps, 4100);
  // Both long beeps belong to the store; the limit step before it is silent.
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{kLongBeep, kLongBeep}));

  Press(KEY_KNOB2_LONG);
  EXPECT_EQ(SimReadings.voltaro.supply_lock, 0);
  // The same pixels as before locking, so the unlocked picture is back. The long press of knob 2
  // unlocks just as its short press locks.
  EXPECT_EQ(Area(350, 80, 16, 28), unlocked);
}

TEST_F(SupplyKeys, MemoriesLoadAndStore) {
  struct Case {
    int k;
    std::uint8_t load;
    std::uint8_t store;
  };
  Start();
  for (const Case& c :
       {Case{1, KEY_FUN1, KEY_FUN1_LONG}, Case{2, KEY_FUN2, KEY_FUN2_LONG}, Case{3, KEY_FUN3, KEY_FUN3_LONG}}) {
    Press(c.load);
    EXPECT_EQ(DeviceStatus.voltaro.supply_set_mv, c.k * 1000) << c.k;
    EXPECT_EQ(DeviceStatus.voltaro.supply_limit_ma, c.k * 1000) << c.k;
    EXPECT_EQ(TakeBeeps(), std::vector<Beep>{kLongBeep}) << c.k;

    // The step makes the value differ from the one just loaded. Without it the store would write
    // back what was there, and the memory line would look unchanged.
    Press(KEY_KNOB2_RIGHT);
    const auto memories = Area(14, 295, 340, 16);
    Press(c.store);
    EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[c.k - 1].millivolts, c.k * 1000 + 100) << c.k;
    EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{kLongBeep, kLongBeep})) << c.k;
    EXPECT_NE(Area(14, 295, 340, 16), memories) << c.k << ": the stored value is shown";
  }
  EXPECT_EQ(DeviceStatus.voltaro.supply_user_sets[3].millivolts, 4000) << "user set 4 is no memory key's";
}

TEST_F(SupplyKeys, KnobOnePressCyclesTheDialRange) {
  Start();
  std::vector<int> ranges;
  for (int i = 0; i < 4; ++i) {
    Press(KEY_KNOB1_PRESS);
    ranges.push_back(DeviceStatus.voltaro.supply_dial_range);
  }
  // The first press gives 0 because the range starts at 2, the last one, and wraps.
  EXPECT_EQ(ranges, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SupplyKeys, RegulationIndicatorFollowsCurrentAndLimit) {
  struct Case {
    std::uint16_t milliamps;
    std::uint8_t key;  // pressed before the refresh, 0 for none
    bool cv;
  };
  // With the limit at 4000 mA the indicator leaves green for red once the current is less than 50
  // mA below it: 3950 is still green, 3951 is red. The last row lowers the limit to 3900, which
  // turns the same 3900 mA red. It has to stay last, since the lowered limit would carry over into
  // any row after it.
  const Case cases[] = {
      {3950, 0, true},
      {3951, 0, false},
      {3950, 0, true},
      {4000, 0, false},
      {5000, 0, false},
      {3900, 0, true},
      {3900, KEY_KNOB1_LEFT, false},
  };
  Start();
  for (const Case& c : cases) {
    SetMain(12000, c.milliamps);
    if (c.key != 0) Press(c.key);
    Refresh();
    EXPECT_EQ(AreaHas(280, 88, 16, 16, 0x07E0), c.cv) << c.milliamps;
    EXPECT_EQ(AreaHas(280, 88, 16, 16, 0xF800), !c.cv) << c.milliamps;
  }
}

TEST_F(SupplyKeys, ClockIsDrawnWhenTheSecondChanges) {
  Start(0);
  EXPECT_FALSE(AreaHas(388, 24, 64, 16, 0x07FF));
  // The test raises the flag itself; the refresh draws the clock and clears the flag, so one
  // change of second causes one drawing.
  DeviceStatus.second_changed = 1;
  Refresh();
  EXPECT_TRUE(AreaHas(388, 24, 64, 16, 0x07FF));
  EXPECT_EQ(DeviceStatus.second_changed, 0);
}

}  // namespace
