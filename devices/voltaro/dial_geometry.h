#pragma once

#include <cstdint>

namespace voltaro {

// The current dial of the standard screen: centred on (240, 280), 241 needle
// positions from 40 degrees (left, position 0) to 140 degrees (right, 240).

inline constexpr int kDialPositions = 241;
inline constexpr int kDialLastPosition = 240;

// The radii of the dial tables A, in table order; the last is the tip dot.
enum DialRadius : int { kDialR240, kDialR236, kDialR226, kDialR160, kDialTipDot };

struct ScreenPoint {
  int x;
  int y;
  bool operator==(const ScreenPoint&) const = default;
};

// The main current in dial units (amperes scaled to a 6-unit face).
float DialNeedleValue(std::uint16_t milliamps, std::uint8_t range);
// Changes smaller than this leave the needle where it is.
float DialDeadBand(std::uint8_t range);
int DialNeedlePosition(float value);
// The point of a dial table for a needle position; positions past the top
// mirror the left half's entries onto the right.
ScreenPoint DialPointAt(int position, DialRadius radius);

}  // namespace voltaro
