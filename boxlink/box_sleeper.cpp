#include "boxlink/box_sleeper.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A reply is usually a few microseconds behind the command; yielding that
// long before napping keeps the flows from paying a whole poll per reply.
constexpr auto kYieldFor = std::chrono::microseconds(200);
constexpr auto kNap = std::chrono::microseconds(100);

RealBoxSleeper real_sleeper;
std::atomic<BoxSleeper*> installed{nullptr};

}  // namespace

void RealBoxSleeper::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void RealBoxSleeper::WaitUntil(int ms, const std::function<bool()>& ready) {
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::milliseconds(ms);
  while (!ready()) {
    const auto now = Clock::now();
    if (now >= deadline) return;
    if (now - start < kYieldFor) {
      std::this_thread::yield();
    } else {
      std::this_thread::sleep_for(std::min<Clock::duration>(kNap, deadline - now));
    }
  }
}

BoxSleeper& ActiveBoxSleeper() {
  BoxSleeper* s = installed.load(std::memory_order_acquire);
  return s ? *s : real_sleeper;
}

void InstallBoxSleeper(BoxSleeper* sleeper) { installed.store(sleeper, std::memory_order_release); }
