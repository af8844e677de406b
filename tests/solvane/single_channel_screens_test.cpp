/*
 * Tests the standard and the simple screen, whose keys work on channel 1: the set-point keys, the
 * knob over its track, and the drawing of states, faults, countdowns and drive. Tests write
 * readings and settings directly, then let the task run. The two screens treat redraw_state
 * differently: the standard one refreshes on the 200 ms tick while it is set, and the simple one
 * takes the request once and clears it.
 */
#include <gtest/gtest.h>

#include "gui/tint.h"
#include "runtime/key_codes.h"
#include "station_fixture.h"

namespace {

using SingleChannel = StationTask;

TEST_F(SingleChannel, SetPointKeysFollowTheStepRules) {
  struct Case {
    std::uint8_t key;
    int from;
    int to;
  };
  // Here keys 5 and 6 go by the step and keys 3 and 4 by one degree, with short and hold codes
  // alike. With the maximum at 450, 449 + 20 = 469 rounds to 460, past the limit, while one degree
  // up stops at 450.
  const Case cases[] = {
      {KEY_FUN6, 300, 320},      {KEY_FUN6_LONG, 319, 340}, {KEY_FUN5, 300, 280},      {KEY_FUN5_LONG, 305, 300},
      {KEY_FUN6, 449, 460},      {KEY_FUN3, 300, 301},      {KEY_FUN3_LONG, 449, 450}, {KEY_FUN4, 300, 299},
      {KEY_FUN4_LONG, 101, 100}, {KEY_FUN3, 450, 450},      {KEY_FUN6, 450, 450},      {KEY_FUN5, 100, 100},
  };
  for (StationScreen screen : {kStandard, kSimple}) {
    for (const Case& c : cases) {
      Start(screen);
      settings().max_temp = 450;
      settings().iron_set = static_cast<std::uint16_t>(c.from);
      DeviceStatus.setpoint_touched = 0;
      Press(c.key);
      EXPECT_EQ(settings().iron_set, c.to) << "screen " << screen << " key " << int{c.key} << " from " << c.from;
      EXPECT_EQ(DeviceStatus.setpoint_touched, c.from == c.to ? 0 : 20) << "key " << int{c.key};
      EXPECT_EQ(ShortBeeps(), 0) << "these screens ignore a key at its limit silently";
      EXPECT_EQ(settings().iron_set_2, 500) << "channel 2 is left alone";
    }
  }
}

TEST_F(SingleChannel, KnobFollowsTheSetPointAndLeavesNothingBehind) {
  constexpr std::uint16_t kKnobPaper = 0x4228;
  Start(kStandard);
  // 300 between 100 and 500: position 117, knob at 134, its text 8 further.
  ASSERT_TRUE(AreaHas(142, 177, 40, 20, kKnobPaper));
  settings().iron_set = 500;
  Press(KEY_FUN4);  // 499: position 233
  // (499 - 100) * 234 / 400 is 233, and the track starts at 17, so the knob is at 250 with its
  // text 8 further.
  EXPECT_TRUE(AreaHas(250 + 8, 177, 40, 20, kKnobPaper));
  EXPECT_FALSE(AreaHas(134, 174, 56, 32, kKnobPaper)) << "the old knob is cleared";
  // The knob's box is 56 wide and reaches from 250 to 305, over the label at 270 to 301.
  EXPECT_FALSE(AreaHas(270, 188, 32, 16, 0xC618)) << "the knob covers the maximum's label";
  EXPECT_TRUE(AreaHas(17, 188, 32, 16, 0xC618)) << "the minimum's label shows";
}

TEST_F(SingleChannel, StandardThermometerIsWholeAfterTheKnobPassedOverIt) {
  Start(kStandard);
  auto thermometer = [&] {
    std::vector<SurfacePixel> pixels;
    for (int y = 20; y < 220; ++y)
      for (int x = 304; x < 320; ++x) pixels.push_back(At(x, y));
    return pixels;
  };
  const std::vector<SurfacePixel> drawn = thermometer();
  // A step up from just below the top passes it (449 + 20 rounds to 460
  // with the top at 450), and the knob stands over the thermometer.
  settings().max_temp = 450;
  settings().iron_set = 449;
  Press(KEY_FUN6);
  // With limits of 100 and 450, 460 is at position 360 * 234 / 350 = 240, so the knob's box covers
  // x 257 to 312 and reaches into the thermometer, which starts at 304.
  ASSERT_EQ(settings().iron_set, 460);
  Tick(kit::kTick200ms);
  while (settings().iron_set > 300) Press(KEY_FUN5);
  Tick(kit::kTick200ms);
  EXPECT_EQ(thermometer(), drawn);
}

TEST_F(SingleChannel, SimpleErasesTheLimitLabelsTheKnobCovers) {
  constexpr std::uint16_t kLabelInk = 0xC618;
  Start(kSimple);
  ASSERT_TRUE(AreaHas(2, 174, 16, 16, kLabelInk)) << "the minimum's label beside the track";
  while (settings().iron_set > settings().min_temp) Press(KEY_FUN5);
  EXPECT_FALSE(AreaHas(2, 174, 15, 16, kLabelInk)) << "nothing of the minimum's label beside the knob";
  while (settings().iron_set < settings().max_temp) Press(KEY_FUN6);
  // Moving the knob off the label has to draw it again, not just leave it erased.
  EXPECT_TRUE(AreaHas(2, 174, 16, 16, kLabelInk)) << "the minimum's label is back";
  EXPECT_FALSE(AreaHas(308, 174, 12, 16, kLabelInk)) << "nothing of the maximum's label beside the knob";
}

TEST_F(SingleChannel, MenuOpensOnKeyOneOnly) {
  Start(kStandard);
  Press(KEY_FUN1_LONG);
  EXPECT_TRUE(Is(1, 5, 0x0414)) << "a hold of key 1 does nothing";
  Press(KEY_FUN1);
  EXPECT_FALSE(Is(1, 5, 0x0414));
  EXPECT_TRUE(OnMenu()) << "the menu's title bar";
}

TEST_F(SingleChannel, WakeTurnsTheChannelBackOn) {
  for (StationScreen screen : {kStandard, kSimple}) {
    Start(screen);
    readings().iron_state = 3;
    readings().heating = 1;
    readings().wake_flag = 1;
    // With the redraw request cleared, the text checked below has to come from the key itself.
    readings().redraw_state = 0;
    Press(KEY_FUN2);
    EXPECT_EQ(readings().iron_state, 1);
    EXPECT_EQ(readings().heating, 0);
    EXPECT_EQ(readings().wake_flag, 0);
    if (screen == kSimple) {
      EXPECT_TRUE(AreaHas(200, 136, 120, 16, 0x27E4)) << "\"Turn Off\" shown at once";
    }
    // The channel is now in state 1, so the same key must leave this planted value alone.
    readings().heating = 1;
    Press(KEY_FUN2_LONG);
    EXPECT_EQ(readings().heating, 1) << "a channel already off is left as it is";
  }
}

TEST_F(SingleChannel, StandardShowsDashesWhileTheChannelIsOff) {
  Start(kStandard);
  SimReadings.iron_temp = 250;
  Tick(kit::kTick200ms);
  EXPECT_TRUE(AreaHas(196, 82, 88, 34, 0xFFFF) || AreaHas(196, 82, 88, 34, FullTint(255, 0xFFFF)));
  EXPECT_FALSE(Is(200, 104, 0x8400));
  readings().iron_state = 0;
  Tick(kit::kTick200ms);
  for (int x : {196, 220, 244, 268}) EXPECT_TRUE(Is(x + 8, 104, 0x8400)) << "dash at " << x;
  EXPECT_FALSE(AreaHas(196, 82, 88, 20, FullTint(255, 0xFFFF))) << "no digits left above the dashes";
}

TEST_F(SingleChannel, StandardPowerBarShowsTheDriveWhileHeating) {
  Start(kStandard);
  Tick(kit::kTick200ms);
  EXPECT_TRUE(Is(5, 20, 0x1082));
  EXPECT_TRUE(Is(5, 219, 0x1082));
  readings().heating = 1;
  readings().pwm_percent = 30;
  Tick(kit::kTick200ms);
  // The bar is 200 pixels high, from y 20 to 219, and fills from below: 30 % is 60 pixels, so it
  // starts at 160 and 159 is still empty.
  EXPECT_TRUE(Is(5, 20 + 139, 0x39E7));
  EXPECT_TRUE(Is(5, 20 + 140, 0xDB0C));
  EXPECT_TRUE(Is(5, 219, 0xDB0C));
  // Without a cap, 250 % would be 500 pixels, far more than the bar's 200.
  readings().pwm_percent = 250;
  Tick(kit::kTick200ms);
  EXPECT_TRUE(Is(5, 20, 0xDB0C)) << "a drive above 100 % fills the bar";
  EXPECT_TRUE(Is(5, 221, 0x0000)) << "and nothing beyond it";
}

TEST_F(SingleChannel, StandardFollowsTheReadingsWhileRedrawStateIsSet) {
  Start(kStandard);
  SimReadings.iron_temp = 200;
  Tick(kit::kTick200ms);
  const auto at_200 = Area(196, 82, 88, 34);
  SimReadings.iron_temp = 300;
  Tick(kit::kTick200ms);
  EXPECT_NE(Area(196, 82, 88, 34), at_200);
  readings().redraw_state = 0;
  SimReadings.iron_temp = 200;
  Tick(kit::kTick200ms);
  // The reading is back at 200 but the picture has to stay at 300, so it still differs from the
  // one taken at 200.
  EXPECT_NE(Area(196, 82, 88, 34), at_200) << "nothing is refreshed without the redraw request";
}

TEST_F(SingleChannel, SimpleShowsEachStateWithItsTextAndPicture) {
  struct Case {
    std::int32_t state;
    std::uint16_t text;  // 0: no text
    std::uint16_t icon;  // 0: the fault glyphs instead
  };
  const Case cases[] = {
      {0, 0xFFE4, 0},      {1, 0x27E4, 0x2104}, {2, 0x8104, 0x8208}, {3, 0xC104, 0xF904},
      {4, 0xC104, 0xC104}, {5, 0xF904, 0xF800}, {6, 0x8208, 0x8000}, {7, 0xC618, 0x4200},
      {8, 0, 0},           {9, 0, 0},           {12, 0, 0},
  };
  const std::uint16_t fault = FullTint(255, 0xFFE0);
  for (const Case& c : cases) {
    Start(kSimple);
    readings().iron_state = c.state;
    readings().redraw_state = 1;
    // One turn without a tick is enough to take the request and draw the state.
    Step();
    EXPECT_EQ(readings().redraw_state, 0) << "taken";
    if (c.text != 0) {
      EXPECT_TRUE(AreaHas(200, 136, 120, 16, c.text)) << "state " << c.state;
    } else {
      // State 0 has both a text and the fault glyphs, while 8, 9 and 12 have the glyphs alone, so
      // the colour of state 0's text serves as the probe here.
      EXPECT_FALSE(AreaHas(200, 136, 120, 16, 0xFFE4)) << "state " << c.state << " has no text";
    }
    if (c.icon != 0) {
      EXPECT_TRUE(AreaHas(26, 60, 40, 56, FullTint(255, c.icon))) << "state " << c.state;
      EXPECT_FALSE(AreaHas(128, 60, 64, 57, fault)) << "state " << c.state;
    } else {
      EXPECT_TRUE(AreaHas(128, 60, 64, 57, fault)) << "state " << c.state;
      EXPECT_FALSE(AreaHas(68, 60, 208, 59, FullTint(255, 0xFFFF))) << "no temperature in state " << c.state;
    }
  }
}

TEST_F(SingleChannel, SimpleTemperatureReturnsAfterAFault) {
  Start(kSimple);
  readings().iron_state = 0;
  readings().redraw_state = 1;
  Step();
  // No new temperature is set between the two states, so a redraw that waits for a changed number
  // would leave the place empty.
  readings().iron_state = 3;
  readings().redraw_state = 1;
  Step();
  EXPECT_TRUE(AreaHas(68, 60, 208, 59, FullTint(255, 0xFFFF))) << "the temperature is drawn again at once";
}

TEST_F(SingleChannel, SimpleCountdownInStandAndSleep) {
  Start(kSimple);
  readings().iron_state = 4;
  readings().stand_countdown = 42;
  readings().redraw_state = 1;
  Step();
  // The state text comes with the request, the number with the next 200 ms tick.
  EXPECT_FALSE(AreaHas(280, 136, 40, 16, 0xF800)) << "drawn on the 200 ms tick";
  Tick(kit::kTick200ms);
  EXPECT_TRUE(AreaHas(280, 136, 40, 16, 0xF800));
  readings().iron_state = 3;
  readings().redraw_state = 1;
  Tick(kit::kTick200ms);
  EXPECT_FALSE(AreaHas(280, 136, 40, 16, 0xF800)) << "the state text's box clears it";
}

// The pixels of the PWM value's box that are neither paper nor ink.
int StrayPixels(const StationTask& t) {
  int n = 0;
  for (int y = 136; y < 152; ++y) {
    for (int x = 157; x < 186; ++x) n += t.Is(x, y, 0x0000) || t.Is(x, y, 0xFFFF) ? 0 : 1;
  }
  return n;
}

TEST_F(SingleChannel, PwmBarStopsFullAndKeepsTheTrueValue) {
  Start(kSimple);
  EXPECT_TRUE(AreaHas(154, 136, 24, 16, 0xFFFF)) << "\" 0%\" at entry";
  readings().pwm_percent = 50;
  Step();
  EXPECT_TRUE(Is(60, 143, 0xA000)) << "the red bar";
  EXPECT_TRUE(Is(50 + 65, 143, 0x528A)) << "grey beyond the knob";
  // Kept to compare with after the wider "100%" has been drawn and replaced.
  const auto fifty = Area(154, 136, 32, 16);
  // 95 belongs here because the bar already has to be red at x 126 there; 140 shows that a drive
  // above 100 goes no further.
  for (int percent : {95, 100, 140}) {
    readings().pwm_percent = static_cast<std::uint16_t>(percent);
    Step();
    EXPECT_EQ(StrayPixels(*this), 0) << percent << "%: nothing of the bar crosses the text";
    EXPECT_FALSE(AreaHas(157, 142, 163, 4, 0x2124)) << percent;
    EXPECT_TRUE(Is(126, 143, 0xA000)) << percent << "%: the bar is full";
  }
  readings().pwm_percent = 50;
  Step();
  EXPECT_EQ(Area(154, 136, 32, 16), fifty) << "\"100%\" left nothing behind \"50%\"";
}

TEST_F(SingleChannel, SimpleMarksTheSleepTemperatureOnTheTrack) {
  Start(kSimple);
  settings().sleep_temp = 200;  // 100 of 400 above the minimum: x = 60 + 42
  // A setting written directly shows once the screen is drawn anew, so the test goes through the
  // menu and back.
  Press(KEY_FUN1);
  Press(KEY_FUN1);
  EXPECT_TRUE(Is(102, 195, 0x07E0));
  EXPECT_TRUE(Is(104, 195, 0x07E0));
  // The marker is three pixels wide and ends at 104.
  EXPECT_FALSE(Is(105, 195, 0x07E0));
}

}  // namespace
