#pragma once

#include <cstdint>

#include "runtime/shared_value.h"

// One memory of the hot-air station: a heater and an air-flow set point.
struct CalidorPreset {
  Relaxed<std::int32_t> temp;
  Relaxed<std::int32_t> air;
};

inline constexpr int kCalidorPresetCount = 3;

// Settings of the hot-air station; its task sets the set points afresh at
// every start.
struct CalidorSettings {
  Relaxed<std::int32_t> set_temp;             // heater set point, 50..500 C
  Relaxed<std::int32_t> air_speed;            // air-flow set point, 0..100 %
  CalidorPreset preset[kCalidorPresetCount];  // M1..M3
  Relaxed<std::int32_t> temp_lock;            // nonzero: knob 1 leaves set_temp alone
  Relaxed<std::int32_t> air_lock;             // nonzero: knob 2 leaves air_speed alone
  Relaxed<std::int32_t> hose_mode;            // 0 "key-vibration", 1 "non-vibration"
  Relaxed<std::uint32_t> cal_marker;          // 0x5678ABCD once a calibration is saved
  Relaxed<std::int16_t> cal_inner_offset;     // adjusted minus raw inner sensor, C
  Relaxed<std::int16_t> cal_ext_offset;       // adjusted minus raw external sensor, C
  Relaxed<std::int16_t> cal_ac_offset;        // adjusted minus raw mains, V
  // The two numbers (0..99 each) that unlock the factory adjust screen.
  Relaxed<std::uint8_t> factory_code_1;
  Relaxed<std::uint8_t> factory_code_2;
};

// The hot-air station's part of the simulated readings. Only the ticks'
// temperatures change by themselves; the rest stays where it is put.
struct CalidorReadings {
  Relaxed<std::uint16_t> ac_volts;        // mains, V
  Relaxed<std::uint16_t> heater_level;    // heater drive step; the power bar shows 4 % a step
  Relaxed<std::uint16_t> sensor_fault;    // nonzero: no usable hot-air reading
  Relaxed<std::uint16_t> ext_absent;      // nonzero: no external thermocouple
  Relaxed<std::uint16_t> in_stand;        // nonzero: the handle rests in its stand
  Relaxed<std::uint32_t> fan_highlight;   // only chooses the fan picture's colour
  Relaxed<std::uint16_t> fan_speed_raw;   // air speed in 1/125 m/s
  Relaxed<std::uint16_t> fan_duty;        // fan drive %, sets the animation rate
  Relaxed<std::uint32_t> heat_state;      // knob 1's press swaps 2 and 3
  Relaxed<std::uint16_t> raw_inner_temp;  // uncalibrated readings for the factory screen
  Relaxed<std::uint16_t> raw_ext_temp;
  Relaxed<std::uint16_t> raw_ac_volts;
  // A service screen (3 or 4) the station asks for; the task loop takes it
  // as the next screen when the settings menu closes. 0: none.
  Relaxed<std::uint16_t> service_screen;

  void Zero() noexcept {
    ac_volts = 0;
    heater_level = 0;
    sensor_fault = 0;
    ext_absent = 0;
    in_stand = 0;
    fan_highlight = 0;
    fan_speed_raw = 0;
    fan_duty = 0;
    heat_state = 0;
    raw_inner_temp = 0;
    raw_ext_temp = 0;
    raw_ac_volts = 0;
    service_screen = 0;
  }
};
