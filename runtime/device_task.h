#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "runtime/task_flags.h"

class LcdPresenter;
class VirtualLcd;

// Where a device's routine sequence stands between two routines; each device
// interprets `step` its own way.
struct RoutineCursor {
  int step = 0;
  int last_result = 0;
};

// What tells the devices apart in the common task procedure. Each instrument
// supplies one of these with its start values and its routine sequence.
struct DeviceProfile {
  const char* name = "";
  std::uint16_t lcd_width = 0;
  std::uint16_t lcd_height = 0;
  bool runs_device_init = false;
  LeaveRequest* leave_request = nullptr;  // null: the device has none
  void (*set_start_values)() = nullptr;
  // Runs exactly one screen routine of the sequence and moves the cursor on.
  void (*run_next_routine)(RoutineCursor& cursor) = nullptr;
  // Back to program start: the screen state the instrument keeps between
  // runs (menu cursors, drawn curves), for runs that must not depend on what
  // ran before, such as rendered pictures.
  void (*reset_state)() = nullptr;
};

// The device task: (re)start, run the routines, leave and restart on a leave
// request, end when task_running drops. Runs on the task's own thread.
void DeviceTaskProc(const DeviceProfile& profile, VirtualLcd& lcd, LcdPresenter* presenter);

// The page side of the protocol, on the UI thread: at most one task at a time.
class DeviceTaskRunner {
 public:
  DeviceTaskRunner() = default;
  DeviceTaskRunner(const DeviceTaskRunner&) = delete;
  DeviceTaskRunner& operator=(const DeviceTaskRunner&) = delete;
  ~DeviceTaskRunner() { Stop(); }

  // Stops any running task first, then starts a new one on a new thread.
  void Start(const DeviceProfile& profile, VirtualLcd& lcd, LcdPresenter* presenter);
  // Asks the task to stop and waits, as long as it takes, until it has ended.
  void Stop();
  bool HasTask() const noexcept { return thread_.joinable(); }

 private:
  std::thread thread_;
  // Raised by the thread itself as it returns, so that a stop never waits
  // for a task that has already ended on its own.
  std::atomic<bool> thread_done_{false};
};

// The one runner behind the shown device page.
DeviceTaskRunner& ActiveTaskRunner();
