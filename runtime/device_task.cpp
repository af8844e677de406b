#include "runtime/device_task.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_screenshot.h"
#include "runtime/lcd_target.h"
#include "runtime/shown_screen.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

TaskFlags Task;

namespace {

constexpr auto kLeavePoll = std::chrono::milliseconds(200);
// A stopped task wakes at once and is gone within a millisecond or so; a
// coarser step would hold the next page back for nothing.
constexpr auto kStopPoll = std::chrono::milliseconds(1);

std::atomic<LeaveRequest*> current_leave_request{nullptr};

bool LeaveRaised(const DeviceProfile& p) {
  return p.leave_request != nullptr && p.leave_request->load(std::memory_order_acquire) != 0;
}

// Step 2. Returns false when the task was asked to stop before it got here;
// it must then end without running its screens rather than resurrect itself.
bool StartDevice(const DeviceProfile& p, VirtualLcd& lcd, LcdPresenter* presenter) {
  KeyQueueReset();
  if (p.runs_device_init) DeviceInit();
  lcd.AttachPresenter(presenter);
  LcdAttach(&lcd);
  DeviceStatus.language = 1;
  if (p.set_start_values) p.set_start_values();
  if (p.leave_request) p.leave_request->store(0, std::memory_order_release);
  return Task.task_running.load(std::memory_order_acquire) != 0;
}

enum class Outcome { kEnd, kLeave };

// Step 3.
Outcome RunRoutines(const DeviceProfile& p) {
  RoutineCursor cursor;
  for (;;) {
    if (p.run_next_routine) p.run_next_routine(cursor);
    if (Task.task_running.load(std::memory_order_acquire) == 0) return Outcome::kEnd;
    if (LeaveRaised(p)) return Outcome::kLeave;
    // A device without routines idles at a display's pace.
    if (!p.run_next_routine) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

// Step 4. Also ends when the task is stopped meanwhile, so that a stop
// request during the wait cannot hang the page that is waiting for us.
void WaitForLeaveToClear(const DeviceProfile& p) {
  while (LeaveRaised(p) && Task.task_running.load(std::memory_order_acquire) != 0) {
    std::this_thread::sleep_for(kLeavePoll);
  }
}

}  // namespace

bool TaskRunning() noexcept { return Task.task_running.load(std::memory_order_acquire) != 0; }

bool TaskShouldLeave() noexcept {
  if (!TaskRunning()) return true;
  LeaveRequest* leave = current_leave_request.load(std::memory_order_acquire);
  return leave != nullptr && leave->load(std::memory_order_acquire) != 0;
}

void DeviceTaskProc(const DeviceProfile& profile, VirtualLcd& lcd, LcdPresenter* presenter) {
  Task.task_finished.store(0, std::memory_order_release);
  current_leave_request.store(profile.leave_request, std::memory_order_release);
  ShowingNothing();
  for (;;) {
    if (!StartDevice(profile, lcd, presenter)) break;
    if (RunRoutines(profile) == Outcome::kEnd) break;
    WaitForLeaveToClear(profile);
    if (Task.task_running.load(std::memory_order_acquire) == 0) break;
    lcd.AttachPresenter(nullptr);
  }
  if (Task.screenshot_on_exit.load(std::memory_order_acquire) == 1) LcdSaveScreenshot();
  lcd.AttachPresenter(nullptr);
  current_leave_request.store(nullptr, std::memory_order_release);
  Task.task_finished.store(1, std::memory_order_release);
}

void DeviceTaskRunner::Start(const DeviceProfile& profile, VirtualLcd& lcd, LcdPresenter* presenter) {
  Stop();
  // Raised here, before the thread exists, so a stop that comes before the
  // task's first step is never overwritten by the task.
  Task.task_finished.store(0, std::memory_order_release);
  Task.task_running.store(1, std::memory_order_release);
  thread_done_.store(false, std::memory_order_release);
  thread_ = std::thread([this, &profile, &lcd, presenter] {
    DeviceTaskProc(profile, lcd, presenter);
    thread_done_.store(true, std::memory_order_release);
  });
}

void DeviceTaskRunner::Stop() {
  if (!thread_.joinable()) return;
  // Cleared before the stop is asked for, never after, which could hide a
  // task that has just finished.
  Task.task_finished.store(0, std::memory_order_release);
  Task.task_running.store(0, std::memory_order_release);
  TaskWakeNotify();
  while (Task.task_finished.load(std::memory_order_acquire) == 0 && !thread_done_.load(std::memory_order_acquire)) {
    std::this_thread::sleep_for(kStopPoll);
  }
  thread_.join();
}

DeviceTaskRunner& ActiveTaskRunner() {
  static DeviceTaskRunner runner;
  return runner;
}
