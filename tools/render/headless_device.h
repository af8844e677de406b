#pragma once

#include <cstdint>

#include "devices/common/instrument.h"
#include "platform/beeper.h"
#include "platform/doubles/fixed_clock.h"
#include "runtime/device_task.h"
#include "runtime/stepping_presenter.h"
#include "runtime/virtual_lcd.h"

// An instrument's task run without a display, one loop turn at a time: its
// start values, then the screen and the language asked for (as its menu
// would set them), a clock that shows what the driver sets and a silent
// buzzer. The screen state the instrument keeps between runs starts afresh.
// One at a time: the task is the program's one device task.
class HeadlessDevice {
 public:
  // `screen` and `language` below 0 keep the start values.
  HeadlessDevice(const Instrument& instrument, int screen, int language, int clock_seconds);
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;
  ~HeadlessDevice();

  // Whether the task drew its first frame, and every turn since ended in one.
  bool answering() const noexcept { return answering_; }
  // Lets the task run to its next frame; false when it did not get there.
  bool Turn();
  void SetClock(int seconds_of_day) { clock_.Set(0, 0, seconds_of_day); }
  const VirtualLcd& lcd() const noexcept { return lcd_; }

 private:
  class SilentBeeper final : public Beeper {
   public:
    void Tone(int, int) override {}
    void Silence(int) override {}
  };

  FixedClock clock_;
  SilentBeeper beeper_;
  DeviceProfile profile_;
  VirtualLcd lcd_;
  SteppingPresenter presenter_;
  DeviceTaskRunner runner_;
  bool answering_ = false;
  std::uint8_t task_running_ = 0;
  std::uint8_t task_finished_ = 0;
};
