/*
 * Applies a value change to the DeviceStatus record and tells the menu how much of itself to
 * redraw.
 */
#include "devices/voltaro/menu_model.h"

#include "devices/common/value_steps.h"
#include "gui/coord.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"

namespace voltaro {

kit::ItemCursor MenuState;

namespace {

constexpr int kMinBrightness = 20;
constexpr int kMaxBrightness = 100;
constexpr std::uint16_t kLastChoice = 3;  // both the user UI and the power control offer 0..3

// Takes the field by reference because the correction is written back: a stored 4 is returned as 0
// and stays 0.
std::uint16_t ShownChoice(Relaxed<std::uint16_t>& field) {
  if (field > kLastChoice) field = 0;
  return field;
}

MenuRedraw ChangeBrightness(int direction) {
  auto& b = DeviceStatus.lcd_brightness;
  const int next = kit::StepClamped(b, direction, kMinBrightness, kMaxBrightness);
  if (next != b) {
    b = U16(next);
    return MenuRedraw::kRow;
  }
  // Clamping left the value as it was, for instance at 100 turned up, so the row needs no redraw.
  DeviceBeep(100, 100, 1);
  return MenuRedraw::kNothing;
}

}  // namespace

MenuRedraw ChangeMenuValue(int row, int direction) {
  DeviceStatusRecord& s = DeviceStatus;
  switch (row) {
    case kMenuLanguage: s.language = U16(1 - s.language); return MenuRedraw::kWholeMenu;
    // Steps upwards whatever the direction. From 3 it stores 4, which ShownScreenIndex turns into
    // 0 when it next reads the setting.
    case kMenuUserUi: s.screen_index = U16(s.screen_index < 4 ? s.screen_index + 1 : 1); return MenuRedraw::kRow;
    case kMenuBrightness: return ChangeBrightness(direction);
    case kMenuPowerControl:
      s.lcd_sleep = U16(kit::StepCyclic(s.lcd_sleep, direction, 0, kLastChoice));
      return MenuRedraw::kRow;
    case kMenuBeep:
      s.beep_on = s.beep_on ? 0 : 1;
      // The flag has already changed here, so only switching the beep on is heard.
      if (s.beep_on) DeviceBeep(300, 100, 1);
      return MenuRedraw::kRow;
    default: return MenuRedraw::kNothing;
  }
}

std::uint16_t ShownScreenIndex() { return ShownChoice(DeviceStatus.screen_index); }
std::uint16_t ShownPowerControl() { return ShownChoice(DeviceStatus.lcd_sleep); }

}  // namespace voltaro
