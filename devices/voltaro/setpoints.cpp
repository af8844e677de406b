/*
 * Changes the shared set values in DeviceStatus in fixed steps, copies them to and from the user
 * sets, and keeps the lock flag in SimReadings. The three step functions work out whether each
 * direction is allowed and leave the change or the refusal to Step.
 */
#include "devices/voltaro/setpoints.h"

#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace voltaro {

namespace {

void Refuse() { DeviceBeep(200, 200, 1); }

// Does no range check of its own, so the callers' flags must rule out wrapping the 16-bit value.
bool Step(Relaxed<std::uint16_t>& value, int direction, int step, bool up_allowed, bool down_allowed) {
  const bool allowed = direction > 0 ? up_allowed : down_allowed;
  if (!allowed) {
    Refuse();
    return false;
  }
  value = static_cast<std::uint16_t>(value + (direction > 0 ? step : -step));
  return true;
}

// Turns the memory number into an index, M1 being entry 0; k must be at least 1.
SupplyUserSet& UserSet(int k) { return DeviceStatus.voltaro.supply_user_sets[k - 1]; }

}  // namespace

bool StepSupplyVoltage(int direction) {
  auto& mv = DeviceStatus.voltaro.supply_set_mv;
  // Requiring at least 100 lets the voltage reach exactly 0 without going below it.
  return Step(mv, direction, 100, mv < kSupplyMaxMillivolts, mv >= 100);
}

bool StepSupplyLimit(int direction) {
  auto& ma = DeviceStatus.voltaro.supply_limit_ma;
  return Step(ma, direction, 100, ma<kSupplyMaxLimitMilliamps, ma> kSupplyMinLimitMilliamps);
}

bool StepSupplyUsbVoltage(int direction) {
  auto& mv = DeviceStatus.voltaro.supply_usb_set_mv;
  const std::uint16_t usb2 = SimReadings.usb2_out.millivolts;
  return Step(mv, direction, 10, mv < 5000 && usb2<4990, mv> 3300 && usb2 > 3000);
}

bool SupplyLocked() { return SimReadings.voltaro.supply_lock != 0; }

void ToggleSupplyLock() { SimReadings.voltaro.supply_lock = SupplyLocked() ? 0 : 1; }

void LoadSupplyUserSet(int k) {
  DeviceStatus.voltaro.supply_set_mv = UserSet(k).millivolts.load();
  DeviceStatus.voltaro.supply_limit_ma = UserSet(k).milliamps.load();
}

void StoreSupplyUserSet(int k) {
  UserSet(k).millivolts = DeviceStatus.voltaro.supply_set_mv.load();
  UserSet(k).milliamps = DeviceStatus.voltaro.supply_limit_ma.load();
}

}  // namespace voltaro
