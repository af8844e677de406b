/*
 * Holds what the settings menu changes and shows, apart from the drawing. ModifyMenuRow steps a
 * row's setting directly in the shared DeviceStatus record and tells the menu how much to redraw;
 * MenuRowValue reads the same record and formats the setting as text. Each setting has only one
 * direction and starts again at its lowest value after the highest.
 */
#include "devices/clipora/menu_model.h"

#include <cstdio>

#include "devices/clipora/choices.h"
#include "devices/common/value_steps.h"
#include "gui_assets/clipora_texts.h"
#include "runtime/device_status.h"

namespace clipora {

kit::ItemCursor MenuState;

namespace {

constexpr std::uint16_t kProtectStep = 100;
constexpr std::uint16_t kProtectMax = 6000;
constexpr std::uint16_t kBrightnessMin = 50;
constexpr std::uint16_t kBrightnessMax = 100;

std::uint16_t NextProtect(std::uint16_t v) {
  // 5900 goes to 6000, and 6000 or more goes back to 100, so 0 is not reached by stepping.
  return static_cast<std::uint16_t>(v >= kProtectMax ? kProtectStep : v + kProtectStep);
}

// The shared brightness may hold another menu's value below this range.
std::uint16_t NextBrightness(std::uint16_t v) {
  // 100 wraps to 50, and a value such as 30 is lifted to 50 first instead of stepping to 31.
  return static_cast<std::uint16_t>(v >= kBrightnessMax || v < kBrightnessMin ? kBrightnessMin : v + 1);
}

}  // namespace

kit::SmallMenuRedraw ModifyMenuRow(int row, int /*direction*/) {
  DeviceStatusRecord& s = DeviceStatus;
  switch (row) {
    case kRowLanguage:
      s.language = static_cast<std::uint16_t>(s.language == 0 ? 1 : 0);
      // The labels of all rows depend on the language, so redrawing this row alone would leave the
      // others in the old one.
      return kit::SmallMenuRedraw::kWholeMenu;
    case kRowProtect: s.clipora.protect_milliamps = NextProtect(s.clipora.protect_milliamps); break;
    case kRowBrightness: s.lcd_brightness = NextBrightness(s.lcd_brightness); break;
    case kRowMeterScale:
      // The step starts from what MeterScale() returns, not from the stored field, and wraps from
      // the last scale to 0.
      s.clipora.meter_scale = static_cast<std::uint8_t>(kit::StepCyclic(MeterScale(), 1, 0, kMeterScales - 1));
      break;
    case kRowBackground:
      s.screen_index = static_cast<std::uint16_t>(kit::StepCyclic(ScreenIndex(), 1, 0, kScreens - 1));
      break;
    case kRowBeep: s.beep_on = static_cast<std::uint8_t>(s.beep_on != 0 ? 0 : 1); break;
    default: break;
  }
  return kit::SmallMenuRedraw::kRow;
}

kit::MenuValueText MenuRowValue(int row) {
  const DeviceStatusRecord& s = DeviceStatus;
  // Starts out empty, so rows without a case below return an empty string.
  kit::MenuValueText v{};
  switch (row) {
    case kRowLanguage: std::snprintf(v.text, sizeof v.text, "%s", Text(kTextOtherLanguage)); break;
    case kRowProtect: {
      const int ma = s.clipora.protect_milliamps;
      // Whole amps and one decimal by integer division: 1500 mA gives 1 and 500 / 100 = 5, shown
      // as "1.5A". Digits below 100 mA are cut off, not rounded.
      std::snprintf(v.text, sizeof v.text, "%d.%dA", ma / 1000, ma % 1000 / 100);
      break;
    }
    case kRowBrightness: std::snprintf(v.text, sizeof v.text, "%3d%%", s.lcd_brightness.load()); break;
    case kRowMeterScale: {
      static constexpr const char* kScales[kMeterScales] = {" 0-4.0A", "0-1.28A", "0-640mA", "0-320mA"};
      // The scale indexes the table directly, so MeterScale() has to stay below kMeterScales.
      std::snprintf(v.text, sizeof v.text, "%s", kScales[MeterScale()]);
      break;
    }
    case kRowBackground: std::snprintf(v.text, sizeof v.text, "%s", Text(kTextScreenNames + ScreenIndex())); break;
    case kRowBoxNumber: std::snprintf(v.text, sizeof v.text, "%2d", s.box_number.load()); break;
    case kRowVersion: std::snprintf(v.text, sizeof v.text, "HW:V1.0 SW:V2.5"); break;
    default: break;
  }
  return v;
}

}  // namespace clipora
