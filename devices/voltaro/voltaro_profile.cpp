#include "devices/voltaro/voltaro_profile.h"

#include "devices/voltaro/supply_routines.h"
#include "devices/voltaro/supply_start_values.h"

const DeviceProfile& VoltaroProfile() {
  static const DeviceProfile profile{
    .name = "Voltaro",
    .lcd_width = 480,
    .lcd_height = 320,
    .runs_device_init = false,
    .set_start_values = SetSupplyStartValues,
    .run_next_routine = RunNextSupplyRoutine,
  };
  return profile;
}
