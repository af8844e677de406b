/*
 * Turns a current into a place on the circular scale and into the numeral found there, from the
 * current alone.
 */
#include "devices/clipora/round_meter_geometry.h"

namespace clipora {

// 250 mA gives 30 - 15 = 15 degrees below the left; 1250 mA gives 750 * 90 / 1500 = 45 above it.
RoundMeterPosition RoundMeterPositionOf(std::uint16_t milliamps) {
  const int v = milliamps;
  if (v < 500) return {30 - v * 30 / 500, Quadrant::kLeftBelow};
  if (v < 2000) return {(v - 500) * 90 / 1500, Quadrant::kLeftAbove};
  if (v < 3500) return {(3500 - v) * 90 / 1500, Quadrant::kRightAbove};
  return {(v - 3500) * 30 / 500, Quadrant::kRightBelow};
}

int NumeralUnder(std::uint16_t milliamps) {
  const int v = milliamps;
  if (v < 100) return 0;
  if (v >= 821 && v <= 1099) return 1;
  if (v >= 1801 && v <= 2149) return 2;
  if (v >= 2801 && v <= 3199) return 3;
  if (v >= 3801 && v <= 4099) return 4;
  return -1;
}

}  // namespace clipora
