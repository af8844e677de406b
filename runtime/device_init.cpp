/*
 * Puts start values into the shared status and simulated readings, and plays beeps that hold the
 * caller until they end.
 */
#include "runtime/device_init.h"

#include "platform/beeper.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

void DeviceInit() {
  DeviceStatus.language = 1;
  DeviceStatus.box_number = 9;
  DeviceStatus.clipora.protect_milliamps = 100;

  SimReadingsRecord& s = SimReadings;
  // Zeroing comes first so it cannot wipe the values set below.
  s.ZeroReadings();
  for (auto& v : s.temp_history) v = 20;
  for (auto& v : s.ext_history) v = 20;
  static constexpr std::uint16_t kPortMilliamps[kPortCellCount] = {1200, 1000, 800, 0, 0, 0};
  for (int i = 0; i < kPortCellCount; ++i) {
    // Cell 3 gets 5300 mV although its current is 0.
    s.port_cells[i].millivolts = static_cast<std::uint16_t>(5000 + 100 * i);
    s.port_cells[i].milliamps = kPortMilliamps[i];
  }
}

void DeviceBeep(int duration_ms, int gap_ms, int count) {
  constexpr int kBuzzerHz = 1500;
  Beeper& beeper = ActiveBeeper();
  for (int i = 0; i < count; ++i) {
    // Muted, the beep keeps its time, so that the screens' timing stays.
    if (DeviceStatus.beep_on != 0) {
      beeper.Tone(kBuzzerHz, duration_ms);
    } else {
      beeper.Silence(duration_ms);
    }
    // A 100 ms tone with a 50 ms gap takes 250 ms a round.
    beeper.Silence(duration_ms + gap_ms);
  }
}
