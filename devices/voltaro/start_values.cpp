#include "devices/voltaro/start_values.h"

#include <cstdint>

#include "runtime/device_status.h"
#include "runtime/host_ui.h"

namespace voltaro {

namespace {

// Only variant 2 has the first knob and the third and fourth keys; the
// others set their output with the radio buttons instead.
constexpr std::uint8_t kSupplyVariant = 2;
constexpr int kVariantTwoControls[] = {1060, 1061, 1065, 1064, 1066};
constexpr int kOtherVariantControls[] = {1070, 1071, 1072, 1073, 1054, 1074};

}  // namespace

void SetStartValues() {
  DeviceStatusRecord& s = DeviceStatus;
  VoltaroSettings& v = s.voltaro;
  s.language = 1;
  s.beep_on = 1;
  s.screen_index = 5;
  v.supply_dial_range = 2;
  v.supply_set_mv = 5000;
  v.supply_limit_ma = 4000;
  for (int k = 1; k <= kSupplyUserSetCount; ++k) {
    v.supply_user_sets[k - 1].millivolts = static_cast<std::uint16_t>(k * 1000);
    v.supply_user_sets[k - 1].milliamps = static_cast<std::uint16_t>(k * 1000);
  }
  v.supply_variant = kSupplyVariant;
  const bool variant_two = v.supply_variant == 2;
  Host().SetControlsVisible(kVariantTwoControls, variant_two);
  Host().SetControlsVisible(kOtherVariantControls, !variant_two);
}

}  // namespace voltaro
