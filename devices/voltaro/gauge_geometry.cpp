/*
 * Places the needles of two round gauges and tells which scale label a needle covers. A reading
 * becomes a GaugeSpot, an entry of a quadrant table with two signs, and the point functions mirror
 * that entry around the gauge's centre.
 */
#include "devices/voltaro/gauge_geometry.h"

#include <algorithm>

#include "devices/needle_tables/needle_tables.h"

namespace voltaro {

namespace {

constexpr std::uint16_t kCurrentFullScale = 6000;
constexpr std::uint16_t kVoltageFullScale = 30000;

// A value range [low, high] whose needle covers a label.
struct LabelBand {
  int low;
  int high;
};

int LabelUnder(int value, const LabelBand (&bands)[7]) {
  for (int i = 0; i < 7; ++i) {
    if (value >= bands[i].low && value <= bands[i].high) return i;
  }
  return -1;
}

}  // namespace

GaugeSpot CurrentGaugeSpot(std::uint16_t milliamps) {
  const int c = std::min(milliamps, kCurrentFullScale);
  // Each quadrant spans 2000 mA and 60 entries, with entry 0 horizontal and 60 vertical: 0 mA
  // gives 60, 2000 gives 0, 3000 gives 30 and 4000 gives 60.
  if (c < 2000) return {60 - 3 * c / 100, -1, +1};
  if (c < 4000) return {(3 * c - 6000) / 100, -1, -1};
  return {(18000 - 3 * c) / 100, +1, -1};
}

GaugeSpot VoltageGaugeSpot(std::uint16_t millivolts) {
  const int v = std::min(millivolts, kVoltageFullScale);
  const int d = v / 100;
  // One entry is 100 mV: 0 V starts at 60, 6 V reaches 0 on the left, 15 V gives 90 at the top,
  // and 30 V ends at 60 on the right.
  if (v < 6000) return {60 - d, -1, +1};
  if (v < 15000) return {d - 60, -1, -1};
  if (v < 24000) return {240 - d, +1, -1};
  return {d - 240, +1, +1};
}

ScreenPoint CurrentGaugePoint(GaugeSpot spot, CurrentGaugeRadius radius) {
  const NeedlePoint p = GaugeTableB1[radius][spot.index];
  return {kCurrentGaugeX + spot.x_sign * p.x, kCurrentGaugeY + spot.y_sign * p.y};
}

ScreenPoint VoltageGaugePoint(GaugeSpot spot, VoltageGaugeRadius radius) {
  const NeedlePoint p = GaugeTableB2[radius][spot.index];
  return {kVoltageGaugeX + spot.x_sign * p.x, kVoltageGaugeY + spot.y_sign * p.y};
}

int CurrentGaugeLabelUnder(std::uint16_t milliamps) {
  // Bounds are inclusive and the gaps between bands give -1: 1000 mA covers label 1 and 1500 none.
  // The last band runs to 0xFFFF because readings beyond full scale leave the needle on the last
  // label.
  static constexpr LabelBand kBands[7] = {{0, 199},     {901, 1099},  {1801, 2149},  {2801, 3199},
                                          {3801, 4099}, {4801, 5099}, {5801, 0xFFFF}};
  return LabelUnder(milliamps, kBands);
}

int VoltageGaugeLabelUnder(std::uint16_t millivolts) {
  static constexpr LabelBand kBands[7] = {{0, 1999},      {4001, 5999},   {9001, 10999},  {14001, 15999},
                                          {19001, 20999}, {24001, 25999}, {28001, 0xFFFF}};
  return LabelUnder(millivolts, kBands);
}

}  // namespace voltaro
