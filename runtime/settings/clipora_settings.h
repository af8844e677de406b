#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// Settings of the power clip. `language`, `screen_index`, `beep_on`,
// `lcd_brightness` and `box_number` are the shared record's own.
struct CliporaSettings {
  Relaxed<std::uint8_t> meter_scale;         // 0 4 A, 1 1.28 A, 2 640 mA, 3 320 mA
  Relaxed<std::uint16_t> protect_milliamps;  // the shared start-value routine sets it too
  Relaxed<std::uint16_t> icon_set;           // which pair of status icons the Standart screen shows
  Relaxed<std::uint16_t> background_color;   // RGB565 behind the Standart screen's texts and labels
};

// The power clip's part of the simulated readings: its latest sample.
struct CliporaReadings {
  Relaxed<std::uint16_t> clip_millivolts;
  Relaxed<std::uint16_t> clip_milliamps;
  Relaxed<std::int16_t> clip_temp;  // degrees Celsius

  void Zero() noexcept {
    clip_millivolts = 0;
    clip_milliamps = 0;
    clip_temp = 0;
  }
};
