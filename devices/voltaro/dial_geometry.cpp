/*
 * Turns a current into dial units, then into a needle position, and a position into a screen point
 * taken from a table of the dial's left half.
 */
#include "devices/voltaro/dial_geometry.h"

#include <algorithm>

#include "devices/needle_tables/needle_tables.h"

namespace voltaro {

namespace {

constexpr int kCentreX = 240;
constexpr int kCentreY = 280;

// Per dial range: milliamps per dial unit and the needle's dead band.
struct RangeScale {
  float milliamps_per_unit;
  float dead_band;
};
// Six units fill the face, so the ranges end at 6000, 3000 and 1200 mA; their dead bands are 25,
// 6.25 and 1 mA.
constexpr RangeScale kRanges[3] = {{1000.0f, 0.025f}, {500.0f, 0.0125f}, {200.0f, 0.005f}};

const RangeScale& ScaleOf(std::uint8_t range) { return kRanges[range < 3 ? range : 0]; }

}  // namespace

float DialNeedleValue(std::uint16_t milliamps, std::uint8_t range) {
  return static_cast<float>(milliamps) / ScaleOf(range).milliamps_per_unit;
}

float DialDeadBand(std::uint8_t range) { return ScaleOf(range).dead_band; }

int DialNeedlePosition(float value) { return static_cast<int>(std::min(6.0f, value) * 40.0f); }

// The position has to lie in 0..240, as DialNeedlePosition delivers it for readings of 0 and up.
// Position 150 uses entry 90, with x added to the centre instead of subtracted.
ScreenPoint DialPointAt(int position, DialRadius radius) {
  const bool left = position <= 120;
  const NeedlePoint p = DialTableA[radius][left ? position : kDialLastPosition - position];
  return ScreenPoint{left ? kCentreX - p.x : kCentreX + p.x, kCentreY - p.y};
}

}  // namespace voltaro
