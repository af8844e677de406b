#pragma once

#include <cstdint>

#include "runtime/settings/calidor_settings.h"
#include "runtime/settings/clipora_settings.h"
#include "runtime/settings/corvane_settings.h"
#include "runtime/settings/shuntex_settings.h"
#include "runtime/settings/solvane_settings.h"
#include "runtime/settings/voltaro_settings.h"
#include "runtime/shared_value.h"
#include "runtime/task_flags.h"

// The device status record shared by all instruments: the language, the
// screen choice, the clock and the tick flags, then one settings block per
// instrument. Tick flags are set by the ticks and cleared by the screens.
struct DeviceStatusRecord {
  LeaveRequest restart_request{0};  // the Corvane's leave request
  Relaxed<std::uint16_t> language;  // 0 English, 1 Chinese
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
  // The short killer's set points; the bench monitor's task sets them too.
  Relaxed<std::uint16_t> set_millivolts;
  Relaxed<std::uint16_t> set_milliamps;

  // One block per instrument, each in its own header under runtime/settings/.
  VoltaroSettings voltaro;
  CliporaSettings clipora;
  ShuntexSettings shuntex;
  SolvaneSettings solvane;
  CalidorSettings calidor;
  CorvaneSettings corvane;
};

extern DeviceStatusRecord DeviceStatus;
