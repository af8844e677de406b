#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "devices/common/item_cursor.h"
#include "devices/common/small_menu.h"
#include "devices/common/text_style.h"
#include "devices/common/value_steps.h"
#include "devices/shuntex/images.h"
#include "devices/shuntex/screens.h"
#include "gui/draw_state.h"
#include "gui/fonts.h"
#include "gui/images.h"
#include "gui/palette.h"
#include "gui/text.h"
#include "gui_assets/shuntex_texts.h"
#include "runtime/device_init.h"
#include "runtime/device_status.h"
#include "runtime/key_codes.h"
#include "runtime/lcd_target.h"

namespace shuntex {

namespace {

enum Row { kRowLanguage, kRowBrightness, kRowBeep, kRowGui, kRowVersion, kRowReturn };
constexpr int kRowCount = 6;

constexpr std::uint16_t kInk = palette::kCharcoal;
constexpr std::uint16_t kActiveLanguage = palette::kBlue;
constexpr std::uint16_t kOtherLanguage = palette::kGrey;
constexpr std::uint16_t kMinBrightness = 20;
constexpr std::uint16_t kMaxBrightness = 100;
constexpr int kReturnRowResult = 1;

// Screen state of the task thread: the selection and its direction stay
// between visits.
kit::ItemCursor cursor;

std::uint16_t RowY(int row) { return static_cast<std::uint16_t>(48 + 32 * row); }

// The shared brightness may hold another instrument's value, or 0 in a
// fresh run: this menu shows and edits it within its own range.
std::uint16_t ShownBrightness() {
  auto& b = DeviceStatus.lcd_brightness;
  b = std::clamp(b.load(), kMinBrightness, kMaxBrightness);
  return b;
}

// Both names whole, side by side, the second ending where the other rows'
// values end.
void DrawLanguages(std::uint16_t y) {
  const bool english = DeviceStatus.language == 0;
  const char* chinese = Text(kTextChineseName);
  const std::uint16_t chinese_x = kit::RightAlignedX(320 - 16, chinese);
  kit::SetTextStyle(kFont8x16, english ? kActiveLanguage : kOtherLanguage, palette::kWhite);
  GuiDrawString(static_cast<std::uint16_t>(chinese_x - 8 - 8 * 7), y, "English");
  GuiDrawState.ForeColor = english ? kOtherLanguage : kActiveLanguage;
  GuiDrawString(chinese_x, y, chinese);
}

kit::MenuValueText RowValue(int row) {
  kit::MenuValueText v{};
  switch (row) {
    case kRowBrightness: std::snprintf(v.text, sizeof v.text, "%3d%%", ShownBrightness()); break;
    case kRowBeep:
      std::snprintf(v.text, sizeof v.text, "%s", Text(kTextBeepChoices + (DeviceStatus.beep_on != 0 ? 1 : 0)));
      break;
    case kRowGui:
      // The one screen this device has.
      DeviceStatus.screen_index = 0;
      std::snprintf(v.text, sizeof v.text, "%s", Text(kTextStandardGui));
      break;
    case kRowVersion: std::snprintf(v.text, sizeof v.text, "HW:V1.0 SW:V1.1"); break;
    default: break;
  }
  return v;
}

void DrawRow(int row) {
  const std::uint16_t y = RowY(row);
  // A shorter value must not leave the start of a longer one behind.
  LcdFillRect(16, y, 304, 16, palette::kWhite);
  const bool selected = row == cursor.row;
  kit::SetTextStyle(kFont8x16, selected ? palette::kRed : kInk, selected ? palette::kCyan : palette::kWhite);
  GuiDrawState.HanziSize = 5;
  GuiDrawString(16, y, Text(kTextMenuRows + row));
  if (row == kRowLanguage) {
    DrawLanguages(y);
    return;
  }
  const kit::MenuValueText value = RowValue(row);
  kit::SetTextStyle(kFont8x16, kInk, palette::kWhite);
  GuiDrawString(kit::RightAlignedX(320 - 16, value.text), y, value.text);
}

constexpr kit::ClockPlace kClock{240, 7, palette::kBlack, palette::kWhite};

// The clock too, not a second later: the language row draws it all again.
void DrawFrame() {
  LcdFillRect(0, 0, 320, 240, palette::kWhite);
  GuiDrawColorImageOriented(4, 2, GearIcon, 0);
  kit::SetTextStyle(kFont10x20, kInk, palette::kWhite);
  GuiDrawState.HanziSize = 12;
  GuiDrawString(40, 4, Text(kTextMenuTitle));
  LcdHLine(0, 29, 320, palette::kBlack);
  for (int i = 0; i < kRowCount; ++i) {
    LcdHLine(16, static_cast<std::uint16_t>(66 + 32 * i), 298, palette::kSilver);
    LcdHLine(16, static_cast<std::uint16_t>(67 + 32 * i), 298, palette::kLightGrey);
  }
  kit::DrawClock(kClock);
}

void ToggleBeep() {
  DeviceStatus.beep_on = DeviceStatus.beep_on != 0 ? 0 : 1;
  if (DeviceStatus.beep_on != 0) DeviceBeep(300, 100, 1);
}

// Both arcs change the selected row, each its own way for the brightness.
kit::SmallMenuRedraw Change(int row, int direction) {
  DeviceStatusRecord& s = DeviceStatus;
  switch (row) {
    case kRowReturn: return kit::SmallMenuRedraw::kLeave;
    case kRowLanguage: s.language = s.language != 0 ? 0 : 1; return kit::SmallMenuRedraw::kWholeMenu;
    case kRowBrightness:
      s.lcd_brightness =
          static_cast<std::uint16_t>(kit::StepClamped(ShownBrightness(), direction, kMinBrightness, kMaxBrightness));
      break;
    case kRowBeep: ToggleBeep(); break;
    case kRowGui: break;
    default: return kit::SmallMenuRedraw::kNothing;
  }
  return kit::SmallMenuRedraw::kRow;
}

void LeaveBeep() { DeviceBeep(200, 100, 3); }

constexpr kit::SmallMenuKey kKeys[] = {
    {KEY_FUN1, kit::SmallMenuAction::kItem},
    {KEY_FUN1_LONG, kit::SmallMenuAction::kLeave, 0, LeaveBeep},
    {KEY_FUN3, kit::SmallMenuAction::kIncrease},
    {KEY_FUN4, kit::SmallMenuAction::kDecrease},
};

}  // namespace

int SettingsMenu() {
  // The long press that opened the menu keeps queueing hold codes and then
  // its release while the main screen's 1.5 s beep runs; the menu drops
  // them, else they would move the selection or leave the menu at once.
  return kit::RunSmallMenu({
      .row_count = kRowCount,
      .rows_per_page = kRowCount,
      .item_end = kit::ItemEnd::kBounce,
      .keys = kKeys,
      .draw_frame = DrawFrame,
      .draw_row = DrawRow,
      .change = Change,
      .leave_result = kReturnRowResult,
      .cursor = &cursor,
      .clock = kClock,
  });
}

void ResetSettingsMenuState() { cursor = kit::ItemCursor{}; }

}  // namespace shuntex
