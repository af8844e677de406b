/*
 * Holds the state of one calibration session and turns hand-adjusted readings into stored offsets.
 * EnterFactory has to come first, since it resets Factory and seeds the adjust values from the raw
 * readings. A matching code then unlocks saving, and SaveCalibration compares the adjusted values
 * with the raw readings its caller passes in before it writes to DeviceStatus.
 */
#include "devices/calidor/factory_adjust.h"

#include <cstdlib>

#include "devices/common/value_steps.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace calidor {

FactoryState Factory;

namespace {

struct AdjustRange {
  int low, high, tolerance;
};
constexpr AdjustRange kRanges[kFactoryRows] = {{10, 100, 20}, {10, 100, 20}, {50, 300, 100}};

constexpr std::uint32_t kCalibrated = 0x5678ABCD;
constexpr int kMessageTicks = 3;  // about 1.5 s

// A C++ remainder keeps the sign of the dividend, so the count is added before the second one:
// with a count of 100, -1 gives 99 and 100 gives 0.
int Wrap(int value, int count) { return (value % count + count) % count; }

}  // namespace

RawReadings TakeRawReadings() {
  const CalidorReadings& r = SimReadings.calidor;
  return {{r.raw_ext_temp, r.raw_inner_temp, r.raw_ac_volts}};
}

void EnterFactory(const RawReadings& raw) {
  Factory = FactoryState{};
  for (int i = 0; i < kFactoryRows; ++i) Factory.adjust[i] = raw.value[i];
}

void TurnCodeField(int field, int direction) { Factory.code[field] = Wrap(Factory.code[field] + direction, 100); }

bool TryUnlock() {
  const CalidorSettings& c = DeviceStatus.calidor;
  if (Factory.code[0] != c.factory_code_1 || Factory.code[1] != c.factory_code_2) return false;
  Factory.unlocked = true;
  return true;
}

void SelectRow(int direction) { Factory.row = Wrap(Factory.row + direction, kFactoryRows); }

bool StepAdjust(int direction) {
  int& value = Factory.adjust[Factory.row];
  const AdjustRange& range = kRanges[Factory.row];
  const int next = kit::StepClamped(value, direction, range.low, range.high);
  if (next == value) return false;
  value = next;
  return true;
}

SaveResult SaveCalibration(const RawReadings& raw) {
  if (!Factory.unlocked) return SaveResult::kLocked;
  for (int i = 0; i < kFactoryRows; ++i) {
    // The limit itself passes: a raw 25 accepts 45 but not 46. Checking in a loop of its own,
    // ahead of the writes, keeps a late failure from leaving some offsets stored.
    if (std::abs(Factory.adjust[i] - raw.value[i]) > kRanges[i].tolerance) return SaveResult::kOutOfTolerance;
  }
  CalidorSettings& c = DeviceStatus.calidor;
  c.cal_marker = kCalibrated;
  // The tolerances bound the offsets at 100 either way, so the narrowing loses nothing.
  c.cal_ext_offset = static_cast<std::int16_t>(Factory.adjust[kRowExternal] - raw.value[kRowExternal]);
  c.cal_inner_offset = static_cast<std::int16_t>(Factory.adjust[kRowInner] - raw.value[kRowInner]);
  c.cal_ac_offset = static_cast<std::int16_t>(Factory.adjust[kRowMains] - raw.value[kRowMains]);
  return SaveResult::kSaved;
}

void StartMessage() { Factory.message_ticks = kMessageTicks; }

bool MessageTick() {
  // Counts down only while a message shows: it never wraps below 0.
  if (Factory.message_ticks <= 0) return false;
  return --Factory.message_ticks == 0;
}

}  // namespace calidor
