#include "tools/render/device_render.h"

#include <algorithm>

#include "platform/beeper.h"
#include "platform/doubles/fixed_clock.h"
#include "runtime/device_status.h"
#include "runtime/key_queue.h"
#include "runtime/shown_screen.h"
#include "runtime/sim_tick.h"
#include "runtime/stepping_presenter.h"
#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"
#include "tools/render/lcd_picture.h"

namespace {

class SilentBeeper final : public Beeper {
 public:
  void Tone(int, int) override {}
  void Silence(int) override {}
};

// The task's start values, then the screen asked for. Set before the task
// thread starts, read on it.
const Instrument* rendered = nullptr;
int requested_screen = -1;
int requested_language = -1;

void StartValuesThenScreen() {
  const DeviceProfile& profile = rendered->profile();
  if (profile.set_start_values != nullptr) profile.set_start_values();
  if (requested_screen < 0) return;
  if (rendered->select_screen != nullptr) {
    rendered->select_screen(requested_screen);
  } else {
    DeviceStatus.screen_index = static_cast<std::uint16_t>(requested_screen);
  }
}

// The language as the instrument's menu would set it: after the start values.
void StartValuesThenLanguage() {
  StartValuesThenScreen();
  if (requested_language >= 0) DeviceStatus.language = static_cast<std::uint16_t>(requested_language);
}

void SimulateTenthOfASecond() {
  for (int i = 0; i < 5; ++i) SimTick(20);
  SimTick(100);
}

}  // namespace

bool RenderInstrument(const Instrument& instrument, const DeviceRenderRequest& request, RgbImage& picture,
                      std::string& error, DeviceRenderShown* shown) {
  rendered = &instrument;
  requested_screen = request.screen;
  requested_language = request.language;
  DeviceProfile profile = rendered->profile();
  profile.set_start_values = StartValuesThenLanguage;

  // A render is no task of the program's own: the flags that tell whether
  // one has run are left as they were (the window's exit waits for a task
  // only if none has finished).
  const std::uint8_t task_running = Task.task_running.load(std::memory_order_acquire);
  const std::uint8_t task_finished = Task.task_finished.load(std::memory_order_acquire);
  FixedClock clock(0, 0, request.clock_seconds);
  SilentBeeper beeper;
  InstallClock(&clock);
  InstallBeeper(&beeper);
  // The instrument's screens as at program start, whatever this process
  // rendered before.
  if (profile.reset_state != nullptr) profile.reset_state();
  VirtualLcd lcd(profile.lcd_width, profile.lcd_height);
  SteppingPresenter presenter;
  DeviceTaskRunner runner;
  runner.Start(profile, lcd, &presenter);

  bool answered = presenter.WaitParked();
  const int turns = std::max<int>(request.turns, static_cast<int>(request.keys.size()));
  for (int i = 0; answered && i < turns; ++i) {
    if (request.clock_runs) clock.Set(0, 0, request.clock_seconds + (i + 1) / 10);
    SimulateTenthOfASecond();
    if (i < static_cast<int>(request.keys.size())) KeyQueuePush(static_cast<std::uint8_t>(request.keys[i]));
    answered = presenter.Step();
  }
  if (answered) picture = LcdPicture(lcd, request.zoom);
  if (shown != nullptr) shown->screen = ShownScreen();
  presenter.Release();
  runner.Stop();
  Task.task_finished.store(task_finished, std::memory_order_release);
  Task.task_running.store(task_running, std::memory_order_release);
  InstallBeeper(nullptr);
  InstallClock(nullptr);
  if (!answered) error = request.device + " did not reach its next frame";
  return answered;
}
