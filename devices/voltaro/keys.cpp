/*
 * Turns a key code into a change of the supply's settings, then calls the screen's own function to
 * redraw what changed. Loading a set and turning the voltage are refused with a beep while the
 * lock is on; storing a set, stepping the limit and changing the dial range are not checked
 * against the lock here.
 */
#include "devices/voltaro/keys.h"

#include "devices/common/screen_loop.h"
#include "devices/voltaro/reading_cache.h"
#include "devices/voltaro/setpoints.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"

namespace voltaro {

namespace {

void LockedBeep() { DeviceBeep(100, 100, 1); }

void LoadMemory(int k, const SupplyKeyRedraws& redraw) {
  if (SupplyLocked()) {
    LockedBeep();
    return;
  }
  LoadSupplyUserSet(k);
  // A user set holds both a voltage and a current limit, so both shown values are redrawn.
  redraw.set_voltage();
  redraw.set_limit();
  DeviceBeep(200, 200, 1);
}

void StoreMemory(int k, const SupplyKeyRedraws& redraw) {
  StoreSupplyUserSet(k);
  redraw.memories();
  DeviceBeep(200, 200, 2);
}

void NextDialRange(const SupplyKeyRedraws& redraw) {
  auto& range = DeviceStatus.voltaro.supply_dial_range;
  // Runs 0, 1, 2 and back to 0; a stored value above 2 also returns to 0.
  range = static_cast<std::uint8_t>(range >= 2 ? 0 : range + 1);
  // The main current is drawn against the new scale on the next refresh.
  ReadingCache.Set(SupplyReading::kMainMilliamps, 0);
  if (redraw.dial_range) redraw.dial_range();
}

void TurnVoltage(int direction, const SupplyKeyRedraws& redraw) {
  if (SupplyLocked()) {
    LockedBeep();
  } else if (StepSupplyVoltage(direction)) {
    redraw.set_voltage();
  }
}

}  // namespace

// Only dial_range is tested for null, so a screen must supply the other four functions. A key
// without a case changes nothing and keeps the screen running.
int HandleSupplyKey(std::uint8_t key, const SupplyKeyRedraws& redraw) {
  switch (key) {
    case KEY_FUN1: LoadMemory(1, redraw); break;
    case KEY_FUN1_LONG: StoreMemory(1, redraw); break;
    case KEY_FUN2: LoadMemory(2, redraw); break;
    case KEY_FUN2_LONG: StoreMemory(2, redraw); break;
    case KEY_FUN3: LoadMemory(3, redraw); break;
    case KEY_FUN3_LONG: StoreMemory(3, redraw); break;
    case KEY_FUN4:
    case KEY_FUN4_LONG: return 1;
    case KEY_KNOB1_PRESS:
    case KEY_KNOB1_LONG: NextDialRange(redraw); break;
    case KEY_KNOB1_RIGHT:
      if (StepSupplyLimit(+1)) redraw.set_limit();
      break;
    case KEY_KNOB1_LEFT:
      if (StepSupplyLimit(-1)) redraw.set_limit();
      break;
    case KEY_KNOB2_RIGHT: TurnVoltage(+1, redraw); break;
    case KEY_KNOB2_LEFT: TurnVoltage(-1, redraw); break;
    case KEY_KNOB2_PRESS:
    case KEY_KNOB2_LONG:
      ToggleSupplyLock();
      redraw.lock();
      DeviceBeep(200, 200, 1);
      break;
    default: break;
  }
  return kit::kStayOnScreen;
}

}  // namespace voltaro
