#include "devices/voltaro/voltaro_profile.h"

#include "devices/voltaro/supply_menu_model.h"
#include "devices/voltaro/supply_presets_model.h"
#include "devices/voltaro/supply_reading_cache.h"
#include "devices/voltaro/supply_regulation_indicator.h"
#include "devices/voltaro/supply_routines.h"
#include "devices/voltaro/supply_start_values.h"
#include "devices/voltaro/supply_trace.h"

namespace voltaro {
namespace {

// The screen state that outlives a task run; the needles and the presets'
// selection are set afresh whenever their screens are drawn.
void ResetScreenState() {
  MenuState = kit::ItemCursor{};
  PresetsState = SupplyPresetsState{};
  ReadingCache.Forget();
  CcCvIndicator.Forget();
  VoltageTrace.Forget();
  CurrentTrace.Forget();
}

}  // namespace
}  // namespace voltaro

const DeviceProfile& VoltaroProfile() {
  static const DeviceProfile profile{
    .name = "Voltaro",
    .lcd_width = 480,
    .lcd_height = 320,
    .runs_device_init = false,
    .set_start_values = voltaro::SetSupplyStartValues,
    .run_next_routine = voltaro::RunNextSupplyRoutine,
    .reset_state = voltaro::ResetScreenState,
  };
  return profile;
}
