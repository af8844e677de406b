/*
 * Reads stored settings for use as table indexes, writing 0 back over one that is too large.
 */
#include "devices/clipora/choices.h"

#include "runtime/device_status.h"

namespace clipora {

namespace {

template <typename T>
T Normalised(Relaxed<T>& field, int count) {
  // With a count of 3, a stored 2 is kept and a 3 becomes 0 for later readers too.
  if (field >= count) field = 0;
  return field;
}

}  // namespace

std::uint8_t MeterScale() { return Normalised(DeviceStatus.clipora.meter_scale, kMeterScales); }
std::uint16_t IconSet() { return Normalised(DeviceStatus.clipora.icon_set, kIconSets); }
std::uint16_t ScreenIndex() { return Normalised(DeviceStatus.screen_index, kScreens); }

std::uint16_t FullScale(std::uint8_t scale) {
  static constexpr std::uint16_t kFullScale[kMeterScales] = {4000, 1280, 640, 320};
  return kFullScale[scale < kMeterScales ? scale : 0];
}

}  // namespace clipora
