#include "runtime/task_wake.h"

#include <atomic>

namespace {

// The ticks come fifty times a second, mostly while nobody waits.
WakeWord task_wake;
// No screen runs yet, and nothing else waits for a 20 ms tick.
std::atomic<bool> wake_on_twenty_ms{false};
WakeWord twenty_ms_choice;

}  // namespace

void TaskWakeNotify() noexcept { task_wake.Notify(); }

std::uint32_t TaskWakeCount() noexcept { return task_wake.Count(); }

void TaskWakeWait(std::uint32_t seen, std::chrono::milliseconds timeout) noexcept { task_wake.Wait(seen, timeout); }

void TaskWakeOnTwentyMs(bool wake) noexcept {
  if (wake_on_twenty_ms.exchange(wake, std::memory_order_acq_rel) != wake) twenty_ms_choice.Notify();
}

bool TaskWakeOnTwentyMsWanted() noexcept { return wake_on_twenty_ms.load(std::memory_order_acquire); }

WakeWord& TwentyMsChoiceChanges() noexcept { return twenty_ms_choice; }
