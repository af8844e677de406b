#pragma once

#include <cstdint>

namespace clipora {

// The Analog Meter screen's circular meter, centred on (120, 120), drawn
// from the power-clip meter tables.

// Bezel, dark disc, ticks, marks, numerals and hub; no needle yet.
void DrawRoundMeter();
// Erases the needle drawn last (if any), repairs a numeral it crossed and
// draws it at the current, capped at 4000 mA.
void MoveRoundMeterNeedle(std::uint16_t milliamps);
// For a freshly drawn dial: there is no needle to erase.
void ForgetRoundMeterNeedle();

}  // namespace clipora
