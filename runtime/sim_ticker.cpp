#include "runtime/sim_ticker.h"

#include <chrono>

#include "runtime/sim_holds.h"
#include "runtime/sim_tick.h"
#include "runtime/sim_time.h"
#include "runtime/task_wake.h"

namespace {
constexpr auto kPeriod = std::chrono::milliseconds(20);
}  // namespace

SimTicker::SimTicker() : thread_([this] { Run(); }) {}

SimTicker::~SimTicker() { Stop(); }

void SimTicker::Stop() {
  stop_.store(true, std::memory_order_release);
  if (thread_.joinable()) thread_.join();
}

// Deadlines are counted from the start, so the ticks keep their rate
// however late one of them wakes; after a long stall (a suspended machine)
// the count starts again rather than firing every missed tick at once.
void SimTicker::Run() {
  auto next = std::chrono::steady_clock::now() + kPeriod;
  while (true) {
    std::this_thread::sleep_until(next);
    if (stop_.load(std::memory_order_acquire)) return;
    SimTime& time = ActiveSimTime();
    const int due = time.Due();
    const int hundreds = time.Run(due, SimTick);
    // Holds are written even while time stands, so a reading moved on a
    // paused simulation is in place for the next step.
    if (due == 0) SimApplyHolds();
    if (hundreds > 0 || (due > 0 && TaskWakeOnTwentyMsWanted())) TaskWakeNotify();
    next += kPeriod;
    const auto now = std::chrono::steady_clock::now();
    if (now - next > 10 * kPeriod) next = now + kPeriod;
  }
}
