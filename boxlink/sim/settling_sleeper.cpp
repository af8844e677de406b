#include "boxlink/sim/settling_sleeper.h"

#include <chrono>
#include <thread>

namespace {
// Only a broken simulation takes this long to settle; the pause then ends
// anyway and the test fails on what it finds.
constexpr auto kGiveUpAfter = std::chrono::seconds(5);
constexpr auto kLookAgainAfter = std::chrono::microseconds(20);
}  // namespace

void SettlingSleeper::Settle(const std::function<bool()>& ready) const {
  const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (!(ready && ready()) && !settled_() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(kLookAgainAfter);
  }
}

void SettlingSleeper::Sleep(int ms) {
  Settle({});
  std::lock_guard lock(mutex_);
  sleeps_.push_back(ms);
  pretended_ms_ += ms;
}

void SettlingSleeper::WaitUntil(int ms, const std::function<bool()>& ready) {
  Settle(ready);
  std::lock_guard lock(mutex_);
  pretended_ms_ += ms;
}

std::vector<int> SettlingSleeper::Sleeps() const {
  std::lock_guard lock(mutex_);
  return sleeps_;
}

long long SettlingSleeper::PretendedMs() const {
  std::lock_guard lock(mutex_);
  return pretended_ms_;
}
