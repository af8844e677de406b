#pragma once

#include <cstdint>

namespace clipora {

// The Standard screen's lower area: a dotted grid with voltage labels on
// the left and current labels on the right, and the last 100 samples of
// the screen's own sample ring as two curves, newest at the right.

void DrawCurveArea(std::uint8_t scale);
// Erases the curves drawn last, restores the grid and draws them afresh.
void RedrawCurves(std::uint8_t scale);
// For a cleared screen: nothing of the old curves is left to erase.
void ForgetCurves();

// Screen rows of a sample: the voltage in 50 mV steps, the current in steps
// of the range, both capped at the grid's top.
int VoltageCurveY(std::uint16_t millivolts);
int CurrentCurveY(std::uint16_t milliamps, std::uint8_t scale);

}  // namespace clipora
