/*
 * Reads and edits the preset rows directly in the device settings, so a step needs no separate
 * save.
 */
#include "devices/voltaro/presets_model.h"

#include "devices/voltaro/setpoints.h"
#include "runtime/device_status.h"

namespace voltaro {

SupplyPresetsState PresetsState;

namespace {

Relaxed<std::uint16_t>& Millivolts(int row) {
  VoltaroSettings& v = DeviceStatus.voltaro;
  // Row 1 is supply_user_sets[0], so row must be 0 to 5. Returning a reference lets
  // StepPresetField change the setting itself.
  return row == 0 ? v.supply_set_mv : v.supply_user_sets[row - 1].millivolts;
}

Relaxed<std::uint16_t>& Milliamps(int row) {
  VoltaroSettings& v = DeviceStatus.voltaro;
  return row == 0 ? v.supply_limit_ma : v.supply_user_sets[row - 1].milliamps;
}

}  // namespace

PresetValues PresetRowValues(int row) { return {Millivolts(row).load(), Milliamps(row).load()}; }

bool StepPresetField(int row, bool voltage, int direction) {
  Relaxed<std::uint16_t>& value = voltage ? Millivolts(row) : Milliamps(row);
  const int top = voltage ? kSupplyMaxMillivolts : kSupplyMaxLimitMilliamps;
  // The present set point may go down to 0 V; a stored set keeps at least 0.1 V.
  const bool can_go_down = voltage && row == 0 ? value >= 100 : value > 100;
  // At 100 mV, row 0 can still step down to 0 while row 1 is refused; a current of 100 mA is
  // refused in every row.
  if (direction > 0 ? value < top : can_go_down) {
    value = static_cast<std::uint16_t>(value + (direction > 0 ? 100 : -100));
    return true;
  }
  return false;
}

void LoadPresetRow(int row) {
  if (row > 0) LoadSupplyUserSet(row);
}

}  // namespace voltaro
