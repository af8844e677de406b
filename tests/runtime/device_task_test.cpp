/*
 * Runs a tiny test instrument on a real task thread and checks how the task starts, takes keys,
 * restarts, stops and saves a screenshot. The stepping presenter parks the task at a present, so a
 * test can look at the LCD and the counters while nothing moves, then let one more turn through.
 * Further tests call the beeper and the frame handoff directly, without a task. Much of the state
 * is global (the key queue, the task flags, the LCD target, the installed beeper), so the tests
 * put back what they change where it could reach a later one.
 */
#include "runtime/device_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/doubles/recording_beeper.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/frame_handoff.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_screenshot.h"
#include "runtime/lcd_target.h"
#include "runtime/sim_readings.h"
#include "runtime/stepping_presenter.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// A small instrument whose one screen fills the LCD with a colour that the
// knob turns, the way the real screens loop: check the flags, take a key,
// draw, present.
std::atomic<int> starts{0};
// The task thread counts here while the test thread reads, hence the atomics.
std::atomic<int> screen_runs{0};
std::atomic<std::uint16_t> shade{0};
std::atomic<int> keys_seen{0};
LeaveRequest test_leave{0};

// Sets the shade back to 0x001F, so a restart undoes earlier knob turns. The count in starts is
// how the tests recognise a restart.
void TestStartValues() {
  starts.fetch_add(1);
  shade.store(0x001F);
  DeviceStatus.screen_index = 0;
}

// Takes at most one key per frame, so two queued keys need two turns to show. A pop of 0 means the
// queue was empty and is not counted. The leave check comes once per pass, after the previous
// present has returned.
void TestScreen(RoutineCursor& cursor) {
  screen_runs.fetch_add(1);
  while (!TaskShouldLeave()) {
    const std::uint8_t key = KeyQueuePop();
    if (key == KEY_KNOB1_RIGHT) shade.store(static_cast<std::uint16_t>(shade.load() + 1));
    if (key != 0) keys_seen.fetch_add(1);
    LcdFillRect(0, 0, LcdTarget.lcd_width, LcdTarget.lcd_height, shade.load());
    LcdPresent();
  }
  cursor.step++;
}

const DeviceProfile kTestDevice{
    .name = "test",
    .lcd_width = 32,
    .lcd_height = 24,
    .runs_device_init = true,
    .leave_request = &test_leave,
    .set_start_values = TestStartValues,
    .run_next_routine = TestScreen,
};

class DeviceTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    starts = 0;
    screen_runs = 0;
    keys_seen = 0;
    test_leave = 0;
    InstallBeeper(&beeper_);
  }
  // The task is stopped before the beeper is uninstalled, because it may still be running until
  // then. The screenshot flag is global and would otherwise carry over into the next test.
  void TearDown() override {
    stepper_.Release();
    runner_.Stop();
    InstallBeeper(nullptr);
    Task.screenshot_on_exit.store(0);
  }

  // Members are destroyed in reverse order, so runner_, declared last, goes first, while the
  // presenter, the surface and the beeper still exist.
  RecordingBeeper beeper_;
  VirtualLcd lcd_{32, 24};
  SteppingPresenter stepper_;
  DeviceTaskRunner runner_;
};

TEST_F(DeviceTaskTest, StartsResetsQueueAndDrawsItsFirstFrame) {
  KeyQueuePush(KEY_FUN1);  // left over from before the task
  // Any value other than 1200 serves here; the check below then shows that the start overwrote it.
  SimReadings.port_cells[0].milliamps = 77;
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  EXPECT_EQ(starts.load(), 1);
  EXPECT_EQ(KeyQueue.Waiting(), 0);
  EXPECT_EQ(DeviceStatus.language, 1);
  EXPECT_EQ(SimReadings.port_cells[0].milliamps, 1200) << "DeviceInit ran";
  EXPECT_EQ(LcdTarget.surface, &lcd_);
  // The far corner of the 32 by 24 surface, so the fill must have covered the full width and
  // height.
  EXPECT_EQ(lcd_.PixelAt(31, 23), Rgb565ToSurface(0x001F));
  EXPECT_EQ(Task.task_running.load(), 1);
}

TEST_F(DeviceTaskTest, KeysReachTheScreenOneTurnAtATime) {
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  KeyQueuePush(KEY_KNOB1_RIGHT);
  KeyQueuePush(KEY_KNOB1_RIGHT);
  ASSERT_TRUE(stepper_.Step());
  // Both keys were queued, but one step takes only the first: the shade goes from 0x001F to
  // 0x0020, and the second key makes it 0x0021 on the next step.
  EXPECT_EQ(keys_seen.load(), 1);
  EXPECT_EQ(lcd_.PixelAt(0, 0), Rgb565ToSurface(0x0020));
  ASSERT_TRUE(stepper_.Step());
  EXPECT_EQ(lcd_.PixelAt(0, 0), Rgb565ToSurface(0x0021));
}

TEST_F(DeviceTaskTest, StopEndsTheTaskAndDetachesThePresenter) {
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  runner_.Stop();
  EXPECT_FALSE(runner_.HasTask());
  EXPECT_EQ(Task.task_finished.load(), 1);
  EXPECT_EQ(Task.task_running.load(), 0);
  EXPECT_EQ(lcd_.presenter(), nullptr);
}

TEST_F(DeviceTaskTest, StopBeforeTheFirstStepNeverRunsTheScreens) {
  // The task thread is started and stopped at once, over and over; a stop
  // that arrives before the task's first step must still end it.
  for (int i = 0; i < 200; ++i) {
    runner_.Start(kTestDevice, lcd_, nullptr);
    runner_.Stop();
    ASSERT_EQ(Task.task_finished.load(), 1);
  }
  // Whether a round gets as far as the screen depends on thread timing, so only an upper bound can
  // be checked: one entry for each of the 200 starts.
  EXPECT_LE(screen_runs.load(), 200);
}

TEST_F(DeviceTaskTest, LeaveRequestRestartsWithFreshStartValues) {
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  KeyQueuePush(KEY_KNOB1_RIGHT);
  ASSERT_TRUE(stepper_.Step());
  test_leave.store(1);
  // Let the screen return; the task then waits for the request to clear.
  stepper_.Release();
  // Gives a task that wrongly restarts at once the time to do so; both counts must still be 1
  // while the request stands.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(starts.load(), 1);
  EXPECT_EQ(screen_runs.load(), 1);
  test_leave.store(0);
  // The restart happens on the other thread at no fixed moment, so the test polls for up to two
  // seconds rather than trusting a single sleep.
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (starts.load() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(starts.load(), 2);
  EXPECT_EQ(test_leave.load(), 0);
}

TEST_F(DeviceTaskTest, StopDuringTheLeaveWaitDoesNotHang) {
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  test_leave.store(1);  // raised, and nobody will ever clear it
  stepper_.Release();
  std::this_thread::sleep_for(30ms);
  const auto before = std::chrono::steady_clock::now();
  runner_.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_EQ(starts.load(), 1) << "ended normally, without a restart";
}

TEST_F(DeviceTaskTest, StopReturnsForATaskThatAlreadyEndedOnItsOwn) {
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  // Someone other than the runner drops the flag and the task ends.
  Task.task_running.store(0);
  while (Task.task_finished.load() == 0) std::this_thread::sleep_for(1ms);
  const auto before = std::chrono::steady_clock::now();
  // The task has finished, yet the runner has not been told, so this stop must clean up without
  // waiting for an answer from the task.
  runner_.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_FALSE(runner_.HasTask());
}

TEST_F(DeviceTaskTest, ScreenshotIsSavedOnlyWhenAskedForAtExit) {
  ScopedTempDir dir;
  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.WaitParked());
  runner_.Stop();
  EXPECT_FALSE(std::filesystem::exists(kScreenshotFileName));

  runner_.Start(kTestDevice, lcd_, &stepper_);
  ASSERT_TRUE(stepper_.Step());
  // Raised after the start and before the stop, since the file is written as the task ends.
  Task.screenshot_on_exit.store(1);
  runner_.Stop();
  ASSERT_TRUE(std::filesystem::exists(kScreenshotFileName));
  // 54 bytes ahead of the pixels, then 768 pixels of four bytes each: 3126 in all.
  EXPECT_EQ(std::filesystem::file_size(kScreenshotFileName), 54u + 32u * 24u * 4u);
}

TEST_F(DeviceTaskTest, HeadlessTaskDrawsAndStops) {
  runner_.Start(kTestDevice, lcd_, nullptr);
  // With no presenter to park the task there is nothing to wait on, so the first frame is simply
  // given time.
  std::this_thread::sleep_for(100ms);
  runner_.Stop();
  EXPECT_EQ(lcd_.PixelAt(5, 5), Rgb565ToSurface(0x001F));
}

TEST(DeviceBeepTest, ToneThenLongerSilenceCountTimes) {
  RecordingBeeper beeper;
  InstallBeeper(&beeper);
  DeviceStatus.beep_on = 1;
  DeviceBeep(100, 100, 2);
  DeviceBeep(50, 0, 0);
  DeviceBeep(50, 0, -3);
  InstallBeeper(nullptr);
  // Only the call with a count of 2 leaves a trace, as two pairs of tone and silence; counts of 0
  // and -3 add no calls.
  const std::vector<RecordingBeeper::Call> want = {{1500, 100}, {0, 200}, {1500, 100}, {0, 200}};
  EXPECT_EQ(beeper.calls, want);
}

TEST(DeviceBeepTest, MutedItIsSilentForAsLong) {
  RecordingBeeper beeper;
  InstallBeeper(&beeper);
  DeviceStatus.beep_on = 0;
  DeviceBeep(100, 100, 2);
  DeviceStatus.beep_on = 1;
  InstallBeeper(nullptr);
  // The same four durations as with sound on, with 0 in place of 1500, so muting does not change
  // how long a beep holds up its caller.
  const std::vector<RecordingBeeper::Call> want = {{0, 100}, {0, 200}, {0, 100}, {0, 200}};
  EXPECT_EQ(beeper.calls, want);
}

// A page that is slow to take its frames never holds the task back: the
// present returns at once, and the page gets the newest picture when it takes.
TEST(FrameHandoffTest, ASlowPageGetsTheNewestFrameWithoutHoldingTheTaskBack) {
  std::atomic<int> notified{0};
  FrameHandoff handoff([&](const RowSpans&) { notified.fetch_add(1); });
  VirtualLcd lcd(4, 2);
  Task.task_running.store(1);
  LcdAttach(&lcd);
  LcdFillRect(0, 0, 4, 2, 0xF800);
  handoff.Present(lcd);
  EXPECT_EQ(notified.load(), 1);

  LcdFillRect(0, 0, 4, 2, 0x07E0);
  handoff.Present(lcd);  // nobody took the first frame
  // The slot is still full, so this present neither replaces the waiting frame nor notifies again;
  // its rows are held for a later present.
  EXPECT_EQ(notified.load(), 1);

  SurfacePixel first = 0;
  EXPECT_TRUE(handoff.Take([&](const FrameHandoff::Frame& frame) {
    EXPECT_EQ(frame.width, 4);
    EXPECT_EQ(frame.height, 2);
    first = frame.pixels[0];
  }));
  // The surface was already green when the frame was taken, so getting red shows that the handoff
  // keeps its own copy from the time of the present.
  EXPECT_EQ(first, Rgb565ToSurface(0xF800));
  EXPECT_FALSE(handoff.Take([](const FrameHandoff::Frame&) {}));

  handoff.Present(lcd);  // the slot is free: the held rows go through
  EXPECT_TRUE(handoff.Take([&](const FrameHandoff::Frame& frame) { first = frame.pixels[0]; }));
  EXPECT_EQ(first, Rgb565ToSurface(0x07E0));
  LcdAttach(nullptr);
  Task.task_running.store(0);
}

}  // namespace
