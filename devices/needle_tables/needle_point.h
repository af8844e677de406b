#pragma once

#include <cstdint>

// One precomputed point of a dial: the offsets of a needle tip or tick at a
// given radius for an angle in the first quadrant. Screens mirror it into the
// other quadrants themselves.
struct NeedlePoint {
  std::uint8_t x;
  std::uint8_t y;
  bool operator==(const NeedlePoint&) const = default;
};
