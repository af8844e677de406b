#include "runtime/stepping_presenter.h"

#include <thread>

#include "runtime/task_flags.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

namespace {
constexpr auto kPoll = std::chrono::microseconds(200);
}

void SteppingPresenter::Present(VirtualLcd& lcd) {
  lcd.ForgetWrittenRows();
  const std::uint64_t arrival = arrivals_.fetch_add(1, std::memory_order_acq_rel) + 1;
  while (permits_.load(std::memory_order_acquire) < arrival && !released_.load(std::memory_order_acquire) &&
         TaskRunning()) {
    std::this_thread::sleep_for(kPoll);
  }
  // The driver decides when the next turn comes, not the ticks: a stepped
  // loop never sleeps between turns.
  TaskWakeNotify();
}

bool SteppingPresenter::Parked() const noexcept {
  return arrivals_.load(std::memory_order_acquire) > permits_.load(std::memory_order_acquire);
}

bool SteppingPresenter::WaitParked(Timeout timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!Parked()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

bool SteppingPresenter::Step(int turns, Timeout timeout) {
  for (int i = 0; i < turns; ++i) {
    if (!WaitParked(timeout)) return false;
    permits_.fetch_add(1, std::memory_order_acq_rel);
    if (!WaitParked(timeout)) return false;
  }
  return true;
}
