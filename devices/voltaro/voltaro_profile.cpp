#include "devices/voltaro/voltaro_profile.h"

#include "devices/placeholder_screen.h"
#include "runtime/host_ui.h"

namespace {

constexpr std::uint16_t kAccent = 0xFC00;

// Only the supply variant 2 has the first knob and the third and fourth
// keys; the others set their output with the radio buttons instead.
constexpr int kSupplyVariant = 2;
constexpr int kVariantTwoControls[] = {1060, 1061, 1065, 1064, 1066};
constexpr int kOtherVariantControls[] = {1070, 1071, 1072, 1073, 1054, 1074};

void SetStartValues() {
  Host().SetControlsVisible(kVariantTwoControls, kSupplyVariant == 2);
  Host().SetControlsVisible(kOtherVariantControls, kSupplyVariant != 2);
}

void RunNextRoutine(RoutineCursor&) { RunPlaceholderScreen(kAccent); }

}  // namespace

const DeviceProfile& VoltaroProfile() {
  static const DeviceProfile profile{
    .name = "Voltaro",
    .lcd_width = 480,
    .lcd_height = 320,
    .runs_device_init = false,
    .set_start_values = SetStartValues,
    .run_next_routine = RunNextRoutine,
  };
  return profile;
}
