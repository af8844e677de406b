#pragma once

#include <cstdint>

namespace clipora {

// The Analog Meter's circular scale runs clockwise from 0 mA, 30 degrees
// below the left, over the top to 4000 mA, 30 degrees below the right.
enum class Quadrant : std::uint8_t { kLeftBelow, kLeftAbove, kRightAbove, kRightBelow };

struct RoundMeterPosition {
  int index;  // meter table entry, degrees from the level
  Quadrant quadrant;
};

inline constexpr std::uint16_t kRoundMeterFullScale = 4000;

// Valid for 0..4000 mA; the screen caps the current before asking.
RoundMeterPosition RoundMeterPositionOf(std::uint16_t milliamps);

// Which of the numerals 0..4 the needle at this current crosses, or -1.
int NumeralUnder(std::uint16_t milliamps);

}  // namespace clipora
