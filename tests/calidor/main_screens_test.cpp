// The keys and events the three main screens share, and what each draws.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "calidor_task_fixture.h"
#include "runtime/key_codes.h"

namespace {

using MainScreens = CalidorTask;

// Where each screen shows the heater set point.
struct SetField {
  // The rectangle is the whole area repainted for the set point, and back is the RGB565 colour it
  // is filled with. The table below is indexed by screen number.
  int x, y, w, h;
  std::uint16_t back;
};
constexpr SetField kSetFields[3] = {{152, 268, 74, 29, 0x8410}, {28, 104, 116, 36, 0x2965}, {80, 278, 32, 16, 0x0000}};

TEST_F(MainScreens, KnobsStopAtTheirLimitsAndTheLocksHoldThemExceptOnTheCurve) {
  // Each case has two expected pairs because the curve screen ignores the locks: with the heater
  // locked at 300, one step right leaves 300 on the other screens but gives 301 there.
  struct Case {
    const char* what;
    std::uint8_t key;
    int temp, air;
    bool temp_lock, air_lock;
    int temp_after, air_after;  // on the standard and simple screens
    int curve_temp, curve_air;  // on the curve screen
  };
  const Case cases[] = {
      {"heater up", KEY_KNOB1_RIGHT, 300, 50, false, false, 301, 50, 301, 50},
      {"heater at 500", KEY_KNOB1_RIGHT, 500, 50, false, false, 500, 50, 500, 50},
      {"heater at 50", KEY_KNOB1_LEFT, 50, 50, false, false, 50, 50, 50, 50},
      {"air up", KEY_KNOB2_RIGHT, 300, 99, false, false, 300, 100, 300, 100},
      {"air at 100", KEY_KNOB2_RIGHT, 300, 100, false, false, 300, 100, 300, 100},
      {"air at 0", KEY_KNOB2_LEFT, 300, 0, false, false, 300, 0, 300, 0},
      {"heater locked", KEY_KNOB1_RIGHT, 300, 50, true, false, 300, 50, 301, 50},
      {"heater locked, down", KEY_KNOB1_LEFT, 300, 50, true, false, 300, 50, 299, 50},
      {"air locked", KEY_KNOB2_LEFT, 300, 50, false, true, 300, 50, 300, 49},
      {"the air lock leaves the heater", KEY_KNOB1_RIGHT, 300, 50, false, true, 301, 50, 301, 50},
  };
  for (int screen : {kStandard, kSimple, kCurve}) {
    Start(screen);
    for (const Case& c : cases) {
      // Every value a case depends on is written before the press, so the cases don't affect each
      // other and one Start per screen is enough.
      Settings().set_temp = c.temp;
      Settings().air_speed = c.air;
      Settings().temp_lock = c.temp_lock ? 1 : 0;
      Settings().air_lock = c.air_lock ? 1 : 0;
      Press(c.key);
      EXPECT_EQ(Settings().set_temp, screen == kCurve ? c.curve_temp : c.temp_after) << c.what << ", screen " << screen;
      EXPECT_EQ(Settings().air_speed, screen == kCurve ? c.curve_air : c.air_after) << c.what << ", screen " << screen;
    }
  }
}

TEST_F(MainScreens, TurningTheHeaterRedrawsItsSetPointAndTouchesIt) {
  for (int screen : {kStandard, kSimple, kCurve}) {
    Start(screen);
    const SetField& f = kSetFields[screen];
    // The mark is in the field's last corner, so it disappears only if the repaint reaches the
    // full width and height.
    Mark(f.x + f.w - 1, f.y + f.h - 1);
    // Cleared first, so that the 10 expected below can only come from this key press.
    DeviceStatus.setpoint_touched = 0;
    Press(KEY_KNOB1_LEFT);
    EXPECT_EQ(Settings().set_temp, 349);
    EXPECT_FALSE(Marked(f.x + f.w - 1, f.y + f.h - 1)) << screen;
    EXPECT_EQ(DeviceStatus.setpoint_touched, 10);
  }
}

TEST_F(MainScreens, ThePowerTextStaysWholeAfterAnyAirChangeOnTheSimpleScreen) {
  Start(kSimple);
  // Reading the pixels after a 100 ms tick takes the power text as that tick leaves it. The text
  // reaches into the air box, so a redraw of the air set point could cut into it.
  Tick(kit::kTick100ms);
  // The power text beside the air box, as drawn with the frame.
  std::vector<SurfacePixel> before;
  for (int y = 246; y < 270; ++y)
    for (int x = 4; x < 64; ++x) before.push_back(At(x, y));
  for (std::uint8_t key : {KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT}) {
    Press(key);
    std::vector<SurfacePixel> after;
    for (int y = 246; y < 270; ++y)
      for (int x = 4; x < 64; ++x) after.push_back(At(x, y));
    EXPECT_EQ(after, before) << "after key " << int{key};
  }
}

TEST_F(MainScreens, AnUnshowableSetPointClearsItsField) {
  // "---" has no glyphs in the number fonts: without the clearing the last
  // set point would stay on screen.
  for (int screen : {kStandard, kSimple, kCurve}) {
    Start(screen);
    const SetField& f = kSetFields[screen];
    Settings().set_temp = 999;
    // The knob can't raise a value already past its limit, so 999 stays, yet the press still
    // redraws the field.
    Press(KEY_KNOB1_RIGHT);
    EXPECT_EQ(Settings().set_temp, 999);
    // The font is 8 pixels wide, so three dashes fill the first 24 of the field's 32 pixels. The
    // last 8 are where the C of a text like "350C" would stand and must stay empty.
    if (screen == kCurve) {
      EXPECT_TRUE(AreaHas(f.x, f.y, 24, f.h, 0x0618)) << "the 8 x 16 font prints ---";
      EXPECT_FALSE(AreaHas(f.x + 24, f.y, 8, f.h, 0x0618)) << "nothing of the C after it";
    } else {
      EXPECT_TRUE(AreaIs(f.x, f.y, f.w, f.h, f.back)) << screen;
    }
  }
}

TEST_F(MainScreens, PresetsRecallAndStoreOnlyWhatDiffers) {
  Start(kStandard);
  const SetField& f = kSetFields[kStandard];
  Settings().set_temp = 250;
  Settings().air_speed = 50;
  // Two marks tell the redraws apart: this one lies in the set point field, the next one in the
  // preset row.
  Mark(f.x + 2, f.y + 2);
  Mark(30, 306);
  Press(KEY_FUN1);
  EXPECT_TRUE(Marked(f.x + 2, f.y + 2)) << "M1 holds the present pair: nothing redrawn";
  Press(KEY_FUN1_LONG);
  EXPECT_TRUE(Marked(30, 306)) << "storing an equal pair leaves the preset row alone";

  // The third preset holds 350 degrees and 20 % air, which differs from the present pair, so both
  // values change and the field is redrawn.
  Press(KEY_FUN3);
  EXPECT_EQ(Settings().set_temp, 350);
  EXPECT_EQ(Settings().air_speed, 20);
  EXPECT_FALSE(Marked(f.x + 2, f.y + 2));

  Settings().set_temp = 420;
  Press(KEY_FUN2_LONG);
  EXPECT_EQ(Settings().preset[1].temp, 420);
  // The air is the 20 that the third preset set just before; storing takes both present values.
  EXPECT_EQ(Settings().preset[1].air, 20);
  EXPECT_FALSE(Marked(30, 306)) << "the preset row is redrawn";
  // Recalling the first preset moves the set point away from 420, so the 420 below has to come
  // from the second preset.
  Press(KEY_FUN1);
  Press(KEY_FUN2);
  EXPECT_EQ(Settings().set_temp, 420);
}

TEST_F(MainScreens, LongPressesToggleTheLocksOnTheScreensThatShowThem) {
  struct Lock {
    int x, y;
    std::uint16_t back;
  };
  // Indexed by screen number, with entries for kStandard and kSimple only, since the curve screen
  // has no locks to show.
  const Lock temp_locks[2] = {{4, 212, 0x0000}, {18, 64, 0x2965}};
  const Lock air_locks[2] = {{460, 212, 0x0000}, {18, 184, 0x2965}};
  for (int screen : {kStandard, kSimple}) {
    Start(screen);
    const Lock& t = temp_locks[screen];
    const Lock& a = air_locks[screen];
    EXPECT_TRUE(AreaIs(t.x, t.y, 16, 28, t.back));
    Press(KEY_KNOB1_LONG);
    EXPECT_EQ(Settings().temp_lock, 1);
    EXPECT_FALSE(AreaIs(t.x, t.y, 16, 28, t.back)) << "the lock shows, screen " << screen;
    EXPECT_TRUE(AreaIs(a.x, a.y, 16, 28, a.back));
    // Set by hand to show that toggling the air lock also clears the highlight.
    Station().fan_highlight = 1;
    Press(KEY_KNOB2_LONG);
    EXPECT_EQ(Settings().air_lock, 1);
    EXPECT_EQ(Station().fan_highlight, 0u);
    EXPECT_FALSE(AreaIs(a.x, a.y, 16, 28, a.back));
    PressAll({KEY_KNOB1_LONG, KEY_KNOB2_LONG});
    EXPECT_EQ(Settings().temp_lock, 0);
    EXPECT_EQ(Settings().air_lock, 0);
    EXPECT_TRUE(AreaIs(t.x, t.y, 16, 28, t.back));
    EXPECT_TRUE(AreaIs(a.x, a.y, 16, 28, a.back));
  }
  // One press of each key would leave both locks at 1 if the curve screen toggled them.
  Start(kCurve);
  PressAll({KEY_KNOB1_LONG, KEY_KNOB2_LONG});
  EXPECT_EQ(Settings().temp_lock, 0) << "the curve screen has no locks to toggle";
  EXPECT_EQ(Settings().air_lock, 0);
}

TEST_F(MainScreens, KnobPressesSwapTheHeatStateAndTheFanHighlight) {
  Start(kStandard);
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(Station().heat_state, 3u);
  EXPECT_EQ(TakeBeeps(), Beeps(1));
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(Station().heat_state, 2u);
  // The press swaps only the states 2 and 3. Any other value, here 7, must stay and make no sound.
  Station().heat_state = 7;
  // Taking the beeps empties the log, so the sound of the second press doesn't count against the
  // silent one.
  TakeBeeps();
  Press(KEY_KNOB1_PRESS);
  EXPECT_EQ(Station().heat_state, 7u);
  EXPECT_TRUE(TakeBeeps().empty());

  Press(KEY_KNOB2_PRESS);
  EXPECT_EQ(Station().fan_highlight, 1u);
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(Station().fan_highlight, 0u) << "an air change clears it";
  // The highlight is set again here because the curve screen treats it differently: an air change
  // leaves it at 1.
  Start(kCurve);
  Press(KEY_KNOB2_PRESS);
  Press(KEY_KNOB2_RIGHT);
  EXPECT_EQ(Station().fan_highlight, 1u) << "not on the curve screen";
}

TEST_F(MainScreens, StandEventsRedrawTheStandAndSoundThreeTimes) {
  Start(kStandard);
  Settings().air_speed = 3;
  // The event code only announces the change. The handle's state is read from in_stand, so it has
  // to be set before the press.
  Station().in_stand = 1;
  Press(kInStand);
  EXPECT_FALSE(AreaIs(208, 60, 64, 50, 0x0000)) << "the handle shows in its stand";
  EXPECT_EQ(Settings().air_speed, 5) << "a handle in its stand gets at least 5 % air";
  EXPECT_EQ(TakeBeeps(), Beeps(3));
  // Back to 3, below the 5 % minimum, to show that the minimum isn't applied when the handle is
  // lifted.
  Settings().air_speed = 3;
  Station().in_stand = 0;
  Press(kLifted);
  EXPECT_TRUE(AreaIs(208, 60, 64, 50, 0x0000));
  EXPECT_EQ(Settings().air_speed, 3);
  EXPECT_EQ(TakeBeeps(), Beeps(3));
}

TEST_F(MainScreens, MenuKeyAndCodeThirtyTwoLeaveForTheMenu) {
  for (std::uint8_t key : std::initializer_list<std::uint8_t>{KEY_FUN4, KEY_FUN4_LONG, kToScreen}) {
    for (int screen : {kStandard, kSimple, kCurve}) {
      Start(screen);
      Press(key);
      // The corner is enough to tell the screens apart: the standard screen, for one, has 0xDEFB
      // at its first pixel.
      EXPECT_TRUE(AreaIs(0, 0, 4, 28, 0xFFFF)) << "the white menu, after key " << int{key} << " on " << screen;
    }
  }
}

TEST_F(MainScreens, AirOutOfRangeIsPutBackWhenDrawn) {
  // A value past either end becomes 50, not the nearest limit: 140 doesn't turn into 100, nor -4
  // into 0.
  for (int value : {140, -4}) {
    Start(kSimple);
    Settings().air_speed = value;
    Press(KEY_KNOB2_LONG);  // toggles the air lock and redraws the air set point
    EXPECT_EQ(Settings().air_speed, 50) << value;
  }
}

TEST_F(MainScreens, ALeaveRequestRestartsTheStationWithItsStartValues) {
  Start();
  // These values differ from the start values, so finding 350 and 250 afterwards proves that they
  // were set again.
  Settings().set_temp = 444;
  Settings().preset[0].temp = 123;
  Station().in_stand = 1;
  Press(KEY_FUN4);  // the menu
  LeaveRequest& leave = *CalidorProfile().leave_request;
  leave.store(1);
  // Step doesn't return while the request stands, so a second thread has to clear it. The 300 ms
  // let the task see the request first.
  std::thread clear([&leave] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    leave.store(0);
  });
  Step();  // the task waits, then restarts and draws its first screen
  // The thread holds a reference to the request and must be joined before its object is destroyed.
  clear.join();
  EXPECT_EQ(Settings().set_temp, 350);
  EXPECT_EQ(Settings().preset[0].temp, 250);
  EXPECT_EQ(Station().in_stand, 0);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_TRUE(Is(0, 0, 0xDEFB)) << "the standard screen, not the menu";
}

}  // namespace
