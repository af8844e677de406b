#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the short killer. Its set points live in the shared record,
// since the bench monitor's task sets them too.
struct ShuntexSettings {
  Relaxed<std::uint16_t> edit_target;  // what the knob edits: 0 the voltage, 1 the current
};

// The short killer's part of the simulated readings.
struct ShuntexReadings {
  Relaxed<std::uint8_t> short_alarm;  // nonzero raises the alarm message; nothing here sets it

  void Zero() noexcept { short_alarm = 0; }
};
