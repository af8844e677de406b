/*
 * Reads the limit from DeviceStatus at each call, so the comparison uses its present value.
 */
#include "devices/voltaro/regulation_indicator.h"

#include "runtime/device_status.h"

namespace voltaro {

kit::RegulationIndicator CcCvIndicator;

void DrawRegulationIndicator(std::uint16_t main_milliamps, const kit::RegulationPlace& place) {
  CcCvIndicator.Draw(main_milliamps, DeviceStatus.voltaro.supply_limit_ma, place);
}

}  // namespace voltaro
