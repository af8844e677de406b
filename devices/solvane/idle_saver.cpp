/*
 * Decides when a screen has been left alone long enough, and runs the screensaver in its place. A
 * single watched channel that is still counting or not switched off holds it back.
 */
#include "devices/solvane/idle_saver.h"

#include "devices/solvane/channel.h"
#include "devices/solvane/screens.h"
#include "runtime/task_flags.h"

namespace solvane {

namespace {

bool Idle(const IdleRule& rule) {
  for (int c = 0; c < rule.channels; ++c) {
    const Channel channel = ChannelOf(c);
    if (channel.idle_countdown != 0 || channel.state != kStateOff) return false;
  }
  return true;
}

}  // namespace

void LoadIdleCountdowns(const IdleRule& rule) {
  for (int c = 0; c < rule.channels; ++c) ChannelOf(c).idle_countdown = rule.seconds;
}

bool WatchIdle(const IdleRule& rule, kit::Ticks taken, void (*redraw)()) {
  if (taken.Has(kit::kTickSecond)) {
    for (int c = 0; c < rule.channels; ++c) ChannelOf(c).idle_countdown.CountDown();
  }
  if (!Idle(rule)) return false;
  Screensaver();
  // A task about to leave gets no redraw, yet the result is still true.
  if (!TaskShouldLeave()) redraw();
  return true;
}

}  // namespace solvane
