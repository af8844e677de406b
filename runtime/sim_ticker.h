#pragma once

#include <atomic>
#include <thread>

// Runs the simulation's 20 ms and 100 ms ticks on a thread of their own.
// The ticks only write the shared records, which are all atomic; on the
// window's thread each of them would also wake its whole event loop, some
// sixty times a second, for no work of the window's own.
class SimTicker {
 public:
  SimTicker();
  SimTicker(const SimTicker&) = delete;
  SimTicker& operator=(const SimTicker&) = delete;
  ~SimTicker();

  // No tick runs once this returns; waits at most one 20 ms period.
  void Stop();
  // How often the ticker has woken to run ticks.
  int turns() const noexcept { return turns_.load(std::memory_order_relaxed); }

 private:
  void Run();

  std::atomic<bool> stop_{false};
  std::atomic<int> turns_{0};
  std::thread thread_;
};
