/*
 * Turns the system time into a UTC time of day; an atomic pointer, which does not own its target,
 * can put another clock in its place.
 */
#include "platform/clock.h"

#include <atomic>
#include <ctime>

TimeOfDay SystemClock::NowUtc() {
  const std::time_t now = std::time(nullptr);
  // gmtime_r fills this local, so threads share no buffer.
  std::tm utc{};
  gmtime_r(&now, &utc);
  return TimeOfDay{static_cast<std::uint8_t>(utc.tm_hour), static_cast<std::uint8_t>(utc.tm_min),
                   static_cast<std::uint8_t>(utc.tm_sec)};
}

namespace {
SystemClock system_clock;
std::atomic<Clock*> installed_clock{nullptr};
}  // namespace

Clock& ActiveClock() {
  Clock* c = installed_clock.load(std::memory_order_acquire);
  return c ? *c : system_clock;
}

void InstallClock(Clock* clock) { installed_clock.store(clock, std::memory_order_release); }
