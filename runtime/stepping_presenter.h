#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "runtime/lcd_presenter.h"

// Runs a screen loop one turn at a time for tests and tools. Every present
// parks the task thread until the driver allows one more turn, so between
// steps the surface, the records and the queue can be looked at safely.
// A stopped task is never held back.
class SteppingPresenter final : public LcdPresenter {
 public:
  using Timeout = std::chrono::milliseconds;
  static constexpr Timeout kDefaultTimeout{5000};

  void Present(VirtualLcd& lcd) override;

  // Waits until the task has presented a frame and is parked on it.
  bool WaitParked(Timeout timeout = kDefaultTimeout) const;
  // Lets the parked task run `turns` loop turns, each ending at its next
  // present, and waits for it to park again. False when it did not.
  bool Step(int turns = 1, Timeout timeout = kDefaultTimeout);
  // Stops holding the task back at all (before stopping it, for instance).
  void Release() noexcept;

  std::uint64_t frames() const noexcept { return arrivals_.load(std::memory_order_acquire); }

 private:
  bool Parked() const noexcept;
  std::atomic<std::uint64_t> arrivals_{0};
  std::atomic<std::uint64_t> permits_{0};
  std::atomic<bool> released_{false};
};
