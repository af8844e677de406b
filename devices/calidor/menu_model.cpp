/*
 * Applies menu steps to the device settings and supplies the values the menu rows display.
 * ChangeSetting writes straight into DeviceStatus and tells the menu how much to redraw, after
 * which the Shown functions read the same fields back.
 */
#include "devices/calidor/menu_model.h"

#include "devices/common/value_steps.h"
#include "gui/coord.h"
#include "runtime/device_status.h"

namespace calidor {

namespace {

constexpr int kMinBrightness = 20;
constexpr int kMaxBrightness = 100;
constexpr int kLastSleep = 3;
constexpr int kLastScreen = 2;  // the menu offers the three main screens only

// Takes the field by reference because it repairs the setting itself: with a last choice of 3, a
// stored 7 becomes 0. Merely showing the row can therefore change the settings.
std::uint16_t ShownChoice(Relaxed<std::uint16_t>& field, int last) {
  if (field > last) field = 0;
  return field;
}

}  // namespace

kit::MenuRedraw ChangeSetting(int row, int direction) {
  DeviceStatusRecord& s = DeviceStatus;
  switch (row) {
    // Every text on the menu depends on the language, so redrawing this row alone would leave a
    // mix of two.
    case kRowLanguage: s.language = U16(s.language != 0 ? 0 : 1); return kit::MenuRedraw::kWholeMenu;
    case kRowBrightness:
      s.lcd_brightness = U16(kit::StepClamped(s.lcd_brightness, direction, kMinBrightness, kMaxBrightness));
      break;
    case kRowSleep: s.lcd_sleep = U16(kit::StepClamped(s.lcd_sleep, direction, 0, kLastSleep)); break;
    case kRowBeep: s.beep_on = s.beep_on != 0 ? 0 : 1; break;
    case kRowHose: s.calidor.hose_mode = s.calidor.hose_mode != 0 ? 0 : 1; break;
    case kRowScreen: s.screen_index = U16(kit::StepClamped(s.screen_index, direction, 0, kLastScreen)); break;
    // The version row ends here, having no value to change.
    default: return kit::MenuRedraw::kNothing;
  }
  return kit::MenuRedraw::kRow;
}

std::uint16_t ShownBrightness() { return DeviceStatus.lcd_brightness; }
std::uint16_t ShownSleep() { return ShownChoice(DeviceStatus.lcd_sleep, kLastSleep); }
std::uint16_t ShownBeep() { return DeviceStatus.beep_on != 0 ? 1 : 0; }
std::uint16_t ShownHose() { return DeviceStatus.calidor.hose_mode != 0 ? 1 : 0; }
std::uint16_t ShownScreen() { return ShownChoice(DeviceStatus.screen_index, kLastScreen); }

}  // namespace calidor
