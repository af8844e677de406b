#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "devices/common/screen_loop.h"
#include "platform/doubles/fixed_clock.h"
#include "runtime/device_status.h"
#include "runtime/device_task.h"
#include "runtime/host_ui.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/records_reset.h"
#include "runtime/sim_readings.h"
#include "runtime/stepping_presenter.h"
#include "runtime/virtual_lcd.h"
#include "support/beep_log.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

// Runs an instrument's real task one screen-loop turn at a time: keys go in
// between turns, ticks are raised by hand, and between turns the records,
// the beeps and the LCD can be looked at. Readings stay where the test puts
// them, since no simulation runs unless asked. Every test starts from
// program start: all records and the instrument's screen state reset.
class DeviceTaskFixture : public ::testing::Test {
 protected:
  explicit DeviceTaskFixture(const DeviceProfile& (*profile)())
      : device_(profile), lcd_(profile().lcd_width, profile().lcd_height) {}

  void SetUp() override {
    ResetRecords(device_());
    InstallBeeper(&beeper_);
    InstallClock(&clock_);
    InstallHost(&host_);
  }

  void TearDown() override {
    Stop();
    InstallHost(nullptr);
    InstallClock(nullptr);
    InstallBeeper(nullptr);
  }

  // Starts the task after its start values on screen `screen` (as the
  // instrument's `screen_index`; its own start screen when -1) and waits for
  // its first frame.
  void Start(int screen = -1) {
    Stop();
    start_screen = screen;
    start_values = device_().set_start_values;
    profile_ = device_();
    profile_.set_start_values = [] {
      if (start_values != nullptr) start_values();
      if (start_screen >= 0) DeviceStatus.screen_index = static_cast<std::uint16_t>(start_screen);
    };
    runner_.Start(profile_, lcd_, stepper_.get());
    ASSERT_TRUE(stepper_->WaitParked());
  }

  // Ends the task; the next Start begins with a fresh stepper.
  void Stop() {
    stepper_->Release();
    runner_.Stop();
    stepper_ = std::make_unique<SteppingPresenter>();
  }

  // One loop turn as things stand.
  void Step() { ASSERT_TRUE(stepper_->Step()); }

  // One key, handled and presented.
  void Press(std::uint8_t key) {
    KeyQueuePush(key);
    Step();
  }
  void PressAll(const std::vector<std::uint8_t>& keys) {
    for (std::uint8_t key : keys) Press(key);
  }

  // Raises the given kit::Tick flags, as the simulation would, then one turn.
  void Tick(std::uint8_t ticks) {
    DeviceStatusRecord& s = DeviceStatus;
    if ((ticks & kit::kTick20ms) != 0) s.tick_20ms = 1;
    if ((ticks & kit::kTick100ms) != 0) s.tick_100ms = 1;
    if ((ticks & kit::kTick200ms) != 0) s.tick_200ms = 1;
    if ((ticks & kit::kTick500ms) != 0) s.tick_500ms = 1;
    if ((ticks & kit::kTickSecond) != 0) s.second_changed = 1;
    Step();
  }

  std::vector<Beep> TakeBeeps() {
    std::vector<Beep> beeps = BeepsHeard(beeper_);
    beeper_.calls.clear();
    return beeps;
  }

 public:
  // What the LCD shows, between turns.
  SurfacePixel At(int x, int y) const { return lcd_.PixelAt(x, y); }
  bool Is(int x, int y, std::uint16_t rgb565) const { return At(x, y) == Rgb565ToSurface(rgb565); }
  // Whether any pixel of the area has exactly this colour.
  bool AreaHas(int x, int y, int w, int h, std::uint16_t rgb565) const {
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        if (Is(i, j, rgb565)) return true;
      }
    }
    return false;
  }
  // Whether the area holds a strong red, as the soft edges of a red needle are.
  bool AreaHasRed(int x, int y, int w, int h) const {
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        const SurfacePixel p = At(i, j);
        if (SurfaceRed(p) >= 0x80 && SurfaceGreen(p) < 0x40 && SurfaceBlue(p) < 0x40) return true;
      }
    }
    return false;
  }
  std::vector<SurfacePixel> Area(int x, int y, int w, int h) const {
    std::vector<SurfacePixel> pixels;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) pixels.push_back(At(i, j));
    }
    return pixels;
  }

 protected:
  static inline int start_screen = -1;
  static inline void (*start_values)() = nullptr;

  ScopedTempDir dir_;  // for screens that write files (needle tables)
  RecordingBeeper beeper_;
  FixedClock clock_{12, 34, 56};
  RecordingHost host_;
  const DeviceProfile& (*device_)();
  VirtualLcd lcd_;
  std::unique_ptr<SteppingPresenter> stepper_ = std::make_unique<SteppingPresenter>();
  DeviceProfile profile_;
  DeviceTaskRunner runner_;
};
