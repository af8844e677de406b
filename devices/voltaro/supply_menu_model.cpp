/*
 * Applies the menu's cursor moves and value changes without drawing. Cursor functions work on the
 * state they are given, value changes go straight into DeviceStatus, and the returned MenuRedraw
 * tells the menu what to draw again.
 */
#include "devices/voltaro/supply_menu_model.h"

#include "runtime/device_init.h"
#include "runtime/device_status.h"

namespace voltaro {

kit::ItemCursor MenuState;

namespace {

void ShortBeep() { DeviceBeep(100, 100, 1); }

constexpr std::uint16_t kMinBrightness = 20;
constexpr std::uint16_t kMaxBrightness = 100;
constexpr std::uint16_t kLastChoice = 3;  // both the user UI and the power control offer 0..3

// Takes the field by reference because it repairs it: a stored 5 becomes 0 in DeviceStatus too,
// not just on the screen.
std::uint16_t ShownChoice(Relaxed<std::uint16_t>& field) {
  if (field > kLastChoice) field = 0;
  return field;
}

// Moves by one percent per call. At 100 a step up is refused with a beep, as is a step down at 20;
// a value outside the range can still step back towards it.
MenuRedraw ChangeBrightness(int direction) {
  auto& b = DeviceStatus.lcd_brightness;
  if (direction > 0 ? b < kMaxBrightness : b > kMinBrightness) {
    b = static_cast<std::uint16_t>(b + direction);
    return MenuRedraw::kRow;
  }
  ShortBeep();
  return MenuRedraw::kNothing;
}

}  // namespace

void MenuItemStep(kit::ItemCursor& state) {
  ShortBeep();
  kit::StepItem(state, kMenuLastCursorRow, kit::ItemEnd::kStayOnLastRow);
}

bool MenuCursorDown(kit::ItemCursor& state) {
  if (kit::CursorDown(state, kMenuLastCursorRow)) return true;
  ShortBeep();
  return false;
}

bool MenuCursorUp(kit::ItemCursor& state) {
  if (kit::CursorUp(state)) return true;
  ShortBeep();
  return false;
}

MenuRedraw ChangeMenuValue(int row, int direction) {
  DeviceStatusRecord& s = DeviceStatus;
  switch (row) {
    case kMenuLanguage:
      s.language = static_cast<std::uint16_t>(1 - s.language);
      return MenuRedraw::kWholeMenu;
    case kMenuUserUi:
      // Direction is ignored here. From 3 the index becomes 4, which the row's redraw turns into 0
      // through ShownScreenIndex, so repeated changes run 0, 1, 2, 3 and round again.
      s.screen_index = static_cast<std::uint16_t>(s.screen_index < 4 ? s.screen_index + 1 : 1);
      return MenuRedraw::kRow;
    case kMenuBrightness:
      return ChangeBrightness(direction);
    case kMenuPowerControl:
      // Wraps both ways: up from 3 gives 0, down from 0 gives 3.
      if (direction > 0) {
        s.lcd_sleep = static_cast<std::uint16_t>(s.lcd_sleep >= kLastChoice ? 0 : s.lcd_sleep + 1);
      } else {
        s.lcd_sleep = static_cast<std::uint16_t>(s.lcd_sleep == 0 ? kLastChoice : s.lcd_sleep - 1);
      }
      return MenuRedraw::kRow;
    case kMenuBeep:
      s.beep_on = s.beep_on ? 0 : 1;
      if (s.beep_on) DeviceBeep(300, 100, 1);
      return MenuRedraw::kRow;
    default:
      return MenuRedraw::kNothing;
  }
}

std::uint16_t ShownScreenIndex() { return ShownChoice(DeviceStatus.screen_index); }
std::uint16_t ShownPowerControl() { return ShownChoice(DeviceStatus.lcd_sleep); }

}  // namespace voltaro
