#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the power clip that the shared start-value routine touches.
struct CliporaSettings {
  Relaxed<std::uint16_t> protect_milliamps;
};

// The device status record shared by all instruments: the language, the
// screen choice, the clock and the tick flags, then one settings block per
// instrument. Tick flags are set by the ticks and cleared by the screens.
struct DeviceStatusRecord {
  Relaxed<std::int32_t> restart_request;  // the Corvane's leave request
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
};

extern DeviceStatusRecord DeviceStatus;
