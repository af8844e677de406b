#pragma once

#include <cstdint>

namespace voltaro {

// The car-mode screen's two gauges: scales, labels and needles. Each needle
// remembers the value it was drawn at, so that it can be erased.

void DrawCurrentGaugeScale();
void DrawVoltageGaugeScale();
// A freshly drawn gauge has no needle yet.
void ForgetGaugeNeedles();
void UpdateCurrentNeedle(std::uint16_t milliamps);
void UpdateVoltageNeedle(std::uint16_t millivolts);

// The values the needles were last drawn at (kGaugeNone before the first).
std::uint16_t CurrentNeedleDrawn();
std::uint16_t VoltageNeedleDrawn();

}  // namespace voltaro
