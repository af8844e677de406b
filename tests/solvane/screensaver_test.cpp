/*
 * Checks when the screensaver starts, what it draws and how it ends. Second ticks lower the idle
 * countdown, and at 0 with the channel off the picture gives way to a black screen, where 200 ms
 * ticks move the text and the logo; key 1 brings back the screen, drawn afresh. A scripted random
 * source makes the logo's path predictable. The last test takes the countdown alone and lowers it
 * from two threads at once.
 */
#include <gtest/gtest.h>

#include <deque>
#include <thread>
#include <vector>

#include "platform/random_source.h"
#include "runtime/key_codes.h"
#include "runtime/settings/solvane_settings.h"
#include "station_fixture.h"

namespace {

// Numbers from a script, then `rest` forever.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom(std::vector<int> script, int rest) : script_(script.begin(), script.end()), rest_(rest) {}
  int Next() override {
    // The fixed number after the script lets a test set just the first draws, however many the
    // screensaver takes later.
    if (script_.empty()) return rest_;
    const int v = script_.front();
    script_.pop_front();
    return v;
  }

 private:
  std::deque<int> script_;
  int rest_;
};

class Screensaver : public StationTask {
 protected:
  void TearDown() override {
    StationTask::TearDown();
    InstallRandom(nullptr);
  }

  // Simple screen, channel 1 off, one second from idle.
  void StartSimpleNearlyIdle() {
    Start(kSimple);
    readings().idle_countdown = 1;
  }
  bool OnSimple() const { return Is(1, 28, 0xC618) && Is(1, 230, 0x4A69); }

  // The box around everything drawn below the scrolling text.
  struct Box {
    // Starts inside out, so the first lit pixel sets all four sides; right stays at -1 when
    // nothing is drawn, which a test can check.
    int left = 320, top = 240, right = -1, bottom = -1;
  };
  Box LogoBox() const {
    Box b;
    for (int y = 26; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (Is(x, y, 0x0000)) continue;
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
    }
    return b;
  }
};

TEST_F(Screensaver, StartsWhenChannelOneIsIdleAndOffAndLeavesOnKeyOne) {
  StartSimpleNearlyIdle();
  ASSERT_TRUE(OnSimple());
  Tick(kit::kTickSecond);
  EXPECT_EQ(readings().idle_countdown, 0);
  EXPECT_FALSE(OnSimple());
  EXPECT_FALSE(AreaHas(0, 0, 320, 240, 0xC618)) << "a black screen";
  Tick(kit::kTick200ms);
  EXPECT_TRUE(AreaHas(2, 0, 120, 24, 0xFFFF)) << "the text, 2 pixels on";
  // The hold code ends the screensaver just as a click of the same key does.
  Press(KEY_FUN1_LONG);
  EXPECT_TRUE(OnSimple()) << "the screen drew itself again";
  EXPECT_EQ(readings().idle_countdown, 100) << "with its countdown loaded afresh";
  Tick(kit::kTickSecond);
  EXPECT_TRUE(OnSimple()) << "so the screensaver does not start again at once";
  EXPECT_EQ(readings().idle_countdown, 99);
}

TEST_F(Screensaver, OtherKeysLeaveItRunning) {
  StartSimpleNearlyIdle();
  Tick(kit::kTickSecond);
  PressAll({KEY_FUN2, KEY_FUN3, KEY_FUN6_LONG});
  EXPECT_FALSE(OnSimple());
  EXPECT_EQ(settings().iron_set, 300) << "the keys did nothing";
  Press(KEY_FUN1);
  EXPECT_TRUE(OnSimple());
}

TEST_F(Screensaver, WaitsForTheChannelToBeOff) {
  Start(kSimple);
  readings().iron_state = 3;
  readings().idle_countdown = 0;
  Tick(kit::kTickSecond);
  EXPECT_TRUE(OnSimple());
  EXPECT_EQ(readings().idle_countdown, 0) << "never below 0";
}

TEST_F(Screensaver, EveryKeyLoadsTheCountdown) {
  Start(kSimple);
  readings().idle_countdown = 5;
  Press(KEY_FUN3);
  EXPECT_EQ(readings().idle_countdown, 100);
  Start(kArcMeter);
  readings().idle_countdown = 5;
  readings().idle_countdown_2 = 7;
  Press(KEY_FUN2);
  // The key loads both countdowns with 60 here, against 100 on the simple screen.
  EXPECT_EQ(readings().idle_countdown, 60);
  EXPECT_EQ(readings().idle_countdown_2, 60);
}

TEST_F(Screensaver, DualScreensWaitForBothChannels) {
  for (StationScreen screen : {kArcMeter, kDigital}) {
    Start(screen);
    EXPECT_EQ(readings().idle_countdown, 60);
    EXPECT_EQ(readings().idle_countdown_2, 60);
    readings().idle_countdown = 0;
    readings().idle_countdown_2 = 2;
    Tick(kit::kTickSecond);
    EXPECT_TRUE(Is(1, 5, 0x051D)) << "channel 2 has a second left";
    readings().idle_countdown_2 = 1;
    // State 5 holds the screensaver back although both countdowns are at 0 after the next tick.
    readings().iron_state_2 = 5;
    Tick(kit::kTickSecond);
    EXPECT_TRUE(Is(1, 5, 0x051D)) << "channel 2 is heating";
    readings().iron_state_2 = 1;
    Tick(kit::kTickSecond);
    EXPECT_FALSE(Is(1, 5, 0x051D)) << "screen " << screen;
    Press(KEY_FUN1);
    EXPECT_TRUE(Is(1, 5, 0x051D));
  }
}

TEST_F(Screensaver, LogoReachesTargetsUpAndLeft) {
  // Target (10, 27) from (30, 30); every colour a bright one.
  ScriptedRandom random({10, 27}, 0x7FFF);
  InstallRandom(&random);
  StartSimpleNearlyIdle();
  Tick(kit::kTickSecond);
  Tick(kit::kTick200ms);
  const Box first = LogoBox();
  ASSERT_GE(first.right, 0) << "the logo is drawn";
  for (int i = 1; i < 20; ++i) Tick(kit::kTick200ms);
  const Box last = LogoBox();
  // The way is 20 pixels left and 3 up, so a step moves 1 across and 0.15 up. The first picture is
  // at (29, 29.85) and the twentieth at (10, 27), which leaves 19 across and, from the drawn 29, 2
  // up.
  EXPECT_EQ(last.left - first.left, -19) << "one pixel a step to the left after the first";
  EXPECT_EQ(last.top - first.top, -2) << "29.85 is drawn at 29; the target 27 is reached exactly";
  EXPECT_EQ(last.right - last.left, first.right - first.left) << "one logo, the old one cleared";
}

TEST_F(Screensaver, TargetEqualToThePlaceIsRetriedButNotForever) {
  ScriptedRandom random({}, 30);  // every target is (30, 30), where the logo stands
  InstallRandom(&random);
  StartSimpleNearlyIdle();
  Tick(kit::kTickSecond);
  Tick(kit::kTick200ms);
  const Box before = LogoBox();
  // The random source offers nothing but the present place, so a retry without a bound would keep
  // this tick from returning.
  Tick(kit::kTick200ms);
  const Box after = LogoBox();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  Stop();  // and a stop request ends it
}

TEST(IdleCountdown, CountsDownFromTwoThreadsWithoutLossOrWrap) {
  IdleCountdown countdown;
  countdown = 30000;
  const auto down = [&countdown] {
    for (int i = 0; i < 20000; ++i) countdown.CountDown();
  };
  std::thread a(down);
  std::thread b(down);
  a.join();
  b.join();
  // If the test for 0 and the subtraction were separate steps, both threads could see 1 and the
  // second would wrap.
  EXPECT_EQ(countdown, 0) << "40000 counts from 30000 stop at 0";
  // Here 20000 counts from 25000 stay clear of 0, where the stop would hide a lost one.
  countdown = 25000;
  std::thread c([&countdown] {
    for (int i = 0; i < 10000; ++i) countdown.CountDown();
  });
  std::thread d([&countdown] {
    for (int i = 0; i < 10000; ++i) countdown.CountDown();
  });
  c.join();
  d.join();
  EXPECT_EQ(countdown, 5000) << "no count lost";
}

}  // namespace
