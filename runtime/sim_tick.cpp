#include "runtime/sim_tick.h"

#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "platform/random_source.h"
#include "runtime/device_status.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"

namespace {

template <typename T>
void Advance(Relaxed<T>& temp, int step, int ceiling, int restart) {
  const int next = temp + step;
  SimWrite(temp, static_cast<T>(next > ceiling ? restart : next));
}

// Newest first: entry 47 falls out, every entry moves one down, entry 0 takes the reading.
void PushHistory(Relaxed<std::int16_t> (&history)[kTempHistoryLength], std::int16_t newest) {
  for (int i = kTempHistoryLength - 1; i > 0; --i) history[i] = history[i - 1].load();
  history[0] = newest;
}

void HalfSecondStep() {
  SimReadingsRecord& s = SimReadings;
  DeviceStatus.tick_500ms = 1;
  Advance(s.iron_temp, 10, 500, 50);
  Advance(s.iron_temp_2, 20, 500, 100);
  PushHistory(s.iron_history, s.iron_temp);
  PushHistory(s.iron_history_2, s.iron_temp_2);
  Advance(s.air_temp, 10, 500, 100);
  Advance(s.ext_temp, 10, 500, 50);
  PushHistory(s.temp_history, s.air_temp);
  PushHistory(s.ext_history, s.ext_temp);
}

// Mean of the eight samples before slot p; the one just written is not in it.
std::uint16_t MeanBefore(const Relaxed<std::uint16_t> (&ring)[kMainHistoryLength], int p) {
  std::uint32_t sum = 0;
  for (int k = 1; k <= 8; ++k) sum += ring[(p - k + kMainHistoryLength) % kMainHistoryLength];
  return static_cast<std::uint16_t>((sum + 4) / 8);
}

void MainWaveformStep() {
  SimReadingsRecord& s = SimReadings;
  // Another writer (the power clip's screen) shares the position: mask it to
  // the ring rather than trust it.
  const int p = s.main_history_pos & (kMainHistoryLength - 1);
  const int a = s.wave_angle;
  const float x = static_cast<float>(a) / 180.0f * 3.1415925f;

  // The angle is single precision; the C library's sin and cos work in double.
  // A held output puts its value into the rings too, so the curves drawn
  // from them follow the hold.
  const int v = static_cast<int>(std::sin(static_cast<double>(x)) * 10000.0 + 15000.0);
  s.main_v_history[p] = HeldOr(s.main_out.millivolts, static_cast<std::uint16_t>(v > 30000 ? 30000 : v));
  const std::uint16_t mv = SimWrite(s.main_out.millivolts, MeanBefore(s.main_v_history, p));
  SimWrite(s.sense_millivolts, std::uint32_t{mv});

  const int i = static_cast<int>(std::cos(static_cast<double>(x)) * 1000.0 + 2000.0);
  s.main_i_history[p] = HeldOr(s.main_out.milliamps, static_cast<std::uint16_t>(i > 6000 ? 6000 : i));
  const std::uint16_t ma = SimWrite(s.main_out.milliamps, MeanBefore(s.main_i_history, p));
  SimWrite(s.sense_milliamps, std::uint32_t{ma});

  s.main_history_pos = static_cast<std::uint16_t>(p + 1 == kMainHistoryLength ? 0 : p + 1);
  s.wave_angle = a + 10 == 360 ? 0 : a + 10;
}

// The energy screen zeroes these counters from its own thread; atomic adds
// keep a zeroing that lands during a tick from being lost.
void AddEnergy(PowerChannel& ch) {
  ch.energy.AtomicAdd(static_cast<std::uint32_t>(std::uint32_t{ch.millivolts} * ch.milliamps / 1000u));
}

void ClockStep() {
  SimReadingsRecord& s = SimReadings;
  const TimeOfDay now = ActiveClock().NowUtc();
  if (now.second != DeviceStatus.clock_second) {
    s.main_out.on_seconds.AtomicAdd(1);
    s.usb1_out.on_seconds.AtomicAdd(1);
    s.usb2_out.on_seconds.AtomicAdd(1);
    DeviceStatus.second_changed = 1;
    AddEnergy(s.usb1_out);
    AddEnergy(s.usb2_out);
    AddEnergy(s.main_out);
  }
  DeviceStatus.clock_minute = now.minute;
  DeviceStatus.clock_second = now.second;
  DeviceStatus.clock_hour = now.hour;
}

void TwentyMsTick() {
  SimApplyHolds();
  for (PortCell& cell : SimReadings.port_cells) cell.ticks += 1;
  DeviceStatus.tick_20ms = 1;
}

void HundredMsTick() {
  SimReadingsRecord& s = SimReadings;
  SimApplyHolds();
  s.sim_ms += 100;
  DeviceStatus.tick_100ms = 1;
  if (s.sim_ms % 200 == 0) DeviceStatus.tick_200ms = 1;
  if (s.sim_ms % 500 == 0) HalfSecondStep();
  s.supply_tick_100ms = 1;
  MainWaveformStep();
  RandomSource& random = ActiveRandom();
  SimWrite(s.usb1_out.millivolts, std::uint16_t{9020});
  SimWrite(s.usb1_out.milliamps, static_cast<std::uint16_t>(2000 + random.Next() % 10));
  SimWrite(s.usb2_out.millivolts, std::uint16_t{5140});
  SimWrite(s.usb2_out.milliamps, static_cast<std::uint16_t>(1000 + random.Next() % 100));
  ClockStep();
}

}  // namespace

void SimTick(int period_ms) {
  if (period_ms == 20) {
    TwentyMsTick();
  } else if (period_ms == 100) {
    HundredMsTick();
  }
}
