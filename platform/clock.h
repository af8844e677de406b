#pragma once

#include <cstdint>

struct TimeOfDay {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
};

// Time of day in UTC, as the instruments' clocks show it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay NowUtc() = 0;
};

class SystemClock final : public Clock {
 public:
  TimeOfDay NowUtc() override;
};

Clock& ActiveClock();
void InstallClock(Clock* clock);  // nullptr restores the system clock
