#pragma once

#include <cstdint>

namespace clipora {

// The Standard screen's half-circle current meter, centred on (120, 138),
// drawn from the power-clip needle tables. The needle remembers the current
// it was drawn at so that it can be erased.

// Clears the meter's area and draws the scale of a range, then the needle
// at 0, which it remembers.
void DrawHalfMeter(std::uint8_t scale);
// Erases the needle, repairs what it covered and draws it at the current.
void MoveHalfMeterNeedle(std::uint16_t milliamps, std::uint8_t scale);
// The current the needle was last drawn at.
std::uint16_t HalfMeterNeedleValue();
// Back to program start, without drawing.
void ForgetHalfMeterNeedle();

}  // namespace clipora
