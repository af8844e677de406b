/*
 * Keeps the time as one atomic count of seconds, so a test can set or advance it while other
 * threads read it.
 */
#pragma once

#include <atomic>

#include "platform/clock.h"

// A clock that shows whatever time the test sets.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(int hour = 12, int minute = 0, int second = 0) { Set(hour, minute, second); }

  void Set(int hour, int minute, int second) {
    seconds_.store(hour * 3600 + minute * 60 + second, std::memory_order_relaxed);
  }
  void Advance(int seconds) { seconds_.fetch_add(seconds, std::memory_order_relaxed); }

  TimeOfDay NowUtc() override {
    // Wraps at midnight: 86399 advanced by 2 is 86401, which reads as 00:00:01.
    const int s = seconds_.load(std::memory_order_relaxed) % 86400;
    return TimeOfDay{static_cast<std::uint8_t>(s / 3600), static_cast<std::uint8_t>(s / 60 % 60),
                     static_cast<std::uint8_t>(s % 60)};
  }

 private:
  std::atomic<int> seconds_{0};
};
