/*
 * Defines the one shared readings record and its reset, which stores field by field because
 * Relaxed values cannot be copied.
 */
#include "runtime/sim_readings.h"

SimReadingsRecord SimReadings;

// Each store is atomic, the whole is not: a concurrent reader may meet a half-zeroed record.
void SimReadingsRecord::ZeroReadings() noexcept {
  for (auto& v : main_v_history) v = 0;
  for (auto& v : main_i_history) v = 0;
  main_history_pos = 0;
  main_out.Zero();
  usb1_out.Zero();
  usb2_out.Zero();
  sense_millivolts = 0;
  sense_milliamps = 0;
  supply_tick_100ms = 0;
  air_temp = 0;
  ext_temp = 0;
  for (auto& v : temp_history) v = 0;
  for (auto& v : ext_history) v = 0;
  iron_temp = 0;
  iron_temp_2 = 0;
  for (auto& v : iron_history) v = 0;
  for (auto& v : iron_history_2) v = 0;
  for (auto& cell : port_cells) cell.Zero();
  voltaro.Zero();
  clipora.Zero();
  shuntex.Zero();
  solvane.Zero();
  calidor.Zero();
  corvane.Zero();
}
