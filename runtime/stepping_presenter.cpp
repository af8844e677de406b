#include "runtime/stepping_presenter.h"

#include <algorithm>

#include "runtime/task_flags.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

namespace {
// The driver and the task wake each other through the task wake count; this
// is only the last resort for a stop that comes without a notify.
constexpr auto kLongestSleep = std::chrono::milliseconds(50);
}  // namespace

// Both sides sleep on the wake count instead of polling: a turn of a stepped
// screen costs two thread switches, not two sleeps, which is most of what a
// scripted run of thousands of turns would otherwise spend.
void SteppingPresenter::Present(VirtualLcd& lcd) {
  lcd.ForgetWrittenRows();
  const std::uint64_t arrival = arrivals_.fetch_add(1, std::memory_order_acq_rel) + 1;
  TaskWakeNotify();
  while (true) {
    const std::uint32_t seen = TaskWakeCount();
    if (permits_.load(std::memory_order_acquire) >= arrival || released_.load(std::memory_order_acquire) ||
        !TaskRunning()) {
      break;
    }
    TaskWakeWait(seen, kLongestSleep);
  }
  // The driver decides when the next turn comes, not the ticks: a stepped
  // loop never sleeps between turns.
  TaskWakeNotify();
}

void SteppingPresenter::Release() noexcept {
  released_.store(true, std::memory_order_release);
  TaskWakeNotify();
}

bool SteppingPresenter::Parked() const noexcept {
  return arrivals_.load(std::memory_order_acquire) > permits_.load(std::memory_order_acquire);
}

bool SteppingPresenter::WaitParked(Timeout timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const std::uint32_t seen = TaskWakeCount();
    if (Parked()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    TaskWakeWait(seen,
                 std::min<Timeout>(kLongestSleep, std::chrono::duration_cast<Timeout>(deadline - now) + Timeout(1)));
  }
}

bool SteppingPresenter::Step(int turns, Timeout timeout) {
  for (int i = 0; i < turns; ++i) {
    if (!WaitParked(timeout)) return false;
    permits_.fetch_add(1, std::memory_order_acq_rel);
    TaskWakeNotify();
    if (!WaitParked(timeout)) return false;
  }
  return true;
}
