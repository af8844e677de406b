#include "devices/common/screen_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"
#include "runtime/task_wake.h"
#include "support/task_fixture.h"

namespace {

// A screen that writes down what each turn took and which key left it.
// Touched by the task thread only while the test waits for its next turn.
struct Record {
  int draws = 0;
  std::vector<std::uint8_t> taken;  // per turn
  std::vector<std::uint8_t> keys;   // every key handed over, 0 included
  int results = 0;
} record;

bool drain_keys = false;
std::uint8_t screen_ticks = kit::kTick500ms | kit::kTick20ms;
constexpr int kLeftWithFun1 = 7;
constexpr kit::ClockPlace kClockPlace{10, 10, 0xFFFF, 0x0000};

void Draw() {
  ++record.draws;
  LcdFillRect(0, 0, 320, 240, 0x0000);
}
void Refresh(kit::Ticks ticks) { record.taken.push_back(ticks.taken); }
int HandleKey(std::uint8_t key) {
  record.keys.push_back(key);
  return key == KEY_FUN1 ? kLeftWithFun1 : kit::kStayOnScreen;
}

// Fun5 opens a screen within the screen, which takes the 20 ms tick and
// leaves with a long Fun5, as a screensaver opens over a screen and returns to it.
constexpr std::uint8_t kOpenInner = KEY_FUN5;
constexpr std::uint8_t kLeaveInner = KEY_FUN5_LONG;
bool inner_wanted_twenty_ms = false;

int HandleInnerKey(std::uint8_t key) {
  inner_wanted_twenty_ms = TaskWakeOnTwentyMsWanted();
  return key == kLeaveInner ? 0 : kit::kStayOnScreen;
}

int HandleOuterKey(std::uint8_t key) {
  if (key == kOpenInner) {
    kit::RunScreenLoop({.draw = Draw, .ticks = kit::kTick20ms, .handle_key = HandleInnerKey});
    Draw();
  }
  return HandleKey(key);
}

void RunTestScreen(RoutineCursor& cursor) {
  cursor.last_result = kit::RunScreenLoop({
      .draw = Draw,
      .ticks = screen_ticks,
      .refresh = Refresh,
      .clock = kClockPlace,
      .handle_key = HandleOuterKey,
      .drain_keys_on_entry = drain_keys,
  });
  if (cursor.last_result == kLeftWithFun1) ++record.results;
}

const DeviceProfile& TestProfile() {
  static const DeviceProfile profile{
      .name = "test", .lcd_width = 320, .lcd_height = 240, .run_next_routine = RunTestScreen};
  return profile;
}

class ScreenLoop : public DeviceTaskFixture {
 protected:
  ScreenLoop() : DeviceTaskFixture(TestProfile) {}
  void SetUp() override {
    DeviceTaskFixture::SetUp();
    record = Record{};
    drain_keys = false;
    inner_wanted_twenty_ms = false;
    screen_ticks = kit::kTick500ms | kit::kTick20ms;
  }
  bool ClockDrawn() const { return AreaHas(kClockPlace.x, kClockPlace.y, 64, 16, 0xFFFF); }
};

TEST_F(ScreenLoop, TakesOnlyTheTicksItWantsAndEachOnce) {
  Start();
  Tick(kit::kTick500ms | kit::kTick200ms | kit::kTick100ms);
  Step();
  ASSERT_GE(record.taken.size(), 2u);
  EXPECT_EQ(record.taken[record.taken.size() - 2], kit::kTick500ms);
  EXPECT_EQ(record.taken.back(), 0) << "a flag taken once is gone";
  EXPECT_EQ(DeviceStatus.tick_500ms, 0);
  EXPECT_EQ(DeviceStatus.tick_200ms, 1) << "flags the screen does not want stay for another screen";
  EXPECT_EQ(DeviceStatus.tick_100ms, 1);
}

TEST_F(ScreenLoop, OneSecondFlagServesTheRefreshAndTheClock) {
  Start();
  EXPECT_FALSE(ClockDrawn());
  Tick(kit::kTickSecond | kit::kTick20ms);
  EXPECT_EQ(record.taken.back(), kit::kTickSecond | kit::kTick20ms) << "the countdowns see the second too";
  EXPECT_TRUE(ClockDrawn());
  EXPECT_EQ(DeviceStatus.second_changed, 0);
}

TEST_F(ScreenLoop, AKeyThatLeavesEndsTheScreenWithItsResult) {
  Start();
  Press(KEY_FUN2);
  EXPECT_EQ(record.results, 0);
  Press(KEY_FUN1);
  EXPECT_EQ(record.results, 1);
  EXPECT_EQ(record.draws, 2) << "the task ran the screen again, which drew it anew";
}

TEST_F(ScreenLoop, EveryTurnHandsOverOneKeyOrNone) {
  Start();
  KeyQueuePush(KEY_FUN2);
  KeyQueuePush(KEY_FUN3);
  Step();
  Step();
  Step();
  ASSERT_GE(record.keys.size(), 3u);
  const std::vector<std::uint8_t> last(record.keys.end() - 3, record.keys.end());
  EXPECT_EQ(last, (std::vector<std::uint8_t>{KEY_FUN2, KEY_FUN3, KEY_NONE}));
}

TEST_F(ScreenLoop, DrainingDropsKeysQueuedBeforeTheScreenWasDrawn) {
  struct Case {
    bool drain;
    std::vector<std::uint8_t> keys_after_reentry;
  };
  const Case cases[] = {{false, {KEY_FUN2_LONG, KEY_FUN2, KEY_NONE}}, {true, {KEY_NONE, KEY_NONE, KEY_NONE}}};
  for (const Case& c : cases) {
    drain_keys = c.drain;
    Start();
    // Fun1 leaves; the hold code and the release's click of the same press
    // are already queued when the screen is entered again.
    KeyQueuePush(KEY_FUN1);
    KeyQueuePush(KEY_FUN2_LONG);
    KeyQueuePush(KEY_FUN2);
    record.keys.clear();
    Step();
    Step();
    Step();
    ASSERT_EQ(record.keys.size(), 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(record.keys.begin() + 1, record.keys.end()), c.keys_after_reentry)
        << "drain " << c.drain;
    Stop();
  }
}

// The 20 ms tick alone wakes the task only while a screen that takes it runs;
// once the screen is gone, nothing is woken by it.
TEST_F(ScreenLoop, OnlyAScreenThatTakesTheTwentyMsTickIsWokenByIt) {
  for (const bool takes : {true, false}) {
    screen_ticks = takes ? kit::kTick500ms | kit::kTick20ms : kit::kTick500ms;
    Start();
    Step();
    EXPECT_EQ(TaskWakeOnTwentyMsWanted(), takes);
    Stop();
    EXPECT_FALSE(TaskWakeOnTwentyMsWanted());
  }
}

// A screen that sleeps through the 20 ms ticks still does after a screen
// that takes them has run within it and returned.
TEST_F(ScreenLoop, AScreenWithinAScreenGivesTheTwentyMsChoiceBack) {
  screen_ticks = kit::kTick500ms;
  Start();
  ASSERT_FALSE(TaskWakeOnTwentyMsWanted());
  Press(kOpenInner);
  EXPECT_TRUE(inner_wanted_twenty_ms) << "the inner screen takes the 20 ms tick";
  Press(kLeaveInner);
  Step();
  EXPECT_EQ(record.draws, 3) << "back on the outer screen";
  EXPECT_FALSE(TaskWakeOnTwentyMsWanted()) << "the outer screen's choice again";
  Stop();
  EXPECT_FALSE(TaskWakeOnTwentyMsWanted()) << "no screen runs: no 20 ms tick wakes";
}

TEST_F(ScreenLoop, LeavesWhenTheTaskIsStopped) {
  Start();
  Stop();
  EXPECT_EQ(record.results, 0);
  EXPECT_EQ(Task.task_finished.load(), 1);
}

}  // namespace
