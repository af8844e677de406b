#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "boxlink/box_sleeper.h"

// Stands in for the clock when the box link talks to a simulated box: a
// pause ends as soon as the link has settled (everything the box sent has
// reached the host) or the wait's own condition holds, and the pauses the
// flows take on purpose are only written down. Runs fast and keeps the
// order of events that real time would give.
class SettlingSleeper final : public BoxSleeper {
 public:
  explicit SettlingSleeper(std::function<bool()> settled) : settled_(std::move(settled)) {}

  void Sleep(int ms) override;
  void WaitUntil(int ms, const std::function<bool()>& ready) override;

  // The deliberate pauses so far, in order.
  std::vector<int> Sleeps() const;
  // All pauses and polls together, as real time would have counted them.
  long long PretendedMs() const;

 private:
  void Settle(const std::function<bool()>& ready) const;

  std::function<bool()> settled_;
  mutable std::mutex mutex_;
  std::vector<int> sleeps_;
  long long pretended_ms_ = 0;
};
