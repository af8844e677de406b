// The short killer's main screen through its real task: set points and
// their limits, the fast turn, the edit target, messages, CC/CV, icons.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "devices/common/number_text.h"
#include "gui/numbers.h"
#include "gui_assets/numbers_images.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"
#include "shuntex_task_fixture.h"
#include "support/contrast.h"

namespace {

using namespace shuntex_look;

// Expected digits are drawn with the GUI's own routines on a separate LCD and compared pixel by
// pixel with the same rectangle of the live screen. SetValue and the ShownSet methods must
// therefore agree on position and size.
class MainScreen : public ShuntexTask {
 protected:
  // The set points, the knob's target and the language as a test needs them.
  void Set(std::uint16_t millivolts, std::uint16_t milliamps, bool edit_current = false) {
    // Writes the records directly, past the limits the keys obey, and draws nothing. The screen
    // keeps its old digits until the task draws again.
    DeviceStatus.set_millivolts = millivolts;
    DeviceStatus.set_milliamps = milliamps;
    DeviceStatus.shuntex.edit_target = edit_current ? 1 : 0;
  }

  // A set value as the 20-pixel digits show it at (8, y).
  std::vector<SurfacePixel> SetValue(std::uint32_t milli, const char* unit, int y, std::uint16_t ink) {
    // Copied into a string because the result of Milli3 is gone at the end of this statement,
    // while the drawing below still needs the text.
    const std::string text = kit::Milli3(milli, unit).text;
    return Alone(8, y, 84, 29, 0x0000, [&] {
      kit::SetTextStyle(kFont8x16, ink, 0x0000);
      GuiDrawNumStrip20(8, static_cast<std::uint16_t>(y), text.c_str(), NumStrip20, ink);
    });
  }
  std::vector<SurfacePixel> ShownSetVoltage() const { return Area(8, 84, 84, 29); }
  std::vector<SurfacePixel> ShownSetCurrent() const { return Area(8, 168, 84, 29); }
};

TEST_F(MainScreen, StartsWithTheStartValuesOnTheVoltage) {
  // Values no start would choose, so the 5000 and 6000 below can only come from starting the task.
  DeviceStatus.set_millivolts = 1;
  DeviceStatus.set_milliamps = 1;
  const auto volts = SetValue(5000, "V", 84, 0xC618);
  const auto amps = SetValue(6000, "A", 168, 0x0618);
  Start();
  EXPECT_EQ(DeviceStatus.set_millivolts, 5000);
  EXPECT_EQ(DeviceStatus.set_milliamps, 6000);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(ShownSetVoltage(), volts);
  EXPECT_EQ(ShownSetCurrent(), amps);
  EXPECT_FALSE(MarkerOnCurrent());
  EXPECT_TRUE(Is(160, 10, kBar)) << "header";
  EXPECT_TRUE(Is(160, 29, 0xC618)) << "upper band";
  // The pair of checks at x = 34 and x = 35 pins the divider's left edge to the pixel.
  EXPECT_TRUE(Is(34, 120, 0x0000)) << "left of the divider";
  EXPECT_TRUE(Is(35, 120, 0xFBE4)) << "divider";
  EXPECT_TRUE(Is(160, 230, kBar)) << "footer";
  EXPECT_TRUE(AreaHas(40, 3, 60, 20, 0x07E0)) << "green title";
  EXPECT_FALSE(MessageVisible());
}

// The status messages by number, English and Chinese (GBK), as the user
// reads them; number 0 shows nothing.
constexpr const char* kMessages[9][2] = {
    {"", ""},
    {"Short Alarm", "!!\xB6\xCC\xC2\xB7\xB1\xA8\xBE\xAF!!"},
    {"Max Current Auto adjust!", "\xD2\xD1\xBE\xAD\xB5\xF7\xD5\xFB\xD7\xEE\xB4\xF3\xCA\xE4\xB3\xF6\xB5\xE7\xC1\xF7"},
    {"Adjust Output Voltage", "\xB5\xF7\xD5\xFB\xCA\xE4\xB3\xF6\xB5\xE7\xD1\xB9"},
    {"Adjust Output Current", "\xB5\xF7\xD5\xFB\xCA\xE4\xB3\xF6\xB5\xE7\xC1\xF7"},
    {"MAX Voltage Attach!", "\xB5\xBD\xB4\xEF\xD7\xEE\xB4\xF3\xC9\xE8\xB6\xA8\xB5\xE7\xD1\xB9"},
    {"MIN Voltage Attach!", "\xB5\xBD\xB4\xEF\xD7\xEE\xD0\xA1\xC9\xE8\xB6\xA8\xB5\xE7\xD1\xB9"},
    {"MAX Current Attach!", "\xB5\xBD\xB4\xEF\xD7\xEE\xB4\xF3\xC9\xE8\xB6\xA8\xB5\xE7\xC1\xF7"},
    {"MIN Current Attach!", "\xB5\xBD\xB4\xEF\xD7\xEE\xD0\xA1\xC9\xE8\xB6\xA8\xB5\xE7\xC1\xF7"},
};

// Every limit of the set points and both edit targets, each key on its
// own, in either language: the values after it, the message it raises and
// the beep at a limit.
TEST_F(MainScreen, LimitsMessagesAndBeeps) {
  // One starting state, the keys of a single turn, and what must hold afterwards. A refused key
  // leaves both values as they were.
  struct Case {
    const char* name;
    bool edit_current;
    std::uint16_t millivolts, milliamps;
    std::vector<std::uint8_t> keys;  // queued together: one turn
    std::uint16_t want_millivolts, want_milliamps;
    // Row of kMessages; the language chooses the column.
    int message;  // 0 for none
    bool beep;
  };
  // The power limit is 48 W, and its two sides differ. Raising the voltage may reach it exactly:
  // 12000 mV with 4000 mA stays. Beyond it the current gives way in whole 100 mA: 12100 mV allows
  // 3966 mA, so 4000 becomes 3900. Raising the current must stay below it: at 5000 mV a step from
  // 9500 to 9600 mA makes exactly 48 W and is refused. A step that is cut short at a range limit,
  // such as 14950 to 15000 mV, is silent; a further key at the limit beeps.
  const Case cases[] = {
      {"voltage up", false, 5000, 6000, {KEY_FUN3}, 5100, 6000, 0, false},
      {"voltage up stops at 15 V", false, 14950, 3000, {KEY_FUN3}, 15000, 3000, 0, false},
      {"voltage at 15 V", false, 15000, 3000, {KEY_FUN3}, 15000, 3000, 5, true},
      {"48 W takes the current down", false, 12000, 4000, {KEY_FUN3}, 12100, 3900, 2, false},
      {"48 W at 15 V", false, 14900, 3300, {KEY_FUN3}, 15000, 3200, 2, false},
      {"just within 48 W", false, 11900, 4000, {KEY_FUN3}, 12000, 4000, 0, false},
      {"voltage down", false, 5000, 6000, {KEY_FUN4}, 4900, 6000, 0, false},
      {"voltage down to 0", false, 150, 6000, {KEY_FUN4, KEY_FUN4}, 0, 6000, 0, false},
      {"voltage down at 100 mV", false, 100, 6000, {KEY_FUN4}, 0, 6000, 0, false},
      {"voltage under 100 mV", false, 99, 6000, {KEY_FUN4}, 99, 6000, 6, true},
      {"voltage at 0", false, 0, 6000, {KEY_FUN4}, 0, 6000, 6, true},
      {"current up", true, 5000, 6000, {KEY_FUN3}, 5000, 6100, 0, false},
      {"current up stops at 20 A", true, 2000, 19950, {KEY_FUN3}, 2000, 20000, 0, false},
      {"current at 20 A", true, 2000, 20000, {KEY_FUN3}, 2000, 20000, 7, true},
      {"current up to 48 W refused", true, 5000, 9500, {KEY_FUN3}, 5000, 9500, 7, true},
      {"current up beyond 48 W refused", true, 12100, 3966, {KEY_FUN3}, 12100, 3966, 7, true},
      {"current up at 0 V refused", true, 0, 6000, {KEY_FUN3}, 0, 6000, 7, true},
      {"current down", true, 5000, 6000, {KEY_FUN4}, 5000, 5900, 0, false},
      {"current down stops at 1 A", true, 5000, 1050, {KEY_FUN4}, 5000, 1000, 0, false},
      {"current at 1 A", true, 5000, 1000, {KEY_FUN4}, 5000, 1000, 8, true},
      {"knob press to the current", false, 5000, 6000, {KEY_FUN1}, 5000, 6000, 4, false},
      {"knob press to the voltage", true, 5000, 6000, {KEY_FUN1}, 5000, 6000, 3, false},
  };
  for (const int language : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (language == 0 ? ", English" : ", Chinese"));
      // The task of the previous case has to end before its records are reset under it.
      Stop();
      ResetRecords(ShuntexProfile());  // no message left blinking from the case before
      // Set again because the reset above comes after SetUp turned the speaker on.
      DeviceStatus.beep_on = 1;
      Start();
      // Has to follow Start, which leaves the language at 1.
      DeviceStatus.language = static_cast<std::uint16_t>(language);
      Set(c.millivolts, c.milliamps, c.edit_current);
      // Zeroed so that the 100 expected below must come from this turn; refused keys set it too.
      DeviceStatus.setpoint_touched = 0;
      // Discards beeps from before the key, so the list compared below belongs to this turn alone.
      TakeBeeps();
      QueueThenStep(c.keys);
      EXPECT_EQ(DeviceStatus.set_millivolts, c.want_millivolts);
      EXPECT_EQ(DeviceStatus.set_milliamps, c.want_milliamps);
      EXPECT_EQ(DeviceStatus.setpoint_touched, 100);
      const std::vector<Beep> beeps = c.beep ? std::vector<Beep>{{200, 200}} : std::vector<Beep>{};
      EXPECT_EQ(TakeBeeps(), beeps);
      const auto shown_volts = SetValue(c.want_millivolts, "V", 84, 0xC618);
      const auto shown_amps = SetValue(c.want_milliamps, "A", 168, 0x0618);
      // Set changed the record without drawing, so the digits are compared only where the key
      // itself changed the value.
      if (c.want_millivolts != c.millivolts) {
        EXPECT_EQ(ShownSetVoltage(), shown_volts);
      }
      if (c.want_milliamps != c.milliamps) {
        EXPECT_EQ(ShownSetCurrent(), shown_amps);
      }
      const auto expected = c.message != 0 ? Message(kMessages[c.message][language]) : std::vector<SurfacePixel>{};
      // Messages are drawn on the 200 ms tick, not in the turn that handles the key.
      Tick200();
      if (c.message != 0) {
        EXPECT_EQ(ShownMessage(), expected);
      } else {
        EXPECT_FALSE(MessageVisible());
      }
    }
  }
}

TEST_F(MainScreen, ClicksQueuedInOneTurnStepTogether) {
  Start();
  // Three clicks of 100 mV in one turn: 5000 + 300 = 5300.
  QueueThenStep({KEY_FUN3, KEY_FUN3, KEY_FUN3});
  EXPECT_EQ(DeviceStatus.set_millivolts, 5300) << "one turn took all three";
  EXPECT_EQ(KeyQueue.Waiting(), 0);

  // Only the run of equal codes at the head goes with the first.
  QueueThenStep({KEY_FUN4, KEY_FUN4, KEY_FUN3, KEY_FUN4});
  // The two leading KEY_FUN4 go together, 5300 - 200 = 5100. The KEY_FUN3 ends the run, so it and
  // the last KEY_FUN4 wait and take one turn each.
  EXPECT_EQ(DeviceStatus.set_millivolts, 5100);
  EXPECT_EQ(KeyQueue.Waiting(), 2);
  Step();
  EXPECT_EQ(DeviceStatus.set_millivolts, 5200);
  Step();
  EXPECT_EQ(DeviceStatus.set_millivolts, 5100);

  // The step grows with the run, so a fast turn meets the limits sooner.
  DeviceStatus.shuntex.edit_target = 1;
  DeviceStatus.set_milliamps = 9000;  // 5.1 V: at most 9411 mA
  // Five clicks count as a single step of 500 mA, refused whole instead of being cut to what fits.
  // Four clicks give 9400 mA, under the 9411 allowed, and pass.
  QueueThenStep({KEY_FUN3, KEY_FUN3, KEY_FUN3, KEY_FUN3, KEY_FUN3});
  EXPECT_EQ(DeviceStatus.set_milliamps, 9000) << "9000 + 500 is beyond 48 W";
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{{200, 200}}));
  QueueThenStep({KEY_FUN3, KEY_FUN3, KEY_FUN3, KEY_FUN3});
  EXPECT_EQ(DeviceStatus.set_milliamps, 9400);
}

TEST_F(MainScreen, KnobPressSwitchesTheEditTargetOnTheNextFrame) {
  Start();
  DeviceStatus.language = 0;
  const auto adjust_current = Message("Adjust Output Current");
  const auto adjust_voltage = Message("Adjust Output Voltage");
  Press(KEY_FUN1);
  EXPECT_EQ(DeviceStatus.shuntex.edit_target, 1);
  EXPECT_EQ(DeviceStatus.setpoint_touched, 100);
  // The marker moves in the turn of the key press, while the message waits for the next 200 ms
  // tick.
  EXPECT_TRUE(MarkerOnCurrent()) << "the frame of the same turn shows it";
  Tick200();
  EXPECT_EQ(ShownMessage(), adjust_current);

  Press(KEY_FUN3);
  // With the current as the edit target, the same key that raised the voltage before now leaves it
  // alone.
  EXPECT_EQ(DeviceStatus.set_milliamps, 6100);
  EXPECT_EQ(DeviceStatus.set_millivolts, 5000);

  Press(KEY_FUN1);
  EXPECT_EQ(DeviceStatus.shuntex.edit_target, 0);
  EXPECT_FALSE(MarkerOnCurrent());
  Tick200();
  EXPECT_EQ(ShownMessage(), adjust_voltage) << "the shorter message leaves nothing of the longer one";
}

TEST_F(MainScreen, MessageBlinksThreeTimesInSixTicksThenIsCleared) {
  Start();
  // An empty drawing gives the bare footer, which the message area must match again once the
  // blinking is over.
  const auto footer = Alone(kMessageX, kMessageY, kMessageW, kMessageH, kBar, [] {});
  Press(KEY_FUN1);
  EXPECT_FALSE(MessageVisible()) << "messages show on the 200 ms ticks";
  std::vector<bool> visible;
  // Six ticks cover the three on and off pairs; two more show that the message does not start
  // again.
  for (int i = 0; i < 8; ++i) {
    Tick200();
    visible.push_back(MessageVisible());
  }
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false, true, false, false, false}));
  EXPECT_EQ(ShownMessage(), footer);
}

TEST_F(MainScreen, ShortAlarmShowsOnceTheAlarmHasGone) {
  Start();
  // The Chinese text, since Start leaves the language at 1.
  const auto alarm = Message(kMessages[1][1]);
  SimReadings.shuntex.short_alarm = 1;
  // The message is held back however many ticks the alarm lasts; the first tick after it clears
  // shows the text and begins the usual blinking.
  for (int i = 0; i < 4; ++i) {
    Tick200();
    EXPECT_FALSE(MessageVisible()) << "while the alarm lasts, tick " << i;
  }
  SimReadings.shuntex.short_alarm = 0;
  std::vector<bool> visible;
  for (int i = 0; i < 7; ++i) {
    Tick200();
    visible.push_back(MessageVisible());
    if (i == 0) {
      EXPECT_EQ(ShownMessage(), alarm);
    }
  }
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false, true, false, false}));
}

TEST_F(MainScreen, RegulationTurnsAtFiftyMilliampsUnderTheLimit) {
  struct Case {
    std::uint32_t sense_milliamps;
    std::uint16_t mode;
  };
  Start();
  // The limit is the starting 6000 mA, so the turning point is 5950: a reading of 5951 is CC,
  // while 5950 itself is still CV. The order makes the mode change both ways, and the second check
  // below proves that the old label was wiped.
  for (const Case c : {Case{5951, kCc}, Case{5950, kCv}, Case{6000, kCc}, Case{7000, kCc}, Case{0, kCv}}) {
    SimReadings.sense_milliamps = c.sense_milliamps;
    Tick200();
    EXPECT_TRUE(AreaHas(56, 38, 16, 16, c.mode)) << c.sense_milliamps;
    EXPECT_FALSE(AreaHas(56, 38, 16, 16, c.mode == kCc ? kCv : kCc)) << c.sense_milliamps;
  }
}

TEST_F(MainScreen, RegulationComesBackAfterTheMenu) {
  Start();
  // A reading equal to the 6000 mA set point, which puts the label in CC before the menu covers
  // it.
  SimReadings.sense_milliamps = 6000;
  Tick200();
  ASSERT_TRUE(AreaHas(56, 38, 16, 16, kCc));
  Press(KEY_FUN1_LONG);
  ASSERT_TRUE(MenuShown());
  Press(KEY_FUN1_LONG);
  ASSERT_FALSE(MenuShown());
  // The redrawn frame has no label at first. Since the mode has not changed meanwhile, drawing the
  // label only on a change of mode would leave this place empty for good.
  EXPECT_FALSE(AreaHas(32, 36, 40, 16, kCc)) << "the frame leaves it to the next tick";
  Tick200();
  EXPECT_TRUE(AreaHas(56, 38, 16, 16, kCc)) << "same mode as before the menu, drawn again";
}

TEST_F(MainScreen, TheClockReadsOnTheFooter) {
  Start();
  Tick(kit::kTickSecond);
  const SurfacePixel footer = Rgb565ToSurface(kBar);
  int ink = 0;
  for (int y = 220; y < 236; ++y) {
    // Eight characters of 8 pixels, starting at x = 2.
    for (int x = 2; x < 2 + 8 * 8; ++x) {
      // Footer pixels are skipped; every other pixel in the box counts as ink and has to be
      // readable, including any soft edges.
      if (At(x, y) == footer) continue;
      ++ink;
      ASSERT_GE(ContrastRatio(At(x, y), footer), 4.5) << x << "," << y;
    }
  }
  // Without this count a clock that was never drawn would pass, as the loop would find nothing to
  // test.
  EXPECT_GT(ink, 40) << "the clock is drawn";
}

TEST_F(MainScreen, MeasuredValuesFollowTheReadings) {
  Start();
  const auto before = Area(148, 50, 156, 45);
  SimReadings.sense_millivolts = 12345;
  SimReadings.sense_milliamps = 2500;
  Step();
  // An ordinary turn must leave the digits alone although the readings have already changed.
  EXPECT_EQ(Area(148, 50, 156, 45), before) << "only on the 200 ms tick";
  Tick200();
  EXPECT_NE(Area(148, 50, 156, 45), before);
  EXPECT_TRUE(AreaHas(148, 50, 156, 45, FullTint(255, 0xFFFF)));
  EXPECT_TRUE(AreaHas(148, 142, 156, 45, FullTint(255, 0x07FF)));
}

TEST_F(MainScreen, StatusIconCyclesOnTheHalfSecond) {
  Start();
  // The first picture comes from Start and three more follow, one a tick. The first three must all
  // differ and the fourth must equal the first, which fixes the cycle at three.
  std::vector<std::vector<SurfacePixel>> frames{Area(2, 4, 32, 16)};
  for (int i = 0; i < 3; ++i) {
    Tick(kit::kTick500ms);
    frames.push_back(Area(2, 4, 32, 16));
  }
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_NE(frames[1], frames[2]);
  EXPECT_NE(frames[0], frames[2]);
  EXPECT_EQ(frames[3], frames[0]) << "three frames, then the first again";
  EXPECT_FALSE(AreaHas(2, 4, 16, 16, 0x0000)) << "on the header";
}

TEST_F(MainScreen, SpeakerIsCrossedWhileMutedAndClockWithTheFrame) {
  DeviceStatus.beep_on = 1;
  Start();
  EXPECT_TRUE(AreaHas(300, 4, 16, 16, FullTint(255, 0xF91F)));
  EXPECT_FALSE(AreaHas(300, 5, 16, 15, 0xC000));
  // The speaker setting changes while the task is stopped, so the crossed icon has to come with
  // the first frame of the new run.
  Stop();
  DeviceStatus.beep_on = 0;
  Start();
  EXPECT_TRUE(AreaHas(300, 5, 16, 15, 0xC000));

  EXPECT_TRUE(AreaHas(2, 220, 64, 16, kClockInk)) << "with the frame";
  const auto clock = Area(2, 220, 64, 16);
  Tick(kit::kTickSecond);
  EXPECT_TRUE(AreaHas(2, 220, 64, 16, kClockInk)) << "and on the second";
  EXPECT_EQ(Area(2, 220, 64, 16), clock) << "the same time";
}

TEST_F(MainScreen, LongPressBeepsAndOpensTheMenu) {
  Start();
  // Empties the record of beeps, so the three below are those of the long press.
  TakeBeeps();
  Press(KEY_FUN1_LONG);
  EXPECT_EQ(TakeBeeps(), (std::vector<Beep>{{200, 100}, {200, 100}, {200, 100}}));
  EXPECT_TRUE(MenuShown());
}

TEST_F(MainScreen, LeaveRequestRestartsWithTheStartValues) {
  Start();
  Press(KEY_FUN3);
  // Makes sure the voltage has left its starting value; otherwise the 5000 at the end would prove
  // nothing.
  ASSERT_EQ(DeviceStatus.set_millivolts, 5100);
  LeaveRequest& leave = *ShuntexProfile().leave_request;
  leave = 1;
  // Step does not return until the task has restarted, and the task waits for the request to be
  // withdrawn. Another thread therefore has to clear it while this one is blocked.
  std::thread clear([&leave] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    leave = 0;
  });
  Step();  // the screen returns, the task waits, restarts and presents
  // The thread must be joined before it is destroyed, or the program terminates.
  clear.join();
  EXPECT_EQ(DeviceStatus.set_millivolts, 5000);
  EXPECT_FALSE(MenuShown());
}

}  // namespace
