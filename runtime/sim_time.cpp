/*
 * Turns real 20 ms periods into simulated ticks: Due works out how many are owed, Run fires them
 * and keeps the count of five.
 */
#include "runtime/sim_time.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kTwentiesPerHundred = 5;
constexpr int kTenthsPerTwenty = 10;
}  // namespace

void SimTime::SetSpeedTenths(int tenths) noexcept {
  speed_tenths_.store(std::clamp(tenths, kSpeeds[0], kSpeeds[std::size(kSpeeds) - 1]), std::memory_order_relaxed);
}

int SimTime::Due() noexcept {
  int due = kTwentiesPerHundred * steps_.exchange(0, std::memory_order_relaxed);
  if (!Paused()) {
    credit_tenths_ += SpeedTenths();
    // At speed 5 from zero credit, calls yield 0, 1, 0, 1; the remainder carries the half ticks
    // over.
    due += credit_tenths_ / kTenthsPerTwenty;
    credit_tenths_ %= kTenthsPerTwenty;
  }
  return due;
}

int SimTime::PeriodsToNextHundred() const noexcept {
  constexpr int kRealTime = 10;
  const bool real_time = !Paused() && SpeedTenths() == kRealTime && steps_.load(std::memory_order_relaxed) == 0;
  // With twenties_ at 2, three periods remain; a pending step forces 1 so that it runs promptly.
  return real_time ? kTwentiesPerHundred - twenties_ : 1;
}

int SimTime::Run(int twenties, void (*tick)(int period_ms)) {
  int hundreds = 0;
  for (int i = 0; i < twenties; ++i) {
    if (++twenties_ == kTwentiesPerHundred) {
      twenties_ = 0;
      ++hundreds;
      tick(100);
    }
    tick(20);
  }
  return hundreds;
}

SimTime& ActiveSimTime() {
  static SimTime time;
  return time;
}
