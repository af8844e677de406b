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
  TwentyMsChoiceChanges().Notify();
  if (thread_.joinable()) thread_.join();
}

// Deadlines are counted from the start, so the ticks keep their rate
// however late one of them wakes; after a long stall (a suspended machine)
// the count starts again rather than firing every missed tick at once.
//
// While no screen takes the 20 ms tick, the ticker sleeps until the next
// 100 ms tick and runs the 20 ms ticks of the time between with it, in their
// order: they raise flags nobody is waiting for, and four wake-ups in five
// are saved. A screen that starts taking them wakes the ticker, which then
// runs the periods gone by and goes on every 20 ms.
void SimTicker::Run() {
  using SteadyClock = std::chrono::steady_clock;
  WakeWord& choice = TwentyMsChoiceChanges();
  SimTime& time = ActiveSimTime();
  auto last = SteadyClock::now();
  while (true) {
    const std::uint32_t seen = choice.Count();
    int periods = TaskWakeOnTwentyMsWanted() ? 1 : time.PeriodsToNextHundred();
    auto next = last + periods * kPeriod;
    if (periods > 1) {
      choice.Wait(seen, next - SteadyClock::now());
      if (stop_.load(std::memory_order_acquire)) return;
      if (const auto now = SteadyClock::now(); now < next) {
        periods = static_cast<int>((now - last) / kPeriod) + 1;
        next = last + periods * kPeriod;
      }
    }
    std::this_thread::sleep_until(next);
    if (stop_.load(std::memory_order_acquire)) return;
    int due = 0;
    for (int i = 0; i < periods; ++i) due += time.Due();
    const int hundreds = time.Run(due, SimTick);
    // Holds are written even while time stands, so a reading moved on a
    // paused simulation is in place for the next step.
    if (due == 0) SimApplyHolds();
    if (hundreds > 0 || (due > 0 && TaskWakeOnTwentyMsWanted())) TaskWakeNotify();
    turns_.fetch_add(1, std::memory_order_relaxed);
    last = next;
    if (SteadyClock::now() - last > 10 * kPeriod) last = SteadyClock::now();
  }
}
