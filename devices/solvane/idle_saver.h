#pragma once

#include <cstdint>

#include "devices/common/screen_loop.h"

namespace solvane {

// Which channels a screen watches for idleness, and the seconds it gives
// them: the Simple screen channel 1 for 100 s, the dual screens both for 60.
struct IdleRule {
  int channels;
  std::uint16_t seconds;
};

// Loads the countdowns: when the screen is drawn and on every key, so that
// the screensaver does not come back the moment it ends.
void LoadIdleCountdowns(const IdleRule& rule);

// One turn of the idle watch: counts the countdowns down on the second and,
// once they are all 0 with the watched channels switched off, runs the
// screensaver and then `redraw`, which draws the screen again. True when
// the screensaver ran.
bool WatchIdle(const IdleRule& rule, kit::Ticks taken, void (*redraw)());

}  // namespace solvane
