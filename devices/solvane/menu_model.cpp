/*
 * Backs the rows of the settings menu: one function changes a row's value, the other turns it into
 * text. Both work straight on the live DeviceStatus record, so a change takes effect at once and
 * there is no separate save or cancel step here. Rows that step in tens share one lookup of field
 * and range, and the remaining rows have their own case. Reading a row can also write, because
 * some fields found out of range are stored back before they are formatted.
 */
#include "devices/solvane/menu_model.h"

#include <cstdio>

#include "devices/common/value_steps.h"
#include "gui_assets/solvane_texts.h"
#include "runtime/device_status.h"

namespace solvane {

kit::ItemCursor menu_cursor;

namespace {

constexpr int kScreenCount = 6;
constexpr int kHeatSpeedCount = 3;
constexpr int kShownDelayMax = 990;

struct TensRange {
  int min;
  int max;
};

// Returns the field behind a row that steps in tens and fills in its range. Other rows give
// nullptr and leave the range untouched, which is how ChangeRowValue tells the two kinds apart.
Relaxed<std::uint16_t>* TensField(int row, TensRange& range) {
  SolvaneSettings& s = DeviceStatus.solvane;
  switch (row) {
    case kRowTempStep: range = {10, 50}; return &s.temp_step;
    case kRowMaxTemp: range = {200, 450}; return &s.max_temp;
    case kRowMinTemp: range = {50, 200}; return &s.min_temp;
    case kRowSleepDelay: range = {60, 600}; return &s.sleep_delay;
    case kRowSleepTemp: range = {100, 300}; return &s.sleep_temp;
    case kRowHibernateDelay: range = {120, 3600}; return &s.hibernate_delay;
    default: return nullptr;
  }
}

// Any non-zero value counts as on, so a stored 5 turns to 0, not to 1.
void Toggle(Relaxed<std::uint16_t>& field) { field = field != 0 ? 0 : 1; }

// Stores the field back as `limit` when it lies beyond `above`.
int Normalised(Relaxed<std::uint16_t>& field, int above, int limit) {
  if (field > above) field = static_cast<std::uint16_t>(limit);
  return field;
}

// Everything above 0 becomes 1, so the result can be added to a text index to pick the off or on
// text.
int OnOff(Relaxed<std::uint16_t>& field) { return Normalised(field, 0, 1); }

}  // namespace

kit::SmallMenuRedraw ChangeRowValue(int row, int direction) {
  DeviceStatusRecord& d = DeviceStatus;
  SolvaneSettings& s = d.solvane;
  const bool up = direction > 0;
  TensRange range{};
  if (Relaxed<std::uint16_t>* field = TensField(row, range)) {
    const int v = *field;
    // The division drops the last digit, so a value off the grid lands on a multiple of ten: 95
    // gives 105 / 10 * 10 = 100.
    if (up && v < range.max) *field = static_cast<std::uint16_t>((v + 10) / 10 * 10);
    if (!up && v > range.min) *field = static_cast<std::uint16_t>((v - 10) / 10 * 10);
    return kit::SmallMenuRedraw::kRow;
  }
  switch (row) {
    case kRowLanguage: Toggle(d.language); return kit::SmallMenuRedraw::kWholeMenu;
    case kRowHeatSpeed:
      s.heat_speed = static_cast<std::uint16_t>(kit::StepClamped(s.heat_speed, direction, 0, kHeatSpeedCount - 1));
      break;
    case kRowTempSave: Toggle(s.temp_save); break;
    case kRowSecureMode: Toggle(s.secure_mode); break;
    case kRowBrightness:
      d.lcd_brightness = static_cast<std::uint16_t>(kit::StepClamped(d.lcd_brightness, direction, 50, 100));
      break;
    case kRowSound: d.beep_on = d.beep_on != 0 ? 0 : 1; break;
    case kRowGuiSet: {
      // The index wraps round: up from 5 gives 0, down from 0 gives 5. An index beyond the last
      // screen also lands on one of these two ends.
      const int v = d.screen_index;
      if (up) d.screen_index = static_cast<std::uint16_t>(v >= kScreenCount - 1 ? 0 : v + 1);
      if (!up) d.screen_index = static_cast<std::uint16_t>(v == 0 || v >= kScreenCount ? kScreenCount - 1 : v - 1);
      break;
    }
    default: return kit::SmallMenuRedraw::kNothing;
  }
  return kit::SmallMenuRedraw::kRow;
}

kit::MenuValueText RowValue(int row) {
  DeviceStatusRecord& d = DeviceStatus;
  SolvaneSettings& s = d.solvane;
  // Starts out empty, so a row without a case below, such as kRowSound, returns an empty text.
  kit::MenuValueText v{};
  const auto put = [&v](const char* text) { std::snprintf(v.text, sizeof v.text, "%s", text); };
  const auto number = [&v](const char* format, int value) { std::snprintf(v.text, sizeof v.text, format, value); };
  switch (row) {
    case kRowLanguage: put(Text(kTextOtherLanguage)); break;
    // The speed is an offset into consecutive texts, so it must be brought into 0 to 2 first; a
    // stored 7 becomes 0.
    case kRowHeatSpeed: put(Text(kTextHeatSpeeds + Normalised(s.heat_speed, kHeatSpeedCount - 1, 0))); break;
    case kRowTempStep: number("%2d^", Normalised(s.temp_step, 49, 50)); break;
    case kRowMaxTemp: number("%3d^", s.max_temp); break;
    case kRowMinTemp: number("%3d^", s.min_temp); break;
    case kRowTempSave: put(Text(kTextOffOn + OnOff(s.temp_save))); break;
    case kRowSleepDelay:
      // The format string is itself a looked-up text, so each version of it must take exactly one
      // int.
      number(Text(kTextSecondsFormat), Normalised(s.sleep_delay, kShownDelayMax, kShownDelayMax));
      break;
    case kRowSleepTemp: number("%3d^", Normalised(s.sleep_temp, 300, 300)); break;
    case kRowHibernateDelay:
      number(Text(kTextSecondsFormat), Normalised(s.hibernate_delay, kShownDelayMax, kShownDelayMax));
      break;
    case kRowSecureMode: put(Text(kTextOffOn + OnOff(s.secure_mode))); break;
    case kRowBrightness: number("%3d%%", d.lcd_brightness); break;
    case kRowGuiSet: put(Text(kTextScreenNames + Normalised(d.screen_index, kScreenCount - 1, 0))); break;
    case kRowBoxNumber: number("%5d", d.box_number); break;
    default: break;
  }
  return v;
}

}  // namespace solvane
