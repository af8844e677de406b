#pragma once

#include <cstdint>

namespace voltaro {

// The current dial of the standard screen: ticks, needle and scale. The
// needle remembers where it was drawn so that it can be erased.

void DrawDialTicks();
void DrawDialScale(std::uint8_t range);
// Moves the needle when the current has left the dead band around the
// position drawn last.
void UpdateDialNeedle(std::uint16_t milliamps, std::uint8_t range);
// The needle at rest, as a freshly drawn dial shows it.
void ResetDialNeedle();
// The same without drawing, for a screen not yet drawn.
void ForgetDialNeedle();

// Where the needle was last drawn, in dial units.
float DialNeedleDrawnValue();

}  // namespace voltaro
