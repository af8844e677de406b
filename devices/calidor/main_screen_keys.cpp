/*
 * Turns one key or event code into a change of the shared settings or readings, then redraws what
 * changed through the callbacks of the calling screen's view. The view's locks_and_stand flag
 * decides whether the locks hold the knobs and whether the stand is drawn, so the same handler
 * serves screens with and without them. The value returned either keeps the screen's loop running
 * or names the way out.
 */
#include "devices/calidor/main_screen_keys.h"

#include "devices/common/screen_loop.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

constexpr std::uint16_t kTouched = 10;
constexpr int kMinTemp = 50;
constexpr int kMaxTemp = 500;
constexpr int kMinAir = 0;
constexpr int kMaxAir = 100;
constexpr int kAirInStand = 5;  // the least air that cools a handle in its stand

CalidorSettings& Settings() { return DeviceStatus.calidor; }

void Beeps(int count) { DeviceBeep(100, 100, count); }

// Recall and Store both compare first, so a preset that already equals the set points costs
// neither a write nor a redraw.
bool SameAsNow(const CalidorPreset& p) { return p.temp == Settings().set_temp && p.air == Settings().air_speed; }

void Recall(const MainScreenView& view, int m) {
  CalidorPreset& p = Settings().preset[m];
  if (SameAsNow(p)) return;
  // The locks are not consulted here: they hold the knobs, while a recalled preset replaces both
  // set points.
  Settings().set_temp = p.temp.load();
  Settings().air_speed = p.air.load();
  view.draw_set_temp();
  view.draw_air();
}

void Store(const MainScreenView& view, int m) {
  CalidorPreset& p = Settings().preset[m];
  if (SameAsNow(p)) return;
  p.temp = Settings().set_temp.load();
  p.air = Settings().air_speed.load();
  view.draw_presets();
}

void TurnTemp(const MainScreenView& view, int step) {
  if (view.locks_and_stand && Settings().temp_lock != 0) return;
  const int next = Settings().set_temp + step;
  // A step past an end is dropped, not clamped: at 500, one more gives 501 and the set point
  // stays. The redraw and the touched mark below follow even then.
  if (next >= kMinTemp && next <= kMaxTemp) Settings().set_temp = next;
  view.draw_set_temp();
  DeviceStatus.setpoint_touched = kTouched;
}

void TurnAir(const MainScreenView& view, int step) {
  if (view.locks_and_stand && Settings().air_lock != 0) return;
  const int next = Settings().air_speed + step;
  if (next >= kMinAir && next <= kMaxAir) Settings().air_speed = next;
  if (view.locks_and_stand) SimReadings.calidor.fan_highlight = 0;
  view.draw_air();
}

// Swaps states 2 and 3 with one beep. In the other states the press does nothing, so the knob
// cannot start or end them.
void SwapHeatState(const MainScreenView& view) {
  auto& state = SimReadings.calidor.heat_state;
  if (state != 2 && state != 3) return;
  state = state == 2 ? 3u : 2u;
  Beeps(1);
  if (view.locks_and_stand) view.draw_stand();
}

void ToggleTempLock(const MainScreenView& view) {
  Settings().temp_lock = Settings().temp_lock != 0 ? 0 : 1;
  view.draw_locks();
  view.draw_set_temp();
  DeviceStatus.setpoint_touched = kTouched;
}

void ToggleAirLock(const MainScreenView& view) {
  Settings().air_lock = Settings().air_lock != 0 ? 0 : 1;
  // Cleared on locking as well as on unlocking, as TurnAir does after a turn.
  SimReadings.calidor.fan_highlight = 0;
  view.draw_locks();
  view.draw_air();
  DeviceStatus.setpoint_touched = kTouched;
}

void HandleStandEvent(const MainScreenView& view, bool in_stand) {
  if (view.locks_and_stand) view.draw_stand();
  // Raises a low air flow but never reduces one: 3 becomes 5, while 40 stays. Lifting the handle
  // does not bring the earlier value back, because it is not kept.
  if (in_stand && Settings().air_speed < kAirInStand) {
    Settings().air_speed = kAirInStand;
    view.draw_air();
  }
  Beeps(3);
}

constexpr int kToMenu = 1;
constexpr int kToScreen = 2;

}  // namespace

int HandleMainScreenKey(const MainScreenView& view, std::uint8_t key) {
  switch (key) {
    case KEY_FUN1: Recall(view, 0); break;
    case KEY_FUN2: Recall(view, 1); break;
    case KEY_FUN3: Recall(view, 2); break;
    case KEY_FUN1_LONG: Store(view, 0); break;
    case KEY_FUN2_LONG: Store(view, 1); break;
    case KEY_FUN3_LONG: Store(view, 2); break;
    case KEY_FUN4:
    case KEY_FUN4_LONG: return kToMenu;
    case kEventToScreen: return kToScreen;
    case KEY_KNOB1_PRESS: SwapHeatState(view); break;
    case KEY_KNOB1_RIGHT: TurnTemp(view, +1); break;
    case KEY_KNOB1_LEFT: TurnTemp(view, -1); break;
    case KEY_KNOB2_RIGHT: TurnAir(view, +1); break;
    case KEY_KNOB2_LEFT: TurnAir(view, -1); break;
    case KEY_KNOB2_PRESS: SimReadings.calidor.fan_highlight = SimReadings.calidor.fan_highlight != 0 ? 0u : 1u; break;
    case KEY_KNOB1_LONG:
      if (view.locks_and_stand) ToggleTempLock(view);
      break;
    case KEY_KNOB2_LONG:
      if (view.locks_and_stand) ToggleAirLock(view);
      break;
    case kEventInStand: HandleStandEvent(view, true); break;
    case kEventLifted: HandleStandEvent(view, false); break;
    // Codes without a case, kEventPowerBack among them, change nothing and leave the screen up.
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace calidor
