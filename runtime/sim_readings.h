#pragma once

#include <cstdint>

#include "runtime/settings/calidor_settings.h"
#include "runtime/settings/clipora_settings.h"
#include "runtime/settings/corvane_settings.h"
#include "runtime/settings/shuntex_settings.h"
#include "runtime/settings/solvane_settings.h"
#include "runtime/settings/voltaro_settings.h"
#include "runtime/shared_value.h"

struct PowerChannel {
  Relaxed<std::uint16_t> millivolts;
  Relaxed<std::uint16_t> milliamps;
  Relaxed<std::uint32_t> on_seconds;  // seconds since the last zeroing
  Relaxed<std::uint32_t> energy;      // milliwatt-seconds

  void Zero() noexcept {
    millivolts = 0;
    milliamps = 0;
    on_seconds = 0;
    energy = 0;
  }
};

struct PortCell {
  Relaxed<std::uint16_t> ticks;  // 20 ms ticks, wrapping at 65536
  Relaxed<std::uint16_t> millivolts;
  Relaxed<std::uint16_t> milliamps;

  void Zero() noexcept {
    ticks = 0;
    millivolts = 0;
    milliamps = 0;
  }
};

inline constexpr int kMainHistoryLength = 512;
inline constexpr int kTempHistoryLength = 48;
inline constexpr int kPortCellCount = 6;

// The simulated measurements the ticks write and the screens read.
struct SimReadingsRecord {
  Relaxed<std::uint32_t> sim_ms;
  Relaxed<std::int32_t> wave_angle;
  Relaxed<std::uint16_t> main_v_history[kMainHistoryLength];
  Relaxed<std::uint16_t> main_i_history[kMainHistoryLength];
  Relaxed<std::uint16_t> main_history_pos;
  PowerChannel main_out;
  PowerChannel usb1_out;
  PowerChannel usb2_out;
  Relaxed<std::uint32_t> sense_millivolts;
  Relaxed<std::uint32_t> sense_milliamps;
  Relaxed<std::uint8_t> supply_tick_100ms;
  Relaxed<std::int16_t> air_temp;
  Relaxed<std::int16_t> ext_temp;
  Relaxed<std::int16_t> temp_history[kTempHistoryLength];  // newest first
  Relaxed<std::int16_t> ext_history[kTempHistoryLength];
  Relaxed<std::int16_t> iron_temp;
  Relaxed<std::int16_t> iron_temp_2;
  Relaxed<std::int16_t> iron_history[kTempHistoryLength];
  Relaxed<std::int16_t> iron_history_2[kTempHistoryLength];
  PortCell port_cells[kPortCellCount];

  // One block per instrument, each in its own header under runtime/settings/.
  VoltaroReadings voltaro;
  CliporaReadings clipora;
  ShuntexReadings shuntex;
  SolvaneReadings solvane;
  CalidorReadings calidor;
  CorvaneReadings corvane;

  // Every field back to zero except the running time and the wave's phase.
  void ZeroReadings() noexcept;
};

extern SimReadingsRecord SimReadings;
