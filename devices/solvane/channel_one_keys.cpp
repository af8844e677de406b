/*
 * Turns a key of a single-channel screen into leaving, waking channel 1 or moving its set-point.
 * MoveSetPoint decides whether a move takes effect, and the caller's callback draws the result.
 */
#include "devices/solvane/channel_one_keys.h"

#include <optional>

#include "devices/common/screen_loop.h"
#include "devices/solvane/channel.h"
#include "devices/solvane/screens.h"
#include "devices/solvane/setpoint_rules.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/sim_readings.h"

namespace solvane {

namespace {

void Wake() {
  SolvaneReadings& r = SimReadings.solvane;
  // A held key 2 comes here again with each hold code; once the state is kStateOff, nothing is
  // written and no further redraw is requested.
  if (r.iron_state == kStateOff) return;
  r.iron_state = kStateOff;
  r.heating = 0;
  r.wake_flag = 0;
  r.redraw_state = 1;
}

std::optional<SetMove> MoveOf(std::uint8_t key) {
  switch (key) {
    case KEY_FUN3:
    case KEY_FUN3_LONG: return SetMove::kOneUp;
    case KEY_FUN4:
    case KEY_FUN4_LONG: return SetMove::kOneDown;
    case KEY_FUN5:
    case KEY_FUN5_LONG: return SetMove::kStepDown;
    case KEY_FUN6:
    case KEY_FUN6_LONG: return SetMove::kStepUp;
    default: return std::nullopt;
  }
}

}  // namespace

void TouchSetPoint() { DeviceStatus.setpoint_touched = 20; }

int HandleChannelOneKey(std::uint8_t key, void (*show_set_point)()) {
  switch (key) {
    case KEY_FUN1: return kLeaveScreen;
    case KEY_FUN2:
    case KEY_FUN2_LONG: Wake(); return kit::kStayOnScreen;
    default: break;
  }
  const std::optional<SetMove> move = MoveOf(key);
  // False selects the slider rather than the memories, as preset_mode 0 does on the dual screens.
  // Without a change there is neither a redraw nor a touched mark.
  if (move && MoveSetPoint(0, *move, false) == SetOutcome::kChanged) {
    show_set_point();
    TouchSetPoint();
  }
  return kit::kStayOnScreen;
}

}  // namespace solvane
