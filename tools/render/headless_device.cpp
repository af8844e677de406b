#include "tools/render/headless_device.h"

#include "runtime/device_status.h"
#include "runtime/task_flags.h"

namespace {

// The task's start values, then the screen and the language asked for. Set
// before the task thread starts, read on it.
const Instrument* started = nullptr;
int requested_screen = -1;
int requested_language = -1;

void StartValuesThenScreenAndLanguage() {
  const DeviceProfile& profile = started->profile();
  if (profile.set_start_values != nullptr) profile.set_start_values();
  if (requested_screen >= 0) {
    if (started->select_screen != nullptr) {
      started->select_screen(requested_screen);
    } else {
      DeviceStatus.screen_index = static_cast<std::uint16_t>(requested_screen);
    }
  }
  if (requested_language >= 0) DeviceStatus.language = static_cast<std::uint16_t>(requested_language);
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Instrument& instrument, int screen, int language, int clock_seconds)
    : clock_(0, 0, clock_seconds), profile_(instrument.profile()), lcd_(profile_.lcd_width, profile_.lcd_height) {
  started = &instrument;
  requested_screen = screen;
  requested_language = language;
  profile_.set_start_values = StartValuesThenScreenAndLanguage;
  // A headless run is no task of the program's own: the flags that tell
  // whether one has run are left as they were (the window's exit waits for
  // a task only if none has finished).
  task_running_ = Task.task_running.load(std::memory_order_acquire);
  task_finished_ = Task.task_finished.load(std::memory_order_acquire);
  InstallClock(&clock_);
  InstallBeeper(&beeper_);
  if (profile_.reset_state != nullptr) profile_.reset_state();
  runner_.Start(profile_, lcd_, &presenter_);
  answering_ = presenter_.WaitParked();
}

HeadlessDevice::~HeadlessDevice() {
  presenter_.Release();
  runner_.Stop();
  Task.task_finished.store(task_finished_, std::memory_order_release);
  Task.task_running.store(task_running_, std::memory_order_release);
  InstallBeeper(nullptr);
  InstallClock(nullptr);
}

bool HeadlessDevice::Turn() {
  if (answering_) answering_ = presenter_.Step();
  return answering_;
}
