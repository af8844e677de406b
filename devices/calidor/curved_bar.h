#pragma once

namespace calidor {

enum class BarSide { kLeft, kRight };

// One of the standard screen's two curved bars of eleven segments, lit from
// the bottom up for a value of 0 to 100 (clamped): the heater's power on the
// left in red, the air flow on the right, mirrored, in green.
void DrawCurvedBar(BarSide side, int value);

}  // namespace calidor
