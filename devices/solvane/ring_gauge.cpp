/*
 * Lights a ring of segments up to a temperature's place between the current limits. Each segment's
 * last drawn state is kept per channel, so Show repaints just the ones that differ.
 */
#include "devices/solvane/ring_gauge.h"

#include "devices/solvane/draw.h"
#include "devices/solvane/setpoint_rules.h"
#include "gui/meters.h"
#include "gui/palette.h"

namespace solvane {

namespace {

// Segment i's ring marker: from the lower left over the top to the lower right.
int MarkerIndex(int segment) { return segment <= 32 ? 32 - segment : 47 - (segment - 33); }

}  // namespace

// Only the low end is clamped: a level of 40 or more simply lights the whole ring.
int RingLevel(int temperature) {
  const SetLimits limits = CurrentLimits();
  const int level = ScaledPosition(temperature, limits.min, limits.max, kRingSegments - 1);
  return level < 0 ? 0 : level;
}

void RingGauge::Forget() {
  for (auto& channel : lit_) {
    // -1 equals neither lit nor dark, so the next Show draws the segment whatever its state.
    for (signed char& segment : channel) segment = -1;
  }
}

void RingGauge::Show(int channel, int temperature) {
  const int level = RingLevel(temperature);
  const int cx = 80 + 160 * channel;
  for (int i = 0; i < kRingSegments; ++i) {
    const signed char lit = i <= level ? 1 : 0;
    if (lit_[channel][i] == lit) continue;
    lit_[channel][i] = lit;
    GuiDrawNeedle(U16(cx), 104, lit != 0 ? palette::kRed : palette::kDarkGrey,
                  static_cast<std::uint8_t>(MarkerIndex(i)));
  }
}

}  // namespace solvane
