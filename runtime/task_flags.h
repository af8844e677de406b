#pragma once

#include <atomic>
#include <cstdint>

// The handshake between the shown page (UI thread) and its device task. One
// set for the whole program, since at most one task runs at a time. Writers
// publish with release, readers look with acquire.
struct TaskFlags {
  std::atomic<std::uint8_t> task_running{0};
  std::atomic<std::uint8_t> task_finished{0};
  // Set only by the main window's exit command and never cleared.
  std::atomic<std::uint8_t> screenshot_on_exit{0};
};

extern TaskFlags Task;

// The per-device leave request: when raised, the device's screens return to
// the task loop, which waits for it to clear and then restarts the device.
using LeaveRequest = std::atomic<std::int32_t>;

// True when the running screen routine should return to its task loop: the
// task is being stopped or the running device's leave request is raised.
bool TaskShouldLeave() noexcept;
bool TaskRunning() noexcept;
