#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// A count that threads sleep on until it changes: a notifier bumps it, a
// waiter notes it before it looks at what it waits for and sleeps while it
// is still the count it noted, so that a bump after the look is never lost.
class WakeWord {
 public:
  void Notify() noexcept;
  std::uint32_t Count() const noexcept { return count_.load(std::memory_order_seq_cst); }
  // Returns once the count is no longer `seen`, or after `timeout`.
  void Wait(std::uint32_t seen, std::chrono::nanoseconds timeout) noexcept;

 private:
  std::atomic<std::uint32_t> count_{0};
  // Notifiers skip the system call while nobody waits, which is most of the
  // time.
  std::atomic<int> waiters_{0};
};
