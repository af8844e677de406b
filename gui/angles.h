#pragma once

#include <cmath>

// Degrees to radians the way the dials have always done it: single
// precision with pi as 3.1415925, so marks land on the same pixels.
inline float DialRadians(int degrees) noexcept { return static_cast<float>(degrees) / 180.0f * 3.1415925f; }

// r * cos and r * sin of a dial angle, truncated toward zero to whole pixels.
inline int DialCos(int r, int degrees) noexcept {
  return static_cast<int>(static_cast<float>(r) * std::cos(DialRadians(degrees)));
}
inline int DialSin(int r, int degrees) noexcept {
  return static_cast<int>(static_cast<float>(r) * std::sin(DialRadians(degrees)));
}
