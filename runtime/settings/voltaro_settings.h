#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// One stored output setting of the power supply.
struct SupplyUserSet {
  Relaxed<std::uint16_t> millivolts;
  Relaxed<std::uint16_t> milliamps;
};

inline constexpr int kSupplyUserSetCount = 5;

// Settings of the power supply; its task sets them afresh at every start.
struct VoltaroSettings {
  Relaxed<std::uint8_t> supply_dial_range;              // current dial full scale: 0 6 A, 1 3 A, 2 1.2 A
  Relaxed<std::uint16_t> supply_set_mv;                 // 0..30000
  Relaxed<std::uint16_t> supply_limit_ma;               // 100..6000
  Relaxed<std::uint16_t> supply_usb_set_mv;             // 3300..5000
  SupplyUserSet supply_user_sets[kSupplyUserSetCount];  // M1..M3 are the first three
  Relaxed<std::uint16_t> supply_adjust_sel;             // what knob 1 adjusts on the energy screen
  Relaxed<std::uint8_t> supply_variant;                 // 2: the model with four keys and two knobs
};

// The power supply's part of the simulated readings.
struct VoltaroReadings {
  // The voltage lock: it survives task restarts but not the shared
  // start-value routine, which zeroes the readings.
  Relaxed<std::int32_t> supply_lock;

  void Zero() noexcept { supply_lock = 0; }
};
