#pragma once

#include <cstdint>

#include "devices/voltaro/dial_geometry.h"

namespace voltaro {

// The two round gauges of the car-mode screen. The gauge tables B hold one
// quadrant; a reading picks an entry and the quadrant it is mirrored into.

inline constexpr int kCurrentGaugeX = 260;
inline constexpr int kCurrentGaugeY = 130;
inline constexpr int kVoltageGaugeX = 386;
inline constexpr int kVoltageGaugeY = 228;
inline constexpr std::uint16_t kGaugeNone = 0xFFFF;

// The radii of the gauge tables, in table order.
enum CurrentGaugeRadius : int { kCurrentR120, kCurrentR116, kCurrentR112, kCurrentR12 };
enum VoltageGaugeRadius : int { kVoltageR86, kVoltageR82, kVoltageR80, kVoltageR8 };

struct GaugeSpot {
  int index;   // entry of the quadrant table
  int x_sign;  // +1 right of the centre, -1 left
  int y_sign;  // +1 below the centre, -1 above
  bool operator==(const GaugeSpot&) const = default;
};

// 0 mA points straight down, 6000 mA straight right, clockwise over the top.
GaugeSpot CurrentGaugeSpot(std::uint16_t milliamps);
// 0 V points 60 degrees below the left horizontal, 30 V as far below the right.
GaugeSpot VoltageGaugeSpot(std::uint16_t millivolts);

ScreenPoint CurrentGaugePoint(GaugeSpot spot, CurrentGaugeRadius radius);
ScreenPoint VoltageGaugePoint(GaugeSpot spot, VoltageGaugeRadius radius);

// The scale label a needle at this value covers (0..6 amperes, or 0..6 for
// the labels 0, 5, ..., 30 volts), or -1 when it covers none.
int CurrentGaugeLabelUnder(std::uint16_t milliamps);
int VoltageGaugeLabelUnder(std::uint16_t millivolts);

}  // namespace voltaro
