/*
 * Drives the two-channel screens, the ArcMeter and the digital one, through the station fixture. A
 * test puts a screen up with Start, writes settings, readings or simulated temperatures straight
 * into the shared records, lets the task run with Press, Step or Tick, and then checks the records
 * and the pixels. Where the two screens should agree, one loop runs over both, and a condition on
 * the screen marks the places where they differ, chiefly in how a refused key sounds.
 */
#include <gtest/gtest.h>

#include "devices/solvane/ring_gauge.h"
#include "gui/tint.h"
#include "runtime/key_codes.h"
#include "station_fixture.h"
#include "support/contrast.h"

namespace {

using DualScreens = StationTask;

TEST_F(DualScreens, KeysMoveEachChannelByDegreeOrStep) {
  struct Case {
    std::uint8_t key;
    int channel;
    int to;  // from 300 on channel 1 and 500 on channel 2
  };
  // Keys 3 and 4 move channel 1, keys 5 and 6 channel 2, and the hold codes go by the step of 20.
  // Channel 2 starts at its maximum of 500, so both of its up codes leave it there, which gives
  // the table its refused keys.
  const Case cases[] = {
      {KEY_FUN3, 0, 301}, {KEY_FUN3_LONG, 0, 320}, {KEY_FUN4, 0, 299}, {KEY_FUN4_LONG, 0, 280},
      {KEY_FUN5, 1, 500}, {KEY_FUN5_LONG, 1, 500}, {KEY_FUN6, 1, 499}, {KEY_FUN6_LONG, 1, 480},
  };
  for (StationScreen screen : {kArcMeter, kDigital}) {
    for (const Case& c : cases) {
      // Starting again for each case brings back 300 and 500, which the table's targets count
      // from.
      Start(screen);
      DeviceStatus.setpoint_touched = 0;
      Press(c.key);
      const bool changed = c.channel == 0 ? true : c.to != 500;
      EXPECT_EQ(c.channel == 0 ? settings().iron_set : settings().iron_set_2, c.to)
          << "screen " << screen << " key " << int{c.key};
      EXPECT_EQ(c.channel == 0 ? settings().iron_set_2 : settings().iron_set, c.channel == 0 ? 500 : 300);
      EXPECT_EQ(ShortBeeps(), screen == kArcMeter && !changed ? 1 : 0)
          << "only the ArcMeter sounds a key at its limit; key " << int{c.key};
      // The ArcMeter sets this mark to 20 after a real change; the digital screen leaves it at 0
      // even then.
      EXPECT_EQ(DeviceStatus.setpoint_touched, screen == kArcMeter && changed ? 20 : 0);
    }
  }
}

TEST_F(DualScreens, PresetModeWalksTheMemories) {
  for (StationScreen screen : {kArcMeter, kDigital}) {
    Start(screen);
    Press(KEY_FUN2);
    ASSERT_EQ(settings().preset_mode, 1);
    // Short and hold codes both move one memory here, so three presses go from 0 to 3.
    PressAll({KEY_FUN3, KEY_FUN3_LONG, KEY_FUN3});
    EXPECT_EQ(settings().preset_index, 3);
    EXPECT_EQ(settings().iron_set, 400);
    EXPECT_EQ(ShortBeeps(), 0);
    Press(KEY_FUN3);
    EXPECT_EQ(settings().preset_index, 3) << "memory 3 is the last";
    EXPECT_EQ(settings().iron_set, 400);
    EXPECT_EQ(ShortBeeps(), screen == kArcMeter ? 1 : 0) << "screen " << screen;
    PressAll({KEY_FUN6, KEY_FUN6_LONG});  // channel 2 from memory 1 down
    EXPECT_EQ(settings().preset_index_2, 0);
    EXPECT_EQ(settings().iron_set_2, 200);
    // ShortBeeps counts from its last call. Of the two presses above, the first goes from memory 1
    // to 0 and the second is refused, so the ArcMeter gives one beep here, not two with the
    // earlier one.
    EXPECT_EQ(ShortBeeps(), screen == kArcMeter ? 1 : 0);
    PressAll({KEY_FUN2_LONG, KEY_FUN2});  // held: one switch
    EXPECT_EQ(settings().preset_mode, 0);
    // Leaving preset mode keeps the memory's temperature as the set point, so one degree up from
    // 400 gives 401.
    Press(KEY_FUN3);
    EXPECT_EQ(settings().iron_set, 401) << "degrees again";
  }
}

TEST_F(DualScreens, ActiveMemoryIsUnderlinedAndTheMarkerFollowsTheMode) {
  Start(kArcMeter);
  // Channel 2's memory 1 is active at start, channel 1's memory 0.
  EXPECT_TRUE(Is(24 + 10, 212, 0x8400));
  // Memory slots are 36 pixels apart, at 24 and 60, and channel 2's row is shifted by 160.
  EXPECT_TRUE(Is(160 + 60 + 10, 213, 0x8400));
  EXPECT_FALSE(Is(60 + 10, 212, 0x8400));
  EXPECT_TRUE(AreaHas(2, 181, 16, 16, FullTint(255, 0xFFFF))) << "marker beside the slider";
  EXPECT_FALSE(AreaHas(2, 201, 16, 16, FullTint(255, 0xFFFF)));
  PressAll({KEY_FUN2, KEY_FUN3});
  EXPECT_TRUE(Is(60 + 10, 212, 0x8400));
  EXPECT_FALSE(Is(24 + 10, 212, 0x8400));
  EXPECT_TRUE(AreaHas(2, 201, 16, 16, FullTint(255, 0xFFFF))) << "marker beside the memories";
  EXPECT_FALSE(AreaHas(2, 181, 16, 16, FullTint(255, 0xFFFF)));
}

// A press of key 2 held past its first hold code gives hold codes every
// 500 ms and its click on release: one press, one switch.
TEST_F(DualScreens, AHeldKeyTwoSwitchesThePresetModeOnce) {
  struct Case {
    std::vector<std::uint8_t> press;
    const char* what;
  };
  const Case cases[] = {
      {{KEY_FUN2}, "a click"},
      {{KEY_FUN2_LONG, KEY_FUN2}, "held 0.5 to 1 s"},
      {{KEY_FUN2_LONG, KEY_FUN2_LONG, KEY_FUN2_LONG, KEY_FUN2}, "held 1.5 to 2 s"},
  };
  for (StationScreen screen : {kArcMeter, kDigital}) {
    for (const Case& c : cases) {
      Start(screen);
      ASSERT_EQ(settings().preset_mode, 0);
      PressAll(c.press);
      EXPECT_EQ(settings().preset_mode, 1) << c.what << " on screen " << screen;
      // The same press again has to switch back. The single click after it shows that a hold
      // leaves nothing behind that would swallow or double the next press.
      PressAll(c.press);
      EXPECT_EQ(settings().preset_mode, 0) << c.what << " again, on screen " << screen;
      Press(KEY_FUN2);
      EXPECT_EQ(settings().preset_mode, 1) << "a click after " << c.what;
    }
  }
}

TEST_F(DualScreens, MutedALimitIsRefusedInSilence) {
  Start(kArcMeter);
  settings().iron_set = settings().max_temp.load();
  // This press proves that the key is refused with a beep, so the silence below comes from the
  // mute.
  Press(KEY_FUN3);
  EXPECT_EQ(ShortBeeps(), 1) << "heard while the speaker is on";
  DeviceStatus.beep_on = 0;
  Press(KEY_FUN3);
  EXPECT_EQ(settings().iron_set, settings().max_temp);
  EXPECT_EQ(ShortBeeps(), 0) << "muted";
}

TEST_F(DualScreens, DigitalChannelNamesAreReadableOnBlack) {
  Start(kDigital);
  const SurfacePixel black = At(0, 60);
  int ink = 0;
  for (int x0 : {2, 254}) {
    for (int y = 28; y < 52; ++y) {
      for (int x = x0; x < x0 + 64; ++x) {
        if (At(x, y) == black) continue;
        ++ink;
        ASSERT_GE(ContrastRatio(At(x, y), black), 4.5) << x << "," << y;
      }
    }
  }
  // A blank screen would skip every pixel in the loop and pass, so the ink is counted too.
  EXPECT_GT(ink, 100) << "both names are drawn";
}

TEST_F(DualScreens, PresetIndexOutsideTheMemoriesIsStoredAsTheFirst) {
  Start(kDigital);
  settings().preset_index = 9;
  settings().preset_index_2 = 4;
  settings().preset_mode = 1;
  Press(KEY_FUN1);
  Press(KEY_FUN1);  // the menu, then the screen drawn again
  EXPECT_EQ(settings().preset_index, 0);
  EXPECT_EQ(settings().preset_index_2, 0);
  EXPECT_TRUE(Is(24 + 10, 206, 0x8400));
  Press(KEY_FUN4);
  EXPECT_EQ(settings().preset_index, 0) << "memory 0 is the first";
}

TEST_F(DualScreens, FaultStatesShowTheGlyphsAndNoText) {
  const std::uint16_t glyph = FullTint(255, 0xFFE0);
  for (std::int32_t state : {0, 8, 9, 40}) {
    Start(kArcMeter);
    readings().iron_state_2 = state;
    readings().redraw_state = 1;
    Tick(kit::kTick200ms);
    EXPECT_TRUE(AreaHas(160 + 60, 90, 40, 36, glyph)) << "state " << state;
    EXPECT_FALSE(AreaHas(160 + 22, 90, 116, 36, FullTint(255, 0xFFFF))) << "no temperature in state " << state;
    EXPECT_FALSE(AreaHas(60, 90, 40, 36, glyph)) << "channel 1 is fine";
    if (state != 0) {
      EXPECT_FALSE(AreaHas(240, 222, 80, 16, 0xFFE0)) << "state " << state << " has no text";
    }
  }
}

TEST_F(DualScreens, AlarmDrawsTheTemperatureRed) {
  Start(kDigital);
  SimReadings.iron_temp = 350;
  Tick(kit::kTick200ms);
  EXPECT_FALSE(AreaHasRed(10, 56, 140, 45));
  // The temperature stays at 350, so a redraw that waits for a new number would miss the alarm.
  readings().iron_alarm = 2;
  Tick(kit::kTick200ms);
  EXPECT_TRUE(AreaHasRed(10, 56, 140, 45)) << "the same value, redrawn in red";
}

TEST_F(DualScreens, RingLightsUpToTheTemperature) {
  Start(kArcMeter);
  // Segment 40 sits at the lower right of channel 1's ring.
  const auto last_segment_red = [this] { return AreaHasRed(108, 160, 20, 20); };
  SimReadings.iron_temp = 120;
  Tick(kit::kTick200ms);
  // Between the limits 100 and 500, 120 is 20 of 400, or 2 of 40 segments.
  EXPECT_EQ(solvane::RingLevel(120), 2);
  EXPECT_FALSE(last_segment_red());
  SimReadings.iron_temp = 500;
  Tick(kit::kTick200ms);
  EXPECT_TRUE(last_segment_red());
  SimReadings.iron_temp = 20;
  Tick(kit::kTick200ms);
  EXPECT_EQ(solvane::RingLevel(20), 0) << "below the minimum";
  EXPECT_FALSE(last_segment_red());
}

TEST_F(DualScreens, CountdownsAndStateTextsInTheFooter) {
  Start(kDigital);
  readings().iron_state = 4;
  readings().stand_countdown = 120;
  readings().iron_state_2 = 2;
  readings().sleep_countdown_2 = 7;
  readings().redraw_state = 1;
  // Step runs the screen without the second tick, so the state text appears and the countdown does
  // not yet.
  Step();
  EXPECT_TRUE(AreaHas(118, 222, 54, 16, 0xFFE0)) << "\"Stand\"";
  EXPECT_FALSE(AreaHas(172, 222, 24, 16, 0x47E0)) << "countdowns wait for the second";
  Tick(kit::kTickSecond);
  EXPECT_TRUE(AreaHas(172, 222, 24, 16, 0x47E0));
  EXPECT_TRUE(AreaHas(288, 222, 24, 16, 0x47E0));
}

TEST_F(DualScreens, ShorterStateTextLeavesNothingOfTheLongerOne) {
  Start(kDigital);  // Chinese: "停机状态" is 64 pixels wide, " 焊接 " 48
  // Without ink in the last 16 pixels at the start, the final check would pass without anything
  // having been erased.
  ASSERT_TRUE(AreaHas(118 + 48, 222, 16, 16, 0xFFE0));
  readings().iron_state = 3;
  readings().redraw_state = 1;
  Step();
  EXPECT_TRUE(AreaHas(118, 222, 48, 16, 0xFFE0));
  EXPECT_FALSE(AreaHas(118 + 48, 222, 16, 16, 0xFFE0));
}

}  // namespace
