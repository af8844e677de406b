#include "runtime/task_wake.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <ctime>

namespace {

std::atomic<std::uint32_t> wake_count{0};
// Notifiers skip the system call while nobody waits, which is most of the
// time: the ticks come fifty times a second.
std::atomic<int> waiters{0};
std::atomic<bool> wake_on_twenty_ms{true};

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));

}  // namespace

void TaskWakeNotify() noexcept {
  wake_count.fetch_add(1, std::memory_order_seq_cst);
  if (waiters.load(std::memory_order_seq_cst) > 0) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&wake_count), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
  }
}

std::uint32_t TaskWakeCount() noexcept { return wake_count.load(std::memory_order_seq_cst); }

// The waiter counts itself in before it looks at the count again, and a
// notifier bumps the count before it looks at the waiters: one of the two
// always sees the other, so no notify falls between the look and the sleep.
// The kernel compares the count once more as it puts the thread to sleep.
void TaskWakeWait(std::uint32_t seen, std::chrono::milliseconds timeout) noexcept {
  waiters.fetch_add(1, std::memory_order_seq_cst);
  if (wake_count.load(std::memory_order_seq_cst) == seen) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    timespec relative{};
    relative.tv_sec = static_cast<time_t>(seconds.count());
    relative.tv_nsec = static_cast<long>(std::chrono::nanoseconds(timeout - seconds).count());
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&wake_count), FUTEX_WAIT_PRIVATE, seen, &relative, nullptr, 0);
  }
  waiters.fetch_sub(1, std::memory_order_seq_cst);
}

void TaskWakeOnTwentyMs(bool wake) noexcept { wake_on_twenty_ms.store(wake, std::memory_order_release); }

bool TaskWakeOnTwentyMsWanted() noexcept { return wake_on_twenty_ms.load(std::memory_order_acquire); }
