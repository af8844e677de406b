#pragma once

#include <cstdint>

#include "runtime/shared_value.h"
#include "runtime/task_flags.h"

// Settings of the power clip that the shared start-value routine touches.
struct CliporaSettings {
  Relaxed<std::uint16_t> protect_milliamps;
};

// One stored output setting of the power supply.
struct SupplyUserSet {
  Relaxed<std::uint16_t> millivolts;
  Relaxed<std::uint16_t> milliamps;
};

inline constexpr int kSupplyUserSetCount = 5;

// Settings of the power supply; its task sets them afresh at every start.
struct VoltaroSettings {
  Relaxed<std::uint8_t> supply_dial_range;   // current dial full scale: 0 6 A, 1 3 A, 2 1.2 A
  Relaxed<std::uint16_t> supply_set_mv;      // 0..30000
  Relaxed<std::uint16_t> supply_limit_ma;    // 100..6000
  Relaxed<std::uint16_t> supply_usb_set_mv;  // 3300..5000
  SupplyUserSet supply_user_sets[kSupplyUserSetCount];  // M1..M3 are the first three
  Relaxed<std::uint16_t> supply_adjust_sel;  // what knob 1 adjusts on the energy screen
  Relaxed<std::uint8_t> supply_variant;      // 2: the model with four keys and two knobs
};

// The device status record shared by all instruments: the language, the
// screen choice, the clock and the tick flags, then one settings block per
// instrument. Tick flags are set by the ticks and cleared by the screens.
struct DeviceStatusRecord {
  LeaveRequest restart_request{0};  // the Corvane's leave request
  Relaxed<std::uint16_t> language;        // 0 English, 1 Chinese
  Relaxed<std::uint16_t> screen_index;
  Relaxed<std::uint8_t> beep_on;
  Relaxed<std::uint8_t> clock_hour;
  Relaxed<std::uint8_t> clock_minute;
  Relaxed<std::uint8_t> clock_second;
  Relaxed<std::uint8_t> second_changed;
  Relaxed<std::uint16_t> tick_20ms;
  Relaxed<std::uint8_t> tick_100ms;
  Relaxed<std::uint8_t> tick_200ms;
  Relaxed<std::uint8_t> tick_500ms;
  Relaxed<std::uint16_t> lcd_brightness;
  Relaxed<std::uint16_t> lcd_sleep;
  Relaxed<std::uint16_t> box_number;
  Relaxed<std::uint16_t> setpoint_touched;

  CliporaSettings clipora;
  VoltaroSettings voltaro;
};

extern DeviceStatusRecord DeviceStatus;
