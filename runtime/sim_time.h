#pragma once

#include <atomic>

// The simulation's own time: paused, stepped by 100 ms, or run at a fraction
// or a multiple of real time. The ticker asks it every real 20 ms how many
// 20 ms ticks are due and runs them through it, so a 100 ms tick always
// comes with every fifth 20 ms tick, in the order the ticks have at normal
// speed, however the time is driven. Pause, step and speed come from any
// thread; Due and Run from the ticker's alone.
class SimTime {
 public:
  // Speeds the window offers, in tenths of real time.
  static constexpr int kSpeeds[] = {5, 10, 20, 50};

  void SetPaused(bool paused) noexcept { paused_.store(paused, std::memory_order_relaxed); }
  bool Paused() const noexcept { return paused_.load(std::memory_order_relaxed); }
  // 100 ms more of simulation, run at the ticker's next turn even while paused.
  void Step() noexcept { steps_.fetch_add(1, std::memory_order_relaxed); }
  // Any value is clamped to the slowest or fastest speed.
  void SetSpeedTenths(int tenths) noexcept;
  int SpeedTenths() const noexcept { return speed_tenths_.load(std::memory_order_relaxed); }

  // The 20 ms ticks due for one real 20 ms period.
  int Due() noexcept;
  // How many real 20 ms periods the ticker may let pass before it runs
  // their ticks together, so that the next 100 ms tick still comes on time:
  // up to that tick at normal speed, otherwise (paused, a step asked for,
  // another speed) one.
  int PeriodsToNextHundred() const noexcept;
  // Runs that many 20 ms ticks, each fifth one after a 100 ms tick;
  // `tick` is SimTick or a test's stand-in. Returns the 100 ms ticks run.
  int Run(int twenties, void (*tick)(int period_ms));

 private:
  std::atomic<bool> paused_{false};
  std::atomic<int> steps_{0};
  std::atomic<int> speed_tenths_{10};
  int credit_tenths_ = 0;  // ticker only
  int twenties_ = 0;       // ticker only: 20 ms ticks since the last 100 ms tick
};

// The one the window's ticker runs and its simulation panel drives.
SimTime& ActiveSimTime();
